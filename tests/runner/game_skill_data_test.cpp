#include "runner/game_skill_data.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "runner/costume_trail.h"
#include "stage/stage_clock.h"

namespace tambrel {
namespace {

TEST(SkillSlot, IsExtendedButNeverShortened) {
  World world;
  float& now = StageClock::Get().time;
  GameSkillData slot(SkillType::MAGNET);
  EXPECT_TRUE(slot.IsTimeOver());

  now = 10;
  slot.SetDurationSec(5);
  now = 11;
  EXPECT_FALSE(slot.SetDurationSec(2));
  EXPECT_EQ(slot.GetLeftSec(), 4);
  EXPECT_EQ(slot.GetDurationTotalSec(), 5);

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
    StageClock::Get().time = 0.05f + 0.1f * step;
    marks += slot.CheckPreAutoTime() ? 'w' : slot.CheckAutoTime() ? 'S' : slot.CheckPostAutoTime() ? 'r' : '.';
  }
  EXPECT_EQ(marks, ".........wS.r......wS.r.");
}

TEST(CostumeTrail, IsNamedByTheTableOrElseByTheCostume) {
  EXPECT_EQ(CostumeTrail::Of("C004_C6").path, "TrailEffect/M_SuperRareTrail04e");
  EXPECT_EQ(CostumeTrail::Of("C006_C5").path, "TrailEffect/A_SuperRareTrail06s");
  EXPECT_EQ(CostumeTrail::Of("C002_C6").path, "TrailEffect/M_SuperRareTrail_C002_C6");
}

}  // namespace
}  // namespace tambrel
