/*
 * Moves a stage object and keeps its tiles, last step and air state. RefreshMovingDatas saves the
 * last state, then takes the horizontal step and at most one vertical one: flight, arc or plain
 * speed. SetX and SetY work on a stored position, which the node receives only at RenderPos. Jumps
 * and locks set up the arc or flight that later refreshes follow.
 */
#include "run/runner/field_object.h"

#include <algorithm>
#include <cmath>

#include "core/app/essential_object_manager.h"
#include "core/app/game_options.h"
#include "core/app/math_datas.h"
#include "engine/base/random.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

int LowestRow() {
  const Ref<GamePlay> play = GamePlay::Instance();
  return play && play->IsUndergroundMapDraw() ? play->GetDrawLimitMinIndexY() : 0;
}

float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }

}  // namespace

DEFINE_COMPONENT(FieldObject) { OPTIONAL_FIELDS(rotationBody, resourcePivotBody); }

// Rounds down, also below 0: 3.3 lies in tile 2 and -0.1 in tile -1.
int FieldObject::TileOf(float coordinate) { return FloorToInt(coordinate / kTileSize); }

void FieldObject::Init() {
  StopMoveAx();
  moveDyWithoutG = 0;
  pos = GetNode().LocalPosition();
  last.x = pos.x;
  last.y = pos.y;
  // Objects that overlap keep one drawing order.
  pos.z += Random::Range(-10.0f, 10.0f) * 0.001f;
  // An empty value equals no position, so the next RenderPos is sure to write to the node.
  lastRenderedPos.reset();
  marginFront = 0;
  marginBack = 0;
  direction = 1;
  UnlockDropSpeed();
  UnlockFlySpeed(true);
  RemoveLimitMaxY();
  RemoveLimitMinY();
}

void FieldObject::SetX(float x) {
  tiles.x = std::max(TileOf(x), 0);
  pos.x = x;
  SetMarginDatas();
}

void FieldObject::SetY(float y) {
  // The lower limit is applied last and wins if the two cross.
  if (limitMaxY) y = std::min(y, *limitMaxY);
  if (limitMinY) y = std::max(y, *limitMinY);
  tiles.y = TileOf(y);
  if (tiles.y < 0) tiles.y = std::max(tiles.y, LowestRow());
  pos.y = y;
}

void FieldObject::SetIndexX(int index) {
  tiles.x = index;
  pos.x = static_cast<float>(index) * kTileSize;
  SetMarginDatas();
}

void FieldObject::SetIndexY(int index) {
  tiles.y = index;
  pos.y = static_cast<float>(index) * kTileSize;
}

void FieldObject::SetMarginDatas() {
  tiles.front = TileOf(GetFrontX());
  tiles.back = TileOf(GetBackX());
}

void FieldObject::SetPosXToWallLeftSide(int wallTileIndex, float leftMarginX) {
  // The edge towards the wall is the front one only when facing forward. Column 5 starts at 8, so
  // a front margin of 0.5 and a gap of 0.1 give 7.4.
  SetX(static_cast<float>(wallTileIndex) * kTileSize - (direction > 0 ? marginFront : marginBack) - leftMarginX);
}

void FieldObject::StartMoveAx(float acceleration) {
  moveAxNow = 0;
  moveAx = acceleration;
}

float FieldObject::GetSpeed() const {
  return moveDyWithoutG == 0 ? std::abs(moveDx) : std::sqrt(moveDx * moveDx + moveDyWithoutG * moveDyWithoutG);
}

void FieldObject::ChangeAngle(float angle) {
  SetAngle(angle);
  // Taken before either part is overwritten, as both new parts come from it. A part of 0 counts as
  // positive: -5 and 0 turned to 60 degrees become -2.5 and about 4.33.
  const float speed = GetSpeed();
  moveDx = speed * SignOf(moveDx) * MathDatas::Cos(angle);
  moveDyWithoutG = speed * SignOf(moveDyWithoutG) * MathDatas::Sin(angle);
}

void FieldObject::SetJump(float startDy) {
  arc.startDy = startDy;
  SetAir();
}

void FieldObject::SetAir() {
  arc.startY = pos.y;
  arc.startTime = StageClock::Get().time;
  isAir = true;
}

void FieldObject::SetLand() {
  // A later SetAir without a jump thus starts at speed 0, as a plain drop.
  arc.startDy = 0;
  isAir = false;
  isJump = false;
}

void FieldObject::SetLandWithY(float y) {
  SetLand();
  SetY(y);
}

void FieldObject::UnlockDropSpeed() {
  // The arc's clock ran on under the lock, so a new arc starts here at the locked speed; the old
  // one could plunge at once.
  if (isAir) SetJump(lockedDropSpeed.value_or(0));
  lockedDropSpeed.reset();
}

void FieldObject::LockFlySpeed(float speed, float acceleration) {
  fly.isOn = true;
  fly.targetSpeed = speed;
  if (acceleration != 0) fly.acceleration = acceleration;
}

void FieldObject::UnlockFlySpeed(bool isCheckAir) {
  // Reads the target speed before the lock is cleared. The arc starts at it even if the ramp has
  // not got there.
  if (isAir && isCheckAir) SetJump(fly.targetSpeed);
  fly = {};
}

void FieldObject::SetLastDatas() { last = {pos.x, pos.y, dy, tiles, isJump, isAir}; }

void FieldObject::RefreshMovingDatas() {
  // Must come first, since dx and dy are measured from this snapshot. They show the real step,
  // after the limits in SetY.
  SetLastDatas();
  const float step = StageClock::Get().deltaTime;

  moveAxNow += moveAx * step;
  if (moveDx != 0 || moveAxNow != 0) SetX(pos.x + moveDx * step + moveAxNow * step);

  if (isAir && fly.isOn) {
    Fly(step);
  } else if (isAir) {
    FollowArc(step);
  } else if (moveDyWithoutG != 0) {
    SetY(pos.y + moveDyWithoutG * step);
  }

  dx = pos.x - last.x;
  dy = pos.y - last.y;
}

void FieldObject::Fly(float step) {
  float speed = fly.targetSpeed;
  if (fly.acceleration != 0) {
    const float ramped = fly.rampSpeed + fly.acceleration * step;
    // From 0, with acceleration 10, target 3 and steps of 0.1 s, the speed runs 1, 2, 3, 3.
    speed = fly.rampSpeed = fly.acceleration > 0 ? std::min(ramped, speed) : std::max(ramped, speed);
  }
  SetY(last.y + speed * step);
}

// The height is a function of time, so that a jump is the same at any frame rate.
void FieldObject::FollowArc(float step) {
  const float elapsed = StageClock::Get().time - arc.startTime;
  // Start speed 10 and gravity 40 give 2.5 - 1.25 = 1.25 after 0.25 s.
  moveDy = arc.startDy * elapsed - 0.5f * gravity * elapsed * elapsed;
  SetY(arc.startY + moveDy);
  if (lockedDropSpeed && pos.y - last.y < *lockedDropSpeed * step) SetY(last.y + *lockedDropSpeed * step);
}

void FieldObject::RenderPos() {
  if (lastRenderedPos == pos) return;
  GetNode().SetLocalPosition(pos);
  lastRenderedPos = pos;
}

void FieldObject::SetAngle(float angle) {
  if (rotationBody) rotationBody->SetLocalAngle(angle);
}

float FieldObject::GetAngle() const { return rotationBody ? rotationBody->LocalEuler().z : 0; }

void FieldObject::SetAngleResourcePivotBody(float angle) {
  if (resourcePivotBody) resourcePivotBody->SetLocalAngle(angle);
}

float FieldObject::GetAngleResourcePivotBody() const {
  return resourcePivotBody ? resourcePivotBody->LocalEuler().z : 0;
}

bool FieldObject::IsVideoGuideCheckInCamera() const {
  if (!GameOptions::IsVideoGuidePopupOn()) return false;
  const float limit = EssentialObjectManager::IsHighPerformanceResolutionWithOption() ? 0.9f : 0.95f;
  const auto point = GamePlay::Instance()->cameraManager->GetViewPoint(GetNode().WorldPosition());
  return point.x >= 0 && point.x <= limit && point.y >= 0 && point.y <= limit;
}

}  // namespace tambrel
