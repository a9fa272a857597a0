/*
 * Works out where the stage camera stands in each frame. Refresh picks one source of movement, a
 * focus, a coasting stop or the runner, then adds the shake, places the node and stores the
 * position for the next frame. Sideways the camera keeps a fixed lead on the runner, and
 * vertically it moves when the runner leaves a band of the screen. Timed changes wait in optional
 * fields until Refresh steps them.
 */
#include <algorithm>

#include "core/app/game_shader_effect.h"
#include "core/app/util.h"
#include "engine/render/camera.h"
#include "run/objects/game_red_zone.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr Vec2 kStartPos{0, 14.6f};
constexpr float kUndergroundFloorY = -36.8f;

float FloorY() {
  const Ref<GamePlay> game = GamePlay::Instance();
  return game && game->IsUndergroundMapDraw() ? kUndergroundFloorY : GameCameraManager::kFloorY;
}

}  // namespace

DEFINE_COMPONENT(GameCameraManager) {
  FIELDS(cam, effects, shderEffColorRevert, shderEffWave);
  OPTIONAL_FIELDS(stageStartEffectCam, sub3dCam, redZone);
}

void GameCameraManager::OnCreate() {
  // An object that fails to become the instance leaves the cameras and effects untouched.
  if (!ClaimInstance(*this)) return;
  for (const auto& effect : effects) effect->SetActive(false);
  pos = lastPos = Vec2(cam->GetNode().LocalPosition());
  HideDieEffect();
  if (stageStartEffectCam) stageStartEffectCam->SetActive(false);
}

void GameCameraManager::Init() {
  pos = kStartPos;
  // The end time becomes the present stage time. IsTimeOut asks for a later one, so the effects
  // are hidden by a later Refresh and not by this call.
  for (const auto& effect : effects) effect->SetTimeOutSec(0);
  deadZone = {};
  deadZoneChange.reset();
  verticalMove.reset();
  coasting.reset();
  focus.step = FocusStep::None;
  isMultiOpeningMode = false;
  RefreshCameraSizeRateFromUI();
  RemoveRedZone();
  HideSub3DCam();
}

// A focus goes before the range lock, and the lock stops both coasting and following. The shake
// comes before the node is placed, so that it shows in the same frame.
void GameCameraManager::Refresh(Vec3 targetPos, float scrollDamage) {
  if (IsSomeTargetMode()) {
    FollowFocus();
  } else if (!isLimitRangeLock && coasting) {
    pos.x += coasting->GetEaseOutValue(1) * StageClock::Get().deltaTime;
  } else if (!isLimitRangeLock) {
    FollowRunner(targetPos, scrollDamage);
  }
  StepShake();
  cam->GetNode().SetLocalPosition(pos.x, pos.y);
  HideFinishedEffects();
  lastPos = pos;
}

void GameCameraManager::FollowRunner(Vec3 targetPos, float scrollDamage) {
  StepDeadZoneChange();
  StepVerticalMove();
  // This comes after the vertical move, so the runner is kept inside the band even when that move
  // would leave them out of it.
  KeepInDeadZone(targetPos.y);
  pos.x = targetPos.x + offSet.x + scrollDamage;
  pos -= technicalOffSet + Vec2(GetRedZoneOffset());
  if (!isWarping && !isMultiOpeningMode) pos.y = std::max(pos.y, FloorY());
  // The return comes last because it blends towards the finished position, with offsets and floor
  // applied.
  if (focus.step == FocusStep::Return) ReturnFromFocus();
}

void GameCameraManager::StepDeadZoneChange() {
  if (!deadZoneChange) return;
  const auto& [from, to, time] = *deadZoneChange;
  deadZone = {std::lerp(from.min, to.min, time.GetTimeRate()), std::lerp(from.max, to.max, time.GetTimeRate())};
  // The names above refer into the optional, so it can be emptied just after their last use.
  if (time.IsEndTime()) deadZoneChange.reset();
}

void GameCameraManager::StepVerticalMove() {
  if (!verticalMove) return;
  pos.y = std::lerp(verticalMove->fromY, verticalMove->toY, verticalMove->time.GetTimeRate());
  if (!verticalMove->time.IsEndTime()) return;
  if (verticalMove->endsOpeningMode) isMultiOpeningMode = false;
  verticalMove.reset();
}

void GameCameraManager::KeepInDeadZone(float targetY) {
  // The camera's node still stands where it stood in the last frame.
  const float bottom = cam->ViewportToWorld({0, deadZone.min, 0}).y;
  const float top = cam->ViewportToWorld({0, deadZone.max, 0}).y;
  // The edges are those of the last frame, so this frame's own move is added to them. Say the
  // camera went from 10 to 12 and the edges were 4 and 16: they now count as 6 and 18. A runner at
  // 5 is below, and 10 + (5 - 4) = 11 puts the lower edge right at them.
  const float rise = pos.y - lastPos.y;
  if (targetY < bottom + rise) {
    pos.y = lastPos.y + (targetY - bottom);
  } else if (targetY > top + rise) {
    pos.y = lastPos.y + (targetY - top);
  }
}

void GameCameraManager::SetCameraTechOffset(float x, float y, float totalSec) {
  constexpr float kRedZoneRetargetSec = 0.8f;
  // A red zone move that is under way is started again for the same step, from the offset it has
  // reached.
  if (zone.isChanging) SetCameraRedZone(zone.step, kRedZoneRetargetSec);
  techOffsetChange.Restart(ChangeTechOffsetProcess({x, y}, totalSec));
}

Task GameCameraManager::ChangeTechOffsetProcess(Vec2 to, float totalSec) {
  // Starts from the present offset, so a change that replaces an unfinished one goes on without a
  // jump.
  const Vec2 from = technicalOffSet;
  GameTimeObject time;
  for (time.StartTime(totalSec, 1, 0); !time.IsEndTime(); co_await NextFrame()) {
    technicalOffSet = LerpUnclamped(from, to, time.GetEaseOutValue(1));
  }
  technicalOffSet = to;
}

void GameCameraManager::SetLimitViewPortY(float max, float min, float totalSec) {
  // Edges are scaled about the middle of the screen, to suit its height. At a height rate of 1.25,
  // an edge of 0.25 becomes 0.3 and one of 0.75 becomes 0.7.
  const auto fitted = [](float edge) { return (edge - 0.5f) / Util::GetScreenHeightRateFromDefault() + 0.5f; };
  deadZoneChange = {.from = deadZone, .to = {fitted(min), fitted(max)}, .time = {}};
  deadZoneChange->time.StartTime(totalSec);
}

// With movePosAfter the end of the move also ends the opening mode, and the floor holds again.
// ShowMultiOpeningMode passes false, so its mode outlasts its own move.
void GameCameraManager::SetMovePosY(float targetY, float totalSec, bool movePosAfter) {
  verticalMove = {.fromY = pos.y, .toY = targetY, .endsOpeningMode = movePosAfter, .time = {}};
  verticalMove->time.StartTime(totalSec);
}

void GameCameraManager::ShowMultiOpeningMode(float size, float movePosY, float totalSec) {
  isMultiOpeningMode = true;
  SetCameraSize(size, totalSec);
  SetMovePosY(movePosY, totalSec, false);
}

void GameCameraManager::StopCamera(float stopSec) {
  const float speed = GamePlay::Instance()->LocalRunner().GetNowSpeed();
  // The speed falls from the runner's present one to 0, and Refresh adds it up frame by frame.
  // Init drops the coasting again.
  coasting.emplace().StartTime(stopSec, -speed, speed);
}

Vec3 GameCameraManager::GetCameraWorldPos() const { return cam->GetNode().WorldPosition(); }

// If several hurdles span x, the first in the manager's order is returned, and if none does, an
// empty reference.
Ref<Hurdle> GameCameraManager::GetExistLandingHurdleY(float x) {
  for (const auto& hurdle : GameObjectManager::Instance()->GetUsingHurdles()) {
    if (hurdle->IsLandable() && hurdle->IsInnerPosX(x)) return hurdle;
  }
  return {};
}

Vec3 GameCameraManager::GetViewPoint(Vec3 worldPos) const { return cam->WorldToViewport(worldPos); }

}  // namespace tambrel
