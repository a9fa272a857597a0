/*
 * Gives the stage camera its shake, its full-screen effects, the start wave and the warp. Refresh
 * steps the shake and hides finished effects each frame, while the wave and the warp run as tasks.
 * Effects below a set index are remembered as bits when started, so that the idle ones among them
 * need no look.
 */
#include <bit>
#include <utility>

#include "core/app/game_shader_effect.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The stage start's wave takes turns between the types 0 and 2, from run to run.
struct NextWave {
  float type = 0;
};

}  // namespace

void GameCameraManager::ShakeCamera(float powX, float powY, float duration, float waveHz) {
  shake.isOn = true;
  shake.power = {powX, powY};
  // At 10 Hz the direction flips every 0.1 seconds. With 0 or less the flip is put off to the end
  // of the shake, which then pushes to one side throughout.
  shake.flipSec = waveHz > 0 ? 1 / waveHz : duration;
  shake.nextFlipTime = StageClock::Get().time + shake.flipSec;
  shake.decay.StartTime(duration, -1, 1);
}

void GameCameraManager::StepShake() {
  if (!shake.isOn) return;
  // The flag is lowered before the offset is worked out, so the frame in which the decay ends
  // still hands the background its final offset.
  shake.isOn = !shake.decay.IsEndTime();
  const Vec2 offset = shake.power * shake.direction * shake.decay.GetEaseInValue(1) / GetCameraSizeRate();
  pos -= offset;
  if (const auto backgrounds = GameBackgroundManager::Instance()) backgrounds->SetShakeOffSet(offset.x, offset.y);

  const float now = StageClock::Get().time;
  if (shake.isOn && shake.nextFlipTime <= now) {
    shake.direction = -shake.direction;
    shake.nextFlipTime = now + shake.flipSec;
  }
}

Ref<GameGlobalEffect> GameCameraManager::StartEffect(int effectIndex, float durationSec) {
  const Ref<GameGlobalEffect> effect = effects.at(effectIndex);
  effect->GetNode().SetLocalScale(Vec3(GetCameraSizeRate()));
  effect->StartEffect(0, 0, durationSec);
  // A shift by 64 or more is undefined, so a higher index gets no bit and is left to the second
  // loop in HideFinishedEffects.
  if (effectIndex < kEffectBits) startedEffects |= uint64_t{1} << effectIndex;
  return effect;
}

void GameCameraManager::StopEffect(int effectIndex) { effects.at(effectIndex)->StopEffect(); }

void GameCameraManager::SetAllKillEffectPosX(float x) { effects.at(EFFECT_ALLKILL)->GetNode().SetLocalPosition(x, 0); }

void GameCameraManager::HideFinishedEffects() {
  const auto hideIfOver = [](const GameGlobalEffect& effect) {
    if (effect.IsTimeOut()) effect.GetNode().SetActive(false);
  };
  // Each step drops the lowest set bit of a copy: 0b1010 visits index 1, then 3. Bits can thus be
  // cleared in the original during the walk.
  for (uint64_t left = startedEffects; left != 0; left &= left - 1) {
    const int index = std::countr_zero(left);
    const GameGlobalEffect& effect = *effects[index];
    hideIfOver(effect);
    // This is asked apart from the timeout, so an effect that StopEffect hid early loses its bit
    // too.
    if (!effect.IsActiveSelf()) startedEffects &= ~(uint64_t{1} << index);
  }
  // Beyond the bits, each is looked at.
  for (size_t index = kEffectBits; index < effects.size(); ++index) hideIfOver(*effects[index]);
}

void GameCameraManager::ShowDieEffect() { shderEffColorRevert->SetActive(true); }

void GameCameraManager::HideDieEffect() { shderEffColorRevert->SetActive(false); }

void GameCameraManager::ShowGameStartEffect() { wave.Restart(GameStartEffectProcess()); }

Task GameCameraManager::GameStartEffectProcess() {
  constexpr float kWaveSec = 1.25f;
  constexpr float kWaveScale = 0.1f;
  float& nextType = WorldState<NextWave>().type;
  shderEffWave->SetActive(true);
  // The wave gets the stored type, and 2 minus it is stored for the next: 0 leaves 2, and 2 leaves
  // 0.
  shderEffWave->SetShaderValue("_Type", std::exchange(nextType, 2 - nextType));

  GameTimeObject time;
  for (time.StartTime(kWaveSec, kWaveScale, 0); !time.IsEndTime(); co_await NextFrame()) {
    shderEffWave->SetShaderValue("_WaveScale", kWaveScale - time.GetEaseInValue(2));
  }
  // One still frame before it goes.
  shderEffWave->SetShaderValue("_WaveScale", 0);
  co_await NextFrame();
  shderEffWave->SetActive(false);
}

void GameCameraManager::StartWarpEffect(float totalSec) {
  // A warp that is asked for while one is running is ignored.
  if (!std::exchange(isWarping, true)) StartTask(StartWarpEffectProcess(totalSec));
}

// The hold is counted from the start and so includes the move in. With a total of 5 seconds, the
// camera moves in for 1, stays until 3 and is back at 4. While isWarping is set, FollowRunner does
// not keep the camera above the floor.
Task GameCameraManager::StartWarpEffectProcess(float totalSec) {
  constexpr float kWarpSize = 7;
  // The runner is held a quarter of the way up the screen.
  constexpr float kWarpLine = 0.25f;
  const float moveSec = 0.2f * totalSec;
  const float holdSec = 0.6f * totalSec;
  const DeadZone saved = deadZone;

  SetCameraSize(kWarpSize, moveSec);
  SetLimitViewPortY(kWarpLine, kWarpLine, moveSec);
  co_await StageSeconds(holdSec);
  SetCameraSizeToLast(moveSec);
  co_await StageSeconds(moveSec);
  isWarping = false;
  SetLimitViewPortY(saved.max, saved.min, 0);
}

}  // namespace tambrel
