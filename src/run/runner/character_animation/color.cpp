/*
 * Tints a character and changes its shader values, at once or over time. A tint is laid over a
 * stored base colour, so ending an effect means showing that base again, while the two fades
 * overwrite the base itself. Alert, disappearing and ghosting share one task slot, and each start
 * first undoes what the previous one left. Two flags record what is still to be undone, for the
 * case that the node is hidden before a task reaches its end.
 */
#include <algorithm>

#include "core/app/math_datas.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// A full fade takes about 26 frames, since 25 steps make 0.975.
constexpr float kFadePerFrame = 0.039f;

// The pause between two alert flashes would start at this length and ease down to nothing, but for its limits.
constexpr float kAlertPauseCurveSec = 1.55f;
constexpr float kLongestAlertPauseSec = 0.5f;

constexpr float kGhostAlpha = 0.6f;
constexpr float kGhostFlashAlpha = 0.15f;

float StageTime() { return StageClock::Get().time; }

// The colour channels take the value too, not the alpha alone.
Color Faded(float value) { return {value, value, value, value}; }

}  // namespace

// The flags cover the three effects on the stage clock. The fades set neither, so the base colour
// they have written stays.
void CharacterAnimation::OnDisable() {
  // Hiding ends the effect's task, and a pooled object would come back red, faded or see-through.
  if (isTinting || isGhosting) ResetColorEffects();
}

void CharacterAnimation::Tint(Color color) {
  // Reaches only the skeleton shown now and leaves baseColor alone, which is what lets RemoveColor
  // go back to it.
  if (const Ref<Skeleton> skeleton = GetNowSkelAni()) skeleton->color = color;
}

void CharacterAnimation::SetBaseColor(Color color) {
  baseColor = color;
  Tint(color);
}

void CharacterAnimation::ResetColorEffects() {
  RemoveColor();
  colorEffect.Stop();
  // A stopped task does not get to its own last lines, so the flags are cleared here.
  isTinting = false;
  // A ghosting cut short would leave the body see-through until some later one ran to its end.
  if (isGhosting) EndGhosting();
}

void CharacterAnimation::SetAlphaColor(float alphaValue, bool ignoreBaseColor) {
  // Ghosting writes the same "_Alpha" without updating baseAlphaColor. To give the old value again
  // after a ghosting, the caller has to set ignoreBaseColor, or the call is skipped.
  if (!ignoreBaseColor && alphaValue == baseAlphaColor) return;
  baseAlphaColor = alphaValue;
  if (!skelAni) return;
  for (const Ref<Renderer>& part : skelAni->Parts()) part->shaderValues.SetFloat("_Alpha", alphaValue);
}

bool CharacterAnimation::CheckShaderRenderer() {
  // The first renderer found is kept, even when the other view is shown later. A character without
  // a side view gets none here.
  if (!rendererForShader && skelAni) rendererForShader = GetNowSkelAni();
  return static_cast<bool>(rendererForShader);
}

void CharacterAnimation::SetShaderValue(std::string_view name, float value) {
  // A skeleton may be drawn in several parts, and each needs the value; another kind of renderer
  // takes it directly.
  if (const Ref<Skeleton> skeleton = rendererForShader.As<Skeleton>()) {
    for (const Ref<Renderer>& part : skeleton->Parts()) part->shaderValues.SetFloat(name, value);
  } else if (rendererForShader) {
    rendererForShader->shaderValues.SetFloat(name, value);
  }
}

void CharacterAnimation::StartDissolveMove() {
  if (!skeletonRenderer) skeletonRenderer = GetNowSkelAni();
  if (skeletonRenderer) skeletonRenderer->PinDissolveArea();
}

void CharacterAnimation::SetShaderRenderer_White(float rate) {
  if (CheckShaderRenderer()) SetShaderValue("_WhiteRate", rate);
}

void CharacterAnimation::FadeOutColor() { fadeOut.Restart(FadeOutColorProcess()); }

Task CharacterAnimation::FadeOutColorProcess() {
  // This loop has no end: once at 0 it writes 0 again each frame, until the task is stopped.
  for (float value = 1;;) {
    value = std::max(value - kFadePerFrame, 0.0f);
    SetBaseColor(Faded(value));
    co_await NextFrame();
  }
}

void CharacterAnimation::FadeInColor() { fadeIn.Restart(FadeInColorProcess()); }

Task CharacterAnimation::FadeInColorProcess() {
  for (float value = kFadePerFrame; value <= 1; value += kFadePerFrame) {
    SetBaseColor(Faded(value));
    co_await NextFrame();
  }
  // The last step falls short of 1, at 0.975, so the default colour is set to finish.
  InitColorData();
}

void CharacterAnimation::StartAlertEffect(float totalSec) {
  // Must come before the new task, or a ghosting that was running would leave its alpha behind.
  ResetColorEffects();
  colorEffect.Restart(AlertEffectProcess(totalSec));
}

Task CharacterAnimation::AlertEffectProcess(float totalSec) {
  const float start = StageTime();
  const float end = start + totalSec;
  isTinting = true;
  for (bool flash = true; StageTime() < end; flash = !flash) {
    float stepSec = MINIMAL_ALERT_EFFECT_SEC;
    if (flash) {
      Tint({1, 0.05f, 0.05f, baseColor.a});
    } else {
      RemoveColor();
      // The curve begins at 1.55 seconds, which the clamp cuts to 0.5, and nears 0 at the end,
      // where the clamp holds it at 0.045.
      stepSec = MathDatas::easeOut(StageTime() - start, kAlertPauseCurveSec, -kAlertPauseCurveSec, 1, totalSec);
      stepSec = std::clamp(stepSec, MINIMAL_ALERT_EFFECT_SEC, kLongestAlertPauseSec);
    }
    const float stepEnd = std::min(StageTime() + stepSec, end);
    // Waiting before testing lets at least one frame pass in each step, however short the step is.
    do co_await NextFrame();
    while (StageTime() < stepEnd);
  }
  RemoveColor();
  isTinting = false;
}

void CharacterAnimation::StartDisappear(float totalSec) {
  ResetColorEffects();
  colorEffect.Restart(DisappearProcess(totalSec));
}

Task CharacterAnimation::DisappearProcess(float totalSec) {
  Color color = baseColor;
  isTinting = true;
  co_await NextFrame();

  const float start = StageTime();
  // With a total of 0 or less the curve is not evaluated, and the base colour simply returns after
  // one frame.
  while (totalSec > 0 && StageTime() <= start + totalSec) {
    // The alpha runs from 1 to 0 whatever the base alpha is; the other channels keep the base
    // colour.
    color.a = MathDatas::easeIn(StageTime() - start, 1, -1, 1, totalSec);
    Tint(color);
    co_await NextFrame();
  }
  RemoveColor();
  isTinting = false;
}

void CharacterAnimation::StartGhosting(float totalSec, bool isFlash, float flashTurmSec) {
  // This test comes before the reset, so a character that cannot ghost keeps the effect it is
  // running.
  if (!CheckShaderRenderer()) return;
  ResetColorEffects();
  colorEffect.Restart(GhostingProcess(totalSec, isFlash, flashTurmSec));
}

Task CharacterAnimation::GhostingProcess(float totalSec, bool isFlash, float flashTurmSec) {
  isGhosting = true;
  SetShaderValue("_Alpha", kGhostAlpha);
  co_await NextFrame();

  const float end = StageTime() + totalSec;
  float nextFlash = StageTime() + flashTurmSec;
  bool dim = false;
  while (StageTime() <= end) {
    if (isFlash && StageTime() >= nextFlash) {
      // Counted from this frame and not from the planned time, so a slow frame causes no burst of
      // flashes. With a pause of 0.2 seconds, the body dims at about 0.2 and returns to 0.6 alpha
      // at about 0.4.
      nextFlash = StageTime() + flashTurmSec;
      dim = !dim;
      SetShaderValue("_Alpha", dim ? kGhostFlashAlpha : kGhostAlpha);
    }
    co_await NextFrame();
  }
  EndGhosting();
}

void CharacterAnimation::EndGhosting() {
  isGhosting = false;
  SetShaderValue("_Alpha", 1);
}

}  // namespace tambrel
