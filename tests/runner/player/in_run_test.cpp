// The runner in a real run, driven only by fingers and keys.

#include <fmt/format.h>

#include <functional>

#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/strings.h"
#include "run/objects/bullet.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/ride.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/stage_clock.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

// Runs courses drawn as text, in which a character is a column and the number before a line is its
// row. Most waits are for a condition rather than a fixed time, so a test does not depend on the
// exact frame at which something happens.
class RunnerInRun : public RunTest {
 protected:
  static constexpr float kGroundY = 3.8f;

  static std::string Plain(size_t columns) { return std::string(columns, '='); }
  // Level land, with these signs standing on its first columns.
  static std::string Course(std::string_view legend, std::string_view signs, size_t columns = 240) {
    // The land has its full number of columns however short the signs are; what is left of the
    // sign row stays empty.
    return fmt::format("{}\n2 |{}|\n0 |{}|", legend, signs, Plain(columns));
  }

  static float Now() { return StageClock::Get().time; }
  static float Height() { return Runner().GetY() - kGroundY; }
  template <class T>
  static size_t Count() {
    // Counts whatever of this kind hangs below the object manager and cannot tell who made it, so
    // the skill test first checks that its count is still too low.
    return GameObjectManager::Instance()->GetNode().GetComponentsInChildren<T>().size();
  }

  void Await(const std::function<bool()>& condition, std::string_view what, float seconds = 15) {
    driver->Until(condition, what, seconds);
  }
  void AwaitLanding() {
    Await([] { return !Runner().IsAir(); }, "the landing");
  }
  void AwaitLoss() {
    Await([] { return Stage().IsGameEndProcessing(); }, "the run's end");
    // The result is read a little after the end has begun, not in the same frame.
    driver->Wait(0.6f);
    EXPECT_FALSE(GamePlayData::Get().isEndSuccessed);
  }
  void Mount(const std::string& code) {
    // The ride's code goes in twice, as the ride of the run and as the sign on the first column
    // that the runner picks it up from.
    Start({.ride = code, .course = Course("r = RIDE CODE=" + code, "r")});
    Await([] { return Runner().IsRide(); }, "the ride");
    driver->Wait(0.3f);
  }
  // The kinds in the hit log, such as "DAMAGE FALL".
  static std::string Mishaps() {
    Runner().SetLogDataDictionary();
    std::string kinds;
    // "@DAMAGE@0,@DIE@0" splits at the commas, and "@DAMAGE@0" at its signs into "", "DAMAGE" and
    // "0", so the kind is at 1. An empty entry has no such part and is skipped, since at(1) would
    // throw.
    for (const std::string& entry : Split(GameData::Get().logDatas["DEAD"], ',')) {
      if (!entry.empty()) kinds += (kinds.empty() ? "" : " ") + Split(entry, '@').at(1);
    }
    return kinds;
  }
};

TEST_F(RunnerInRun, ATapOrTheSpaceBarLeapsASecondSpinsAndAThirdDoesNothing) {
  Start({.course = Course("", " ")});
  RunTo(-20);
  // Both inputs go through the same checks in one run, the second after the landing of the first.
  const std::function<void()> inputs[] = {[&] { Jump(0.01f); }, [&] { driver->PressKey(Key::Space); }};
  for (const auto& tap : inputs) {
    tap();
    Await([] { return Runner().IsFall(); }, "the top");
    EXPECT_NEAR(Height(), 10.45f, 0.1f);
    // The rise takes 61 / 178 = 0.343 s. The fall is noticed a frame or so later, hence 0.36.
    EXPECT_NEAR(Now() - Runner().GetLastJumpTime(), 0.36f, 0.025f);

    tap();
    driver->Wait(0.1f);
    EXPECT_NE(Runner().GetAngle(), 0);
    tap();
    Await([] { return Runner().IsFall(); }, "the second top");
    // The second tap comes at the top, so the heights add up: 10.45 + 7.6 is about 18.
    EXPECT_NEAR(Height(), 18, 0.4f);
    AwaitLanding();
    EXPECT_EQ(Runner().GetAngle(), 0);
    EXPECT_NEAR(Height(), 0, 0.001f);
  }
}

TEST_F(RunnerInRun, AClimbIsSlowALongDescentIsAFastSlideAndACliffIsDroppedFrom) {
  Start({.course = R"(
    10 |                  ========================                                                |
     8 |            //////                        \\\\\\                                          |
     6 |      //////                                    \\\\\\                                    |
     4 |//////                                                \\\\\\========================      |
     0 |                                                                                    ======|)"});
  // The hill starts on row 4 while the land before it is on row 0, so its side is a wall that has
  // to be leapt.
  Await([] { return Runner().IsWallBumped(); }, "the hill's side");
  Jump();
  // Column 15 is on the climb, 57 on the last part of the descent and 80 on the level stretch
  // before the cliff at 84.
  RunTo(15);
  const float speed = Runner().GetBaseSpeed();
  EXPECT_LT(Runner().GetNowSpeed(), 0.95f * speed);
  RunTo(57);
  EXPECT_GT(Runner().GetNowSpeed(), 1.3f * speed);
  EXPECT_EQ(Runner().aniStatus, Player::STATUS::SLIDE);
  RunTo(80);
  EXPECT_EQ(Runner().aniStatus, Player::STATUS::RUN);
  // Four rows of 1.6 each.
  EXPECT_NEAR(Height(), 6.4f, 0.001f);
  Await([] { return Runner().IsFall(); }, "the cliff", 1);
  AwaitLanding();
  EXPECT_NEAR(Height(), 0, 0.001f);
  // Neither the bump at the hill's side nor the drop from the cliff counts as a mishap.
  EXPECT_EQ(Mishaps(), "");
}

TEST_F(RunnerInRun, ARunnerHeldByAWallIsPushedOffTheScreenAndLoses) {
  Start({.course = "4 |    ========|\n0 |====        |"});
  Await([] { return Runner().IsWallBumped(); }, "the wall");
  const float x = Runner().GetX();
  Await([] { return Runner().IsDying(); }, "the push", 3);
  // The wall has kept the runner where it was while the camera went on, which is what brings it to
  // the left edge of the view.
  EXPECT_EQ(Runner().GetX(), x);
  EXPECT_LT(GameCameraManager::Instance()->GetViewPoint(Runner().GetNode().WorldPosition()).x, 0.05f);
  AwaitLoss();
  EXPECT_EQ(Mishaps(), "DIE PUSH");
}

TEST_F(RunnerInRun, AHitTakesTheShieldTheNextKillsAndTheRelayTakesOverOnce) {
  std::string signs(330, ' ');
  // Two obstacles for each character: the first takes the shield, the second kills.
  for (const size_t column : {0, 50, 250, 300}) signs[column] = 'A';
  signs[70] = 'z';
  Start({.relay = "C002", .course = Course("A = STK DIR=U THM=0", signs, signs.size())});
  RunTo(-5);
  EXPECT_TRUE(Runner().IsShieldVisible());
  // The first obstacle must meet a runner that has its shield and is no longer protected, or the
  // hit would not count.
  EXPECT_FALSE(Runner().IsGhost());

  Await([] { return Runner().IsGhost(); }, "the hit");
  const float hitTime = Now();
  EXPECT_FALSE(Runner().IsShieldVisible());
  Await([] { return !Runner().IsGhost(); }, "the blinking to end");
  EXPECT_NEAR(Now() - hitTime, 1.2f, 0.04f);

  Await([] { return Runner().IsDying(); }, "the second hit");
  Await([] { return !Runner().IsDying(); }, "the relay");
  EXPECT_EQ(Runner().GetCharAniName(), "C002");
  // The relay character arrives with a shield of its own, so it too takes two hits.
  EXPECT_TRUE(Runner().IsShieldVisible());
  // Lands first, so that the jump below is a first leap from the ground.
  AwaitLanding();
  Jump();
  EXPECT_GT(Height(), 9);

  // Past the obstacle at 250 and before the one at 300: the relay character has been hit but still
  // runs.
  RunTo(280);
  AwaitLoss();
  EXPECT_EQ(Stage().relayCount, 1);
  // Every hit logs DAMAGE, and one that kills logs DIE as well, so each character leaves the same
  // three entries.
  EXPECT_EQ(Mishaps(), "DAMAGE DAMAGE DIE DAMAGE DAMAGE DIE");
}

TEST_F(RunnerInRun, APitTakesTheRideThenTheRunnerAndThenItsRelay) {
  // A stretch is 12 columns of land, 24 of gap and 36 of land, 72 in all. The revival row is just
  // as long, with its sign at column 40, over the land behind the gap.
  const std::string pit = Plain(12) + std::string(24, ' ');
  const std::string revival = std::string(40, ' ') + "z" + std::string(31, ' ');
  const std::string land = pit + Plain(36);
  Start({.ride = "R001",
         .relay = "C003",
         .course = fmt::format("r = RIDE CODE=R001\n6 |{0}{0}|\n2 |r|\n0 |{1}{1}{1}|", revival, land)});
  // The first fall costs the ride and leaves the character, the second brings in the relay. The
  // third, after the loop, has nobody left to take over.
  for (const char* character : {"C001", "C003"}) {
    Await([] { return Runner().IsDying(); }, "the fall");
    Await([] { return !Runner().IsDying(); }, "the flight back");
    AwaitLanding();
    EXPECT_FALSE(Runner().IsRide());
    EXPECT_EQ(Runner().GetCharAniName(), character);
  }
  AwaitLoss();
  EXPECT_EQ(Mishaps(), "FALL FALL DIE FALL");
}

TEST_F(RunnerInRun, TheThirdTapDoesWhatTheRideAllows) {
  // GetDy is the move of one frame, so dividing by the frame's time gives a speed; the ride has to
  // sink at 2 a second.
  const auto isSinkingSlowly = [] { return std::abs(Runner().GetDy() / StageClock::Get().deltaTime + 2) < 0.01f; };
  const std::pair<std::string, std::function<bool()>> cases[] = {
      {"R001", isSinkingSlowly},
      {"R002", [] { return Height() < 0.001f; }},
      {"R003", [] { return Runner().IsLandingOnHurdle() && Runner().IsDash() && Height() > 10; }},
      {"R007", [] { return Height() > 22 && Count<Bullet>() > 0; }},
  };
  for (const auto& [ride, hasWorked] : cases) {
    SCOPED_TRACE(ride);
    Mount(ride);
    // Uses up both leaps, so the press below is the third tap. The step in between gives each tap
    // a frame of its own.
    for (int leap = 0; leap < 2; ++leap) {
      Jump();
      driver->Step();
    }
    // Shows that two leaps alone do not meet the condition, so that it is the third tap which
    // does.
    EXPECT_FALSE(hasWorked());
    Press();
    // The finger stays down while the effect is checked, and is lifted after it.
    driver->Wait(0.3f);
    EXPECT_TRUE(hasWorked());
    Release();
    driver->Wait(1);
    EXPECT_NEAR(Height(), 0, 0.001f);
  }
}

TEST_F(RunnerInRun, AFlyingRideRisesUnderTheFingerAndHasItsPower) {
  const std::pair<std::string, std::function<bool()>> cases[] = {
      {"R004", [] { return Runner().IsMagnet(); }},
      {"R005", [] { return Count<Bullet>() > 0; }},
      {"R006", [] { return Count<Bullet>() > 0; }},
  };
  for (const auto& [ride, hasPower] : cases) {
    SCOPED_TRACE(ride);
    Mount(ride);
    Jump(0.7f);
    // Higher than the 10.45 of a first leap on foot, so the held finger must have carried the ride
    // on upwards.
    EXPECT_GT(Height(), 14);
    Await(hasPower, "the ride's power", 1);
    AwaitLanding();

    // Its time runs out in mid-air.
    Await([] { return Runner().GetSkillLeftSec(SkillType::RIDE) < 0.5f; }, "the ride to tire", 30);
    // The finger stays down while the ride leaves and until the runner has landed, so the runner
    // must come down in spite of it.
    Press();
    Await([] { return !Runner().IsRide(); }, "the ride to leave");
    AwaitLanding();
    Release();
    EXPECT_NEAR(Height(), 0, 0.001f);
  }
}

// The poison wears off on the rider's ride only, and the pool hands out a left ride again for its own costume.
TEST_F(RunnerInRun, ARideLeftWhilePoisonedLiesInTheFieldUnpoisonedWhenTheStageUsesItAgain) {
  Mount("R001");
  // Kept here because the ride is examined after the runner has given it up.
  const Ref<Ride> ride = Runner().GetRide();
  // Looks the animation up anew at each call, so it also answers rightly should Init exchange it.
  const auto skin = [&] { return ride->charAni->GetNowSkelAni()->CurrentSkin(); };
  // Long enough to be still running when the ride is left.
  Runner().StartSkill(SkillType::POISON_DEBUFF, 5);
  ASSERT_EQ(skin(), "poison");
  Runner().RemoveRideSkills();
  Runner().RemoveRide(false);
  driver->Wait(Ride::kVanishSec + 0.1f);
  // Only once the vanishing is over does the ride lie inactive; the two calls below then stand in
  // for the stage taking it up again.
  ASSERT_FALSE(ride->IsActiveSelf());

  ride->SetActive(true);
  ride->Init(ride->GetRideCode());
  EXPECT_NE(skin(), "poison");
}

TEST_F(RunnerInRun, TwoTimedRideEffectsEachEndOnTime) {
  Mount("R001");
  Ride& ride = *Runner().GetRide();
  // This one ends at 1 s and the next, begun at 0.5 s, at 1.5 s. The checks at 1.1 s and 1.6 s
  // would catch an effect that ends with the other or outlives it.
  ride.StartRideEffect(RideEffect::GLIDE_HIT, 1);
  driver->Wait(0.5f);
  ride.StartRideEffect(RideEffect::DRAGON_FIRE, 1);
  driver->Wait(0.6f);
  EXPECT_FALSE(ride.IsActiveGameEffect(RideEffect::GLIDE_HIT));
  EXPECT_TRUE(ride.IsActiveGameEffect(RideEffect::DRAGON_FIRE));
  driver->Wait(0.5f);
  EXPECT_FALSE(ride.IsActiveGameEffect(RideEffect::DRAGON_FIRE));
}

// As when a relay runner takes over within a stretch that the guide trail marks.
TEST_F(RunnerInRun, ATrailChosenWhileTheGuideTrailShowsIsTheOnlyOneLeftAfterIt) {
  Start({.course = "0 |" + Plain(240) + "|"});
  Player& runner = Runner();
  const auto shownTrails = [&] {
    int count = 0;
    // The walk takes in inactive nodes too, and each adds 1 or 0 according to whether it shows in
    // the hierarchy, so a trail below a hidden parent does not count.
    runner.GetNode().Walk(Search::IncludeInactive,
                          [&](Node& node) { count += node.Name() == "TrailEffect" && node.IsActiveInHierarchy(); });
    return count;
  };
  ASSERT_EQ(shownTrails(), 1);
  runner.StartGuideTarilEffect();
  EXPECT_EQ(shownTrails(), 0);
  // The new trail is chosen while the guide trail stands in for the usual one. Ending the guide
  // must not bring the old trail back beside it.
  runner.SetRareTrailEffect();
  runner.EndGuideTarilEffect();
  driver->Wait(0.1f);
  EXPECT_EQ(shownTrails(), 1);
}

TEST_F(RunnerInRun, TheCandyBikeGathersSpeedByTimeAloneAndBringsItsRiderBack) {
  Mount("R008");
  EXPECT_TRUE(Runner().IsCandyWorld());
  const float rate = Runner().GetCandyBikeSpeedRate();
  driver->Step();
  // The gain is 0.2 / rate a second: 0.2 at a rate of 1 but 0.1 at a rate of 2, so the bike
  // gathers speed ever more slowly. The rate from before the step is the one that counts.
  EXPECT_NEAR(Runner().GetCandyBikeSpeedRate() - rate, 0.2f / rate * StageClock::Get().deltaTime, 1e-5f);
  // While a faster buff gives the speed, the bike's factor stands where it was.
  Runner().StartSkill(SkillType::FAST_BUFF, 1);
  const float held = Runner().GetCandyBikeSpeedRate();
  driver->Wait(0.5f);
  // Compared exactly, since the factor must not be touched at all meanwhile.
  EXPECT_EQ(Runner().GetCandyBikeSpeedRate(), held);
  Runner().StopSkill(SkillType::FAST_BUFF);

  // The fuel lasts longer than the usual limit of 15 seconds may allow.
  Await([] { return !Runner().IsRide(); }, "the fuel to run out", 60);
  driver->Wait(3);
  EXPECT_FALSE(Runner().IsCandyWorld());
  EXPECT_EQ(Mishaps(), "");
}

TEST_F(RunnerInRun, TheSkillButtonOrItsKeyStartsEachCharactersSkill) {
  const std::pair<std::string, std::function<bool()>> cases[] = {
      {"C001", [] { return Count<Item>() >= 3; }},
      {"C002", [] { return Count<Monster>() >= 3; }},
      {"C003", [] { return Count<Item>() >= 3; }},
      {"C004", [] { return Count<Item>() >= 1; }},
      {"C005", [] { return Runner().IsMagnet() && Runner().IsComboFever() && Runner().IsScoreBonus(); }},
      {"C006", [] { return Runner().IsAbsoluteBubble(); }},
      {"C007", [] { return Count<Bullet>() == 1; }},
      {"C008", [] { return Runner().IsGiant(); }},
  };
  // Button and key take turns along the table, so each character is tried with one of them.
  bool byKey = false;
  for (const auto& [character, hasWorked] : cases) {
    SCOPED_TRACE(character);
    Start({.character = character, .course = Course("c = TRG_SC", "c")});
    RunTo(0);
    // Some characters collect uses and others fill a gauge to 1; either way the skill is ready
    // when this holds.
    Await(
        [] { return Runner().IsOverlapSkill() ? Runner().GetCurSkillCount() > 0 : Runner().GetSkillGaugeValue() >= 1; },
        "the gauge to fill");
    EXPECT_FALSE(hasWorked());
    // The key answers while the other hand holds a jump.
    if (byKey) Press();
    byKey ? driver->PressKey(Key::S) : driver->Tap("btnTouchSkill");
    driver->Wait(0.2f);
    EXPECT_TRUE(hasWorked());
    // The button must not make the runner leap, and the key must not break off the jump that is
    // being held.
    EXPECT_EQ(Runner().IsAir(), byKey);
    // One press counts as one use, also with a finger down at the same time.
    EXPECT_EQ(Counters().charskill_count, 1);
    if (byKey) Release();
    byKey = !byKey;
  }
}

TEST_F(RunnerInRun, AKeptGiantItemIsSpentOnceByTheNextLeap) {
  Start({.course = fmt::format("g = ITEMGIANT KTG=Y\n4 |g|\n0 |{}|", Plain(60))});
  Await([] { return Runner().IsHavedKeepItems(); }, "the item to be kept");
  // Picking the item up must not set it off.
  EXPECT_FALSE(Runner().IsGiant());
  Jump();
  EXPECT_TRUE(Runner().IsGiant());
  EXPECT_FALSE(Runner().IsHavedKeepItems());
  // Counted when it is spent, and once.
  EXPECT_EQ(Counters().giantItemCount, 1);
}

TEST_F(RunnerInRun, TheScoreBonusesOfCharacterAndPetAddUp) {
  Start({.pet = "P001", .course = fmt::format("4 |* * *|\n0 |{}|", Plain(12))});
  GameAbilityData& abilities = Runner().abilityData;
  // Clears and sets the abilities after the start, so that the bonuses are exactly 10 and 5; the
  // account's own bonus is set to nothing for the same reason.
  abilities.Init();
  abilities.SetAbility("C001", "SCORE_BONUS", 10, true);
  abilities.SetAbility("P001", "SCORE_BONUS", 5, true);
  GamePlayData::Get().readyAccountScoreBonus = 0;
  RunTo(10);
  // All three stars must have been taken, or the ratio below would rest on no score.
  ASSERT_EQ(Counters().starCount_inplay, 3);
  // 1 + 0.10 + 0.05 = 1.15. Multiplying the bonuses would give 1.1 * 1.05 = 1.155, which the
  // tolerance tells apart.
  EXPECT_NEAR(Score() / Stage().scoreData.GetBaseScore(), 1.15, 0.001);
}

}  // namespace
}  // namespace tambrel
