#include <memory>
#include <string>
#include <vector>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/battle_info_data.h"
#include "drive/sight.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "hud/battle_fixture.h"
#include "journeys/mode_run_journey.h"
#include "run/hud/battle/race_clock_text.h"
#include "run/hud/results/ui_result_battle.h"
#include "run/hud/results/ui_result_battle_user.h"
#include "run/stage/stage_clock.h"
#include "support/width_shots.h"
#include "ui/widgets/ui_moving_panel.h"

namespace tambrel {
namespace {

class BattleResult : public BattleTest {
 protected:
  // The local runner came second in 83.25 s; the first is home, the third still racing and the fourth dropped out.
  void FinishSecond(const std::string& mode, bool isPaid = true) {
    StartRace(mode);
    Finish(WebServer::Instance()->UserID(), 1, 83.25f);
    Finish(kOthers[0], 0, 61.5f);
    Member(kOthers[2]).state = PLAYER_STATE::PLAYER_STATE_DISCONNECTED;
    Member(kOthers[2]).grade = 3;
    Member(kOthers[0]).guildName = "Comets";
    GameData::Get().isChangedCurrency = isPaid;
    // The battle panel has listed what each place pays.
    for (const BattleRewardData& reward : kDefaultBattleRewards) {
      GameData::Get().battleRewardDatas.push_back(std::make_shared<BattleRewardData>(reward));
    }
    // The ticket spent on this race is coming back.
    GameData::Get().specialTicket = 2;
    GameData::Get().nextSpecialTicketTime = static_cast<int>(Time::RealNow()) + 1683;
    UIGamePlayBase::Instance()->ShowGameResult();
  }
  static void Finish(const std::string& id, int grade, float seconds) {
    Member(id).SetState(PLAYER_STATE::PLAYER_STATE_FINISH, seconds);
    Member(id).grade = grade;
  }
  static UIResultBattle& Result() { return *Battle().uiResultBattle; }
  static UIResultBattleUser& Row(int place) { return *Result().users.at(place); }
  static float CardHeight(int place) { return Row(place).uiMovingUserInfo->GetNode().LocalPosition().y; }
};

TEST_F(BattleResult, OpensFromTheLastPlaceAndVeilsWhoIsStillRacing) {
  FinishSecond("speedrun");
  UIResultBattle& result = Result();
  ASSERT_TRUE(result.IsActiveInHierarchy());
  ASSERT_EQ(result.users.size(), 4u);
  EXPECT_EQ(Text(result.lblTitleText), TextDataManager::GetText("RESULT_BATTLE_TITLE"));

  // Every part waits above the screen; the rows come down from the fourth to the first, 0.175 s apart.
  SoundCount placeSound{"SFX_GUILD_RESULT_2ND"};
  std::vector<int> order;
  std::vector<float> openedAt;
  const float openFrom = StageClock::Get().time;
  for (int frame = 0; frame < 90 && order.size() < 4; ++frame) {
    placeSound.Look();
    for (int place = 3; place >= 0; --place) {
      if (CardHeight(place) < 600 && std::ranges::count(order, place) == 0) {
        order.push_back(place);
        openedAt.push_back(StageClock::Get().time - openFrom);
      }
    }
    driver->Step();
  }
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0}));
  ASSERT_EQ(openedAt.size(), 4u);
  // A row is seen to move a frame or two after it starts.
  EXPECT_GE(openedAt[0], 0.175f);
  EXPECT_LT(openedAt[0], 0.175f + 0.05f);
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(openedAt[i] - openedAt[i - 1], 0.175f, 0.02f) << i;
  Play("wait 0.6");
  kHudShots.Take(*driver, "battle_result_veiled");
  Play("wait 0.9");

  EXPECT_EQ(Row(0).battleUserData->playerId, kOthers[0]);
  EXPECT_EQ(Text(Row(0).lblGuildName), "Comets");
  EXPECT_EQ(Text(Row(1).lblPlayTimeSec), "83");
  EXPECT_EQ(Text(Row(1).lblPlayTimeMilSec), ".25");
  EXPECT_EQ(Text(Row(1).lblUserName), "Me");
  EXPECT_EQ(Text(Row(1).lblGuildName), TextDataManager::GetText("TEXT_GUILD_NOT_EXIST"));
  EXPECT_EQ(Text(Row(1).lblLevel), "Rank.10");
  EXPECT_EQ(Row(1).sprBgRight->color, Util::HexToColor("FFD200"));
  EXPECT_TRUE(Row(1).sprBgLeft->IsActiveInHierarchy());
  EXPECT_FALSE(Row(0).sprBgLeft->IsActiveInHierarchy());
  EXPECT_EQ(Text(Row(2).lblUserStatus), "???");
  EXPECT_EQ(Row(2).objRandom->LocalScale().x, 1);
  EXPECT_EQ(Row(2).objUserInfo->LocalScale().x, 0);
  EXPECT_EQ(Text(Row(3).lblUserStatus), "DISCONNECTED");
  EXPECT_EQ(Text(Row(3).lblRank), "4");
  // Each place stands lower than the one before it.
  for (int place = 1; place < 4; ++place) EXPECT_LT(CardHeight(place), CardHeight(place - 1)) << place;

  // The second place's reward, from the panel's list, once the first place has opened.
  std::vector<std::string> gains;
  for (const Ref<Node>& label : FindVisible("objCenterGet/lblGet"))
    gains.push_back(label->GetComponent<Label>()->PlainText());
  const BattleRewardData& reward = kDefaultBattleRewards[1];
  EXPECT_TRUE(std::ranges::any_of(
      gains, [&](const auto& text) { return text.find(std::to_string(reward.exp)) != std::string::npos; }));
  EXPECT_TRUE(std::ranges::any_of(
      gains, [&](const auto& text) { return text.find(Util::GetCommaString(reward.gold)) != std::string::npos; }));

  // The third racer's end arrives: its row is filled in where it stands, without a second slide.
  const float veilHeight = CardHeight(2);
  Finish(kOthers[1], 2, 95.996f);
  result.RefreshUserInfo();
  Play("wait 0.05");
  EXPECT_EQ(CardHeight(2), veilHeight);
  EXPECT_EQ(Row(2).objRandom->LocalScale().x, 0);
  EXPECT_EQ(Text(Row(2).lblUserStatus), "");
  EXPECT_EQ(Text(Row(2).lblPlayTimeSec), "95");
  EXPECT_EQ(Text(Row(2).lblPlayTimeMilSec), ".99");
  for (int frame = 0; frame < 30; ++frame) {
    placeSound.Look();
    driver->Step();
  }
  EXPECT_EQ(placeSound.starts, 1) << "the own place is told once";
}

TEST_F(BattleResult, SurvivorsShowTheirShieldsOrHowFarTheyGotOrThatTheyRetired) {
  FinishSecond("survivor");
  Member(kOthers[1]).SetState(PLAYER_STATE::PLAYER_STATE_DIE, 40);
  Member(kOthers[1]).grade = 2;
  Member(kOthers[1]).SetDistanceMeter("457");
  Member(kOthers[0]).point = 3;
  Own().point = 2;
  Member(kOthers[2]).state = PLAYER_STATE::PLAYER_STATE_RETIRE;
  Result().RefreshUserInfo();
  Play("wait 1.6");
  const auto clearX = [](int place) { return Row(place).lblClear->GetNode().LocalPosition().x; };
  EXPECT_EQ(Text(Row(0).lblClear), "CLEAR");
  EXPECT_FLOAT_EQ(clearX(0), 6);
  EXPECT_FLOAT_EQ(clearX(1), 27.4f);
  EXPECT_TRUE(Row(0).sprShield2->IsActiveInHierarchy());
  EXPECT_TRUE(Row(1).sprShield1->IsActiveInHierarchy());
  EXPECT_FALSE(Row(1).sprShield2->IsActiveInHierarchy());
  // Rows go by state before place: the racer who gave up, with its fourth place and the word in every language,
  // stands before the one who fell.
  EXPECT_EQ(Text(Row(2).lblUserStatus), "RETIRE");
  EXPECT_EQ(Row(2).lblUserStatus->fontSize, 32);
  EXPECT_EQ(Text(Row(2).lblRank), "4");
  EXPECT_TRUE(Row(3).objUserPlaySurvivorFail->IsActiveInHierarchy());
  EXPECT_EQ(Text(Row(3).lblDistance), "457");
  EXPECT_EQ(Text(Row(3).lblDistanceText), "M");
  EXPECT_FLOAT_EQ(Row(3).lblDistanceText->GetNode().LocalPosition().x, Row(3).lblDistance->Width() + 31.6f + 2);
  EXPECT_EQ(Text(Row(3).lblRank), "3");
  kHudShots.Take(*driver, "battle_result_survivor");
}

// Two racers, and the other one's connection lost: a member who dropped out holds the fourth place's number and block
// in the row it was sorted to; the places that nobody held are veiled. The reward waits for a list that the battle
// panel has not filled: none is shown.
TEST_F(BattleResult, ARacerWhoDroppedOutOfTwoStandsFourthAndNobodysPlacesAreVeiled) {
  StartRace("speedrun");
  for (const char* gone : {kOthers[1], kOthers[2]}) GameData::Get().championshipPartyPlayerDatas.Remove(gone);
  Finish(WebServer::Instance()->UserID(), 0, 70);
  Member(kOthers[0]).state = PLAYER_STATE::PLAYER_STATE_DISCONNECTED;
  Member(kOthers[0]).grade = 3;
  GameData::Get().battleRewardDatas.clear();
  GameData::Get().isChangedCurrency = true;
  UIGamePlayBase::Instance()->ShowGameResult();
  Play("wait 1.5");
  EXPECT_EQ(Text(Row(0).lblRank), "1");
  EXPECT_EQ(Text(Row(1).lblUserStatus), "DISCONNECTED");
  EXPECT_EQ(Row(1).lblUserStatus->fontSize, 28);
  EXPECT_EQ(Text(Row(1).lblRank), "4");
  EXPECT_FLOAT_EQ(Row(1).sprBgRight->Height(), 278 - 45 * 3);
  for (const int place : {2, 3}) {
    EXPECT_EQ(Text(Row(place).lblRank), std::to_string(place + 1));
    EXPECT_EQ(Text(Row(place).lblUserStatus), "???") << place;
    EXPECT_EQ(Row(place).objRandom->LocalScale().x, 1) << place;
    EXPECT_EQ(Row(place).objUserInfo->LocalScale().x, 0) << place;
  }
  // Past the moment that the first place's reward would come.
  Play("wait 1");
  EXPECT_TRUE(FindVisible("objCenterGet/lblGet").empty()) << "no reward without the panel's list";
  kHudShots.Take(*driver, "battle_result_two");
}

// The ways out stand on the stage's front, below the places: none of them lies over a place's bar.
TEST_F(BattleResult, TheWaysOutStandClearOfEveryPlace) {
  FinishSecond("speedrun");
  Play("wait 1.6");
  std::vector<std::string> ways = {"UIResultBattle/btnClose", "UIResultBattle/btnShare"};
  if (!FindVisible("UIResultBattle/uiStartTicket").empty()) ways.emplace_back("UIResultBattle/uiStartTicket");
  for (int place = 0; place < 4; ++place) {
    const Rect bar = ScreenAreaOf("UIResultBattle/users[" + std::to_string(place + 1) + "]/sprBgRight");
    for (const std::string& way : ways)
      EXPECT_FALSE(bar.Overlaps(ScreenAreaOf(way))) << way << " over place " << place + 1;
  }
}

TEST_F(BattleResult, LeavesForTheLobby) {
  FinishSecond("hunting", false);
  Play("wait 0.5\n tap UIResultBattle/btnClose\n until Lobby");
}

}  // namespace
}  // namespace tambrel
