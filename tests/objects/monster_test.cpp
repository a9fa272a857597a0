/*
 * Plays through a live run to check how monsters score, hurt, wake, get reused and turn into
 * bubbles. Each test begins with the runner already under way, places monsters a chosen distance
 * ahead and lets the driver pass time until the two meet or a state has had time to change. Kill
 * scores are compared with the run's bonus divided out, so the expected numbers are the monsters'
 * own. The waits are part of the checks, since combos, waking and the ghost's dive depend on
 * elapsed time.
 */
#include "run/objects/monster.h"

#include <gtest/gtest.h>

#include "engine/animation/skeleton.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

class MonsterTest : public RunTest {
 protected:
  static constexpr float kGroundY = 3.8f;

  void SetUp() override {
    RunTest::SetUp();
    Start({.course = "0 |====|"});
    RunTo(-20);
  }

  static GameObjectManager& Objects() { return *GameObjectManager::Instance(); }
  static std::vector<Ref<Monster>> Shown() { return Objects().GetNode().GetComponentsInChildren<Monster>(); }
  // Finds the new monster by exact x, which works because the same float is compared before any
  // time passes. Give monsters different x values: the first match wins, and no match gives an
  // empty Ref.
  static Ref<Monster> Place(const std::string& code, float ahead, std::string_view options = "", float y = kGroundY) {
    const float x = Runner().GetX() + ahead;
    Objects().SetNewMonster(code, x, y, ParseElementOptions(options));
    for (const Ref<Monster>& monster : Shown()) {
      if (monster->GetX() == x) return monster;
    }
    return {};
  }
  // Has the runner fall onto a new one.
  Ref<Monster> Stomp(const std::string& code, std::string_view options = "FL#Y") {
    // At a speed of 30 the runner drops about 4.5 of these 5.5 units during the 0.15 s wait, so
    // the meeting comes from above.
    Runner().SetY(kGroundY + 5.5f);
    Runner().DropDownWithDy(-30);
    const Ref<Monster> monster = Place(code, 2, options);
    driver->Wait(0.15f);
    return monster;
  }
  // What it adds to the score, before the run's own bonuses.
  double PointsFor(const auto& action) {
    // Measures the current bonus first. If 1000 points raise the score by 1200, the unit is 1.2,
    // and an action that then adds 132 counts as 110.
    const double before = Score();
    Stage().AddScoreWithUI(1000);
    const double unit = (Score() - before) / 1000;
    const double start = Score();
    action();
    return (Score() - start) / unit;
  }
};

TEST_F(MonsterTest, KillsInQuickSuccessionMakeACombo) {
  const auto kill = [&](const char* code) { return PointsFor([&] { Place(code, 60)->DieWithWingStar(true); }); };
  // A gap of 1.4 s keeps the combo and one of 1.6 s ends it. The second kill pays 110 * 1.22 =
  // 134.2, the third 330 * 1.24 = 409.2, and the fourth is back to a plain 110.
  EXPECT_NEAR(kill("MONS_1_1"), 110, 1);
  driver->Wait(1.4f);
  EXPECT_NEAR(kill("GMONS_2_1"), 134.2, 1);
  driver->Wait(0.1f);
  EXPECT_NEAR(kill("GOLD_4_1"), 330 * 1.24, 1);
  driver->Wait(1.6f);
  EXPECT_NEAR(kill("PCO_1"), 110, 1);
  EXPECT_EQ(Counters().monsterCount_inplay, 3);
  EXPECT_EQ(Counters().goldmonsterCount_inplay, 1);
  EXPECT_EQ(Counters().picopicoCount, 1);
}

TEST_F(MonsterTest, AStompKillsAndBouncesWhileASideHurts) {
  const float power = Runner().GetPower();
  EXPECT_FALSE(Stomp("MONS_1_1")->IsAlive());
  EXPECT_GT(Runner().GetDy(), 0);
  EXPECT_FALSE(Stomp("MONS_2_1")->IsAlive());
  EXPECT_EQ(Monster::GetComboNum(), 2);
  EXPECT_EQ(Runner().GetPower(), power);
  driver->Wait(1.2f);

  const Ref<Monster> wall = Place("MONS_3_1", 8);
  driver->Wait(0.4f);
  EXPECT_TRUE(wall->IsAlive());
  EXPECT_EQ(Runner().GetPower(), power - 50);
  // The waits of 1.2 s and 0.4 s add up to 1.6 s, the same gap after which the combo test gets a
  // plain kill again.
  EXPECT_EQ(Monster::GetComboNum(), 0);
}

// Outside a boss's stage there is nothing for a boss's picos to strike: they are put away, and pay nothing.
TEST_F(MonsterTest, ABossPicoWithNoBossToStrikeIsPutAway) {
  for (const char* code : {"PCO_1", "PCO_2"}) {
    SCOPED_TRACE(code);
    const double before = Score();
    const Ref<Monster> pico = Stomp(code, "FL#Y;BOSS#Y");
    driver->Wait(0.1f);
    EXPECT_FALSE(pico->IsAlive());
    EXPECT_FALSE(pico->IsActivated());
    // Exact equality holds only because running by itself adds nothing to the score.
    EXPECT_EQ(Score(), before);
    driver->Wait(1.6f);
  }
  // Being put away without pay does not spare the runner the poison of stomping these picos.
  EXPECT_TRUE(Runner().IsPoison());
}

TEST_F(MonsterTest, ItWakesAtItsDistanceAndIsPlainAgainWhenReused) {
  const Ref<Monster> walker = Place("MONS_6_1", 60, "TIX#-20;DX#-8;GD#Y", 8);
  EXPECT_EQ(walker->GetMonsterCode(), "GOLD_6_1");
  driver->Wait(0.7f);
  // Still asleep after 0.7 s but moving by 1.2 s, so the wake must fall in between. It was placed
  // at height 8, yet already stands on the ground while asleep.
  EXPECT_EQ(walker->GetMoveDx(), 0);
  EXPECT_FLOAT_EQ(walker->GetY(), kGroundY);
  driver->Wait(0.5f);
  EXPECT_EQ(walker->GetMoveDx(), -8);

  walker->Die();
  driver->Wait(0.5f);
  // Repeats by hand what reuse does to a dead monster. With empty options nothing of the gold form
  // may remain: the code stays plain, the worth is 110 rather than 330, and there is one skeleton,
  // not the old one beside a new one.
  walker->MonsterOff();
  walker->SetActive(true);
  walker->Init("MONS_6_1", Runner().GetX() + 40, kGroundY, {});
  EXPECT_TRUE(walker->IsAlive());
  EXPECT_EQ(walker->GetScorePoint(), 110);
  EXPECT_EQ(walker->GetNode().GetComponentsInChildren<Skeleton>().size(), 1u);
  EXPECT_EQ(walker->GetNode().LocalScale(), Vec3(1));
  EXPECT_NEAR(walker->GetZ(), 0, 0.02);
}

TEST_F(MonsterTest, APicoCallWakesNoPicoThatIsDyingOrInABubble) {
  const Ref<Monster> sleeper = Place("PCO_1", 20, "TTP#PCO;PCO_DX_F#-10");
  const Ref<Monster> bubbled = Place("PCO_1", 24, "TTP#PCO;PCO_DX_F#-10");
  const Ref<Monster> dying = Place("PCO_1", 28, "TTP#PCO;PCO_DX_F#-10");
  driver->Wait(0.1f);
  bubbled->BubbleChange(false);
  dying->Die();
  Objects().AlarmAllPicos();
  driver->Wait(0.05f);
  EXPECT_EQ(sleeper->charAni->GetLastAnimationName(), "surprise");
  // Had the call reached either of these, "surprise" would have replaced "die" as the last
  // animation.
  for (const Ref<Monster>& pico : {bubbled, dying}) EXPECT_EQ(pico->charAni->GetLastAnimationName(), "die");
}

TEST_F(MonsterTest, ABubbleLeavesABoxThatMovesOnAndPaysOnce) {
  const Ref<Monster> monster = Place("MONS_6_1", 50, "TIX#-99;DX#-8");
  driver->Wait(0.1f);
  monster->BubbleChange(false);
  monster->BubbleChange(true);
  const auto shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  const Ref<Monster> box = shown[shown[0] == monster ? 1 : 0];
  EXPECT_EQ(box->GetMonsterCode(), "BMONS_1");
  EXPECT_EQ(box->GetMoveDx(), -8);
  EXPECT_NEAR(PointsFor([&] { box->DieWithWingStar(true), box->DieWithWingStar(true); }), 200, 1);
  // The box's kill does not count towards a combo. If it did, the 110 would become 134.2 and the
  // sum 634.2, outside the tolerance of 1.
  EXPECT_NEAR(PointsFor([&] { monster->DieWithWingStar(true); }), 110 + 500, 1);
  EXPECT_EQ(Counters().bubbleCount_inplay, 2);
}

TEST_F(MonsterTest, TheGhostHoldsAheadDivesAndIsShakenOffByThreeTaps) {
  // Two stages are checked: at 0.5 s the ghost keeps 30 ahead, and at 2 s it is on the runner with
  // the debuff active. The taps mean something only after that, hence the ASSERT.
  const Ref<Monster> ghost = Place("GHOST", 40, "FL#Y;TIX#-30;DX#-30;DEBUFF#Y;DC#GHOST");
  driver->Wait(0.5f);
  EXPECT_NEAR(ghost->GetX() - Runner().GetX(), 30, 1);
  driver->Wait(1.5f);
  ASSERT_TRUE(Runner().IsGhostDebuff());
  EXPECT_NEAR(ghost->GetX() - Runner().GetX(), 1.12, 1);
  for (int tap = 0; tap < 3; ++tap) {
    Jump(0.05f);
    driver->Wait(0.15f);
  }
  EXPECT_FALSE(Runner().IsGhostDebuff());
  EXPECT_FALSE(ghost->IsAlive());
}

}  // namespace
}  // namespace tambrel
