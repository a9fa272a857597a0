/*
 * Follows gained currency from the player's data to the bar that announces it. GameData holds the
 * new totals and, in its changed_ fields, the gains; opening the bar counts each total up from its
 * earlier value, and the callback runs after the bar has gone. Other tests hold the bar open and
 * send coins and amounts to it by hand. The Reward test covers how a reward's text becomes a
 * picture and an amount.
 */
#include "engine/widgets/image.h"
#include "support/player_state.h"
#include "ui/currency/bounce_coin_data.h"
#include "ui/currency/ui_currency.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/currency/ui_reward.h"
#include "ui/window_fixture.h"

namespace tambrel {
namespace {

class CurrencyBar : public WindowTest {
 protected:
  // Reads the number that the counter has reached, which differs from the total while it is still
  // counting.
  static int Shown(std::string_view counter) { return Find<UICurrency>(counter)->nowValue; }

  Callback<> Finished() {
    // Counts instead of setting a flag, so that a callback run twice would be noticed.
    return [this] { ++finished; };
  }

  int finished = 0;
};

TEST_F(CurrencyBar, GainedGoldDropsTheBarFliesToItAndCountsUp) {
  GameData& player = GameData::Get();
  player.gold = 1300;
  // The total already includes the gain, so the bar has to start at 1300 - 300 = 1000.
  player.changed_Gold = 300;
  UIGlobalCurrency::Instance()->Open(Finished());
  const Ref<Node> bar = FindVisible("objTopUI").at(0);
  EXPECT_NEAR(bar->LocalPosition().y, 400, 0.01f);

  // Escape is pressed while the bar is at work, and must not close it.
  Play("wait 0.5\n key escape");
  EXPECT_EQ(bar->LocalPosition().y, 280);
  EXPECT_EQ(TextOf("objCenterNoticeUI"), "300|received!");
  EXPECT_TRUE(Shows("UIGlobalAcquireCurrency"));
  EXPECT_EQ(Shown("uiGold"), 1000);

  driver->Until([] { return Shown("uiGold") > 1000; }, "the count", 1.5f);
  // Caught between the two values: a jump straight to 1300 would fail here.
  EXPECT_LT(Shown("uiGold"), 1300);
  driver->Expect("uiGold", "1,300");
  // The end of the count isn't the end of the show; the callback waits until the bar has left.
  EXPECT_EQ(finished, 0);
  driver->UntilGone("UIGlobalCurrency", 0.5f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(player.changed_Gold, 0);

  // The gain was used up by the first showing. With nothing to show, the callback has to run
  // within the call and no bar appears.
  UIGlobalCurrency::Instance()->Open(Finished());
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(Shows("UIGlobalCurrency"));
}

TEST_F(CurrencyBar, TheRewardsOfLevelsGainedAreLeftForTheRankUp) {
  // Experience was 25 - 20 = 5 before the gain, which is level 1, so levels 2 and 3 were gained.
  // Their rows give 30 + 40 rubies and 5 + 5 gold, which leaves 100 - 70 = 30 and 100 - 10 = 90.
  // The 99s in rows 1 and 4 would show at once if a wrong row were counted.
  LoadRealTables({{"rankupreward", {"1|0|10|0|99|0", "2|10|20|0|30|5", "3|20|30|0|40|5", "4|30|40|0|99|0"}}});
  GameData& player = GameData::Get();
  player.level = 3;
  player.exp = 25;
  player.changedExpWhenLevelUp = 20;
  player.isLevelUp = true;
  player.changed_Ruby = player.changed_Gold = 100;
  const CurrencyGains gains = CurrencyGains::FromStore();
  EXPECT_EQ(gains[Gain::Ruby], 30);
  EXPECT_EQ(gains[Gain::Gold], 90);
}

TEST_F(CurrencyBar, RewardTextsOfUnknownOrUnreadableKindsAreLeftOut) {
  // Of two readable amounts of one kind the later counts, so gold is 7,000 and not 7,005. Gold is
  // also named before the box, although the box comes first in the list.
  const std::vector<std::string> rewards{"BESTBOXTICKET:1", "GOLD:5", "BAD", ":4", "FOO:3", "RUBY:x", "GOLD:7000"};
  UIGlobalCurrency::Instance()->OpenCustomReward(Finished(), rewards);
  driver->Wait(1);
  EXPECT_EQ(TextOf("objCenterNoticeUI"), "7,000|Fine Box|received!");
  driver->UntilGone("UIGlobalCurrency", 3);
  EXPECT_EQ(finished, 1);
}

TEST_F(CurrencyBar, WhileItWaitsCoinsFlyIntoItAndTapsPassThrough) {
  Show("Samples/Widgets");
  const auto bar = UIGlobalCurrency::Instance();
  bar->OpenWithOnlyTopUIAndWait(0, 20, 100, 0);
  driver->Wait(4);
  EXPECT_TRUE(driver->CanTap("button"));
  EXPECT_FALSE(Shows("objCenterNoticeUI"));

  for (int round = 0; round < 2; ++round) {
    // Frees the flight of the round before, so that the second round uses source 0 again and no
    // source 1 is made.
    bar->DisableAllAcquireEffects();
    bar->StartAcquireEffect({"RUBY", BounceCoinData::COIN_TYPE_SMALL}, {0.5f, 0.2f, 0});
    bar->AcquireCurrency("RUBY", 5);
    driver->Wait(0.3f);
  }
  const Vec3 icon = FindVisible("uiRuby/sprIcon").at(0)->WorldPosition();
  EXPECT_LT(glm::distance(FindVisible("UIGlobalCurrencyEffectSource: 0").at(0)->WorldPosition(), icon), 0.001f);
  EXPECT_FALSE(Shows("UIGlobalCurrencyEffectSource: 1"));
  // The bar opened with 20 rubies, and two rounds added 5 each.
  driver->Expect("uiRuby", "30");
  bar->Disappear();
  driver->UntilGone("UIGlobalCurrency", 0.5f);
}

TEST_F(CurrencyBar, ACoinFromTheBottomEdgeOnlyRises) {
  const auto bar = UIGlobalCurrency::Instance();
  bar->OpenWithOnlyTopUIAndWait(0, 0, 0, 0);
  driver->Wait(0.5f);
  bar->StartAcquireEffect({"GOLD", BounceCoinData::COIN_TYPE_LARGE}, {0.2f, 0.02f, 0});
  const Ref<Node> flight = FindVisible("UIGlobalCurrencyEffectSource: 0").at(0);
  float height = 0;
  // The wait stands in the loop's step, so the first reading is taken before any time has passed.
  // The 15 frames make a quarter of a second.
  for (int frame = 0; frame < 15; ++frame, driver->Wait(1 / 60.0f)) {
    const float next = bar->GetCamera()->WorldToViewport(flight->WorldPosition()).y;
    // The small allowance covers rounding once the coin rests at the bar; a real dip on the way up
    // is larger.
    EXPECT_GT(next, height - 0.001f);
    height = next;
  }
  EXPECT_GT(height, 0.9f);
}

using Reward = WindowTest;

TEST_F(Reward, ShowsTheIconAndAmountOfItsText) {
  const auto reward = Show("Common/Reward")->GetComponent<UIReward>();
  struct Case {
    const char *text, *picture, *amount;
  };
  // A count may follow a star: a CHARCARD without one shows no amount, while an EQUIPMENT without
  // one takes its whole value as the amount. PETEQUIPMENT doesn't split at the star, and a COSTUME
  // counts as one. Kinds are case-sensitive, and a text without a colon shows nothing at all.
  constexpr Case kCases[] = {{"GOLD:500", "Icon_Gold", "x500"},
                             {"GOLD:12000", "Icon_Gold", "x12000"},
                             {"GOLD:", "Icon_Gold", "x"},
                             {"CHARCARD:C001*3", "Icon_CharCard", "x3"},
                             {"CHARCARD:C001", "Icon_CharCard", ""},
                             {"COSTUME:PET", "Icon_CostumeBox01", "x1"},
                             {"COSTUME:C001_C1", "a face", "x1"},
                             {"COSTUME:C/../../Logo/Tambrel", "", "x1"},
                             {"EQUIPMENT:E20*2", "Icon_AccCard", "x2"},
                             {"EQUIPMENT:4", "Icon_AccCard", "x4"},
                             {"PETEQUIPMENT:E20*2", "Icon_AccCard", "xE20*2"},
                             {"HIGHESTBOXTICKET:2", "Icon_Box02", "x2"},
                             {"EVTCOIN_1:8", "Icon_EventCoin_03", "x8"},
                             {"gold:5", "", "x5"},
                             {"GOLD", "", ""}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    reward->RefreshData(c.text);
    // The sprite is asked for only while its node is shown, so a hidden picture counts as an empty
    // name. A visible textureFace takes precedence over both.
    const std::string icon = Shows("sprReward") ? Find<Image>("sprReward")->SpriteName() : "";
    EXPECT_EQ(Shows("textureFace") ? "a face" : icon, c.picture);
    EXPECT_EQ(TextOf("Reward"), c.amount);
  }
}

}  // namespace
}  // namespace tambrel
