/*
 * Moves the runner by script in two coroutines stepped once a frame: one sums the distance from
 * its move speed, the other places it on a line by stage time.
 */
#include "run/objects/game_time_object.h"
#include "run/runner/player.h"
#include "run/stage/stage_clock.h"

namespace tambrel {

void Player::StartInterpolation(float interval, float time) {
  StartMoveAx(interval * time);
  interpolation.Restart(InterpolationProcess(interval));
}

Task Player::InterpolationProcess(float interval) {
  float gained = 0;
  do {
    co_await NextFrame();
    // Distance gained ends the move, not elapsed time.
    gained += GetMoveAxNow() * StageClock::Get().deltaTime;
  } while (gained < interval);
  StopMoveAx();
}

void Player::StartMoving(float movingX, float time) {
  // From x 5, movingX 3, baseSpeed 10 and time 2 end at 28.
  scriptedMove.Restart(MovingProcess(GetX() + movingX + baseSpeed * time, time));
}

Task Player::MovingProcess(float endX, float totalSec) {
  GameTimeObject move;
  move.StartTime(totalSec, endX - GetX(), GetX());
  while (StageClock::Get().time <= move.GetEndTime()) {
    SetX(move.GetLinearValue());
    RenderPos();
    co_await NextFrame();
  }
}

}  // namespace tambrel
