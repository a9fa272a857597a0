/*
 * Sends taps, key presses and holds through the driver into a live run and checks what they do to
 * the runner's jumps, its skill and the pause. Input takes effect only as frames pass, so a short
 * wait or a single step stands between an action and the values read after it.
 */
#include "hud/hud_fixture.h"
#include "run/hud/ui_game_play_pause.h"

namespace tambrel {
namespace {

using HudInput = HudTest;

TEST_F(HudInput, ATapOrSpaceJumps) {
  Press();
  driver->Wait(0.1f);
  EXPECT_TRUE(Runner().IsAir());
  EXPECT_TRUE(Stage().playerTouchValue);
  Release();
  // The runner has to be down again first, or the jump of the tap would pass for the one of the
  // key.
  driver->Until([] { return !Runner().IsAir(); }, "the landing");

  driver->PressKey(Key::Space);
  driver->Wait(0.1f);
  EXPECT_TRUE(Runner().IsAir());
  EXPECT_FALSE(Stage().playerTouchValue);
}

TEST_F(HudInput, TheSkillFiresOnReleaseWhileAnotherFingerHoldsTheJump) {
  Runner().AddSkillPoint(Runner().GetMaxSkillPoint(), true);
  driver->Wait(1);
  Press();
  const int skillFinger = driver->Press(driver->Aim("btnTouchSkill"));
  driver->Wait(0.1f);
  EXPECT_EQ(Runner().GetSkillGaugeValue(), 1);

  driver->Release(skillFinger);
  driver->Step();
  EXPECT_LT(Runner().GetSkillGaugeValue(), 0.5f);
  EXPECT_TRUE(Stage().playerTouchValue);
  // Still one: the second finger's press and release added no jump to the first finger's.
  EXPECT_EQ(Runner().GetJumpNum(), 1);
}

// The pause takes no finger off the skill button: the one lifted under it fires the skill.
TEST_F(HudInput, TheSkillFiresOnReleaseUnderThePause) {
  Runner().AddSkillPoint(Runner().GetMaxSkillPoint(), true);
  driver->Wait(1);
  const int skillFinger = driver->Press(driver->Aim("btnTouchSkill"));
  driver->Wait(0.1f);
  Play("tap btnPause\n until btnContinue");
  // Zero here proves that the press alone fired nothing, so the one below comes from the release.
  EXPECT_EQ(Counters().charskill_count, 0);
  driver->Release(skillFinger);
  driver->Step();
  EXPECT_EQ(Counters().charskill_count, 1);
}

TEST_F(HudInput, NeitherTapsNorSpaceReachAPausedRun) {
  Play("tap btnPause\n tap btnContinue");
  driver->PressKey(Key::Space);
  Jump(0.1f);
  driver->UntilGone("uiPause");
  EXPECT_EQ(Runner().GetJumpNum(), 0);
}

}  // namespace

}  // namespace tambrel
