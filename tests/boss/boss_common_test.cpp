/*
 * Checks the behaviour every boss inherits from BossCommon, using a bare subclass that records the
 * base's calls. The fixture fills the shared GamePlayData with a boss record, makes the boss from
 * a small prefab and runs Init, which takes health and fight time from that record. Each test then
 * drives the boss directly or steps the world with a stage clock that it advances by hand.
 * GamePlayData, StageClock, Time and Input are reached globally, so a value set there stays in
 * force until something sets it again.
 */
#include "run/boss/boss_common.h"

#include <gtest/gtest.h>

#include "core/web/state/game_play_data.h"
#include "drive/essentials.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// A boss that does only what the base does, and tells what the base asked of it.
class SampleBoss final : public BossCommon {
  COMPONENT(SampleBoss, BossCommon);

 public:
  // Keeps each call's flag in order, so a test can tell both how often the fight ended and whether
  // it was by time. Setting OVER here puts the boss in its ended state.
  void GameOver(bool isTimeOut) override {
    gameOvers.push_back(isTimeOut);
    bossStatus = BOSS_STATUS::OVER;
  }
  // Reached when a move finishes with ACTION::NONE as its next step.
  void MovingProcessNonOpening() override { ++movesEnded; }

  void SetStatus(BOSS_STATUS status) { bossStatus = status; }
  void SetOpeningStep(OPENING_STEP step) { openingStep = step; }

  std::vector<bool> gameOvers;
  int movesEnded = 0;
};

DEFINE_COMPONENT(SampleBoss) {}

using STATUS = BossCommon::BOSS_STATUS;
using ACTION = BossCommon::ACTION_STEP;

class BossBase : public testing::Test {
 protected:
  void SetUp() override {
    StartEssentials();
    // It brings its own skeleton, so that no rig is loaded for it.
    Assets::Current().MountFiles({{"SampleBoss.prefab", R"(
      <SampleBoss>
        <CharacterAnimation name="charAni"/>
      </SampleBoss>)"}});
    // The record has to be filled before Init reads it: 1000 maximum less 300 earlier damage gives
    // the 700 health the tests start from.
    GamePlayData& play = GamePlayData::Get();
    play.readyBossMaxHp = 1000;
    play.readyBossDamagedHp = 300;
    play.readyBossPlaySec = 60;
    boss = Templates::Instantiate<SampleBoss>("SampleBoss");
    boss->Init("1", 1);
  }

  void RunStage(float seconds) {
    // Rounding to whole frames keeps a float product just under an integer from losing a frame:
    // 0.4 s is 24 steps. The clock moves before each world step, so that the step sees the new
    // time.
    for (int frames = static_cast<int>(std::lround(seconds * 60)); frames > 0; --frames) {
      StageClock::Get().deltaTime = 1 / 60.0f;
      StageClock::Get().time += 1 / 60.0f;
      world.Step();
    }
  }

  // Declared before the boss, so that it is destroyed after the boss's reference is let go.
  World world;
  Ref<SampleBoss> boss;
};

TEST_F(BossBase, OnlyALevelAboveTheTopIsLoweredToIt) {
  constexpr std::pair<int, int> kCases[] = {{1, 1}, {4, 4}, {7, 7}, {8, 7}, {9, 7}};
  for (const auto& [given, kept] : kCases) {
    boss->Init("1", given);
    EXPECT_EQ(boss->GetBossLevel(), kept) << given;
  }
}

TEST_F(BossBase, EarlierTriesDamageStaysAndHealthKeepsWithinItsBounds) {
  EXPECT_EQ(boss->GetMaxHealth(), 1000);
  EXPECT_EQ(boss->GetHealth(), 700);
  EXPECT_EQ(boss->GetDurationSec(), 60);
  EXPECT_EQ(boss->GetBossLeftSec(), 60);

  // A hit equal to the health left already kills: 699 would leave 1, 700 leaves nothing.
  EXPECT_FALSE(boss->IsDieDamage(699));
  EXPECT_TRUE(boss->IsDieDamage(700));
  boss->Damage(650, 0);
  EXPECT_EQ(boss->GetHealth(), 50);
  boss->Damage(100, 0);
  EXPECT_EQ(boss->GetHealth(), 0);

  boss->Recovery(400);
  EXPECT_EQ(boss->GetHealth(), 400);
  boss->Recovery(700);
  EXPECT_EQ(boss->GetHealth(), 1000);

  // A record whose damage is over the maximum brings a beaten boss, not a negative one.
  GamePlayData::Get().readyBossDamagedHp = 1200;
  boss->Init("1", 1);
  EXPECT_EQ(boss->GetHealth(), 0);
}

TEST_F(BossBase, AHitBelowZeroEndsTheFightOnceAndShowsZero) {
  boss->DamagePlayer(0, 0);
  EXPECT_EQ(boss->GetBossLeftSec(), 60);
  boss->DamagePlayer(10, 1);
  EXPECT_EQ(boss->GetBossLeftSec(), 70);

  // 70 - 70 leaves exactly zero, which does not yet end the fight; only the next hit, going below
  // zero, does. Its flag is false because a hit ended it, not the clock.
  boss->DamagePlayer(-70, 0);
  EXPECT_EQ(boss->GetBossLeftSec(), 0);
  EXPECT_TRUE(boss->gameOvers.empty());

  boss->DamagePlayer(-0.1f, 0);
  EXPECT_EQ(boss->GetBossLeftSec(), 0);
  EXPECT_EQ(boss->gameOvers, std::vector<bool>{false});
  EXPECT_TRUE(boss->IsEnd());

  boss->CheckTimerOver(true);
  EXPECT_EQ(boss->gameOvers.size(), 1u);
}

TEST_F(BossBase, TheClockRunsOnlyWhileTheFightIsPlayed) {
  const auto afterASecond = [&](STATUS status, ACTION action) {
    boss->SetDurationSec(10);
    boss->SetStatus(status);
    boss->SetAction(action);
    StageClock::Get().deltaTime = 0.25f;
    // Four quarters add up to exactly one second in binary floating point, so the results can be
    // compared with EQ.
    for (int i = 0; i < 4; ++i) boss->RefreshTime();
    return boss->GetBossLeftSec();
  };
  EXPECT_EQ(afterASecond(STATUS::OPENING, ACTION::OPENING), 10);
  EXPECT_EQ(afterASecond(STATUS::PLAY, ACTION::IDLE), 9);
  EXPECT_EQ(afterASecond(STATUS::PLAY, ACTION::CHANGE), 10);
  EXPECT_EQ(afterASecond(STATUS::CLEAR, ACTION::IDLE), 10);
  EXPECT_EQ(afterASecond(STATUS::OVER, ACTION::IDLE), 10);
}

TEST_F(BossBase, ASecondInitKeepsTheSkeletonAndStartsTheFightAgain) {
  const Ref<CharacterAnimation> skeleton = boss->charAni;
  boss->InitBossResultObjects(6);
  boss->SetBossItemCount(2, 3);
  boss->SetStatus(STATUS::PLAY);
  boss->DamagePlayer(-20, 0);
  boss->StartMoving(ACTION::IDLE, 10, 5, 0, 0);

  boss->Init("1", 2);
  EXPECT_EQ(boss->charAni, skeleton);
  EXPECT_EQ(boss->GetStatus(), STATUS::OPENING);
  EXPECT_EQ(boss->GetAction(), ACTION::OPENING);
  EXPECT_EQ(boss->GetOpeningStep(), BossCommon::OPENING_STEP::NONE);
  EXPECT_EQ(boss->GetBossLeftSec(), 60);
  EXPECT_EQ(boss->GetMoveX(), BossCommon::kBaseDx + BossCommon::kOpeningLead);
  EXPECT_EQ(boss->GetMoveY(), BossCommon::kBaseDy);
  EXPECT_EQ(boss->GetY(), BossCommon::kBaseDy);
  EXPECT_EQ(boss->GetLastAnimationName(), "idle");
  EXPECT_TRUE(boss->GetTutorialTexts().empty());

  // The counters are made with the boss and never cleared: a boss set up twice counts on its first ones.
  boss->InitBossResultObjects(6);
  // Setting adds to the count: the 3 from before the second Init and this 1 make 4. Indexes
  // outside the six counters are ignored and read as 0.
  boss->SetBossItemCount(2, 1);
  EXPECT_EQ(boss->GetBossItemCount(2), 4);
  boss->SetBossItemCount(12, 1);
  boss->SetBossItemCount(-1, 1);
  EXPECT_EQ(boss->GetBossItemCount(12), 0);
  EXPECT_EQ(boss->GetBossItemCount(-1), 0);
}

TEST_F(BossBase, AMoveWaitsEasesOutAndThenTakesItsNextStep) {
  // A one-second move after a half-second wait: still at 95 after 0.4 s, halfway through at 1.0 s,
  // and done by 1.6 s. Only then does the action become SKILL.
  boss->StartMoving(ACTION::SKILL, 40, 20, 1, 0.5f);
  RunStage(0.4f);
  EXPECT_EQ(boss->GetMoveX(), 95);
  RunStage(0.6f);
  // Quadratic ease-out: halfway through the time it is three quarters of the way.
  EXPECT_NEAR(boss->GetMoveX(), 95 - 55 * 0.75f, 1.5f);
  EXPECT_EQ(boss->GetAction(), ACTION::OPENING);
  RunStage(0.6f);
  EXPECT_EQ(boss->GetAction(), ACTION::SKILL);
  EXPECT_NEAR(boss->GetMoveX(), 40, 0.1f);
  EXPECT_NEAR(boss->GetMoveY(), 20, 0.1f);

  // The next move starts where that one ended, and one without a next step hands over to the boss.
  boss->StartMoving(ACTION::NONE, 30, 20, 0, 0);
  // With no duration and no wait the move is finished within the call, without a world step.
  EXPECT_EQ(boss->GetMoveX(), 30);
  EXPECT_EQ(boss->movesEnded, 1);
}

TEST_F(BossBase, AHeldTouchRunsTheOpeningFastUntilItsUiStep) {
  const auto press = [&](PointerEvent::Type type) {
    Input::Post(PointerEvent{type, 0, {0, 0}});
    Input::BeginFrame();
    world.Step();
  };
  press(PointerEvent::Type::Press);
  EXPECT_EQ(Time::Scale(), 3);
  press(PointerEvent::Type::Release);
  EXPECT_EQ(Time::Scale(), 1);

  // A paused stage keeps its time scale.
  Time::SetScale(0);
  press(PointerEvent::Type::Press);
  EXPECT_EQ(Time::Scale(), 0);
  Time::SetScale(1);
  press(PointerEvent::Type::Release);

  boss->SetOpeningStep(BossCommon::OPENING_STEP::GAMESTART);
  // One frame passes at GAMESTART before the step is set to MOVE_1. A press after that leaves the
  // scale at 1, where the first press of the test raised it to 3.
  world.Step();
  boss->SetOpeningStep(BossCommon::OPENING_STEP::MOVE_1);
  press(PointerEvent::Type::Press);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace tambrel
