/*
 * Carries the runner in a straight line to a target and throws it out with a jump. Warp sets
 * isWarp, ends the landing state and starts a task, which moves the runner each frame and clears
 * isWarp at the end. FastWarp puts it there at once, without a flight.
 */
#include "core/app/game_options.h"
#include "run/objects/game_time_object.h"
#include "run/runner/player.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

constexpr float kExitJumpPower = 20;
constexpr float kFastWarpLift = 3;

}  // namespace

void Player::Warp(float targetX, float targetY, float totalSec) {
  isWarp = true;
  if (GameOptions::GetGamePerformanceLevel() == GameOptions::GAME_PERFORMANCE_HIGH) {
    GamePlay::Instance()->backgroundManager->SetBgEffectWarp();
  }
  RemoveLandingHurdle(true);
  SetLand();
  if (jumpNum > 1) StopRotatingAnimationEffect();
  StartAnimation("jump", false);
  if (IsSocketDataSendable()) SocketManager::Instance()->SendWarpStart(GetX(), GetY(), targetX, targetY, totalSec);
  warp.Restart(WarpProcess({targetX, targetY}, totalSec));
}

Task Player::WarpProcess(Vec2 target, float totalSec) {
  StartGameEffect(RunnerEffect::WARP_2);
  const Vec2 start(GetPosVec());
  GameTimeObject flight;
  flight.StartTime(totalSec, 1);
  while (!flight.IsEndTime()) {
    // At a linear value of 0.25, a flight from x 0 to 40 shows at 10.
    ShowAt(start + (target - start) * flight.GetLinearValue());
    co_await NextFrame();
  }
  // The loop can end between two frames, short of the target, so the last place is set outright.
  ShowAt(target);
  co_await NextFrame();

  StopGameEffect(RunnerEffect::WARP_2);
  // Done at every performance level, though Warp changes the background only at the high one.
  GamePlay::Instance()->backgroundManager->SetBgEffectNormal(0);
  GameObjectManager::Instance()->landRing.ShowLands();
  isWarp = false;
  // Leap answers a tap in the air with the second leap while jumpNum is 1.
  jumpNum = 1;
  SetJump(kExitJumpPower);
  PlayOwnSound("SFX_RIDE_WARP_OUT");
}

void Player::FastWarp(float targetX, float targetY) {
  ShowAt({targetX, targetY + kFastWarpLift});
  if (IsSocketDataSendable()) SocketManager::Instance()->SendWarpEnd(GetX(), GetY());
}

void Player::ShowAt(Vec2 place) {
  SetX(place.x);
  SetY(place.y);
  RenderPos();
}

}  // namespace tambrel
