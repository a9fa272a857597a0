/*
 * Holds a runner in a launcher and shoots it out. While launcherObject is set the frame update
 * leaves the runner alone. ChangeLauncherToJump passes the launcher on to
 * launcherObjectForJumping, so that updates resume but the launcher still places the runner, until
 * Land or a new launcher clears it.
 */
#include "engine/base/format.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

constexpr float kShotSpeed = 50;
constexpr float kCameraReturnSec = 3;

}  // namespace

void Player::SetLauncher(Ref<Hurdle> launcher) {
  launcherObject = launcher;
  launcherObjectForJumping = nullptr;
  RenderPos();
  TrailEffectControlActive(false);
}

void Player::SetLauncherData(const std::string& hurdleCode, float hurdleX, float hurdleY,
                             const std::string& hurdleOptions) {
  if (!IsSocketDataSendable()) return;
  // The launcher's place is appended to its options, as in "options;MX#12;MY#3".
  SocketManager::Instance()->SendLauncherStart(GetX(), GetY(), hurdleCode,
                                               Format("{0};MX#{1};MY#{2}", hurdleOptions, hurdleX, hurdleY));
}

void Player::FireLauncher() {
  if (!IsLaunched()) return;
  // The controlled runner leaves the firing to the launcher; any other hides it and leaps at once.
  if (isControllPlayer) {
    launcherObject->MSG_FireLauncher();
    return;
  }
  launcherObject->SetActive(false);
  RemoveLauncher();
  JumpFirstLeap();
}

void Player::RemoveLauncher() {
  launcherObject = nullptr;
  TrailEffectControlActive(true);
}

void Player::ChangeLauncherToJump() {
  // Copied first, since RemoveLauncher clears launcherObject.
  launcherObjectForJumping = launcherObject;
  RemoveLauncher();
}

void Player::ShootLauncher(float startDy) {
  SetSpeed(kShotSpeed);
  isSlide = isUpHillAnimationRotatable = false;
  jumpNum = 2;
  TakeOff(startDy);
  // Has to follow TakeOff, which sets it to the current height.
  jumpTopPosY = 0;
  StartRisingAnimation();
  GamePlay::Instance()->cameraManager->SetCameraSizeToLast(kCameraReturnSec);
  TrailEffectControlActive(true);
}

}  // namespace tambrel
