// Hits, deaths and the ways back from them.

#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "lone_runner.h"

namespace tambrel {
namespace {

// Adds the ways to die and to come back, and a reader for the hit log, to the lone runner. The
// helpers work on the runner that Start has set up.
class RunnerHurt : public LoneRunner {
 protected:
  // Thirty tiles of gap right behind the lead-in, then land enough to come down and run on.
  static std::string Pit() { return Fields("-1", 30) + Fields("0:1", 60); }

  bool RunToDeath() {
    return RunUntil([&] { return runner->IsDying(); });
  }
  bool RunToRevival() {
    // Call it once the runner is dying; before that both conditions already hold on the ground and
    // it returns true without a step.
    return RunUntil([&] { return !runner->IsDying(); }) && RunToLanding();
  }
  std::string HitLog() {
    // The log reaches the shared game data through this call, so it has to come before the read.
    runner->SetLogDataDictionary();
    return GameData::Get().logDatas["DEAD"];
  }
  // Needs Start first, since it writes to the play and the runner, and has to come before the
  // death that it is meant to answer.
  void OfferRelay() {
    GamePlayData::Get().readyPlayMode = PlayMode::kChampionship;
    GamePlayData::Get().readyRelayCharCode = "C002_C1";
    play->isUseRelayRun = true;
    runner->SetRelayCharAni("C002_C1");
  }
};

TEST_F(RunnerHurt, AHitTakesTheShieldAndProtectsAndTheNextOneKills) {
  Start();
  runner->AddPower(50);
  EXPECT_TRUE(runner->IsShieldVisible());

  runner->DamageWithAnimation(50);
  EXPECT_FALSE(runner->IsShieldVisible());
  EXPECT_EQ(runner->GetLastJumpPower(), 38);
  // The protection lasts 1.2 s: a hit at 1.15 s does nothing, and one at 1.25 s kills.
  Run(1.15f);
  runner->DamageWithAnimation(50);
  EXPECT_FALSE(runner->IsDying());

  Run(0.1f);
  runner->DamageWithAnimation(50);
  EXPECT_TRUE(runner->IsDying());
  // Three hits leave two DAMAGE entries, because the one that fell into the protection is not
  // logged.
  EXPECT_EQ(HitLog(), "@DAMAGE@0,@DAMAGE@0,@DIE@0");
}

TEST_F(RunnerHurt, ARunnerHeldByAWallIsPushedOut) {
  Start(Fields("8:1", 50));
  ASSERT_TRUE(RunToDeath());
  // The runner falls behind by 30 / 60 = 0.5 in each frame, so the tolerance is one frame's worth.
  EXPECT_NEAR(runner->GetScrollDamage(), 16, 0.51f);
  Run(2.1f);
  EXPECT_TRUE(runner->IsDying());
  EXPECT_LT(runner->GetY(), -100);
  EXPECT_EQ(HitLog(), "@DIE@0,@PUSH@0");
}

TEST_F(RunnerHurt, APracticeRunnerIsFlownOverThePit) {
  GamePlayData::Get().readyPlayMode = PlayMode::kPractice;
  Start(Pit());
  ASSERT_TRUE(RunToDeath());
  ASSERT_TRUE(RunToRevival());
  EXPECT_FLOAT_EQ(runner->GetY(), kGround);
  // The pit is 30 tiles of 1.6, about 48 wide, so this is land on its far side.
  EXPECT_GT(runner->GetX(), kTrackX + 44);
  EXPECT_EQ(runner->GetScrollDamage(), 0);
  EXPECT_EQ(play->counters.playerHitCount, 1);
}

TEST_F(RunnerHurt, WithNoLandAheadTheFlightSimplyGoesFurtherOn) {
  GamePlayData::Get().readyPlayMode = PlayMode::kPractice;
  Start(Fields("-1", 300) + Fields("0:1", 1));
  ASSERT_TRUE(RunToDeath());
  const float x = runner->GetX();
  // Waits for the flight alone and not for a landing: 100 further on there is still gap below, and
  // the runner ends it in mid-air.
  ASSERT_TRUE(RunUntil([&] { return !runner->IsDying(); }));
  EXPECT_NEAR(runner->GetX(), x + 100, 0.1f);
  EXPECT_NEAR(runner->GetY(), 30, 0.1f);
}

TEST_F(RunnerHurt, TheRelayCharacterTakesOverOnce) {
  Start(Pit());
  OfferRelay();
  ASSERT_TRUE(RunToDeath());
  ASSERT_TRUE(RunToRevival());
  EXPECT_EQ(runner->GetCharAniName(), "C002");
  // Compared by its start, because the time that follows depends on the run.
  EXPECT_TRUE(GameData::Get().logDatas["RELAYLOG"].starts_with("RELAYCHAR:C002_C1:L1A0,RELAYSCORE:0,RELAYTIME:"));

  // The relay is used up, so this death waits out the whole limit without a revival.
  runner->StartDie(Player::DIE_TYPE::DAMAGE);
  EXPECT_FALSE(RunToRevival());
  EXPECT_EQ(play->relayCount, 1);
}

// The fall is announced as a relay; with nobody to take over, the runner stays where it fell and the run is lost.
TEST_F(RunnerHurt, ALockedRelayCharacterLosesTheRunAtTheFall) {
  Start(Pit());
  OfferRelay();
  // Locked after the offer and before the fall, so the offer stands but cannot be taken up.
  GameData::Get().GetCharacterData("C002")->isOpen = false;
  ASSERT_TRUE(RunToDeath());
  EXPECT_TRUE(play->IsGameEndProcessing());
  const float fallenY = runner->GetY();
  Run(2.1f);
  EXPECT_TRUE(runner->IsDying());
  EXPECT_EQ(runner->GetY(), fallenY);
  EXPECT_EQ(play->relayCount, 0);
  EXPECT_TRUE(HitLog().starts_with("@DIE@0"));
}

TEST_F(RunnerHurt, AResurrectionReportOfAnUnknownKindIsDropped) {
  Start();
  runner->MultiPlayerResurrection("DROWNED", 160, 16);
  EXPECT_FALSE(runner->IsDying());
  // The same numbers with a known kind do kill, so it was the kind alone that had the first report
  // dropped.
  runner->MultiPlayerResurrection("FALL", 160, 16);
  EXPECT_TRUE(runner->IsDying());
}

}  // namespace
}  // namespace tambrel
