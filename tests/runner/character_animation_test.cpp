/*
 * Plays animations and effects on a character built from a small prefab and checks the view, tint,
 * shader alpha and effects it is left with. Two clocks matter: the world's step and the stage's
 * clock, which the fixture moves together by hand at sixty frames a second. Stepping the world
 * alone therefore shows what depends on stage time. Several tests break one effect off with
 * another or by hiding the character, to see that the body returns to its normal look.
 */
#include "run/runner/character_animation/character_animation.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "run/stage/game_effect.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

class CharacterAnimationTest : public testing::Test {
 protected:
  // Both effects share a name and so form one list, normalEffects. The bone names are matched to
  // it in order, and the dash leaves the second effect without a bone.
  CharacterAnimationTest() {
    Assets::Current().MountFiles({{"Both.prefab", R"(
      <CharacterAnimation normalEffectsFollowBoneName="fx_bone -">
        <skeleton name="skelAni" rig="Rigs/C001_C1"/>
        <skeleton name="skelAni_Front" rig="Rigs/L_C001_C1"/>
        <GameEffect name="normalEffects" effectSrc="Effects/Sparkle"/>
        <GameEffect name="normalEffects" effectSrc="Effects/Flame"/>
      </CharacterAnimation>)"}});
    animation = Templates::Instantiate<CharacterAnimation>("Both");
    animation->Init();
  }

  void RunStage(float seconds) {
    // Rounding keeps a product such as 0.1f * 60 from losing a frame to float error.
    for (int frames = std::lround(seconds * 60); frames > 0; --frames) {
      StageClock::Get().time += 1 / 60.0f;
      world.Step();
    }
  }
  float ShaderAlpha() const { return animation->skelAni->shaderValues.GetFloat("_Alpha"); }
  Color Tint() const { return animation->skelAni->color; }

  World world;
  Ref<CharacterAnimation> animation;
};

TEST_F(CharacterAnimationTest, TheNameChoosesTheViewAndARepeatKeepsThePhase) {
  EXPECT_TRUE(animation->IsAniEndTime(true));
  animation->StartAnimation("run", true);
  RunStage(0.1f);
  animation->StartAnimation("run", true, 2);
  RunStage(0.1f);
  // A tenth of a second at normal pace and another at double pace make 0.3. Had the repeat started
  // the animation anew, it would be 0.2.
  EXPECT_NEAR(animation->GetAniTime(), 0.3f, 0.02f);
  EXPECT_FALSE(animation->IsAniEndTime(true));
  RunStage(0.1f);
  EXPECT_TRUE(animation->IsAniEndTime(false));

  animation->StartAnimation("front_idle", true);
  EXPECT_FALSE(animation->skelAni->IsActiveSelf());
  // An unknown name leaves the shown view and its animation alone, but it is still recorded as the
  // last name asked for.
  animation->StartAnimation("no_such", true);
  EXPECT_EQ(animation->GetNowSkelAni()->CurrentAnimation(), "front_idle");
  EXPECT_EQ(animation->GetLastAnimationName(), "no_such");
}

TEST_F(CharacterAnimationTest, ARepeatTakesTheNewPaceAndLoopingAndMendsAViewShownByHand) {
  animation->StartAnimation("run", true, 1);
  animation->StartAnimation("run", false, 2);
  EXPECT_EQ(animation->skelAni->timeScale, 2);
  EXPECT_FALSE(animation->skelAni->loop);
  EXPECT_EQ(animation->skelAni->CurrentAnimation(), "run");

  animation->StartAnimation("front_idle", true);
  // Now both views show at once. The next start repeats the current name, and must still hide the
  // wrong view rather than stop early.
  animation->skelAni->SetActive(true);
  animation->StartAnimation("front_idle", false, 3);
  EXPECT_FALSE(animation->skelAni->IsActiveSelf());
  EXPECT_EQ(animation->skelAni_Front->timeScale, 3);
  EXPECT_FALSE(animation->skelAni_Front->loop);
  animation->StartAnimation("run", true, 4);
  EXPECT_TRUE(animation->skelAni->IsActiveSelf() && !animation->skelAni_Front->IsActiveSelf());
  EXPECT_EQ(animation->skelAni->timeScale, 4);
  EXPECT_TRUE(animation->skelAni->loop);
}

TEST_F(CharacterAnimationTest, EffectsFollowTheirBonesAndTimeOutByTheLatestStart) {
  const auto& effects = animation->normalEffects;
  // The indices -1 and 2 lie outside the list and must be harmless. Index 0 lights its effect at
  // the bone's height, and index 1 stays dark for want of a bone.
  for (int index : {-1, 0, 1, 2}) animation->RefreshEffectFollowingBone(index);
  EXPECT_TRUE(effects[0]->IsAvtivated());
  EXPECT_FLOAT_EQ(effects[0]->GetNode().LocalPosition().y, animation->GetBone("fx_bone").WorldY());
  EXPECT_FALSE(effects[1]->IsAvtivated());

  // The second start replaces the first one's two seconds with one. Three seconds of world time do
  // not use it up, after 0.9 of stage time it is still lit, and at 1.1 it is out.
  animation->StartEffect(1, 2);
  animation->StartEffect(1, 1);
  world.Run(3);  // The stage's clock stands still.
  RunStage(0.9f);
  EXPECT_TRUE(effects[1]->IsAvtivated() && effects[1]->GetEffectObj());
  RunStage(0.2f);
  EXPECT_FALSE(effects[1]->IsAvtivated());
}

TEST_F(CharacterAnimationTest, TheAlertFlashesEverFasterAndEndsOnTheBaseColour) {
  animation->StartAlertEffect(3);
  // One counter for each second of the alert. A flash is counted on the frame where the tint turns
  // red, so a flash that lasts several frames counts once.
  int flashes[3] = {};
  bool wasRed = false;
  for (int frame = 0; frame < 180; ++frame, RunStage(1 / 60.0f)) {
    const bool red = Tint().g < 0.1f;
    flashes[frame / 60] += red && !wasRed;
    wasRed = red;
  }
  EXPECT_EQ(flashes[0], 2);
  EXPECT_GE(flashes[2], 6);
  RunStage(0.1f);
  EXPECT_EQ(Tint(), Color());
}

TEST_F(CharacterAnimationTest, GhostingBlinksAndNoInterruptionLeavesTheBodyTranslucent) {
  animation->StartGhosting(2, true, 0.1f);
  EXPECT_FLOAT_EQ(ShaderAlpha(), 0.6f);
  // Ten frames, about 0.167 seconds, fall in the second of the 0.1 second blinks, where the alpha
  // has dropped from 0.6 to 0.15.
  RunStage(0.17f);
  EXPECT_FLOAT_EQ(ShaderAlpha(), 0.15f);
  // Ghosting works on the shader's alpha and disappearing on the tint's, so the new effect must
  // first restore the alpha that the broken-off one left low. Hiding the character does the same
  // for the tint.
  animation->StartDisappear(0.3f);
  EXPECT_EQ(ShaderAlpha(), 1);
  RunStage(0.17f);
  EXPECT_NEAR(Tint().a, 0.75f, 0.02f);
  animation->SetActive(false);
  EXPECT_EQ(Tint().a, 1);

  animation->SetActive(true);
  animation->StartGhosting(2, false, 0);
  animation->SetActive(false);
  EXPECT_EQ(ShaderAlpha(), 1);
}

TEST_F(CharacterAnimationTest, FadingInTakesTwentySixFrames) {
  animation->FadeInColor();
  // After 24 steps the tint is still short of full, and the next step completes it.
  RunStage(24 / 60.0f);
  EXPECT_LT(Tint().a, 1);
  RunStage(1 / 60.0f);
  EXPECT_EQ(Tint(), Color());
}

}  // namespace
}  // namespace tambrel
