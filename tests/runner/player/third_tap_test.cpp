// What skills make of a tap.

#include "lone_runner.h"

namespace tambrel {
namespace {

class RunnerThirdTap : public LoneRunner {
 protected:
  // Cuts each of the first two leaps short and lets 0.35 seconds pass after it. No time runs after
  // the third tap, so the caller sees its immediate effect.
  void TapThrice() {
    for (int leap = 0; leap < 2; ++leap) {
      runner->Jump();
      runner->SkipNowJump();
      Run(0.35f);
    }
    runner->Jump();
  }
};

TEST_F(RunnerThirdTap, ItMakesTheMoveThatTheRunnerHas) {
  Start();
  for (const auto& [skill, power] : {std::pair(SkillType::HARDLANDING, -150.0f), {SkillType::TRIPLEJUMP, 60.0f}}) {
    runner->StartSkill(skill, 10);
    TapThrice();
    EXPECT_EQ(runner->GetLastJumpPower(), power);
    EXPECT_EQ(runner->GetJumpNum(), 3);
    ASSERT_TRUE(RunToLanding());
    EXPECT_FLOAT_EQ(runner->GetY(), kGround);
    // Stopped so that the next round's third tap has only its own skill to use.
    runner->StopSkill(skill);
  }
}

TEST_F(RunnerThirdTap, AGlideComesFirstAndOnlyOnceUntilABounce) {
  Start();
  runner->StartSkill(SkillType::GLIDE, 10);
  runner->StartSkill(SkillType::HARDLANDING, 10);
  TapThrice();
  const float y = runner->GetY();
  Run(0.5f);
  // Gliding sinks 1 in half a second.
  EXPECT_NEAR(runner->GetY(), y - 1, 0.01f);

  runner->SkipNowJump();
  // Both skills are still on, but this flight has had its glide, and the tap does not fall back to
  // a hard landing. After the bounce, two taps are enough to glide again.
  runner->Jump();
  EXPECT_FALSE(runner->IsGlide() || runner->IsHardLanding());

  runner->JumpByMonster(false, false);
  runner->Jump();
  runner->Jump();
  EXPECT_TRUE(runner->IsGlide());
}

TEST_F(RunnerThirdTap, ThreeTapsShakeOffAGhostAndTheFourthLeaps) {
  Start();
  runner->StartSkill(SkillType::GHOST_DEBUFF, -1);
  TapThrice();
  EXPECT_FALSE(runner->IsAir() || runner->IsGhostDebuff());
  EXPECT_NEAR(runner->GetScrollDamage(), 2.1f, 0.01f);
  runner->Jump();
  EXPECT_TRUE(runner->IsAir());
}

}  // namespace
}  // namespace tambrel
