/*
 * Drives skill slots through time by writing to the shared stage clock, and checks when they run,
 * end and fire. A slot has two separate states, being over and being activated, and the tests hold
 * them apart. The packed test applies a chain of changes to one set of slots and compares the
 * packed answers with each slot's own at several later times. The last test covers the choice of a
 * costume's trail path.
 */
#include "run/runner/game_skill_data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/world.h"
#include "run/runner/costume_trail.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

TEST(SkillSlot, IsExtendedButNeverShortened) {
  World world;
  // A reference into the clock: assigning to it moves the time that the slot reads.
  float& now = StageClock::Get().time;
  GameSkillData slot(SkillType::MAGNET);
  EXPECT_TRUE(slot.IsTimeOver());

  now = 10;
  slot.SetDurationSec(5);
  now = 11;
  // The slot ends at 15 and the new request would end at 13, so it is refused and both the 4
  // seconds left and the total of 5 stand.
  EXPECT_FALSE(slot.SetDurationSec(2));
  EXPECT_EQ(slot.GetLeftSec(), 4);
  EXPECT_EQ(slot.GetDurationTotalSec(), 5);

  // This puts the end into the past. Running out does not clear the activation.
  slot.AddDurationSec(-100);
  EXPECT_TRUE(slot.IsTimeOver() && slot.IsActivated());

  slot.SetDurationSec(GameSkillData::kUnlimited);
  now = 1e6;
  EXPECT_EQ(slot.GetLeftSec(), 9999);
}

TEST(SkillSlot, AutomaticFireWindsUpShootsAndRecoversEverySecond) {
  World world;
  GameSkillData slot(SkillType::AUTOFIREBALL);
  slot.SetDurationSec(10);
  std::string marks;
  for (int step = 0; step < 24; ++step) {
    // Samples fall in the middle of each tenth, at 0.05, 0.15 and so on, so that rounding cannot
    // push one across a boundary. The shot in the tenth after 1 s is step 10.
    StageClock::Get().time = 0.05f + 0.1f * step;
    // One mark a step: a later check is not even called when an earlier one has answered yes.
    marks += slot.CheckPreAutoTime() ? 'w' : slot.CheckAutoTime() ? 'S' : slot.CheckPostAutoTime() ? 'r' : '.';
  }
  EXPECT_EQ(marks, ".........wS.r......wS.r.");
}

// What the slots keep packed must answer as the slots themselves, after every kind of change and as time passes.
TEST(SkillSlot, PackedStateFollowsEachKindOfChange) {
  World world;
  float& now = StageClock::Get().time;
  SkillSlots slots;
  EXPECT_FALSE(slots.IsOn(SkillType::MAGNET));
  EXPECT_EQ(slots.Activated(), 0u);

  slots.Reset();
  const auto agrees = [&](SkillType type) {
    const GameSkillData& slot = slots[type];
    const bool activated = (slots.Activated() >> static_cast<int>(type) & 1) != 0;
    return slots.IsOn(type) == !slot.IsTimeOver() && activated == slot.IsActivated();
  };
  const auto allAgree = [&](float at) {
    now = at;
    // Looks at every slot and not just the changed one, so a change that spills into a neighbour's
    // state shows as well.
    for (int type = 0; type < kSkillTypeCount; ++type) {
      if (!agrees(static_cast<SkillType>(type))) return false;
    }
    return true;
  };
  // The changes build on each other without a reset. MAGNET ends at 6, then at 12; the request at
  // 3 would end at 4 and changes nothing, while a duration of 0 at 5 stops it at once.
  const struct {
    SkillType type;
    float at;
    float sec;
  } changes[] = {
      {SkillType::MAGNET, 1, 5},                        // started
      {SkillType::MAGNET, 2, 10},                       // lengthened
      {SkillType::MAGNET, 3, 1},                        // not shortened
      {SkillType::RIDE, 3, GameSkillData::kUnlimited},  // unlimited
      {SkillType::CANDYCHANGE, 4, 2},                   // the last slot
      {SkillType::MAGNET, 5, 0},                        // stopped
      {SkillType::RIDE, 6, 0},                          // an unlimited one stopped
      {SkillType::SHIELD, 7, std::nanf("")},            // a time that is no number is never over
  };
  for (const auto& change : changes) {
    // The checks below leave the clock a million seconds ahead, so it has to be put back before
    // the next change. The packed state must therefore also answer rightly when time runs
    // backwards.
    now = change.at;
    slots.SetDurationSec(change.type, change.sec);
    for (const float later : {change.at, change.at + 0.5f, change.at + 3, change.at + 1e6f}) {
      EXPECT_TRUE(allAgree(later)) << static_cast<int>(change.type) << " at " << later;
    }
  }

  now = 8;
  slots.SetDurationSec(SkillType::GIANT, 3);
  // The slot ended at 8 + 3 = 11.
  now = 20;
  EXPECT_FALSE(slots.IsOn(SkillType::GIANT));
  EXPECT_NE(slots.Activated() & SkillSlots::Mask{1} << static_cast<int>(SkillType::GIANT), 0u) << "over, not stopped";
  slots.Reset();
  EXPECT_EQ(slots.Activated(), 0u);
  EXPECT_TRUE(allAgree(20));
  EXPECT_TRUE(allAgree(-1)) << "before the stage's start";
}

TEST(CostumeTrail, IsNamedByTheTableOrElseByTheCostume) {
  EXPECT_EQ(CostumeTrail::Of("C004_C6").path, "TrailEffect/M_SuperRareTrail04e");
  EXPECT_EQ(CostumeTrail::Of("C006_C5").path, "TrailEffect/A_SuperRareTrail06s");
  // A costume without an entry gets its whole code in the path, which the two above do not.
  EXPECT_EQ(CostumeTrail::Of("C002_C6").path, "TrailEffect/M_SuperRareTrail_C002_C6");
}

}  // namespace
}  // namespace tambrel
