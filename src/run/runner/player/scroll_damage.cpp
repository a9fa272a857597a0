#include <algorithm>

#include "run/objects/game_red_zone.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// At the camera's usual size, the left edge of the view is this far behind the runner.
constexpr float kPushOutDistance = 16;

GameCameraManager& StageCamera() { return *GamePlay::Instance()->cameraManager; }

// The frame's step, longer the more room the camera leaves behind the runner.
float RoomyStep() {
  const float extraRoom = std::max(StageCamera().GetCameraSize() - 17, 0.0f) + StageCamera().GetCameraTechOffsetX();
  return (extraRoom * 0.1f + 1) * StageClock::Get().deltaTime;
}

}  // namespace

void Player::AddScrollDamagePerFrame() {
  if (!isScrollDamage) return;
  scrollDamage += baseSpeed * StageClock::Get().deltaTime;
  isScrollDamagedThisFrame = true;
}

void Player::AddScrollDamagePerFrameGhost() {
  if (!isScrollDamage) return;
  scrollDamage += baseSpeed * RoomyStep() * 0.1f;
  isScrollDamagedThisFrame = true;
}

// Faster than the stage, the runner gets ahead of the camera.
void Player::AddScrollDamagePerFrame_Accelland() {
  scrollDamage += baseSpeed * RoomyStep() * 0.1f * (baseSpeed - GetNowSpeed()) * 0.1f;
}

void Player::RecoveryScrollDamagePerFrame() {
  if (isScrollDamage && scrollDamage > 0) scrollDamage = std::max(scrollDamage - RoomyStep() * 2, 0.0f);
}

void Player::CheckDieFromCameraRange() {
  if (isDieProcessing) return;
  if (GetY() < GamePlay::Instance()->GetDieLimitMinPosY()) {
    StartDie(DIE_TYPE::FALL);
    LogHit("FALL");
    return;
  }
  if (!isControllPlayer) return;

  GameCameraManager& camera = StageCamera();
  if (isScrollDamage &&
      scrollDamage >= camera.GetCameraSizeRate() * kPushOutDistance + camera.GetCameraTotalOffSetX()) {
    StartDie(DIE_TYPE::PUSHED);
    LogHit("PUSH");
  } else if (camera.IsRedZoneActivated()) {
    RefreshHitBox();
    if (!hitbox.IsHit(camera.redZone->GetHitBox())) return;
    StartDie(DIE_TYPE::PUSHED);
    LogHit("RED");
    PlayOwnSound("SFX_REDZONE_BOOM");
  }
}

}  // namespace tambrel
