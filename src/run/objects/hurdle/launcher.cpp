// A horn that fires at the runner, swallows it, and swings until a tap shoots it out.

#include <utility>

#include "core/app/math_datas.h"
#include "engine/base/format.h"
#include "engine/render/animated_sprite.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

// The horn goes from kStepReady to kOpen when it fires, swings between kRising and kSinking with a
// runner inside, and ends at kFired, which RefreshLauncher leaves alone.
enum Step { kOpen = 2, kRising = 3, kSinking = 4, kFired = 5 };

// The shot gets twice the horn's angle, so a swing of 22.5 to 45 covers shots from 45 to 90
// degrees.
constexpr float MinlauncherAngle = 22.5f;
constexpr float MaxlauncherAngle = 45;
// Added once a call whatever the frame time; one full swing takes 33 calls.
constexpr float kDegreesPerFrame = 0.7f;
constexpr float kDefaultFiringDistance = 16;
constexpr float kAimAboveRunner = 10;

}  // namespace

void Hurdle::SetUpLauncher() {
  actionStep = kStepReady;
  hitbox.SetBoxRange(-1.5f, 1.5f, 1.5f, -1.5f);
  if (optionStartDistance == 0) optionStartDistance = kDefaultFiringDistance;
}

void Hurdle::RefreshLauncher(Player& runner) {
  if (actionStep == kStepReady) {
    AimLauncher(runner);
  } else if (actionStep == kOpen) {
    if (Touches(runner) && FindHitSide(runner) == FieldHitBox::SIDE::CENTER) SwallowRunner(runner);
  } else if (actionStep == kRising || actionStep == kSinking) {
    launcherAngle += actionStep == kRising ? kDegreesPerFrame : -kDegreesPerFrame;
    // The angle may pass a limit by part of a step, so these test for reaching it, not for
    // equality. From 45.6 the next step gives 44.9, back inside.
    if (launcherAngle >= MaxlauncherAngle) actionStep = kSinking;
    if (launcherAngle <= MinlauncherAngle) actionStep = kRising;
    SetAngle(launcherAngle);
  }
}

void Hurdle::AimLauncher(const Player& runner) {
  sprHurdleMain->flipX = true;
  const float angle = GetLauncherAngle(runner.GetX(), runner.GetY() + kAimAboveRunner);
  SetAngle(-angle);
  // With the horn at 100 and a distance of 16, it keeps turning while the runner is at 84 or less.
  // Past that it fires once, because the step moves on.
  if (runner.GetX() - GetX() <= -optionStartDistance) return;
  actionStep = kOpen;
  GameObjectManager::Instance()->SetNewFireball("FB", "", GetX(), GetY(), {{"AG", Format("{0}", angle)}});
}

void Hurdle::SwallowRunner(Player& runner) {
  SetZ(runner.GetZ() - 0.1f);
  sprHurdleMain->flipX = false;
  GameCameraManager::Instance()->SetCameraSize(23, 0.4f);
  launchedPlayer = runner;
  runner.SetX(GetX());
  runner.SetY(GetY());
  runner.SetLauncher(this);
  // The angle and step are set together so that each swing starts from its low end. The runner
  // kept in launchedPlayer is the one MSG_FireLauncher lets go.
  launcherAngle = MinlauncherAngle;
  actionStep = kRising;
}

// 0 is straight back, and 90 straight up.
float Hurdle::GetLauncherAngle(float x, float y) const {
  // Passing x first measures from the vertical: a point 5 back and 5 up gives -45, and so 45.
  return 90 + kRadToDeg * MathDatas::Atan2(x - GetX(), y - GetY());
}

float Hurdle::GetLookAtAngle(float x, float y) const { return kRadToDeg * MathDatas::Atan2(y - GetY(), x - GetX()); }

void Hurdle::MSG_SetPosX(Player& runner) const { runner.SetX(GetX()); }

void Hurdle::MSG_FireLauncher() {
  // Taking the runner out first means a second tap finds nobody and does nothing. Moving clouds
  // share this path.
  const Ref<Player> runner = std::exchange(launchedPlayer, {});
  if (!runner) return;
  if (hurdleType == TYPE::MOVING_CLOUD) {
    LeapOffCloud(*runner);
  } else if (hurdleType == TYPE::LAUNCHER) {
    actionStep = kFired;
    runner->RemoveLauncher();
    runner->ShootLauncher(launcherAngle * 2);
    SendFiring(*runner);
  }
}

void Hurdle::SendFiring(const Player& runner) const {
  if (runner.IsSocketDataSendable()) SocketManager::Instance()->SendLauncherFire(GetX(), GetY());
}

}  // namespace tambrel
