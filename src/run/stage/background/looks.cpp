/*
 * Changes how the stage's background and the picture over it look. The calculate zone's look is a
 * shader fade when the performance level is above 1, and otherwise a tint on the background
 * itself. Fades and transitions run as tasks that write a value each frame and set the end value
 * after their loop. Where a call needs a background, it does nothing while there is none.
 */
#include "core/app/game_options.h"
#include "core/app/game_shader_effect.h"
#include "run/objects/game_stage_grayer.h"
#include "run/stage/game_background.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Without them, a tint stands in.
bool HasScreenEffects() { return GameOptions::GetGamePerformanceLevel() > 1; }

}  // namespace

void GameBackgroundManager::SetBgEffectNormal(float sec) {
  if (HasScreenEffects()) {
    StartTask(FadeInOutProcess(true, sec));
    motionBlur->SetActive(false);
  } else if (background) {
    background->SetColorNormal(sec);
  }
}

void GameBackgroundManager::SetBgEffectCalculatingZone() {
  constexpr float kFadeSec = 0.5f;
  if (HasScreenEffects()) {
    StartTask(FadeInOutProcess(false, kFadeSec));
  } else if (background) {
    background->SetColorDark(kFadeSec);
  }
}

// A "_Fade" of 1 is the plain picture, and 0 the calculate zone's look.
Task GameBackgroundManager::FadeInOutProcess(bool isFadeIn, float sec) {
  // A fade out raises the flag at its start, and a fade in lowers it at its end, so the flag also
  // covers the frames in which the dark look is partly shown.
  if (!isFadeIn) isCalculateEffecting = true;
  cameraFadeEffector->SetActive(true);
  // With 0 seconds or less the loop is skipped and the end value below is set without steps
  // between.
  if (sec > 0) {
    fadeTimeObj.StartTime(sec, isFadeIn ? 1 : -1, isFadeIn ? 0 : 1);
    for (; !fadeTimeObj.IsEndTime(); co_await NextFrame()) {
      cameraFadeEffector->SetShaderValue("_Fade", fadeTimeObj.GetLinearValue());
    }
  }
  // The loop ends before it writes a value for the frame in which the time runs out, so the exact
  // end value is set here.
  cameraFadeEffector->SetShaderValue("_Fade", isFadeIn ? 1 : 0);
  // After a fade out the effector stays on, because it carries the dark look. After a fade in it
  // would change nothing, so it is switched off.
  cameraFadeEffector->SetActive(!isFadeIn);
  isCalculateEffecting = !isFadeIn;
}

void GameBackgroundManager::SetBgEffectWarp() { motionBlur->SetActive(true); }

void GameBackgroundManager::SetBgBikeFade(bool isFade, float sec) {
  if (!background) return;
  if (isFade) {
    background->SetColorDark(sec);
  } else {
    background->SetColorNormal(sec);
  }
}

void GameBackgroundManager::OnCameraEffectOff() {
  if (background && background->GetOnCameraEffectObj()) background->GetOnCameraEffectObj()->SetActive(false);
}

// Just the sign of the step counts: 1 and 2 both run the value from 0 to 1, -1 runs it from 1 to
// 0, and 0 is ignored. A new transition takes the place of a running one.
void GameBackgroundManager::StartTransition(int step, float sec) {
  if (step != 0 && background && background->isUsingTransition) transition.Restart(TransitionProcess(step, sec));
}

Task GameBackgroundManager::TransitionProcess(int step, float sec) {
  GameTimeObject time;
  for (time.StartTime(sec, step > 0 ? 1 : -1, step > 0 ? 0 : 1); !time.IsEndTime(); co_await NextFrame()) {
    SetTransitionValue(time.GetLinearValue());
  }
  SetTransitionValue(time.GetLinearValue());
}

void GameBackgroundManager::SetTransitionValue(float value) {
  if (background) background->SetTransitionValue(Clamp01(value));
}

float GameBackgroundManager::GetTransitionValue() const { return background ? background->GetTransitionValue() : 0; }

void GameBackgroundManager::StartUiCameraEffect(float sec) {
  constexpr float kDefaultSec = 2;
  if (!uiRootForEffect || !background || !background->GetOnUiCameraEffectObj()) return;
  uiCameraEffect.Restart(UiCameraEffectProcess(background->GetOnUiCameraEffectObj(), sec > 0 ? sec : kDefaultSec));
}

// The overlay is handed in as a parameter, so the node that is hidden at the end is the one that
// was shown, even if the background changes meanwhile.
Task GameBackgroundManager::UiCameraEffectProcess(Ref<Node> overlay, float sec) {
  uiRootForEffect->SetActive(true);
  overlay->SetActive(true);
  co_await StageSeconds(sec);
  overlay->SetActive(false);
  uiRootForEffect->SetActive(false);
}

void GameBackgroundManager::SetGrayObjectMode(bool isEnable, Ref<Node> target) {
  grayer->isGray = isEnable;
  grayer->RefreshShader();
  // Switching the mode off leaves the last target in place.
  if (isEnable && target) grayModeTarget = target;
}

void GameBackgroundManager::SetGrayValues(float value, float weight, bool isReverseColor) {
  grayer->curveGrayValue = value;
  grayer->curveGrayWeight = weight;
  grayer->isColorReverse = isReverseColor;
}

}  // namespace tambrel
