// A cloud that carries whoever lands on it, and blinks before it goes.

#include <utility>

#include "core/app/audio/audio_manager.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/animated_sprite.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// Moves a cloud, lets a falling runner board it, and carries that runner until a leap, the end of
// the path or the end of the cloud's time. RefreshCloud starts an index-triggered path, moves the
// cloud and only then places the passenger, who thus stands at this frame's position. The step
// goes from ready to carrying, and to left after a leap, from where the runner may board again.
// The launcher that the runner holds, not the step, decides whether someone is still aboard.
enum Step { kLeft = 2, kCarrying = 3 };

constexpr std::string_view kMoveSound = "SFX_RIDE_CLOUD_MOVE";
constexpr float kMirroredAlpha = 0.5f;
constexpr float kBlinkAlpha = 0.25f;
constexpr float kCentringSec = 0.45f;

}  // namespace

void Hurdle::SetUpCloud() {
  actionStep = kStepReady;
  hitbox.SetBoxRange(-4.3f, 4.3f, 3, -2);
  cloud.isFixedMoveX = OptionIs(options, "FX", "Y");
  if (OptionIs(options, "TT", "I")) {
    cloud.triggerType = TRIGGER_TYPE::INDEX;
    // The trigger counts from the cloud's own index: with the default of -10, a cloud at index 50
    // sets off when the runner reaches 40.
    cloud.triggerIndex = WrappingAdd(IntOption(options, "TIX", -10), GetIndexX());
  }
  ReadCloudPath();
  // A marker needs a path that ends and a second point to stand on.
  if (IsPathEndless() || path.points.size() < 2) return;
  const Vec2 end = path.points[1].at;
  cloud.endMarker = GameObjectManager::Instance()->SetNewHurdleDeco(hurdleCode, end.x, end.y);
}

void Hurdle::ShowCloud() {
  ShowAnimated();
  if (!optionIsJustDeco) AttachGlassEffect(EffectKind::HURDLE_CLOUD);
}

// A remote player's cloud skips boarding: it starts off already carrying, half transparent, and
// RefreshCloud never lets the local runner board it.
void Hurdle::SetLaunchedMultiPlayer(Player& remote) {
  cloud.isMultiPlayHurdle = true;
  launchedPlayer = remote;
  sprHurdleMain->color.a = kMirroredAlpha;
  StartLauncherMoving();
  actionStep = kCarrying;
}

void Hurdle::RefreshCloud(Player& runner) {
  if (!path.isStarted && cloud.triggerType == TRIGGER_TYPE::INDEX && runner.GetIndexX() >= cloud.triggerIndex) {
    StartLauncherMoving();
  }
  if (path.isStarted) MoveCloud();
  // Moving can switch the cloud off when its time runs out, and a cloud that is off must not carry
  // or board anyone.
  if (!IsActivated()) return;

  if (actionStep == kCarrying) {
    CarryPassenger();
  } else if (actionStep != STEP_END && !cloud.isMultiPlayHurdle) {
    CheckBoarding(runner);
  }
}

void Hurdle::MoveCloud() {
  if (path.isEnded) {
    RestAtPathEnd();
  } else if (IsPathEndless()) {
    FollowPath();
    FadeCloud();
  } else if (path.driftSpeed > 0) {
    Drift();
  } else {
    FollowPath();
  }
}

void Hurdle::RestAtPathEnd() {
  SetX(path.points.back().at.x);
  SetY(path.points.back().at.y);
  // This runs on every frame of the rest, so a leap from a resting cloud takes the RemoveLauncher
  // way in LeapOffCloud.
  cloud.isFixedMoveX = false;
  // The marker is pooled too, and may be something else by now.
  if (const Ref<Hurdle> marker = std::exchange(cloud.endMarker, {}); marker && marker->optionIsJustDeco) {
    marker->HurdleOff();
  }
  if (path.movingType != MOVING_TYPE::JUMP) {
    FadeCloud();
  } else if (actionStep != STEP_END && HasPassenger()) {
    // Ends boarding for good, so the leap is given once. A cloud of this kind does not fade here.
    actionStep = STEP_END;
    launchedPlayer->RemoveLauncher();
    launchedPlayer->JumpFirstLeap();
  }
}

void Hurdle::FadeCloud() {
  if (cloud.lastTimer.IsEndTime()) {
    HurdleOff();
    if (!HasPassenger()) return;
    StopCloudSound();
    launchedPlayer->RemoveLauncher();
    launchedPlayer->DropDown();
  } else if (const float rate = cloud.lastTimer.GetTimeRate(); rate > 0.5f) {
    // The blink quickens through the second half of the timer, from 0.22 seconds at a rate of 0.5
    // to 0.02 at a rate of 1.
    cloud.flicker.ChangeFlickSec((1.05f - rate) * 0.4f);
    const float restAlpha = cloud.isMultiPlayHurdle ? kMirroredAlpha : 1;
    sprHurdleMain->color.a = cloud.flicker.IsFlickedAndRefresh() ? kBlinkAlpha : restAlpha;
  }
}

// A runner also lets go by itself, as when it is hit.
bool Hurdle::HasPassenger() const { return launchedPlayer && launchedPlayer->GetLauncher().Get() == this; }

void Hurdle::CarryPassenger() {
  if (!HasPassenger()) return;
  launchedPlayer->SetX(GetX() + cloud.boardedDx * cloud.setPosTime.GetEaseOutValue(1));
  launchedPlayer->SetY(GetY());
  launchedPlayer->RenderPos();
}

void Hurdle::CheckBoarding(Player& runner) {
  const bool comesDown =
      runner.IsFall() && runner.GetLastY() >= GetY() - 0.5f && runner.GetY() <= GetY() - runner.GetDy();
  if (comesDown && Touches(runner)) Board(runner);
}

void Hurdle::Board(Player& runner) {
  // Must be read before the step changes below; the boarding reaction plays once, and later
  // boardings go straight to idle.
  const bool isFirstTime = actionStep == kStepReady;
  launchedPlayer = runner;
  if (runner.IsRide()) {
    runner.RemoveRideSkills();
    runner.RemoveRide(true);
  }
  // Taken before the first carry, which overwrites the runner's X from this offset.
  cloud.boardedDx = runner.GetX() - GetX();
  cloud.setPosTime.StartTime(kCentringSec, -1, 1);
  actionStep = kCarrying;
  runner.SetLauncher(this);
  if (isFirstTime) {
    runner.StartAnimationProcess(Format("idle_reaction_{0}", Random::Range(1, 3)), "idle", false);
  } else {
    runner.StartAnimation("idle", true, 1);
  }
  if (runner.IsSocketDataSendable())
    runner.SetLauncherData(hurdleCode, GetX(), GetY(), Util::DictionaryToString(options));

  if (cloud.triggerType != TRIGGER_TYPE::RIDING || path.isStarted) return;
  StartLauncherMoving();
  // A path with fewer than two points ends as soon as it starts, and its loop sound would then
  // have nothing to stop it.
  if (!path.isEnded) GamePlay::Instance()->audioManager->PlayLoopSound(kMoveSound);
}

void Hurdle::LeapOffCloud(Player& runner) {
  if (cloud.isFixedMoveX) {
    runner.ChangeLauncherToJump();
  } else {
    runner.RemoveLauncher();
    StopCloudSound();
  }
  runner.JumpFirstLeap();
  runner.UseAllKeepItems();
  runner.StopTextBoxAniProcess();
  actionStep = kLeft;
  // A hop above a travelling cloud is no news to the race.
  if (!cloud.isFixedMoveX || path.isEnded || path.movingType == MOVING_TYPE::PINGPONG) SendFiring(runner);
}

void Hurdle::StopCloudSound() const {
  AudioManager& audio = *GamePlay::Instance()->audioManager;
  // StopLoopSound names no sound, so the check keeps this cloud from silencing some other loop.
  if (!cloud.isMultiPlayHurdle && audio.IsLoopSoundPlaying(kMoveSound)) audio.StopLoopSound();
}

}  // namespace tambrel
