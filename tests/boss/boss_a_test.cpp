#include <gtest/gtest.h>

#include "boss/boss_a.h"
#include "boss/boss_item.h"
#include "boss/ui_game_boss_info.h"
#include "boss/ui_game_play_boss_a.h"
#include "drive/account.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/animation/skeleton.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "hud/ui_game_play_base.h"
#include "hud/ui_game_play_common.h"
#include "resources/game_tables.h"
#include "resources/tables/static_data.h"
#include "resources/text_data_manager.h"
#include "runner/character_animation/character_animation.h"
#include "runner/player.h"
#include "stage/game_object_manager.h"
#include "stage/game_play.h"
#include "stage/game_play_data.h"
#include "stage/game_start_manager.h"
#include "stage/stage_clock.h"
#include "support/journey.h"
#include "support/width_shots.h"
#include "web/state/boss_data.h"
#include "web/state/game_data.h"
#include "web/state/play_setting.h"
#include "web/web_server/web_server.h"

namespace tambrel {
namespace {

using Status = BossCommon::BOSS_STATUS;
using Action = BossCommon::ACTION_STEP;
using Skill = BossCommon::SKILL_TYPE;

// The first boss, on the Monday that the driver's server offers it, with the table's suggested team.
class BossAStage : public Journey {
 protected:
  void Start(std::initializer_list<std::string_view> settings = {}) {
    // 13 January 2025 was a Monday, the first boss's day.
    options.calendar = std::chrono::sys_days(std::chrono::year(2025) / 1 / 13) + std::chrono::hours(3);
    Launch();
    AccountPreset preset;
    for (const std::string_view setting : {std::string_view("level=15"), std::string_view("own=C003,R002")}) {
      preset.Set(setting);
    }
    for (const std::string_view setting : settings) preset.Set(setting);
    driver->FurnishAccount(preset);
    SignInToLobby(*driver);
    kHudShots.UseLanguage();

    PlaySetting team;
    team.character = "C003_C1";
    team.ride = "R002_C1";
    bool isOpened = false;
    WebServer::Instance()->SendPlayBoss("A", team.GetPlaySetting(), [&] { isOpened = true; }, {});
    driver->Until([&] { return isOpened; }, "the server to open the fight");
    const BossDetailData* row = Tables().GetBossDetailData("A");
    ASSERT_NE(row, nullptr);
    GameStartManager::Instance()->StartBossGame(GameData::Get().bossData.get(), *row, team);
    driver->Until([] { return Boss() != nullptr; }, "the boss to come", 30);
  }

  static Ref<BossA> Boss() {
    const Ref<GameObjectManager> field = GameObjectManager::Instance();
    const Ref<BossCommon> boss = field ? field->GetBoss() : nullptr;
    return boss && boss->GetBossCode() == "1" ? boss->GetComponent<BossA>() : nullptr;
  }
  static UIGamePlayBossA& Hud() { return *UIGamePlayBase::Instance()->uiBossA; }
  static Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

  void UntilStatus(Status status, float seconds = 60) {
    driver->Until([&] { return Boss()->GetStatus() == status; }, "the boss's status", seconds);
  }
  void UntilAction(Action action, float seconds = 60) {
    driver->Until([&] { return Boss()->GetAction() == action; }, "the boss's step", seconds);
  }
  // The fight proper, with the clock running.
  void UntilFight() { UntilStatus(Status::PLAY); }
};

TEST_F(BossAStage, TheOpeningFliesInShowsThePanelAndStartsTheFightWithBothGaugesCounted) {
  Start();
  std::vector<BossCommon::OPENING_STEP> steps;
  driver->Until(
      [&] {
        const auto step = Boss()->GetOpeningStep();
        if (steps.empty() || steps.back() != step) steps.push_back(step);
        if (step == BossCommon::OPENING_STEP::MOVIE) kHudShots.Take(*driver, "boss_a_intro");
        return Boss()->GetStatus() == Status::PLAY;
      },
      "the fight to start", 60);
  using Step = BossCommon::OPENING_STEP;
  const std::vector<Step> walked{Step::START, Step::READY, Step::MOVE_1,    Step::MOVE_2,
                                 Step::MOVIE, Step::UI,    Step::GAMESTART, Step::NONE};
  EXPECT_EQ(steps, walked);

  const UIGameBossInfo& panel = *Hud().bossInfo;
  EXPECT_TRUE(panel.IsActiveInHierarchy());
  const float budget = GamePlayData::Get().readyBossPlaySec;
  driver->Wait(1);
  EXPECT_EQ(panel.lblBossName->Text(), TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_NAME_A_1"));
  const std::vector<std::string> texts = TextsIn(panel.GetNode());
  EXPECT_NE(std::ranges::find(texts, "1000/1000"), texts.end()) << Join(texts, "|");
  // The clock runs once the fight has started.
  EXPECT_LT(Boss()->GetBossLeftSec(), budget);
  EXPECT_GT(Boss()->GetBossLeftSec(), budget - 2);
  kHudShots.Take(*driver, "boss_a_panel");
}

// Every change of the boss's health and of the player's time, before and after the transformation.
TEST_F(BossAStage, HitsAndGiftsCountDoubleOnceItIsBerserk) {
  Start();
  UntilFight();
  BossA& boss = *Boss();
  struct Case {
    const char* what;
    float healthChange;
    float secondsChange;
    std::function<void(BossA&)> hit;
  };
  const std::vector<Case> normal = {
      {"a stomp", -100, 0, [](BossA& b) { b.Damage(BossCommon::BOSS_HIT_DAMAGE_TOP, -1); }},
      {"a star ball", -15, 0, [](BossA& b) { b.Damage(BossCommon::BOSS_HIT_DAMAGE_STARBALL, 2); }},
      {"a bullet", 0, -2, [](BossA& b) { b.DamagePlayer(BossCommon::BOSS_ATTACK_MISSILE, -1); }},
      {"a watch", 0, 10, [](BossA& b) { b.DamagePlayer(BossCommon::BOSS_HIT_WATCH_TIME, 1); }},
      {"a poison pico's heal", 20, 0, [](BossA& b) { b.Recovery(20); }},
  };
  const auto check = [&](const Case& hit, float factor) {
    // A runner that blinks after a hit neither loses nor gains time.
    driver->Until([] { return !Runner().IsGhost(); }, "the runner to stop blinking", 10);
    const float health = boss.GetHealth();
    const float seconds = boss.GetBossLeftSec();
    hit.hit(boss);
    EXPECT_FLOAT_EQ(boss.GetHealth() - health, hit.healthChange * (hit.healthChange > 0 ? 1 : factor)) << hit.what;
    EXPECT_NEAR(boss.GetBossLeftSec() - seconds, hit.secondsChange * factor, 0.001f) << hit.what;
  };
  for (const Case& hit : normal) check(hit, 1);
  EXPECT_EQ(boss.GetBossItemCount(2), 1);
  EXPECT_EQ(boss.GetBossItemCount(1), 1);
  EXPECT_EQ(boss.GetBossItemCount(0), 1);

  driver->Until([&] { return boss.IsBerserked(); }, "the boss to turn berserk", 60);
  UntilAction(Action::IDLE, 15);
  for (const Case& hit : normal) check(hit, 2);
  kHudShots.Take(*driver, "boss_a_berserk");

  // Beaten in its berserk form, it changes back, whole, for its clear.
  boss.Damage(boss.GetHealth(), -1);
  driver->Until([&] { return boss.GetLastAnimationName() == "clear" && !boss.IsMoving(); }, "the clear", 10);
  driver->Wait(0.1f);
  const Ref<Skeleton> shown = boss.charAni->GetNowSkelAni();
  ASSERT_TRUE(shown);
  for (const Ref<Renderer>& part : shown->Parts()) EXPECT_FLOAT_EQ(part->shaderValues.GetFloat("_DissolveAmount"), 0);
  EXPECT_NE(boss.charAni->GetNode().LocalScale().x, 0);
}

TEST_F(BossAStage, ItTurnsBerserkOnlyAtAnIdleStepAfterThirtySecondsWithTheClockStandingMeanwhile) {
  Start();
  UntilFight();
  BossA& boss = *Boss();
  const float fightStart = StageClock::Get().time;
  const int level = boss.GetBossLevel();
  UntilAction(Action::CHANGE, 60);
  EXPECT_GE(StageClock::Get().time - fightStart, 30);
  const float seconds = boss.GetBossLeftSec();
  driver->Wait(2);
  EXPECT_EQ(boss.GetAction(), Action::CHANGE);
  EXPECT_FLOAT_EQ(boss.GetBossLeftSec(), seconds);

  driver->Until([&] { return boss.GetCurSkillType() == Skill::BOMB2; }, "the first berserk skill", 20);
  EXPECT_TRUE(boss.IsBerserked());
  EXPECT_EQ(boss.GetBossLevel(), level + 2);
}

TEST_F(BossAStage, ItNeverRushesAtLowHealth) {
  Start();
  UntilFight();
  BossA& boss = *Boss();
  boss.SetHealth(200);
  // Clear of the time-up, whatever hits the runner takes.
  boss.AddCurSec(300);
  std::vector<Skill> drawn;
  driver->StepUntil(
      [&] {
        // Kicked picos would soon finish it: it is kept low, but alive.
        if (boss.GetHealth() < 150) boss.SetHealth(200);
        const Skill skill = boss.GetCurSkillType();
        if (skill != Skill::NONE && (drawn.empty() || drawn.back() != skill)) drawn.push_back(skill);
        return drawn.size() >= 5;
      },
      100);
  ASSERT_GE(drawn.size(), 5U);
  for (const Skill skill : drawn) EXPECT_NE(skill, Skill::RUSH);
}

TEST_F(BossAStage, AtTimeUpItSpeaksAndDropsItsBombOnTheRunner) {
  Start();
  UntilFight();
  BossA& boss = *Boss();
  boss.AddCurSec(1 - boss.GetBossLeftSec());
  UntilStatus(Status::OVER, 5);
  EXPECT_TRUE(GamePlay::Instance()->isJumpLock);
  EXPECT_TRUE(UIGamePlayBase::Instance()->uiCommon->IsSpeechBubble(UISpeechbubble::TARGET::BOSS));
  EXPECT_EQ(GameData::Get().missionDatas["STA_PICO"], boss.GetBossItemCount(3));
  const auto isBombFalling = [] {
    for (const Ref<BossItem>& item : GameObjectManager::Instance()->GetActiveBossItems()) {
      if (item->GetBossItemCode() == "BB1") return item->GetX() > Runner().GetX();
    }
    return false;
  };
  driver->Until(isBombFalling, "the bomb", 10);
  kHudShots.Take(*driver, "boss_a_time_up");
}

TEST_F(BossAStage, BeatenItLeavesByThePortalAndTheRunnerReachesTheBox) {
  Start();
  UntilFight();
  BossA& boss = *Boss();
  boss.Damage(boss.GetHealth(), -1);
  EXPECT_EQ(boss.GetStatus(), Status::CLEAR);
  EXPECT_TRUE(GamePlayData::Get().isEndSuccessed || GamePlay::Instance()->IsGameEndProcessing());
  driver->Until([&] { return boss.GetNode().LocalScale().x == 0; }, "the boss to leave", 30);
  EXPECT_TRUE(GamePlay::Instance()->isJumpLock);
  driver->Until([] { return !FindVisible("UIGameOpenBox").empty(); }, "the box", 60);
  kHudShots.Take(*driver, "boss_a_box");
}

}  // namespace
}  // namespace tambrel
