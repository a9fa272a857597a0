/*
 * Deals box results onto the card table and follows them from the deal to the closing of the
 * screen. Result texts are parsed into GameData's list and handed to the table, which ignores taps
 * and the back key until its skip button shows. From then on cards are turned singly or together,
 * and closing is offered once they are turned, with a purchase button beside it if a price was
 * given that the player can pay. The tests differ mainly in the texts they deal: large counts,
 * crystals for spare cards, costumes, pieces, more than ten results and malformed ones.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/audio/audio_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/state/open_box_result_data.h"
#include "drive/sight.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/price_data.h"
#include "screens/shop/ui_card.h"
#include "screens/shop/ui_global_open_card.h"
#include "screens/shop/ui_global_open_card_result.h"
#include "support/journey.h"
#include "support/run_fixture.h"
#include "support/width_shots.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {
namespace {

// Signs in and waits in the lobby, then reaches into the table directly. Positions and flips are
// read from its cards, while buttons are pressed through the driver as a player would.
class CardTableJourney : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
  }

  // As a box hands them over: the answer's result texts, parsed into the store's list.
  void Deal(const std::vector<std::string>& texts, const PriceData* price = nullptr, bool isFadeIn = true) {
    // In "1@C002*5=25" the 5 is the number of cards won and 25 the number held afterwards, so the
    // card's gauge runs from 20 to 25. Marks after a # add a flag such as NEW, or crystals given
    // instead.
    GameData::Get().ParseOpenBoxResultDatas(texts, false);
    Table()->Open(GameData::Get().openBoxResultDatas, price, isFadeIn, {});
  }

  // Taps count from this moment on, so tests that turn cards call this after dealing.
  void UntilSkipShows() { driver->Until("btnAllSkip", 12); }

  static Ref<UIGlobalOpenCard> Table() { return UIGlobalOpenCard::Instance(); }
  // Throws when the table has made no card at that index, which ends the test at once with a clear
  // cause.
  static Ref<UIGlobalOpenCardResult> Card(size_t index) { return Table()->uiCardResults.at(index); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }

  // The server's current price of a card box.
  static PriceData BoxPrice(std::string_view id) {
    // A price that the server does not list throws, rather than letting a test go on with an empty
    // one.
    for (const PriceData& price : GameData::Get().GetShopCardPackagePriceDatas()) {
      if (price.id == id) return price;
    }
    throw std::runtime_error("no price for " + std::string(id));
  }

  // Inactive cards are left out: the table keeps its card objects between deals, and a smaller
  // deal leaves some of them unused.
  static int FlippedCount() {
    int flipped = 0;
    for (const auto& card : Table()->uiCardResults) flipped += card->IsActiveSelf() && card->IsFlipped();
    return flipped;
  }

  // The driver numbers nodes of the same name from one, so the card at index 0 is btnFlip[1].
  void TapCard(size_t index) { driver->Tap("btnFlip[" + std::to_string(index + 1) + "]"); }
  // Whether the system's player is playing the sound.
  static bool SystemPlays(std::string_view sound) {
    for (const Ref<AudioSource>& player : SystemPopupManager::Instance()->audioManager->soundSource) {
      if (player->IsPlaying() && player->Clip().Name() == sound) return true;
    }
    return false;
  }
  // For a node known to be visible; otherwise at(0) throws.
  static Vec3 PlaceOf(std::string_view node) { return FindVisible(node).at(0)->LocalPosition(); }
};

TEST(CardTable, LaysOutEachCountOnOneOrTwoLines) {
  struct Case {
    int count, index;
    Vec3 position;
  };
  // Up to four cards lie on one line. From five on there are two, with half the count, rounded
  // down, on the upper: 5 is 2 over 3, so card 4 ends the lower line at x 220; 9 is 4 over 5, so
  // card 3 ends the upper at 300. A count of 0 or 11, or an index past the count, gives the place
  // off to the left at x -1000.
  const Case cases[] = {{1, 0, {0, 0, 500}},      {2, 1, {120, 0, 500}},    {4, 0, {-300, 0, 500}},
                        {5, 0, {-120, 116, 500}}, {5, 4, {220, -116, 500}}, {7, 3, {-300, -116, 500}},
                        {9, 3, {300, 116, 500}},  {9, 8, {390, -116, 500}}, {10, 5, {-390, -116, 500}},
                        {0, 0, {-1000, 0, 0}},    {11, 0, {-1000, 0, 0}},   {3, 3, {-1000, 0, 0}}};
  for (const Case& c : cases) {
    EXPECT_EQ(UIGlobalOpenCard::CardPosition(c.count, c.index), c.position) << c.count << " cards, card " << c.index;
  }
}

TEST_F(CardTableJourney, TapsWaitForTheSkipButtonAndThenTurnOneCardAndRunItsCountUp) {
  Deal({"1@C002*5=25", "2@R002*3=3", "3@P002*1=1"});
  driver->Wait(0.9f);
  // The cards are still being dealt, so neither the tap nor the back key may have an effect.
  EXPECT_TRUE(Table()->IsBtnClickLock());
  TapCard(0);
  EXPECT_EQ(FlippedCount(), 0);
  Play("key back");
  EXPECT_TRUE(Shows("UIGlobalOpenCard"));

  UntilSkipShows();
  EXPECT_EQ(Card(0)->GetNode().LocalPosition(), Vec3(-220, 0, 500));
  EXPECT_EQ(Table()->objCards->LocalPosition(), Vec3(0, 46, 0));
  TapCard(0);
  EXPECT_TRUE(Card(0)->IsFlipped());
  driver->Wait(0.2f);
  // The gauge starts from 25 - 5 = 20 and has not moved yet; half a second later it has reached
  // 25.
  EXPECT_THAT(Card(0)->uiCard->lblExp->Text(), testing::StartsWith("20/"));
  driver->Wait(0.5f);
  EXPECT_THAT(Card(0)->uiCard->lblExp->Text(), testing::StartsWith("25/"));
  EXPECT_EQ(Card(0)->uiCard->lblAcquireCount->Text(), "x5");
  // Two cards still lie face down, so closing is not offered.
  EXPECT_FALSE(Shows("btnClose"));
}

TEST_F(CardTableJourney, SkipTurnsTheRestApartAndThenShowsClosingWithoutBuyingAgain) {
  Deal({"1@C002*5=25", "2@R002*3=3", "3@P002*1=1", "4@K002*2=2", "5@C003*1=1"});
  UntilSkipShows();
  TapCard(1);
  driver->Tap("btnAllSkip");
  // One card was turned by hand and one turns with the skip itself. The others follow a moment
  // apart: three are turned after 0.1 seconds and the whole five after 0.3.
  EXPECT_EQ(FlippedCount(), 2);
  EXPECT_FALSE(Shows("btnAllSkip"));
  driver->Wait(0.1f);
  EXPECT_EQ(FlippedCount(), 3);
  driver->Wait(0.2f);
  EXPECT_EQ(FlippedCount(), 5);

  driver->Until("btnClose", 3);
  // Without a purchase button, closing takes the middle. When buying again is offered, it moves to
  // the right to make room.
  EXPECT_EQ(PlaceOf("btnClose"), Vec3(0, -257, 0));
  EXPECT_EQ(PlaceOf("btnShare"), Vec3(-160, -257, 0));
  EXPECT_FALSE(Shows("btnPurchase"));
  Play("key back\n gone UIGlobalOpenCard 1");
}

TEST_F(CardTableJourney, BackKeyWaitsForTheDealThenTurnsTheRestAtOnceAndThenCloses) {
  Deal({"1@C002*5=25", "2@R002*3=3", "3@P002*1=1", "4@K002*2=2", "5@C003*1=1"});
  driver->Wait(1.5f);
  Play("key back");
  // During the deal the back key must neither turn cards nor close the table.
  EXPECT_EQ(FlippedCount(), 0);
  UntilSkipShows();
  TapCard(0);
  TapCard(4);
  Play("key back");
  // Unlike the skip button, the back key turns the remaining three in one go, so no wait comes
  // before this check.
  EXPECT_EQ(FlippedCount(), 5);
  EXPECT_FALSE(Shows("btnAllSkip"));
  Play("until btnClose 3\n key back\n gone UIGlobalOpenCard 1");
}

// Counted as each card leaves its place at the left for the right.
TEST_F(CardTableJourney, OnlyFourResultsOfFiveHundredCardsZoomAndSpinTwiceRound) {
  struct Case {
    std::vector<std::string> texts;
    int spins;
  };
  // Both conditions are tried at their edge. 200 + 100 + 100 + 100 is exactly 500 on four results
  // and spins; 199 makes it 499 and does not. The last deal has 600 cards, but on three results.
  const Case cases[] = {
      {{"1@C002*200=200", "2@R002*100=100", "3@P002*100=100", "4@K002*100=100"}, 7},
      {{"1@C002*199=199", "2@R002*100=100", "3@P002*100=100", "4@K002*100=100"}, 0},
      {{"1@C002*400=400", "2@R002*100=100", "3@P002*100=100"}, 0},
  };
  for (const Case& c : cases) {
    Deal(c.texts);
    int spins = 0;
    std::vector<float> lastX(c.texts.size(), 0);
    bool zoomedAtCentre = false;
    // At most 720 steps, so a skip button that never comes ends the loop instead of hanging the
    // test.
    for (int frame = 0; frame < 60 * 12 && !Shows("btnAllSkip"); ++frame) {
      driver->Step();
      // The table may have made fewer cards than there are results so far, hence the second bound.
      for (size_t index = 0; index < c.texts.size() && index < Table()->uiCardResults.size(); ++index) {
        const Vec3 place = Card(index)->GetNode().LocalPosition();
        // A jump from the left half to beyond 400 within one step. The layout's outermost resting
        // place is 390, so a card settling into its place is not counted.
        spins += lastX[index] < 0 && place.x > 400;
        lastX[index] = place.x;
        // The exact centre can stand for the zoom because the first of three or four cards does
        // not rest there: its places are x -220 and -300.
        zoomedAtCentre = zoomedAtCentre || (index == 0 && place == Vec3(0, 0, 500));
      }
    }
    EXPECT_EQ(spins, c.spins) << c.texts.size() << " results";
    EXPECT_EQ(zoomedAtCentre, c.spins > 0);
    // Looks at the last of four cards, or the first of three, to see that it has come to rest at
    // the table's depth.
    EXPECT_EQ(Card(3 % c.texts.size())->GetNode().LocalPosition().z, 500);
    Play("tap btnAllSkip\n until btnClose 5\n key back\n gone UIGlobalOpenCard 1");
  }
}

TEST_F(CardTableJourney, OnlyARareCardIsHeardAsItZooms) {
  const struct {
    std::vector<std::string> texts;
    const char* sound;
    bool isHeard;
  } cases[] = {
      {{"1@C002*200=200", "2@R002*100=100", "3@P002*100=100", "4@K002*100=100"}, "SFX_UI_CARD_CHAR", true},
      {{"1@P002*200=200", "2@K002*100=100", "3@P003*100=100", "4@K003*100=100"}, "SFX_UI_CARD_NORMAL", false},
  };
  for (const auto& [texts, sound, isHeard] : cases) {
    Deal(texts);
    // Listened to while the first card grows at the middle; the cards sound again as they land.
    bool heard = false;
    for (int frame = 0; frame < 60 * 12 && !Shows("btnAllSkip"); ++frame) {
      driver->Step();
      const Node& first = Card(0)->GetNode();
      // At the centre and not yet full size means still growing. The sound has to fall within that
      // time, since the landing cards play sounds too.
      const bool isZooming = first.LocalPosition() == Vec3(0, 0, 500) && first.LocalScale().x < 1;
      heard = heard || (isZooming && SystemPlays(sound));
    }
    // Both deals reach 500 cards on four results, so both zoom; what differs is the first card,
    // C002 or P002, and with it whether a sound is due.
    EXPECT_EQ(heard, isHeard) << sound;
    Play("tap btnAllSkip\n until btnClose 5\n key back\n gone UIGlobalOpenCard 1");
  }
}

TEST_F(CardTableJourney, ConvertedCardsCountTheirCrystalsUpByTapOrAllAtOnce) {
  kHudShots.UseLanguage();
  const std::vector<std::string> texts{"1@C002*1=11#CRYSTAL*10", "2@R002*1=11#CRYSTAL*20", "3@P002*1=11#CRYSTAL*30"};
  Deal(texts);
  UntilSkipShows();
  Play("tap btnAllSkip\n until btnClose 5");
  // Turned together, the crystals are counted as one sum: 10 + 20 + 30.
  driver->Expect("UIGlobalCurrency/lblGet", "60");
  // The counter has to be gone before the next deal, or its old figure could be read in place of
  // the new one.
  Play("gone UIGlobalCurrency 5\n key back\n gone UIGlobalOpenCard 1");

  Deal(texts);
  UntilSkipShows();
  TapCard(0);
  // Turned one by one, the counter shows the amount of the card just turned, not a running sum:
  // 10, then 20, and 30 for the card that the skip button turns.
  driver->Expect("UIGlobalCurrency/lblGet", "10");
  TapCard(1);
  driver->Expect("UIGlobalCurrency/lblGet", "20");
  Play("tap btnAllSkip\n until btnClose 5");
  driver->Expect("UIGlobalCurrency/lblGet", "30");
  EXPECT_EQ(Card(2)->objCrystalBadge->IsActiveSelf(), true);
  EXPECT_EQ(Card(2)->lblCrystal->Text(), "x30");
  Play("gone UIGlobalCurrency 5\n key back\n gone UIGlobalOpenCard 1");

  // A badge of thousands of crystals writes the count as it stands.
  Deal({"1@C002*1=11#CRYSTAL*1500"});
  UntilSkipShows();
  TapCard(0);
  Play("wait 1");
  EXPECT_EQ(Card(0)->lblCrystal->Text(), "x1500");
  if (kHudShots.Take(*driver, "card_table_crystals")) driver->Resize(options.size);
}

TEST_F(CardTableJourney, BuyingAgainNeedsAPriceThatThePlayerCanPay) {
  GameData& data = GameData::Get();
  data.ruby = 5;
  const PriceData rubies = PriceData::Of("RUBY", 300);
  Deal({"1@C002*5=25"}, &rubies);
  Play("until btnAllSkip 12\n tap btnAllSkip\n until btnClose 3");
  // Five rubies do not pay for a price of 300, so the table offers closing alone.
  EXPECT_FALSE(Shows("btnPurchase"));
  Play("key back\n gone UIGlobalOpenCard 1");

  data.bestboxticket = 3;
  PriceData ticket = PriceData::Of("BESTBOXTICKET", 1);
  ticket.id = "RUBYBOX";
  Deal({"1@C002*5=25"}, &ticket);
  Play("until btnAllSkip 12\n tap btnAllSkip\n until btnPurchase 3");
  EXPECT_EQ(Table()->sprPrice->SpriteName(), "Icon_Box01");
  EXPECT_EQ(Table()->lblPrice->Text(), "");
  // A ticket price is shown as a free purchase with the three tickets held, and the price label
  // stays empty.
  EXPECT_EQ(Table()->lblFree->Text(), TextDataManager::GetText("UI_SHOP_FREE_PURCHASE", 3));
  EXPECT_EQ(PlaceOf("btnClose"), Vec3(155, -257, 0));
  EXPECT_EQ(PlaceOf("btnShare"), Vec3(-338, -257, 0));
}

TEST_F(CardTableJourney, BuyingAgainAPackDealsItsCardsAndATicketBoxGoesBackToTheBox) {
  Play("tap btnMenu\n tap btnOption\n wait 0.3\n tap tgAccount\n tap btnCoupon\n tap inputCoupon\n type WELCOME");
  Play(
      "tap btnSubmit\n tap UISystemPopup/btnOK\n expect btnGold 4,000\n key back\n key back\n key back\n gone "
      "UIPopupMenu 2");
  GameData& data = GameData::Get();
  // The server's own price is used here, since this purchase really goes to the server, unlike the
  // made-up prices above.
  const PriceData pack = BoxPrice("CARDPACK");
  Deal({"1@C002*5=25"}, &pack);
  Play("until btnAllSkip 12\n tap btnAllSkip\n tap btnPurchase\n tap UISystemPopup/btnOK\n wait 0.5");
  // Checked before the wait: the first deal had already put its cards on the table, so waiting
  // alone could end at once on the old state.
  EXPECT_FALSE(Table()->IsAppearAllCard());
  driver->Until([] { return Table()->IsAppearAllCard(); }, "the second pack on the table", 12);
  // One pack has been paid for out of the coupon's 4,000 gold, and the new cards lie face down.
  EXPECT_EQ(data.gold, 2000);
  EXPECT_EQ(FlippedCount(), 0);
  EXPECT_GE(std::ranges::count_if(Table()->uiCardResults, [](const auto& card) { return card->IsActiveSelf(); }), 1);
  Play("tap btnAllSkip\n until btnPurchase 5\n key back\n gone UIGlobalOpenCard 1");

  const int tickets = data.bestboxticket;
  ASSERT_GT(tickets, 0);
  const PriceData box = BoxPrice("RUBYBOX");
  ASSERT_EQ(box.priceType, "BESTBOXTICKET");
  Deal({"1@C002*5=25"}, &box);
  // A box paid by ticket closes the table to show the box again. No confirmation comes first, and
  // one ticket is gone.
  Play("until btnAllSkip 12\n tap btnAllSkip\n tap btnPurchase\n gone UIGlobalOpenCard 3");
  EXPECT_FALSE(Shows("UISystemPopup"));
  EXPECT_EQ(data.bestboxticket, tickets - 1);
}

TEST_F(CardTableJourney, NoResultsOpenNothingAndMoreThanTenAreDealtInRounds) {
  bool isCalledBack = false;
  // An empty list must still run the callback, or a caller waiting for the screen would wait for
  // ever.
  Table()->Open({}, nullptr, true, {[&] { isCalledBack = true; }});
  EXPECT_TRUE(isCalledBack);
  EXPECT_FALSE(Shows("UIGlobalOpenCard"));

  std::vector<std::string> texts;
  // Eleven results, one over what the table holds. The ids run through C001 to C008 and repeat: 1
  // gives C002, 8 gives C001 and 9 gives C002 again.
  for (int n = 1; n <= 11; ++n) texts.push_back(Format("{0}@C00{1}*1=1", n, 1 + n % 8));
  // The caller hears once that the screen is up, however many rounds follow.
  int appeared = 0;
  GameData::Get().ParseOpenBoxResultDatas(texts, false);
  Table()->Open(GameData::Get().openBoxResultDatas, nullptr, true, {[&] { ++appeared; }});
  UntilSkipShows();
  EXPECT_EQ(std::ranges::count_if(Table()->uiCardResults, [](const auto& card) { return card->IsActiveSelf(); }), 10);
  Play("tap btnAllSkip\n wait 2");
  // The first ten are turned, but one result waits for its round, so closing is not yet offered.
  EXPECT_FALSE(Shows("btnClose"));
  UntilSkipShows();
  EXPECT_EQ(std::ranges::count_if(Table()->uiCardResults, [](const auto& card) { return card->IsActiveSelf(); }), 1);
  // The second round is laid out for its own count: a single card lies in the centre.
  EXPECT_EQ(Card(0)->GetNode().LocalPosition(), Vec3(0, 0, 500));
  Play("tap btnAllSkip\n until btnClose 3\n key back\n gone UIGlobalOpenCard 1");
  EXPECT_EQ(appeared, 1);
}

TEST_F(CardTableJourney, MalformedResultTextsAreTurnedAndClosedLikeAnyOther) {
  // Covers empty text, missing marks, counts that are no numbers, an unknown id and negative
  // amounts. What the cards look like is left open; the table has to reach its skip button and
  // close.
  Deal({"", "@", "junk", "1@*=", "2@C002*x=y#CRYSTAL", "3@Q999*5=5#NEW", "4@C002*-5=-9#CRYSTAL*-3"});
  UntilSkipShows();
  Play("tap btnAllSkip\n until btnClose 5\n key back\n gone UIGlobalOpenCard 1");
}

TEST_F(CardTableJourney, ACostumeHoldsTheTapsUntilItsBadgeAndOneWithoutAFlagLetsThemGo) {
  Deal({"1@C001_C1*1=1#LVUP", "2@R002*3=3", "3@C002_C1*1=1"});
  UntilSkipShows();
  TapCard(0);
  driver->Wait(1);
  // A second after the flip the costume still holds the taps, so the tap on the next card must be
  // dropped. The lock is released when the unlock screen shows.
  EXPECT_TRUE(Table()->IsBtnClickLock());
  TapCard(1);
  EXPECT_FALSE(Card(1)->IsFlipped());
  driver->Until("UIGlobalUnLock", 3);
  EXPECT_FALSE(Table()->IsBtnClickLock());
  EXPECT_TRUE(Card(0)->objPlatform->IsActiveSelf());
  EXPECT_EQ(Card(0)->platforms[0]->SpriteName(), "UIPopupCardOpen_Image_Platform_CLv_S02");
  EXPECT_TRUE(Card(0)->objCostumeLevelUp->IsActiveSelf());
  Play("key back\n gone UIGlobalUnLock 3");

  TapCard(2);
  driver->Wait(3);
  // This costume has no flag, so no unlock screen will come to release the lock; the table has to
  // let go by itself, which the tap on the remaining card proves.
  EXPECT_FALSE(Table()->IsBtnClickLock());
  EXPECT_FALSE(Shows("UIGlobalUnLock"));
  TapCard(1);
  EXPECT_TRUE(Card(1)->IsFlipped());
}

TEST_F(CardTableJourney, NewCostumesTurnedTogetherAreRevealedOneAfterAnother) {
  Deal({"1@C001_C1*1=1#NEW", "2@C002_C1*1=1#NEW", "3@C003_C1*1=1#NEW"});
  UntilSkipShows();
  Play("tap btnAllSkip\n until UIGlobalUnLock 5");
  // A back key closes one reveal and the next must follow within two seconds. After the third, the
  // screen must stay gone for closing to be offered.
  for (int reveal = 0; reveal < 3; ++reveal) {
    Play("wait 1.5");
    ASSERT_TRUE(Shows("UIGlobalUnLock")) << "reveal " << reveal;
    Play("key back\n wait 0.5");
  }
  Play("gone UIGlobalUnLock 3\n until btnClose 3");
}

TEST_F(CardTableJourney, APieceFillsItsGaugeFromWhatItHeld) {
  // The piece is set before the deal, so the table finds 8 held; with the one won that makes the 9
  // of the text.
  GameData::Get().GetObjectData("C002")->equipmentDatas = {
      EquipmentData(P_Equipment{.id = "C002_ACC1", .open = "OPEN", .count = 8})};
  Deal({"1@C002_ACC1*1=9"});
  UntilSkipShows();
  TapCard(0);
  driver->Wait(0.2f);
  // Partway after 0.2 seconds and full by 0.8, so the gauge is seen to run rather than jump to its
  // end.
  EXPECT_NEAR(Card(0)->uiCard->sprEquipmentGauge->fillAmount, 0.38f, 0.01f);
  EXPECT_EQ(Card(0)->gaugeEff->GetNode().LocalPosition(), Vec3(-22, -70, 0));
  driver->Wait(0.6f);
  EXPECT_EQ(Card(0)->uiCard->sprEquipmentGauge->fillAmount, 1);
  Play("until btnClose 3");
}

// The plate under a piece holds one line: a long name shrinks on it instead of wrapping below it.
TEST_F(CardTableJourney, APiecesNameStaysOnOneLineOfItsPlate) {
  Deal({"1@P013_ACC4*1=1#NEW"});
  UntilSkipShows();
  TapCard(0);
  driver->Wait(3);
  const Label& name = *Card(0)->lblPlatformName;
  EXPECT_EQ(name.Text(), "Flurry's Name Tag");
  EXPECT_EQ(name.Layout().LineCount(), 1);
  EXPECT_LE(name.Layout().Size().x, 160);
}

// As the stage's sky deals a run's rewards.
TEST_F(RunTest, ClosingTheCardsOverAStageGoesBackToTheLobby) {
  Start({.course = R"(
    0 |==========================================================================================|)"});
  GameData::Get().ParseOpenBoxResultDatas(std::vector<std::string>{"1@C002*5=25"}, false);
  UIGlobalOpenCard::Instance()->Open(GameData::Get().openBoxResultDatas, nullptr, true, {});
  Play("until btnAllSkip 12\n tap btnAllSkip\n until btnClose 3\n tap btnClose\n until UILobby 20");
  // The run itself must be gone, not merely covered by the lobby.
  EXPECT_FALSE(GamePlay::Instance());
}

}  // namespace
}  // namespace tambrel
