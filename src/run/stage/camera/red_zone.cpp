/*
 * Shifts the camera sideways by the level of the red zone. SetCameraRedZone looks the level up in
 * the mode's tables and starts a task that moves the full offset, and GetRedZoneOffset turns that
 * into the shift FollowRunner takes off each frame. The shift grows either with time or with the
 * distance run, depending on the level's value rate and the mode.
 */
#include <algorithm>
#include <span>
#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/essential_object_manager.h"
#include "core/web/state/game_data.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_red_zone_alert.h"
#include "run/objects/game_red_zone.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_constants.h"

namespace tambrel {
namespace {

// Each is indexed by the level.
struct LevelTables {
  std::span<const float> offsets;
  std::span<const float> valueRates;
  std::span<const float> distanceRates;
};

LevelTables TablesOfMode() {
  // The survivor mode is asked first, so its tables win if both modes hold.
  if (GamePlay::IsSurvivorRedZoneMode()) {
    return {PLAYER_SURVIVAL_REDZONE_VALUES, PLAYER_SURVIVAL_REDZONE_VALUE_RATES,
            PLAYER_SURVIVAL_REDZONE_DISTANCE_RATES};
  }
  if (GamePlay::IsThemaRunMode()) {
    return {PLAYER_THEMARUN_REDZONE_VALUES, PLAYER_THEMARUN_REDZONE_VALUE_RATES,
            PLAYER_THEMARUN_REDZONE_DISTANCE_RATES};
  }
  return {PLAYER_REDZONE_VALUES, PLAYER_REDZONE_VALUE_RATES, PLAYER_REDZONE_DISTANCE_RATES};
}

}  // namespace

void GameCameraManager::SetCameraRedZone(int step, float totalSec) {
  const int oldStep = std::exchange(zone.step, step);
  if (oldStep == 0 && step == 0) {
    if (redZone) redZone->Hide();
    return;
  }

  // This is read before the rates change below, because GetRedZoneOffset depends on them. The move
  // then starts from the shift now on screen.
  const float fromOffset = GetRedZoneOffset().x;
  const LevelTables tables = TablesOfMode();
  // A step past the table uses its last row: with 4 rows, step 6 reads row 3.
  const int level = std::clamp(step, 0, static_cast<int>(tables.offsets.size()) - 1);
  const float wideScreenExtra = step > 0 && EssentialObjectManager::IsHighPerformanceResolutionWithOption() ? 1 : 0;
  zone.distanceRate = tables.distanceRates[level];
  zone.valueRate = tables.valueRates[level];
  if (redZone) redZone->Show();
  // Going from level 1 to 2 is not announced, but coming up from 0 is.
  if (oldStep < 1 && step >= 1) AnnounceRedZone();

  if (!GameData::Get().IsTestPlay() && (zone.valueRate > 0 || GamePlay::IsSurvivorRedZoneMode())) {
    // With the time already over, the task sets the full offset without easing. Where the value
    // rate is above 0, the distance run from here on makes the shift grow instead.
    zone.time.EndTime();
    zone.startDistanceRate = GamePlay::Instance()->GetStageDistanceRate(0);
  } else {
    zone.time.StartTime(totalSec, 1, 0);
    zone.startDistanceRate = 0;
  }
  redZoneChange.Restart(ChangeRedZonePosProcess(fromOffset, tables.offsets[level] + wideScreenExtra));
}

void GameCameraManager::AnnounceRedZone() {
  const Ref<UIRedZoneAlert> alert = HudPart(&UIGamePlayCommon::uiRedZoneAlert);
  // The flag is raised just when there is an alert to show, so a missing HUD part does not use it
  // up. The sound below plays on each call.
  if (alert && !std::exchange(zone.wasAlertShown, true)) alert->StartRedZoneAlert();
  GamePlay::Instance()->audioManager->PlaySound("SFX_REDZONE_ALERT");
}

Task GameCameraManager::ChangeRedZonePosProcess(float fromOffset, float toOffset) {
  zone.isChanging = true;
  for (; !zone.time.IsEndTime(); co_await NextFrame()) {
    zone.fullOffset = std::lerp(fromOffset, toOffset, zone.time.GetEaseInOutValue(1));
  }
  zone.fullOffset = toOffset;
  if (toOffset <= 0) {
    RemoveRedZone();
    co_return;
  }
  // The change counts as running for one more frame after the full offset is set.
  co_await NextFrame();
  zone.isChanging = false;
}

void GameCameraManager::RemoveRedZone() {
  zone.step = 0;
  zone.isChanging = false;
  redZoneChange.Stop();
  if (redZone) redZone->Hide();
}

Vec3 GameCameraManager::GetRedZoneOffset() const {
  if (zone.valueRate <= 0) return {zone.fullOffset, 0, 0};
  const float run = GamePlay::Instance()->GetStageDistanceRate(0) - zone.startDistanceRate;
  // The shift grows over a share of the distance still ahead. Starting at 0.4 with a value rate of
  // 0.5, the span is 0.6 * 0.5 = 0.3, so the shift is half at 0.55 and full from 0.7 on. A start
  // at the very end leaves no span, and the shift stays 0.
  const float growthSpan = (1 - zone.startDistanceRate) * zone.valueRate;
  return {growthSpan > 0 ? zone.fullOffset * Clamp01(run / growthSpan) : 0, 0, 0};
}

}  // namespace tambrel
