/*
 * Moves the run's objects. Each frame RefreshMovingDatas works out the position, and RenderPos
 * then writes it to the node. In the air a flight takes precedence over a locked sinking, and that
 * over the arc.
 */
#include "screens/lobby/run/lobby_object.h"

#include "engine/scene/time.h"

namespace tambrel {
namespace {

constexpr float kGravity = 178;
constexpr float LOBBY_PLAYER_LIMIT_FLY_Y = 23;

}  // namespace

DEFINE_COMPONENT(LobbyObject) {}

void LobbyObject::Init() {
  pos = GetNode().LocalPosition();
  UnlockDropSpeed();
}

void LobbyObject::ShowAt(float x, float y) {
  Init();
  SetX(x);
  SetY(y);
  RenderPos();
  SetActive(true);
}

void LobbyObject::SetAir() {
  airStartY = pos.y;
  airStartTime = Time::Now();
  isAir = true;
}

void LobbyObject::SetJump(float speed) {
  airStartDY = speed;
  SetAir();
}

void LobbyObject::SetLand() {
  airStartDY = 0;
  isAir = false;
  lockedDropSpeed.reset();
  flight.reset();
}

// The new arc starts at the present height and the locked speed. Going back to the old arc, whose
// clock kept running, would make the object jump.
void LobbyObject::UnlockDropSpeed() {
  if (isAir) SetJump(lockedDropSpeed.value_or(0));
  lockedDropSpeed.reset();
}

void LobbyObject::LockFlySpeed(float speed, float acceleration) {
  flight = Flight{.targetSpeed = speed, .acceleration = acceleration, .speed = flight ? flight->speed : 0};
}

void LobbyObject::RefreshMovingDatas() {
  const float lastY = pos.y;
  lastDy = dy;
  pos.x += moveDx * Time::Delta();
  if (isAir && flight) {
    Fly();
  } else if (isAir && lockedDropSpeed) {
    SetY(pos.y + *lockedDropSpeed * Time::Delta());
  } else if (isAir) {
    const float seconds = Time::Now() - airStartTime;
    // Reckoned from the start of the arc, so frame length does not alter it: a leap at 55 peaks 55
    // * 55 / (2 * 178) = 8.5 higher, after 0.31 s.
    SetY(airStartY + airStartDY * seconds - 0.5f * kGravity * seconds * seconds);
  }
  dy = pos.y - lastY;
}

void LobbyObject::Fly() {
  auto& [targetSpeed, acceleration, speed] = *flight;
  speed += acceleration * Time::Delta();
  speed = acceleration > 0 ? std::min(speed, targetSpeed) : std::max(speed, targetSpeed);
  const float y = pos.y + speed * Time::Delta();
  // A step over the ceiling is dropped whole. SetY must stay last, as landing in it clears the
  // flight that the references above point into.
  if (y <= LOBBY_PLAYER_LIMIT_FLY_Y) SetY(y);
}

}  // namespace tambrel
