#include "run/runner/player.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// How far short of a column a point is taken to lie in the one before.
constexpr float kHair = 0.001f;
// A slope rises or falls by two rows. A larger difference under the body is a gap or a step.
constexpr int kSlopeRows = 2;
constexpr float kSlopeHeight = 3.2f;

MapDataManager& Map() { return *MapDataManager::Instance(); }

GameLandData Column(int index) { return Map().GetGameLandData(index); }

bool IsFlat(const GameLandData& land) { return land.type == LandType::Flat4 || land.type == LandType::Flat3; }

bool AreAllGradients(int first, int count, bool (*test)(float gradient)) {
  for (int index = first; index < first + count; ++index) {
    if (!test(Map().GetGradient(index))) return false;
  }
  return true;
}

// The column belongs to one unbroken climb with the one before: its body, its foot or its top.
bool IsPartOfClimb(int index) {
  const GameLandData current = Column(index);
  const GameLandData previous = Column(index - 1);
  const int rise = current.GetIndexY(true) - previous.GetIndexY(true);
  if (current.IsUphill() && current.type == previous.type) return rise == (current.IsHeader() ? kSlopeRows : 0);
  if (current.IsUphill() && IsFlat(previous)) return current.IsHeader() && rise == 0;
  return IsFlat(current) && previous.IsUphill() && rise == kSlopeRows;
}

}  // namespace

bool Player::IsSlidable(int columnCount) const {
  // -1 is the gradient of a gap.
  return AreAllGradients(GetIndexX(), columnCount, [](float gradient) { return gradient < 0 && gradient != -1; });
}

bool Player::IsUpHill(int columnCount) const {
  return AreAllGradients(GetIndexX(), columnCount, [](float gradient) { return gradient > 0; });
}

// Decides what the step just taken means on the stage.
void Player::CheckMapMoving() {
  if (IsAir()) {
    CheckInAir();
  } else {
    CheckOnGround();
  }
  if (IsWallBumped() && direction > 0) SetPosXToWallLeftSide(*wallBumpedIndex, kHair);
  if (IsJustFall()) jumpTopPosY = GetY();
}

void Player::CheckInAir() {
  if (IsWallBumped()) {
    if (GetY() > Map().GetLandingPosY(*wallBumpedIndex, 0)) {
      RemoveWallTileIndex();
    } else {
      AddScrollDamagePerFrame();
    }
  }
  if (IsFall()) {
    CheckFalling();
  } else if (!IsWallBumped()) {
    CheckRising();
  }
}

void Player::CheckFalling() {
  const int front = GetFrontIndexX();
  if (Map().IsOutOfMapIndex(front)) {
    if (Map().IsLandHole(front)) return;
    if (Map().IsLandHole(GetBackIndexX())) {
      if (GetY() < 0) SetWallTileIndex(front);
      return;
    }
  }
  // A column that a boss has sunk keeps its height in the map but holds nothing up: the runner falls through it.
  if (Map().IsLandHole(front)) return;
  if (CanFrontLand()) {
    LandOnFront();
  } else if (isControllPlayer && IsFrontInLand() && !Map().IsLandHole(front)) {
    SetWallTileIndex(front);
  }
}

void Player::CheckRising() {
  const int front = GetFrontIndexX();
  if (!IsPartOfClimb(front) && IsFrontInLand() && !IsCorrectLanding()) SetWallTileIndex(front);
}

void Player::CheckOnGround() {
  if (IsWallBumped()) {
    AddScrollDamagePerFrame();
    return;
  }
  if (isHitStopTrigger || isEndingStatus) return;
  if (const float stageSpeed = Map().GetNowSpeed(); baseSpeed != stageSpeed) SetBaseSpeed(stageSpeed);

  if (IsLandingOnHurdle()) {
    CheckOnHurdle();
  } else if (IsStepUpWallAhead()) {
    SetWallTileIndex(GetFrontIndexX());
  } else {
    CheckOnLand();
  }
}

bool Player::IsStepUpWallAhead() const {
  if (!IsChangedFrontTileX() || !Map().IsTierUpPosX(GetFrontX())) return false;
  const GameLandData front = Column(GetFrontIndexX());
  const GameLandData under = Column(GetIndexX());
  const int frontRow = front.GetIndexY(true);
  const bool comesFromLand =
      !Column(GetFrontIndexX() - 1).IsCliff() || (!under.IsCliff() && under.GetIndexY(true) < frontRow);
  // A column's surface lies two rows above its own.
  return comesFromLand && front.type != LandType::Gap && GetIndexY() - 2 < frontRow;
}

void Player::CheckOnLand() {
  if (Map().IsLandHole(GetBackIndexX())) {
    DropDownWithDy(expectedDropDownDy);
    return;
  }
  const bool isPastEdge = Map().IsCliffPosX(GetBackX()) || Map().IsTierDownPosX(GetBackX());
  if (isPastEdge && !IsFrontInLand()) {
    if (!StepOntoHurdleAtEdge()) WalkOffEdge();
    return;
  }
  FollowLand();
  CheckLandSlope();
}

void Player::FollowLand() {
  const float backY = Map().GetLandingPosY(GetBackX());
  // At a step down the runner keeps to the upper level until its heels have left it.
  if (Map().IsTierDownPosX(GetX()) && !Map().IsTierDownPosX(GetBackX())) {
    nowLandingIndex = GetBackIndexX();
    SetY(backY);
    return;
  }

  // Over a narrow gap, either end of the body carries it.
  float y = Map().GetLandingPosY(GetX());
  nowLandingIndex = GetIndexX();
  if (backY > y + kSlopeHeight) {
    y = backY;
    nowLandingIndex = GetBackIndexX();
  }
  if (const float frontY = Map().GetLandingPosY(GetFrontX()); frontY > y + kSlopeHeight && backY < frontY) {
    y = frontY;
    nowLandingIndex = GetFrontIndexX();
  }
  SetY(y);
}

// Only a long slope starts a slide or a tilt, and then it lasts to the slope's end.
void Player::CheckLandSlope() {
  if (IsSlidable(PLAYER_HILL_ROTATION_LAND_TILE_NUM)) {
    isSlide = true;
    Run();
  } else if (!IsSlidable(1)) {
    isSlide = false;
    Run();
  }
  if (IsUpHill(PLAYER_HILL_ROTATION_LAND_TILE_NUM)) {
    isUpHillAnimationRotatable = true;
  } else if (!IsUpHill(1)) {
    isUpHillAnimationRotatable = false;
  }
}

bool Player::IsFrontInLand() const { return Map().IsInnerLand(GetFrontX(), GetY()); }

bool Player::IsCorrectLanding() const {
  return Map().IsCorrectLanding(GetFrontX(), GetLastFrontX(), GetY(), GetLastY(), GetFrontIndexX());
}

// The front came down onto land, or has sunk into land that goes on unbroken from the column before.
bool Player::CanFrontLand() const {
  if (IsCorrectLanding()) return true;
  const int front = GetFrontIndexX();
  return IsFrontInLand() && Map().IsInnerLand(static_cast<float>(front) * kTileSize - kHair, GetY()) &&
         !Map().IsTierUpIndexX(front, true) && !Map().IsLandHole(front);
}

void Player::LandOnFront() {
  Land(Map().GetLandingPosY(GetFrontX()));
  Run();
}

}  // namespace tambrel
