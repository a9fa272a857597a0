/*
 * Moves the chaser along the stage each frame and steers its red object towards the runner's
 * height. Show starts two tasks: one lowers distanceControllRate from 2 towards 1, and the other
 * reads it in NextX to place the node, then lets Aim update hitBox and isAimed. Those two results
 * are what the getters hand out.
 */
#include "run/objects/game_red_zone.h"

#include <algorithm>
#include <cmath>

#include "core/app/game_options.h"
#include "run/objects/game_time_object.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kGraceSec = 2.25f;
constexpr float kClosingSec = 2;
constexpr float kAimSpeed = 4;
constexpr float kAimedWithin = 5.3f;
// How much closer it comes in a survivor race.
constexpr float kSurvivalChase = 10;
// Of the runner's speed, once the chase is off.
constexpr float kFallBackRate = 0.7f;

// It chases in the stage's own coordinates, which hold on a mirrored stage too.
Vec3 StagePos(const Node& node) { return GamePlay::Instance()->GetNode().WorldToLocal(node.WorldPosition()); }

}  // namespace

DEFINE_COMPONENT(GameRedZone) { FIELDS(redObject, effectBody); }

void GameRedZone::Show() {
  ShowRedObject();
  SetActive(true);
  hitBox.SetBoxRange(-7.45f, 3.36f, 2.1f, -2.1f);
  closingIn.Restart(RedZoneDistanceControllProcess());
  chase.Restart(RedObjectProcess());
}

void GameRedZone::Hide() {
  isAimed = false;
  SetActive(false);
}

void GameRedZone::ShowRedObject() {
  redObject->SetActive(true);
  effectBody->SetActive(GameOptions::GetGamePerformanceLevel() == 2);
}

Task GameRedZone::RedObjectProcess() {
  for (;;) {
    Vec3 place = StagePos(GetNode());
    place.x = NextX(place.x);
    GetNode().SetWorldPosition(GamePlay::Instance()->GetNode().LocalToWorld(place));
    // Aim measures from the node's new place, so the move has to come first.
    Aim();
    co_await NextFrame();
  }
}

float GameRedZone::NextX(float x) const {
  const GamePlay& play = *GamePlay::Instance();
  Player& runner = play.LocalRunner();
  if (!play.cameraManager->IsRedZoneActivated()) {
    // Counted from its own last place and not from the runner's: at speed 20 and a frame of 0.05
    // seconds it drops back 0.7.
    return x - runner.GetNowSpeed() * kFallBackRate * StageClock::Get().deltaTime;
  }
  // With a distance of 10 and a rate of 2 it stands 20 behind the runner, before scroll damage is
  // added.
  x = runner.GetX() - play.GetRedZoneDistance() * distanceControllRate + runner.GetScrollDamage();
  if (GamePlay::IsSurvivorRedZoneMode()) {
    x += kSurvivalChase * std::min(1.0f, play.GetStageDistanceRate(0) / PLAYER_SURVIVAL_REDZONE_VALUE_RATES[1]);
  }
  return x;
}

void GameRedZone::Aim() {
  const Vec3 runnerPos = StagePos(*GamePlay::Instance()->LocalRunner().centerObj);
  // Once the red object is level with the runner or past it, height, box and flag stay as they
  // were.
  if (runnerPos.x <= StagePos(*redObject).x) return;
  const float targetY = runnerPos.y - StagePos(GetNode()).y;
  const float step = kAimSpeed * StageClock::Get().deltaTime;
  const float lastY = redObject->LocalPosition().y;
  // With a step of 0.2, a last height of 1 and a target of 3 it moves to 1.2. The 1.8 still
  // missing is within 5.3, so it counts as aimed.
  const float y = std::clamp(targetY, lastY - step, lastY + step);
  redObject->SetLocalY(y);
  const Vec3 place = StagePos(*redObject);
  hitBox.RefreshData(place.x, place.y, 0);
  isAimed = std::abs(targetY - y) <= kAimedWithin;
}

Task GameRedZone::RedZoneDistanceControllProcess() {
  distanceControllRate = 2;
  co_await StageSeconds(kGraceSec);
  GameTimeObject closing;
  // Runs from 2 by -1, thus towards 1. With the grace time before it, closing in takes 4.25
  // seconds.
  closing.StartTime(kClosingSec, -1, 2);
  while (!closing.IsEndTime()) {
    distanceControllRate = closing.GetEaseOutValue(2);
    co_await NextFrame();
  }
}

}  // namespace tambrel
