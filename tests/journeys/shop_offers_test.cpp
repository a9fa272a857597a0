/*
 * Checks the shop's offer pages: what they draw for a given offer, and what happens when the
 * player claims or buys. A test hosts a page, calls its refresh method, waits and reads the
 * visible nodes. Offers come from the local server or from Replace, which feeds a payload into
 * GameData as if it were an event. That changes only the client's copy, so a claim made on it is
 * still judged by the server's own state, which the refusal tests rely on. A page has to be
 * refreshed after a Replace to show the new offer.
 */
#include <gmock/gmock.h>

#include "core/resources/resource_manager.h"
#include "core/web/state/daily_reward_events.h"
#include "core/web/state/game_data.h"
#include "core/web/state/offer_events.h"
#include "core/web/state/select_box_event_data.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_championship_package.h"
#include "screens/shop/ui_popup_open_box.h"
#include "screens/shop/ui_shop_championship_package.h"
#include "screens/shop/ui_shop_costume_box.h"
#include "screens/shop/ui_shop_costume_package.h"
#include "screens/shop/ui_shop_image_package.h"
#include "screens/shop/ui_shop_panel.h"
#include "screens/shop/ui_shop_rank_up_bonus.h"
#include "screens/shop/ui_shop_select_box.h"
#include "screens/shop/ui_shop_weekly_reward.h"
#include "support/journey.h"
#include "ui/windows/window_instance.h"

namespace tambrel {
namespace {

// The offers' pages against the offers that the local server runs from the player's eighth day, tapped as a player
// would. Each page stands alone where the lobby's home screen was, as the shop shows it.
class ShopOffersJourney : public Journey {
 protected:
  // The first sign-in has to come before the jump of a week: it makes the player's first day, so
  // that the second one falls on the eighth. The home screen is switched off last, once the lobby
  // of the second session is up, so that its nodes do not mix with those of a hosted page.
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
    Launch(std::chrono::hours(7 * 24));
    SignIn();
    Play("until UILobby\n gone cover");
    Lobby::Instance()->GetUILobby()->SetActive(false);
  }

  // Loads a page, puts it under the main camera's node and remembers the node for Leave. The page
  // is not filled by this: the caller still has to call its refresh method. Several pages may be
  // up at once, and a bare node name can then match more than one of them.
  template <class Page>
  Ref<Page> Host(std::string_view path) {
    const Ref<Page> page = ResourceManager::LoadResource<Page>(path);
    ShowUnder(page->GetNode(), Lobby::Instance()->lobbyMainCamera->GetNode());
    hosted.push_back(page->GetNode());
    return page;
  }
  // Takes down the pages hosted so far, which keeps a bare name such as btnReward from finding the
  // page before. Clearing the list keeps a later call from destroying the same nodes again.
  void Leave() {
    for (const Ref<Node>& page : hosted) {
      if (page) page->DestroyNow();
    }
    hosted.clear();
  }

  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  // Joins the visible labels under the first match. The at(0) fails when nothing matches, so a
  // text check also demands that the node is shown.
  static std::string TextOf(std::string_view node) { return Join(TextsIn(*FindVisible(node).at(0)), "|"); }
  static Vec3 PlaceOf(std::string_view node) { return FindVisible(node).at(0)->LocalPosition(); }
  // The payload stands for the whole event and is not merged with the one before: a season given
  // only CAPSULE shows one product where four stood.
  static void Replace(const std::string& key, P_Event payload) { GameData::Get().ParseEventData({{key, payload}}); }
  // An empty optional in place of a payload takes the event away altogether.
  static void Withdraw(const std::string& key) { GameData::Get().ParseEventData({{key, std::nullopt}}); }

  std::vector<Ref<Node>> hosted;
};

TEST_F(ShopOffersJourney, CostumeBoxRunsStandSideBySideAndALoneRunIsCentred) {
  const auto page = Host<UIShopCostumeBox>("UIPanel/UIShopCostumeBox");
  // The argument picks the box: true is the costume box, false the special box that the end of
  // this test asks for.
  page->RefreshData(true);
  driver->Wait(0.2f);
  EXPECT_EQ(PlaceOf("UIShopCostumeBox/btnGold"), Vec3(-138, -190, 0));
  EXPECT_EQ(PlaceOf("UIShopCostumeBox/btnRuby"), Vec3(138, -190, 0));
  EXPECT_EQ(TextOf("UIShopCostumeBox/btnGold/btnText"), "20,000");
  EXPECT_EQ(TextOf("lblGoldIndex"), "Round 1");
  EXPECT_FALSE(Shows("objSoldOut"));

  // Too little gold: the shortfall popup, and nothing asked of the server.
  Play("tap UIShopCostumeBox/btnGold\n until UISystemPopup");
  EXPECT_EQ(GameData::Get().GetEventData<ConstumeBoxEventData>("EVT_COSTUMEBOX")->goldIndex, 1);
  Play("key back\n gone UISystemPopup");

  // Leaves only the two prices open. A price is a currency with an amount, or SOLDOUT, which hides
  // that run's button.
  const auto withPrices = [](std::string gold, std::string ruby) {
    return P_Event{{"GOLD_IDX", "4"}, {"GOLD_PRICE", gold}, {"RUBY_IDX", "2"}, {"RUBY_PRICE", ruby}, {"LEFTSEC", "60"}};
  };
  Replace("EVT_COSTUMEBOX", withPrices("GOLD:12000", "SOLDOUT"));
  page->RefreshData(true);
  driver->Wait(0.1f);
  EXPECT_FALSE(Shows("UIShopCostumeBox/btnRuby"));
  // With the ruby run gone, the gold button moves from x = -138 to the middle.
  EXPECT_EQ(PlaceOf("UIShopCostumeBox/btnGold"), Vec3(0, -190, 0));
  EXPECT_EQ(TextOf("UIShopCostumeBox/btnGold/btnText"), "12,000");
  EXPECT_FALSE(Shows("objSoldOut"));

  Replace("EVT_COSTUMEBOX", withPrices("SOLDOUT", "SOLDOUT"));
  page->RefreshData(true);
  driver->Wait(0.1f);
  EXPECT_FALSE(Shows("UIShopCostumeBox/btnGold"));
  EXPECT_FALSE(Shows("UIShopCostumeBox/btnRuby"));
  EXPECT_TRUE(Shows("objSoldOut"));

  // The special box is not on the first day: its page keeps what it showed, and its buttons send nothing.
  page->RefreshData(false);
  EXPECT_TRUE(Shows("objSoldOut"));
}

// The page showed a round that the server has not reached: the refusal brings the round on sale, and the page shows it.
TEST_F(ShopOffersJourney, ARefusedBoxLeavesThePageShowingTheRoundOnSale) {
  // Goes through the lobby's own shop panel and not through Host, because after the refusal the
  // game itself has to refresh the page; the test makes no refresh call there.
  const Ref<Lobby> lobby = Lobby::Instance();
  lobby->RefreshMenuState(Lobby::MenuState::Shop);
  lobby->GetUIShopPanel()->Open("COSTUMEBOX");
  Play("until UIShopCostumeBox/btnGold\n wait 0.3\n expect UIShopCostumeBox/btnGold/btnText 20,000");
  // Read before the client's gold is raised below, to be compared with what the server's answer
  // leaves.
  const int gold = GameData::Get().gold;
  Replace("EVT_COSTUMEBOX", {{"GOLD_IDX", "2"},
                             {"GOLD_PRICE", "GOLD:30000"},
                             {"RUBY_IDX", "1"},
                             {"RUBY_PRICE", "RUBY:150"},
                             {"LEFTSEC", "600"}});
  // Raised on the client alone. The player cannot pay even 20,000, so without this the tap would
  // end in the shortfall popup and no request would reach the server. The answer puts the real
  // amount back, as the last gold check shows.
  GameData::Get().gold = 100'000;
  lobby->GetUIShopPanel()->RefreshPanel();
  Play("wait 0.2\n expect UIShopCostumeBox/btnGold/btnText 30,000\n tap UIShopCostumeBox/btnGold");
  // The first popup asks for confirmation and its OK sends the purchase. The refusal comes in a
  // popup of the same name, so the script waits for a time and not for the node.
  Play("until UISystemPopup/btnOK\n tap UISystemPopup/btnOK\n wait 0.5");
  driver->Expect("UISystemPopup/lblText", "The price has changed.\nPlease look again.");
  Play("tap UISystemPopup/btnOK\n wait 0.5");
  Play("expect UIShopCostumeBox/btnGold/btnText 20,000\n expect lblGoldIndex Round 1");
  EXPECT_EQ(GameData::Get().gold, gold);
  EXPECT_FALSE(Shows("UIGlobalOpenCard"));
  // No box was opened for it, so the lobby was never switched to the box's view.
  EXPECT_FALSE(InstanceSlot<UIPopupOpenBox>());
}

// Each page showed more than the server holds: the server refuses the claim or purchase and answers with the offers
// as they stand, no results and a popup that says why. The page shows no reward for it.
TEST_F(ShopOffersJourney, ARefusedClaimOrPurchaseShowsNoReward) {
  // Both amounts are taken before the first attempt and compared after the last one, so none of
  // the three refusals may pay or charge anything.
  const int ruby = GameData::Get().ruby;
  const int gold = GameData::Get().gold;
  // Taps, expects the server's reason and closes the popup. The half second comes before the
  // search for the label because the tapped button may itself sit on a UISystemPopup, whose label
  // would be found at once. The two seconds at the end give a reward effect time to show itself
  // before the caller looks for one.
  const auto refused = [this](const std::string& tap, const std::string& text) {
    Play("tap " + tap + "\n wait 0.5\n until UISystemPopup/lblText");
    driver->Expect("UISystemPopup/lblText", text);
    EXPECT_FALSE(Shows("UIGlobalCurrency")) << "a reward overlay for the refusal of " << tap;
    Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 2");
  };

  // No trial has started, so no day can be received.
  Replace("EVT_WEEKLYREWARD",
          {{"FREETRIAL", "0"}, {"DAYS", "1"}, {"RCVD", "0"}, {"REWARDS", "1=RUBY:20,EXP:100&2=RUBY:30"}});
  auto weekly = Host<UIShopWeeklyReward>("UIPanel/UIShopWeeklyReward");
  weekly->RefreshData();
  driver->Wait(0.2f);
  refused("btnReward", "That cannot be received now.");
  // The refusal must not count the day as received on the client either.
  EXPECT_EQ(GameData::Get().GetEventData<WeeklyRewardEventData>("EVT_WEEKLYREWARD")->receiveDay, 0);
  Leave();

  // The season's kinds are not all paid, so its costume cannot be received.
  Replace("EVT_SEASON1PACKAGE", {{"STATUS", "REWARD"}, {"REWARD", "COSTUME:C002_C2"}});
  const auto season = Host<UIShopCostumePackage>("UIPanel/UIShopCostumePackage1");
  season->RefreshDatas("EVT_SEASON1PACKAGE");
  driver->Wait(1.2f);
  refused("btnReceive", "That cannot be received now.");
  EXPECT_EQ(PlaceOf("bottomBody"), Vec3(0, 0, 0)) << "the reward animation lowers the body";
  EXPECT_FALSE(Shows("UIGlobalUnLock"));
  Leave();

  // A price that the server does not ask.
  const auto offer = GameData::Get().GetEventData<SelectBoxEventData>("EVT_SELECTBOX");
  ASSERT_NE(offer, nullptr);
  // The object, the count and the rewards are those of the server's offer, and only the price
  // differs among the terms of the purchase. That makes the refusal the one about the price.
  Replace("EVT_SELECTBOX", {{"OBJECTID", offer->objectID},
                            {"PURCHASECOUNT", "4"},
                            {"REWARD", Join(offer->rewards, "|")},
                            {"PRICE", "GOLD:1"},
                            {"LEFTSEC", "600"}});
  const auto box = Host<UIShopSelectBox>("UIPanel/UIShopSelectBox");
  box->RefreshData();
  driver->Wait(0.3f);
  // The purchase button only opens a confirmation; its OK, tapped by the helper, sends the
  // request.
  Play("tap btnPurchase\n until UISystemPopup/btnOK");
  refused("UISystemPopup/btnOK", "The price has changed.\nPlease look again.");
  EXPECT_FALSE(InstanceSlot<UIPopupOpenBox>()) << "no box opened for a refused purchase";
  EXPECT_EQ(GameData::Get().ruby, ruby);
  EXPECT_EQ(GameData::Get().gold, gold);
}

TEST_F(ShopOffersJourney, RankUpRowsAreReceivedAfterTheirEffectOnceAndPaged) {
  const auto page = Host<UIShopRankUpBonus>("UIPanel/UIShopRankUpBonus");
  page->RefreshData();
  driver->Wait(0.2f);
  EXPECT_EQ(TextOf("lblTitle"), "Rank-up bonus 1");
  EXPECT_TRUE(Shows("btnReceiveGold"));
  EXPECT_TRUE(Shows("btnReceiveRuby"));

  const int gold = GameData::Get().gold;
  // The second tap falls within the effect of the first. No gold may arrive yet, and afterwards it
  // must have risen by 1000 once with the index at 1, so two taps make one claim.
  Play("tap btnReceiveGold\n wait 0.2\n tap btnReceiveGold");
  EXPECT_EQ(GameData::Get().gold, gold) << "nothing is sent before the effect has played";
  driver->Wait(0.5f);
  page->RefreshData();
  // Looked up after the claim, so that it is the event as the server's answer left it.
  const auto bonus = GameData::Get().GetEventData<RankUpBonusEventData>("EVT_RANKUPBONUS");
  EXPECT_EQ(bonus->goldIndex, 1);
  EXPECT_EQ(GameData::Get().gold, gold + 1000);
  EXPECT_FALSE(Shows("btnReceiveGold")) << "the next row's rank is not reached";
  EXPECT_TRUE(Shows("trackGold/uiGoldProducts/lblCompletedText"));

  // The reward overlay has to go before the arrow is tapped.
  Play("gone UIGlobalCurrency 10\n tap btnNext");
  EXPECT_EQ(TextOf("lblTitle"), "Rank-up bonus 2");
  EXPECT_EQ(TextOf("lblRequireGold"), "Receive all gold on page 1 first");
  EXPECT_FALSE(Shows("btnReceiveRuby"));
  Play("tap btnPrev");
  EXPECT_EQ(TextOf("lblTitle"), "Rank-up bonus 1");

  // Twelve rows make two whole pages: the arrows page through those, and the two rows beyond show only once their
  // page is the current one.
  std::vector<std::string> rows;
  // A page holds five rows, so rows 1 to 10 fill two pages and rows 11 and 12 are left for a
  // third. Each row asks for rank 1, which the player has.
  for (int row = 1; row <= 12; ++row) rows.push_back(Format("{0}=RANK:1;GOLD:10;RUBY:1", row));
  // Puts both received indexes at 10, so the next row to receive is 11, on page 3. The argument
  // says which page the event calls current, and the test moves it from 1 to 3.
  const auto ladder = [&](const char* current) {
    Replace("EVT_RANKUPBONUS",
            {{"GOLD_RWDIDX", "10"}, {"RUBY_RWDIDX", "10"}, {"REWARD_PAGE", current}, {"REWARD_DATA", Join(rows, "&")}});
  };
  ladder("1");
  page->RefreshData();
  Play("wait 0.1\n tap btnNext\n wait 0.1");
  EXPECT_EQ(TextOf("lblTitle"), "Rank-up bonus 2");
  EXPECT_FALSE(driver->CanTap("btnNext"));
  ladder("3");
  page->RefreshData();
  driver->Wait(0.1f);
  EXPECT_EQ(TextOf("lblTitle"), "Rank-up bonus 3");
  EXPECT_EQ(FindVisible("trackGold/uiGoldProducts").size(), 2u);
  EXPECT_EQ(GameData::Get().GetRankUpBonusEventReceptibleCount(), 0) << "the last page counts nothing";
  // The button is offered for row 11 although the count above is 0: the two follow different rules
  // on the last page.
  EXPECT_TRUE(Shows("btnReceiveGold"));
}

TEST_F(ShopOffersJourney, TheWeeklyPackageIsTriedThenReceivedADayADay) {
  // Hosts and fills a new page; it is needed a second time after the relaunch, when the first page
  // is gone.
  const auto open = [this] {
    const auto page = Host<UIShopWeeklyReward>("UIPanel/UIShopWeeklyReward");
    page->RefreshData();
    driver->Wait(0.2f);
    return page;
  };
  auto page = open();
  // Before the trial the page stands for the whole week and its slots hold sums; once the trial
  // has started they hold the rewards of one day.
  EXPECT_EQ(TextOf("lblDay"), "The whole week");
  EXPECT_EQ(TextOf("lblRewards[1]"), "x240");  // Rubies over the seven days.
  EXPECT_FALSE(FindVisible("uiTexture").empty());
  EXPECT_NE(FindVisible("uiTexture").at(0)->GetComponent<TextureImage>()->texture, nullptr);

  Play("tap btnFreeTrial\n until UIPopupWeeklyRewardConfirm\n tap UIPopupWeeklyRewardConfirm/btnOk");
  Play("gone UIPopupWeeklyRewardConfirm\n wait 0.5");
  page->RefreshData();
  EXPECT_EQ(TextOf("lblDay"), "Day 1");
  // Read after the trial has started and before the claim, so the gain below is that of the day's
  // reward alone.
  const int ruby = GameData::Get().ruby;
  const std::string third = TextOf("lblRewards[3]");
  Play("tap btnReward\n wait 0.5");
  page->RefreshData();
  // The day's experience may reach a level, which pays rubies of its own.
  EXPECT_GE(GameData::Get().ruby, ruby + 20);
  EXPECT_EQ(GameData::Get().GetEventData<WeeklyRewardEventData>("EVT_WEEKLYREWARD")->receiveDay, 1);
  // After the claim the page moves on to day 2 at once, but it shows the completed label and no
  // button until the next day.
  EXPECT_TRUE(Shows("lblComplete"));
  EXPECT_FALSE(Shows("btnReward"));
  EXPECT_EQ(TextOf("lblDay"), "Day 2");
  // Day 2 pays two things; the third slot keeps what it showed.
  EXPECT_EQ(FindVisible("lblRewards").size(), 3u);
  EXPECT_EQ(TextOf("lblRewards[3]"), third);

  // The page is taken down before the relaunch, so the list holds no node of the old session. The
  // new session brings its own lobby, which is why the home screen is switched off again.
  Leave();
  Launch(std::chrono::hours(24));
  SignIn();
  Play("until UILobby\n gone cover");
  Lobby::Instance()->GetUILobby()->SetActive(false);
  page = open();
  // A day later the button is back for day 2, the same number that the page showed after the
  // claim.
  EXPECT_TRUE(Shows("btnReward"));
  EXPECT_EQ(TextOf("lblDay"), "Day 2");
}

TEST_F(ShopOffersJourney, ASeasonBrightensAsItsKindsArePaidAndThenOffersItsCostume) {
  const auto page = Host<UIShopCostumePackage>("UIPanel/UIShopCostumePackage1");
  page->RefreshDatas("EVT_SEASON1PACKAGE");
  driver->Wait(0.1f);
  // With nothing paid, the four kinds are on sale and the background stands at a quarter of its
  // brightness.
  EXPECT_EQ(FindVisible("uiProducts").size(), 4u);
  EXPECT_TRUE(Shows("objReceiveDeactive"));
  const auto background = FindVisible("sprBackground").at(0)->GetComponent<Image>();
  EXPECT_FLOAT_EQ(background->color.r, 0.25f);

  // Only CAPSULE is listed, so the other three kinds count as paid: one product is left and the
  // background rises to 0.75. STATUS at REWARD below is the last step, with full brightness and
  // the button to receive the costume.
  Replace("EVT_SEASON1PACKAGE", {{"CAPSULE", "PACKAGE=RUBY:60,CRYSTAL:6"}, {"REWARD", "COSTUME:C002_C2"}});
  page->RefreshDatas("EVT_SEASON1PACKAGE");
  driver->Wait(0.7f);
  EXPECT_EQ(FindVisible("uiProducts").size(), 1u);
  EXPECT_EQ(TextOf("uiProducts/lblCrystal"), "x6");
  EXPECT_FLOAT_EQ(background->color.r, 0.75f);

  Replace("EVT_SEASON1PACKAGE", {{"STATUS", "REWARD"}, {"REWARD", "COSTUME:C002_C2"}});
  page->RefreshDatas("EVT_SEASON1PACKAGE");
  // The button's scale is compared with exactly 1, so the wait has to outlast its entrance.
  driver->Wait(1.2f);
  EXPECT_FALSE(Shows("objReceiveDeactive"));
  EXPECT_FLOAT_EQ(background->color.r, 1.0f);
  EXPECT_TRUE(Shows("btnReceive"));
  EXPECT_FLOAT_EQ(FindVisible("btnReceive").at(0)->LocalScale().x, 1);
}

TEST_F(ShopOffersJourney, LeaguePackagesShowEachStateAndThePopupClosesWithoutThem) {
  const auto page = Host<UIShopChampionshipPackage>("UIPanel/UIShopChampionshipPackage");
  page->RefreshDatas();
  driver->Wait(0.1f);
  EXPECT_EQ(FindVisible("objLock").size(), 3u);
  // Indexes in node names count from 1, so uiProducts[2] is the silver package in the middle.
  EXPECT_EQ(TextOf("uiProducts[2]/lblLock"), "Opens in a silver league");

  // Each league has a product and a state. PURCHASED brings the sold-out mark, EXPIRED the
  // time-out mark, and LEFTSEC a running timer in place of the lock.
  Replace("EVT_CHAMPIONPACKAGE", {{"BRONZE_PRD", "PACKAGE=RUBY:50"},
                                  {"BRONZE", "PURCHASED"},
                                  {"SILVER_PRD", "PACKAGE=RUBY:120,GOLD:12000"},
                                  {"SILVER", "EXPIRED"},
                                  {"GOLD_PRD", "PACKAGE=RUBY:250,GOLD:30000"},
                                  {"GOLD", "LEFTSEC:3600"}});
  page->RefreshDatas();
  driver->Wait(0.1f);
  EXPECT_TRUE(Shows("uiProducts[1]/objSoldOut"));
  EXPECT_EQ(TextOf("uiProducts[1]/lblReward"), "x50") << "one reward changes only the first";
  EXPECT_TRUE(Shows("uiProducts[2]/objTimeOut"));
  EXPECT_TRUE(Shows("uiProducts[3]/uiTimer"));
  EXPECT_FALSE(Shows("uiProducts[3]/objLock"));

  // The popup holds uiProducts of its own, so the page goes first and cannot be mistaken for it.
  Leave();
  UIPopupChampionshipPackage::Instance()->Open();
  Play("until UIPopupChampionshipPackage\n until UIPopupChampionshipPackage/uiProducts[3]/uiTimer");
  Play("key back\n gone UIPopupChampionshipPackage");
  // Without the event the popup has nothing to list, and half a second after Open it must not be
  // on the screen.
  Withdraw("EVT_CHAMPIONPACKAGE");
  UIPopupChampionshipPackage::Instance()->Open();
  driver->Wait(0.5f);
  EXPECT_FALSE(Shows("UIPopupChampionshipPackage"));
}

TEST_F(ShopOffersJourney, AnImageOfferShowsItsBuiltInPictureAndIgnoresAnyOtherAddress) {
  const auto page = Host<UIShopImagePackage>("UIPanel/UIShopImagePackage");
  page->RefreshData("EVT_IMAGEPACKAGE_1");
  driver->Wait(0.1f);
  const auto picture = FindVisible("uiTexture").at(0)->GetComponent<TextureImage>();
  ASSERT_NE(picture->texture, nullptr);
  EXPECT_EQ(picture->Size(), Vec2(560, 300));
  EXPECT_EQ(TextOf("lblRemainCount"), "Left: 1");

  // Neither a web address nor a plain name: nothing is fetched or looked for.
  for (const std::string address : {"file:///etc/passwd", "../../Pictures/banner", "shop http://x.example/a.png",
                                    "javascript:alert(1)", "http://", ""}) {
    // The offer is one text of fields parted by bars, stored under its own key inside
    // EVT_IMAGEPACKAGE. Its count of 2 differs from the first offer's 1, so "Left: 2" shows that
    // the page took up this offer and drew the rest of it whatever the address was.
    Replace("EVT_IMAGEPACKAGE", P_Event{{"EVT_IMAGEPACKAGE_2", "PURCHASECOUNT=2|IMGURL=" + address + "|LEFTSEC=60"}});
    page->RefreshData("EVT_IMAGEPACKAGE_2");
    driver->Wait(0.1f);
    EXPECT_EQ(TextOf("lblRemainCount"), "Left: 2") << address;
  }
}

TEST_F(ShopOffersJourney, TheSelectBoxShowsItsObjectRewardsAndCostumes) {
  // The server's own offer is of a locked character, with four purchases of four rewards left; here its costume is
  // the one that every object has.
  const auto offer = GameData::Get().GetEventData<SelectBoxEventData>("EVT_SELECTBOX");
  ASSERT_NE(offer, nullptr);
  std::string rewards = Join(offer->rewards, "|");
  // Each pass turns one _C2 into _C1, which is as long, so the loop ends when none is left.
  for (size_t at; (at = rewards.find("_C2")) != std::string::npos;) rewards.replace(at, 3, "_C1");
  Replace("EVT_SELECTBOX", {{"OBJECTID", offer->objectID},
                            {"PURCHASECOUNT", "4"},
                            {"REWARD", rewards},
                            {"PRICE", offer->priceData},
                            {"LEFTSEC", "600"}});
  const auto page = Host<UIShopSelectBox>("UIPanel/UIShopSelectBox");
  page->RefreshData();
  driver->Wait(0.3f);
  EXPECT_EQ(TextOf("sldCardCount/lblValue"), "0/10");
  EXPECT_TRUE(Shows("objReward"));
  EXPECT_FALSE(Shows("objAbility"));
  EXPECT_EQ(TextOf("lblPurchaseIndex"), "4 left");
  EXPECT_EQ(TextOf("btnPurchase/btnText"), "30,000");
  EXPECT_TRUE(Shows("objEmotion")) << "the object is a character";
  // Beside the emotions the preview stands at -162; for P002 below, which has none, it moves 45 to
  // the right, to -117.
  EXPECT_EQ(PlaceOf("objPreview"), Vec3(-162, 40, 0));

  // In a reward the star leads a card count and the caret a chance as a fraction: 500 cards, and
  // 0.05 drawn as 5%. No purchases left hides the button and brings up the sold-out mark. P002 is
  // drawn with its abilities, which the locked character was not.
  Replace("EVT_SELECTBOX", {{"OBJECTID", "P002"},
                            {"PURCHASECOUNT", "0"},
                            {"REWARD", "CARD:P002*500,COSTUME:P002_C1^0.05"},
                            {"PRICE", "GOLD:30000"},
                            {"LEFTSEC", "600"}});
  page->RefreshData();
  driver->Wait(0.3f);
  EXPECT_FALSE(Shows("objEmotion"));
  EXPECT_EQ(PlaceOf("objPreview"), Vec3(-117, 40, 0));
  EXPECT_TRUE(Shows("objAbility"));
  EXPECT_FALSE(Shows("btnPurchase"));
  EXPECT_EQ(TextOf("objSoldOut"), "Sold out");
  EXPECT_EQ(TextOf("objCostumeChance"), "5%");
}

// The weekly package's amounts and the select box's card gauge are written as plain numbers, however large.
TEST_F(ShopOffersJourney, CountsAndTheCardGaugeAreWrittenWithoutGrouping) {
  const auto weekly = Host<UIShopWeeklyReward>("UIPanel/UIShopWeeklyReward");
  const std::string rewards = "1=RUBY:1500,EXP:2500&2=RUBY:1000,SPECIALTICKET:1200";
  // At DAYS 0 the slots hold the sums of the list: 1500 + 1000 = 2500 rubies, then 2500 experience
  // from the first day and 1200 tickets from the second.
  Replace("EVT_WEEKLYREWARD", {{"DAYS", "0"}, {"RCVD", "0"}, {"REWARDS", rewards}});
  weekly->RefreshData();
  driver->Wait(0.1f);
  EXPECT_EQ(TextOf("lblRewards[1]"), "x2500");
  EXPECT_EQ(TextOf("lblRewards[2]"), "x2500");
  EXPECT_EQ(TextOf("lblRewards[3]"), "x1200");
  // Now only the second day counts: its 1000 rubies take slot 1 and its 1200 tickets move up to
  // slot 2.
  Replace("EVT_WEEKLYREWARD", {{"DAYS", "2"}, {"RCVD", "1"}, {"REWARDS", rewards}});
  weekly->RefreshData();
  driver->Wait(0.1f);
  EXPECT_EQ(TextOf("lblRewards[1]"), "x1000");
  EXPECT_EQ(TextOf("lblRewards[2]"), "x1200");
  Leave();

  const auto offer = GameData::Get().GetEventData<SelectBoxEventData>("EVT_SELECTBOX");
  ASSERT_NE(offer, nullptr);
  const auto object = GameData::Get().GetObjectData(offer->objectID);
  ASSERT_NE(object, nullptr);
  // The gauge is checked on a locked object, so the test stops here if the offer's object is
  // already open.
  ASSERT_FALSE(object->isOpen);
  // Set on the client's own object, which the page reads. The ten cards that the gauge asks for do
  // not cap the count, so it reads 1234/10.
  object->cardCount = 1234;
  const auto select = Host<UIShopSelectBox>("UIPanel/UIShopSelectBox");
  select->RefreshData();
  driver->Wait(0.3f);
  EXPECT_EQ(TextOf("sldCardCount/lblValue"), "1234/10");
}

// Offers whose texts are broken or empty are drawn as far as they go, and nothing faults.
TEST_F(ShopOffersJourney, MalformedOffersDrawWithoutFault) {
  // Empty text, bare separators, a negative number, a number too large for 32 bits, and fields
  // with a name but no usable value.
  const std::vector<std::string> garbage{"", ":", "|", "=", "&&&", "-1", "99999999999", "GOLD:abc", "PACKAGE=|", ";;"};
  // The six pages are hosted together, so each text goes through all of them in one round.
  const auto costumeBox = Host<UIShopCostumeBox>("UIPanel/UIShopCostumeBox");
  const auto rankUp = Host<UIShopRankUpBonus>("UIPanel/UIShopRankUpBonus");
  const auto weekly = Host<UIShopWeeklyReward>("UIPanel/UIShopWeeklyReward");
  const auto season = Host<UIShopCostumePackage>("UIPanel/UIShopCostumePackage2");
  const auto league = Host<UIShopChampionshipPackage>("UIPanel/UIShopChampionshipPackage");
  const auto select = Host<UIShopSelectBox>("UIPanel/UIShopSelectBox");
  for (const std::string& text : garbage) {
    SCOPED_TRACE(text);
    Replace("EVT_COSTUMEBOX", {{"GOLD_IDX", text}, {"GOLD_PRICE", text}, {"RUBY_PRICE", text}, {"LEFTSEC", text}});
    Replace("EVT_RANKUPBONUS",
            {{"GOLD_RWDIDX", text}, {"RUBY_RWDIDX", text}, {"REWARD_PAGE", text}, {"REWARD_DATA", text}});
    Replace("EVT_WEEKLYREWARD", {{"DAYS", text}, {"RCVD", text}, {"REWARDS", text}, {"FREETRIAL", text}});
    Replace("EVT_SEASON2PACKAGE", {{"CHAR", text}, {"STATUS", text}, {"REWARD", text}});
    // SILVER_PRD stays well formed, so a product that can be drawn also meets a broken state.
    Replace("EVT_CHAMPIONPACKAGE",
            {{"GOLD_PRD", text}, {"GOLD", text}, {"SILVER_PRD", "PACKAGE=RUBY:1"}, {"SILVER", text}});
    Replace("EVT_SELECTBOX", {{"OBJECTID", text}, {"PURCHASECOUNT", text}, {"REWARD", text}, {"PRICE", text}});
    // Nothing is compared inside the loop: a round passes when no page faults while it refreshes
    // or in the frames of the wait after it.
    costumeBox->RefreshData(true);
    rankUp->RefreshData();
    weekly->RefreshData();
    season->RefreshDatas("EVT_SEASON2PACKAGE");
    league->RefreshDatas();
    select->RefreshData();
    driver->Wait(0.2f);
  }
  // A weekly package on a day beyond its list keeps its slots.
  Replace("EVT_WEEKLYREWARD", {{"DAYS", "3"}, {"RCVD", "3"}, {"REWARDS", "1=RUBY:10&2=RUBY:20&3=RUBY:30"}});
  weekly->RefreshData();
  driver->Wait(0.1f);
  EXPECT_TRUE(Shows("lblComplete"));
  // The path names the page because the other five are still hosted.
  EXPECT_EQ(TextOf("UIShopWeeklyReward/lblDay"), "Day 4");
}

}  // namespace
}  // namespace tambrel
