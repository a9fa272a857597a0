// The clear box that the runner kicks open, and the portal by which a boss leaves.

#include <array>

#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_data.h"
#include "run/boss/boss_common.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_open_box.h"
#include "run/objects/trigger.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The camera frames the runner and the box.
constexpr float kBoxCameraSize = 10;
constexpr float kBoxCameraUp = 10;
constexpr float kBoxCameraSec = 1;
constexpr float kBoxCameraOffsetX = 3.5f;
// The runner stops this far before the box and opens it a moment later.
constexpr float kBoxReach = 7.5f;
constexpr float kBoxOpenDelaySec = 0.75f;
constexpr int kBoxStopType = 2;
constexpr float kBoxStopSec = 0.1f;
constexpr float kBoxStopStandSec = 99;

// The portal's effect sources: it opens, stays open, and closes; source 2 is not used.
constexpr int kPortalOpening = 0;
constexpr int kPortalLoop = 1;
constexpr int kPortalClosing = 3;
constexpr float kPortalOpeningSec = 10;
constexpr float kPortalLoopSec = 99;
constexpr float kPortalClosingSec = 10;

}  // namespace

// The trigger is stored before the process starts, because the process reads boxTrigger for as
// long as it runs.
void BossCommon::BossClearBoxOpen(Ref<GameTrigger> trigger) {
  boxTrigger = trigger;
  gameTimeObject = GameTimeObject();
  clearBoxOpen.Restart(BossClearBoxOpenProcess());
}

Task BossCommon::BossClearBoxOpenProcess() {
  GameCameraManager& camera = *GameCameraManager::Instance();
  camera.ShowMultiOpeningMode(kBoxCameraSize, kBoxCameraUp, kBoxCameraSec);
  camera.SetCameraTechOffset(kBoxCameraOffsetX, 0, kBoxCameraSec);

  // With the box at x = 100 the wait ends once the runner reaches 92.5. It also ends if the runner
  // or the box goes away, so both are tested again before anything is opened.
  co_await Until(
      [this] { return !targetPlayer || !boxTrigger || targetPlayer->GetX() >= boxTrigger->GetX() - kBoxReach; });
  if (!targetPlayer || !boxTrigger) co_return;

  Player& runner = GamePlay::Instance()->LocalRunner();
  runner.HitStopTrigger(kBoxStopType, kBoxStopSec, kBoxStopStandSec, true, "", "front_emotion_special");
  runner.PlaySound_SPECIAL(true);
  gameTimeObject.StartTime(kBoxOpenDelaySec);
  // The window opens 0.75 s after the runner was stopped, as timed by gameTimeObject.
  co_await Until([this] { return gameTimeObject.IsEndTime(); });
  // The HUD is looked up only after the waits. Without it or its box window, the process ends with
  // nothing opened.
  if (const Ref<UIGamePlayCommon> hud = CommonHud(); hud && hud->uiGameOpenBox) {
    hud->uiGameOpenBox->Open(boxTrigger->charAni, GameData::Get().openBoxResultDatas);
  }
}

// The arguments are kept in members because the process goes on after this call returns, and reads
// portalDelay more than two seconds into its run.
void BossCommon::BossPortalEffect(float posX, float posY, float delay) {
  portalPosX = posX;
  portalPosY = posY;
  portalDelay = delay;
  gameTimeObject = GameTimeObject();
  portalEffect.Restart(BossPortalEffectProcess());
}

// Counted from the start, the loop begins at 0.6 s and the closing at 0.6 + 0.567 + 1.2 = 2.367 s,
// plus portalDelay if that is positive. The opening is not stopped when the loop starts, so the
// two overlap.
Task BossCommon::BossPortalEffectProcess() {
  if (!bossResultEffects) co_return;
  // A source that is missing from the list comes back as null, and each user below skips it.
  const auto source = [this](int index) -> Ref<GameGlobalEffect> {
    const auto& sources = bossResultEffects->effectSources;
    return index < std::ssize(sources) ? sources[index] : Ref<GameGlobalEffect>();
  };
  const auto start = [&](int index, float seconds) {
    if (const Ref<GameGlobalEffect> effect = source(index)) effect->StartEffect(0, 0, seconds);
  };

  const Ref<GameCameraManager> camera = GameCameraManager::Instance();
  // The portal is placed once, from the boss's x and the camera's y at this moment, and is not
  // moved again by this process. LoadPortalEffects puts it under the same parent as the main
  // camera's node.
  bossResultEffects->GetNode().SetLocalPosition(GetX() + portalPosX, camera->GetY() + portalPosY, 0);
  bossResultEffects->SetActive(true);
  start(kPortalOpening, kPortalOpeningSec);
  GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_BOSS_PORTAL");
  co_await StageSeconds(0.6f);
  start(kPortalLoop, kPortalLoopSec);
  co_await StageSeconds(0.567f);
  co_await StageSeconds(1.2f);
  if (portalDelay > 0) co_await StageSeconds(portalDelay);
  // The loop was started for 99 s, far longer than it is wanted, so it has to be stopped by hand.
  if (const Ref<GameGlobalEffect> loop = source(kPortalLoop)) loop->StopEffect();
  start(kPortalClosing, kPortalClosingSec);
  co_await StageSeconds(2);

  // The opening and closing play out their seconds, and are then switched off.
  constexpr std::array kTimed{kPortalOpening, kPortalClosing};
  // Both timed sources were started for 10 s, so this loop usually has several seconds left to
  // run. It checks them once a frame and ends when neither is active any more.
  for (;;) {
    bool anyShown = false;
    for (const int index : kTimed) {
      const Ref<GameGlobalEffect> effect = source(index);
      if (!effect || !effect->IsActiveSelf()) continue;
      if (effect->IsTimeOut()) {
        effect->StopEffect();
      } else {
        anyShown = true;
      }
    }
    if (!anyShown) co_return;
    co_await NextFrame();
  }
}

}  // namespace tambrel
