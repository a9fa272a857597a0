/*
 * Buys missing cards with crystals through the trade popup and checks the count it proposes, the
 * price, and what the signed-in player holds afterwards. Tests edit the player's data in GameData,
 * open the popup on one of its objects, and drive the buttons by node name. The proposed count is
 * bounded both by what the object still needs and by what the crystals pay for, and the tests push
 * against each bound in turn. Two shorter tests cover the popup that leads to the trade and the
 * key count of the challenge shop.
 */
#include "screens/shop/ui_popup_card_trade.h"

#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "screens/shop/ui_popup_challenge_shop.h"
#include "screens/shop/ui_popup_not_enough_card.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

// The popups as the camp opens them, for objects of the signed-in player.
class CardTradeJourney : public Journey {
 protected:
  // The price is asserted here because Price() dereferences it without a check of its own.
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
    ASSERT_TRUE(GameData::Get().cardPurchasePriceData);
  }
  static int Price() { return GameData::Get().cardPurchasePriceData->priceValue; }
  // Gives the first object in that state, or null if there is none. It is the store's own object,
  // not a copy, so a test that sets cardCount on it changes what the popup reads.
  static std::shared_ptr<ObjectBaseData> Object(bool isOpen) {
    for (const auto& object : GameData::Get().characterDataList) {
      if (object->isOpen == isOpen) return object;
    }
    return nullptr;
  }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  // Reads the first visible match, its texts joined by line breaks; a node that is not visible
  // gives an empty string.
  static std::string TextOf(std::string_view node) {
    const auto found = FindVisible(node);
    return found.empty() ? std::string() : Join(TextsIn(*found.front()), "\n");
  }
};

TEST_F(CardTradeJourney, ALockedObjectIsOfferedWhatItStillNeedsToUnlock) {
  kHudShots.UseLanguage();
  const std::string id = Object(false)->id;
  const int crystals = GameData::Get().crystal;
  // Ten cards are bought below in two trades, seven and then three, so the crystals must cover
  // ten.
  ASSERT_GE(crystals, 10 * Price());

  // Seven cards first: the count opens at the ten that unlocking takes, and is stepped down.
  UIPopupCardTrade::Instance()->Open(GameData::Get().GetObjectData(id));
  Play("until UIPopupCardTrade");
  driver->Expect("lblTradeCardCount", "10");
  Play("tap btnDecrease\n tap btnDecrease\n tap btnDecrease\n wait 0.2");
  driver->Expect("lblTradeCardCount", "7");
  Play("tap UIPopupCardTrade/btnPurchase\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UIPopupCardTrade 5");
  // Holding seven of ten still leaves the object locked, so the next opening must propose the
  // three that remain.
  EXPECT_EQ(GameData::Get().GetObjectData(id)->cardCount, 7);
  EXPECT_EQ(GameData::Get().crystal, crystals - 7 * Price());

  UIPopupCardTrade::Instance()->Open(GameData::Get().GetObjectData(id));
  Play("until UIPopupCardTrade");
  driver->Expect("lblTradeCardCount", "3");
  // The gauge counts the cards held plus those chosen: 7 + 3 gives 10/10 here, and 7 + 0 gives
  // 7/10 once the count is stepped down to nothing.
  driver->Expect("lblExp", "10/10");
  driver->Expect("lblPurchasePrice", std::to_string(3 * Price()));
  // More than it needs snaps back to what it needs.
  Play("tap btnIncrease2\n wait 0.2");
  driver->Expect("lblTradeCardCount", "3");
  Play("tap btnDecrease2\n wait 0.2");
  driver->Expect("lblTradeCardCount", "0");
  // With nothing chosen there is nothing to buy, so the button goes.
  EXPECT_FALSE(Shows("UIPopupCardTrade/btnPurchase"));
  driver->Expect("lblExp", "7/10");
  // Four steps up from 0 must end at 3: the fourth passes the need and is cut back.
  Play("tap btnIncrease\n tap btnIncrease\n tap btnIncrease\n tap btnIncrease\n wait 0.2");
  driver->Expect("lblTradeCardCount", "3");

  Play("tap UIPopupCardTrade/btnPurchase\n until UISystemPopup");
  // The confirmation has to state the price of the whole trade, not of one card, and name the
  // object.
  EXPECT_TRUE(Contains(TextOf("UISystemPopup/lblText"), std::to_string(3 * Price())));
  EXPECT_TRUE(Contains(TextOf("UISystemPopup/lblText"), UIUtil::GetObjectNameText(id)));
  Play("tap UISystemPopup/btnOK\n gone UIPopupCardTrade 5");
  EXPECT_EQ(GameData::Get().GetObjectData(id)->cardCount, 10);
  EXPECT_EQ(GameData::Get().crystal, crystals - 10 * Price());

  // A gauge of thousands of cards is written as it stands.
  const auto many = GameData::Get().GetObjectData(id);
  // The trades may have changed the object, so it is set back to locked; its gauge is then
  // measured against the ten cards of unlocking, however many it holds.
  many->isOpen = false;
  many->cardCount = 1234;
  UIPopupCardTrade::Instance()->Open(many);
  Play("until UIPopupCardTrade");
  driver->Expect("lblExp", "1234/10");
  Play("wait 0.4");
  // When a shot was taken, the window goes back to the test's own size before play goes on.
  if (kHudShots.Take(*driver, "card_trade_many")) driver->Resize(options.size);
  Play("key back\n gone UIPopupCardTrade");
}

TEST_F(CardTradeJourney, ARefusedTradeLeavesThePopupAsItWas) {
  const std::string id = Object(false)->id;
  const int crystals = GameData::Get().crystal;
  const int price = Price();
  // The shop's price has moved since the popup read it: the server turns the trade down with its popup.
  GameData::Get().cardPurchasePriceData->priceValue = price + 1;
  UIPopupCardTrade::Instance()->Open(GameData::Get().GetObjectData(id));
  Play("until UIPopupCardTrade");
  // Two system popups come one after the other: the confirmation, then the server's refusal. The
  // half second between lets the first one go, so that the wait does not take it for the second.
  Play(
      "tap UIPopupCardTrade/btnPurchase\n until UISystemPopup\n tap UISystemPopup/btnOK\n wait 0.5\n until "
      "UISystemPopup");
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 2");
  EXPECT_TRUE(Shows("UIPopupCardTrade/objUI"));
  EXPECT_TRUE(Shows("UIPopupCardTrade/btnPurchase"));
  EXPECT_EQ(GameData::Get().GetObjectData(id)->cardCount, 0);
  EXPECT_EQ(GameData::Get().crystal, crystals);
  // The popup opened at price + 1; after the refusal the store must hold the server's price again,
  // while cards and crystals are untouched.
  EXPECT_EQ(Price(), price);
  Play("key back\n gone UIPopupCardTrade");
}

TEST_F(CardTradeJourney, HoldingPlusSpeedsUpAndStopsAtTheNeed) {
  const auto open = Object(true);
  ASSERT_TRUE(open);
  open->cardCount = 0;
  const int need = open->GetRequireCardCount();
  // With no crystals the popup opens at a count of 0, which gives the hold a known start. The
  // crystals granted after that pay for a thousand times the need, so the need alone can stop the
  // count.
  GameData::Get().crystal = 0;
  UIPopupCardTrade::Instance()->Open(open);
  Play("until UIPopupCardTrade");
  driver->Expect("lblTradeCardCount", "0");

  GameData::Get().crystal = 1000 * need * Price();
  Play("press btnIncrease\n wait 0.5");
  // A single press would give 1; more than that after half a second shows that holding repeats the
  // step.
  const int early = std::stoi(TextOf("lblTradeCardCount"));
  EXPECT_GT(early, 1);
  Play("wait 6\n release");
  driver->Expect("lblTradeCardCount", std::to_string(need));
  driver->Expect("lblExp", Format("{0}/{0}", need));
}

TEST_F(CardTradeJourney, TooFewCrystalsShowTheMessageAndSendNothing) {
  const auto locked = Object(false);
  ASSERT_TRUE(locked);
  locked->cardCount = 2;
  GameData::Get().crystal = 3 * Price();
  UIPopupCardTrade::Instance()->Open(locked);
  Play("until UIPopupCardTrade");
  // Two of ten cards are held, so eight are needed, but the crystals pay for three: the smaller
  // number is proposed.
  driver->Expect("lblTradeCardCount", "3");

  // A step past what the crystals pay for is cut back, with the message.
  Play("tap btnIncrease\n until UISystemPopup");
  driver->Expect("UISystemPopup/lblText", TextDataManager::GetText("POPUP_CARD_TRADE_NOT_ENOUGH_CRYSTAL"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  driver->Expect("lblTradeCardCount", "3");

  // Crystals spent elsewhere meanwhile: the message again, and no confirmation.
  GameData::Get().crystal = Price() - 1;
  // One crystal short of a single card. The popup still shows 3, so the purchase has to look at
  // the crystals afresh.
  Play("tap UIPopupCardTrade/btnPurchase\n until UISystemPopup");
  driver->Expect("UISystemPopup/lblText", TextDataManager::GetText("POPUP_CARD_TRADE_NOT_ENOUGH_CRYSTAL"));
  // A confirmation would carry a cancel button; its absence tells the plain message apart from
  // one.
  EXPECT_FALSE(Shows("UISystemPopup/btnCancel"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n key back\n gone UIPopupCardTrade");
}

TEST_F(CardTradeJourney, NotEnoughCardsLeadsToTheTradeOfTheSameObject) {
  const auto first = Object(false);
  const auto second = Object(true);
  UIPopupNotEnoughCard::Instance()->Open("First", first);
  // The second opening comes before the first was shown and must replace it entirely, text and
  // object alike. If the object lagged behind, the trade below would name the first one.
  UIPopupNotEnoughCard::Instance()->Open("Second", second);
  Play("until UIPopupNotEnoughCard");
  driver->Expect("UIPopupNotEnoughCard/lblText", "Second");
  Play("tap UIPopupNotEnoughCard/btnPurchase\n gone UIPopupNotEnoughCard\n until UIPopupCardTrade");
  driver->Expect("UIPopupCardTrade/lblName", UIUtil::GetObjectNameText(second->id));
  Play("key back\n gone UIPopupCardTrade");
}

TEST_F(CardTradeJourney, TheChallengeShopShowsTheKeysHeld) {
  GameData::Get().challengekey = 7;
  UIPopupChallengeShop::Instance()->Open();
  Play("until UIPopupChallengeShop");
  driver->Expect("lblKey", "7");
  GameData::Get().challengekey = 4;
  // The popup stays open over a purchase, so its label has to be read again from the store: 7
  // before, 4 after.
  UIPopupChallengeShop::Instance()->RefreshAfterPurchase();
  driver->Expect("lblKey", "4");
  Play("key back\n gone UIPopupChallengeShop");
}

}  // namespace
}  // namespace tambrel
