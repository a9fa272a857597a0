/*
 * Puts pets and capsules into a real run on an empty plain and measures what they change: score,
 * counters, skill times, and items and effects on the field. Pets are placed just ahead so that
 * the runner touches them, or are made on the spot and have their skill started directly. The
 * skill tests take a reading before and after each start and compare the gain, so that what
 * earlier cases left behind does not count. Waits let rescues, escapes and effects play out in
 * between.
 */
#include <functional>

#include "core/web/state/mission_manager.h"
#include "engine/render/sprite.h"
#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/runner/capsule.h"
#include "run/runner/pet.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_object_manager.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

// A run on a long plain. Pets are put in the runner's way as a test needs them.
class CompanionTest : public RunTest {
 protected:
  // From the touch until a saved pet has settled in the capsule.
  static constexpr float kRescueSec = 1.6f;

  // Replaces any course in the plan, then runs on to -20 so that the test starts with the runner
  // under way.
  void StartOnPlain(RunPlan plan) {
    plan.course = "0 |" + std::string(1200, '=') + "|";
    Start(plan);
    RunTo(-20);
  }

  static GameObjectManager& Field() { return *GameObjectManager::Instance(); }
  static Capsule& Pod() { return *Runner().GetCapsule(); }
  static double BaseScore() { return Stage().scoreData.GetBaseScore(); }

  // The pet gets no owner, and hangs one unit above the runner's height in its path. A larger
  // distance delays the touch.
  static Ref<Pet> PutPetAhead(const std::string& code, float distance = 3) {
    return Field().SetNewPet({}, code, Runner().GetX() + distance, Runner().GetY() + 1);
  }
  void Rescue(const std::string& code) {
    PutPetAhead(code);
    driver->Wait(kRescueSec);
  }

  // The type cannot be deduced from a lambda passed as std::function, so callers must name it, as
  // in Count<Item>.
  template <class T>
  static int Count(const std::function<bool(T&)>& matches) {
    const auto shown = Field().GetNode().GetComponentsInChildren<T>();
    return std::ranges::count_if(shown, [&](const Ref<T>& object) { return matches(*object); });
  }
  static int WingStars() {
    return Count<Item>([](Item& item) { return item.IsWingStar(); });
  }
  static int Coins() {
    return Count<Item>([](Item& item) { return item.GetItemType() == ItemType::COIN1; });
  }
  // Cells are told from the other sprites of the energy body by their node's name.
  static int LitCells() {
    const auto sprites = Pod().energyBody->GetComponentsInChildren<Sprite>();
    return std::ranges::count_if(sprites, [](const auto& cell) { return cell->GetNode().Name() == "energySprites"; });
  }
};

TEST_F(CompanionTest, PetsAreSavedWhileTheEnergyLastsAndEscapeAfterThat) {
  StartOnPlain({.capsule = "K002"});
  EXPECT_EQ(LitCells(), 5);
  // Energy for exactly one rescue, so the second pet has to go without.
  Pod().SetEnergy(1);

  // Both find room when they look, but only the first gets it.
  PutPetAhead("P004_C1");
  PutPetAhead("P005_C1", 6);
  driver->Wait(2);
  EXPECT_EQ(Pod().GetSavedPetNum(), 1);
  EXPECT_EQ(LitCells(), 0);
  // The index is the pet's number less one: P004 is counted at 3 and P005 at 4.
  EXPECT_EQ(Counters().rescuepetCount[3], 1);
  EXPECT_EQ(Counters().rescuepetCount[4], 0);

  const double before = BaseScore();
  // No energy is left, so this pet flies off. The touch still earns the full rescue score, and the
  // wait is long enough for it to rise 15 units above the runner before it is hidden.
  const Ref<Pet> runaway = PutPetAhead("P015_C1");
  driver->Wait(2.4f);
  EXPECT_GT(runaway->GetY(), Runner().GetY() + 15);
  EXPECT_NEAR(BaseScore() - before, 270 * (1 + Runner().abilityData.GetPetRescueScoreBonusValue()), 1);
  driver->Wait(0.5f);
  EXPECT_FALSE(runaway->IsActiveSelf());
  EXPECT_EQ(Pod().GetSavedPetNum(), 1);
  // Counts the pets touched, the two that got away included, while the capsule holds one.
  EXPECT_EQ(Counters().petrescueCount_inplay, 3);

  Pod().AddEnergy(2);
  EXPECT_EQ(LitCells(), 2);
  // 2 and 9 would make 11, but the energy stops at the capsule's five cells.
  Pod().AddEnergy(9);
  EXPECT_EQ(Pod().GetEnergy(), 5);
}

TEST_F(CompanionTest, OnlyTheCompanionsOwnKindScoresTwiceAndSetsOffItsSkill) {
  StartOnPlain({.pet = "P011", .capsule = "K002", .level = 20});
  // The same capsule has five cells in the test above; at level 20 it has seven.
  EXPECT_EQ(LitCells(), 7);
  const GameAbilityData& abilities = Runner().abilityData;
  const float bonus = 1 + abilities.GetPetRescueScoreBonusValue();

  double before = BaseScore();
  Rescue("P015_C1");
  EXPECT_NEAR(BaseScore() - before, 270 * bonus, 1);
  EXPECT_FALSE(Runner().IsGradeChangeRing());

  before = BaseScore();
  Rescue("P011_C1");
  // With a value of 0 the sum below could not show that the companion's own rescue score is added
  // before doubling.
  ASSERT_GT(abilities.GetRescueScoreValue(11), 0);
  EXPECT_NEAR(BaseScore() - before, 2 * (270 + abilities.GetRescueScoreValue(11)) * bonus, 2);
  EXPECT_TRUE(Runner().IsGradeChangeRing());
}

TEST_F(CompanionTest, EachPetHasItsSkill) {
  StartOnPlain({.character = "C007", .pet = "P001", .capsule = "K002"});
  Player& runner = Runner();
  // The gauge would otherwise also fill with time and blur the gain measured for P012.
  runner.Stop_TimeSkillPointProcess();
  // The returned function outlives this call, so it takes its own copy of the types. Times below
  // zero count as 0, or a skill that is not running would lower the sum.
  const auto secondsOf = [&](std::vector<SkillType> types) {
    return [&runner, types] {
      float seconds = 0;
      for (const SkillType type : types) seconds += std::max(runner.GetSkillLeftSec(type), 0.0f);
      return seconds;
    };
  };
  using enum SkillType;
  const float acornScore = 270 * (1 + runner.abilityData.GetPetRescueScoreBonusValue()) * 4.5f;
  // Cases with a waiting time hand out their gain bit by bit, such as the twelve coins of P002.
  // The others are read at once, so that no running time is lost from the skill seconds.
  const struct {
    std::string kind;
    std::function<double()> measure;
    double gain;
    float waitSec = 0;
  } cases[] = {
      {"P009", BaseScore, acornScore},
      {"P012", [&] { return runner.GetSkillGaugeValue() * 100; }, 40},
      {"P014", [&] { return runner.GetCurSkillCount(); }, 1},
      {"P002", [] { return Counters().coinCount_inplay; }, 12, 4},
      {"P007", WingStars, 4, 0.7f},
      {"P001", secondsOf({STARGRADECHANGE}), 10},
      {"P004", secondsOf({MAGNET}), 9},
      {"P005", secondsOf({SCOREBONUS}), 9},
      {"P006", secondsOf({MONSTERGRADECHANGE}), 9},
      {"P008", secondsOf({WINGSTARGRADECHANGE}), 10},
      {"P010", secondsOf({COMBOFEVER}), 9},
      {"P011", secondsOf({RINGGRADECHANGE}), 10},
      {"P013", secondsOf({ITEMBUBBLE}), 7},
      {"P015", secondsOf({CANDYCHANGE}), 9},
      {"P003", secondsOf({MAGNET, OBJECTGRADECHANGE, MONSTERGRADECHANGE, COMBOFEVER, SCOREBONUS}), 9},
  };
  for (const auto& [kind, measure, gain, waitSec] : cases) {
    // The ability is set before the pet is made and names the same kind, for example
    // PET_SKILL_P009_2 for P009_C1. Unlike the pets to be rescued, this one is given the runner as
    // its owner.
    runner.abilityData.SetAbilityPetSkill("PET_SKILL_" + kind + "_2");
    const Ref<Pet> pet = Field().SetNewPet(runner, kind + "_C1", runner.GetX(), runner.GetY());
    pet->RenderPosWithCameraMoving();
    const double before = measure();
    pet->StartPetSkill();
    if (waitSec > 0) driver->Wait(waitSec);
    // The tolerance is below one, so a whole coin or star too many or too few still fails.
    EXPECT_NEAR(measure() - before, gain, 0.6) << kind;
  }
}

TEST_F(CompanionTest, EachCapsuleHasItsSkill) {
  StartOnPlain({.character = "C007"});
  Player& runner = Runner();
  // Far enough ahead that no touch adds to the score while the skills are measured. It serves as
  // the starting point for each of them.
  const Ref<Pet> pet = PutPetAhead("P015_C1", 60);
  const auto bubbledItems = [] { return Count<Item>([](Item& item) { return item.GetOptionValue("BUBBLE"); }); };
  const auto candyBalls = [] {
    return Count<Hurdle>([](Hurdle& ball) { return ball.GetHurdleType() == Hurdle::TYPE::CANDYBALL; });
  };
  // No time passes between the two readings, so each gain must be there as soon as the skill
  // starts.
  const struct {
    std::string kind;
    std::function<double()> measure;
    double gain;
  } cases[] = {
      {"K001", [] { return Stage().currentK001ScoreBonus; }, 2},
      {"K002", [] { return Monster::Combo().monsterComboStartNum; }, 1},
      {"K003", WingStars, 2},
      {"K004", Coins, 10},
      {"K005", BaseScore, 270 * (1 + runner.abilityData.GetPetRescueScoreBonusValue()) * 4},
      {"K006", bubbledItems, 1},
      {"K007", [&] { return runner.GetCurSkillCount(); }, 1},
      {"K008", candyBalls, 4},
  };
  for (const auto& [kind, measure, gain] : cases) {
    runner.abilityData.SetAbilityCapsuleSkill("RELIC_SKILL_" + kind + "_2");
    const double before = measure();
    pet->StartRelicSkill();
    EXPECT_NEAR(measure() - before, gain, 0.6) << kind;
  }
  // One for each case above.
  EXPECT_EQ(Counters().capSkillCount, 8);

  runner.abilityData.SetAbilityCapsuleSkill("RELIC_SKILL_K007");
  // Fills the stock to its maximum, so that one more from K007 has no room.
  runner.AddSkillCount(runner.GetMaxSkillCount(), false);
  pet->StartRelicSkill();
  EXPECT_EQ(Counters().capSkillCount, 8) << "a boomerang that does not fit is not counted";
  driver->Wait(3);
}

// Hiding ends the tasks that would have put an effect out, so being shown again must not bring it back.
TEST_F(CompanionTest, ACompanionOrCapsuleShownAgainBringsBackNoEffectThatWasCutShort) {
  StartOnPlain({.pet = "P001", .capsule = "K002"});
  const Ref<Pet> pet = Runner().GetPet();
  const auto isOn = [](Component& owner, const char* effect) {
    return owner.GetNode().FindDescendant(effect)->IsActiveSelf();
  };
  const auto litEffects = [](Component& owner) {
    const auto effects = owner.GetNode().GetComponentsInChildren<GameEffect>();
    return std::ranges::count_if(effects, [](const Ref<GameEffect>& effect) { return effect->IsAvtivated(); });
  };

  pet->StartPetSkill();
  Pod().StartEffect_Get(true);
  Pod().AddEnergy(-1);
  // These effects must be lit before the hiding, or finding them dark afterwards would prove
  // nothing.
  ASSERT_TRUE(isOn(*pet, "effSkill"));
  ASSERT_GT(litEffects(Pod()), 0);
  pet->SetActive(false);
  Pod().SetActive(false);
  // The time passes while both are hidden, when the tasks that would put the effects out no longer
  // run.
  driver->Wait(1.5f);

  pet->Show();
  Pod().Show();
  EXPECT_FALSE(isOn(*pet, "effSkill"));
  // Being shown lights the summoning effect, so the capsule's effects are counted only after that
  // has had time to end.
  EXPECT_TRUE(isOn(*pet, "effSummon"));
  driver->Wait(1.5f);
  EXPECT_EQ(litEffects(Pod()), 0) << "the summoning lasts a second";
}

TEST_F(CompanionTest, SavedPetsComeOutInTurnWithGiftsAndOneBringsTheScroll) {
  StartOnPlain({.capsule = "K002"});
  MissionManager::Instance()->scrollMissionPetNumber = 2;
  // Puts the pets straight into the capsule, without a chase or a touch.
  for (const char* code : {"P001_C1", "P002_C1", "P015_C1"}) Pod().SavePet(code, 1);
  Pod().RestorePets();

  // The first pet comes out between 1.1 and 1.5 seconds after the call, so the count is read on
  // both sides of that moment.
  driver->Wait(1.1f);
  EXPECT_EQ(Counters().petReleaseCount_inplay, 0);
  driver->Wait(0.4f);
  EXPECT_EQ(Counters().petReleaseCount_inplay, 1);
  driver->Until([] { return Pet::RescuePetNumber() == 3; }, "three pets to land");
  EXPECT_EQ(Pod().GetSavedPetNum(), 0);
  EXPECT_EQ(Field().GetActiveItems().size(), 3u);
  // Three pets leave three items, and one of them is the mission's scroll, so it comes in place of
  // a gift and not on top of it.
  EXPECT_EQ(Count<Item>([](Item& item) { return item.GetItemType() == ItemType::MISSIONITEM; }), 1);
}

}  // namespace
}  // namespace tambrel
