/*
 * Makes an item bounce off walls, hurdles and land until it lies still. Bounce deals with walls
 * first; then, if the item is falling, it asks FindLanding what the item has come down on and
 * hands over to Rebound or BounceOnLand. appear.lastJump carries the jump power from one bounce to
 * the next, and once it is below kLeastJump, ComeToRest ends the movement.
 */
#include "run/objects/item.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

constexpr float kHalfHeight = 1.5f;
constexpr float kWallGap = 0.001f;
// Below this power it bounces no more.
constexpr float kLeastJump = 20;
constexpr float kNoLand = -1;

}  // namespace

void Item::Bounce() {
  BounceOffWalls();
  const Landing landing = IsFall() ? FindLanding() : Landing::None;
  if (landing == Landing::None) return;
  if (landing == Landing::Hurdle) return Rebound();
  if (!state.isAppearing) return BounceOnLand();
  SetY(MapDataManager::Instance()->GetLandingPosY(GetFrontX()) + kHalfHeight);
  Rebound();
}

void Item::BounceOffWalls() {
  // Only an item moving right is tested; on a hit it goes back at half speed, 8 becoming -4.
  if (GetMoveDx() <= 0) return;
  GameObjectManager& field = *GameObjectManager::Instance();
  if (field.walls.WallBoundCheck(GetX(), GetY(), GetLastX(), GetLastY(), 1, true) ||
      field.StoneBoundCheck(GetX(), GetY(), GetLastX(), GetLastY(), 1)) {
    SetMoveDx(GetMoveDx() * -0.5f);
    SetPosXToWallLeftSide(GetFrontIndexX(), kWallGap);
  }
}

// An item that has flown into the side of the land is turned back here, and has not landed.
Item::Landing Item::FindLanding() {
  if (GameObjectManager::Instance()->CheckLandingHurdle_Item(*this)) return Landing::Hurdle;
  const MapDataManager& map = *MapDataManager::Instance();
  const float footY = GetY() - kHalfHeight;
  const int column = GetFrontIndexX();
  if (map.IsCorrectLanding(GetFrontX(), GetLastFrontX(), footY, GetLastY() - kHalfHeight, column)) return Landing::Land;
  if (!map.IsInnerLand(GetFrontX(), footY)) return Landing::None;
  // A point just left of the column. If it is inside the land too and the column is no step up,
  // this counts as a landing; otherwise the item came in through the side.
  const float edgeX = static_cast<float>(column) * kTileSize - kWallGap;
  if (map.IsInnerLand(edgeX, footY) && !map.IsTierUpIndexX(column)) return Landing::Land;

  SetMoveDx(state.isAppearing ? GetMoveDx() * -0.5f : 0);
  SetPosXToWallLeftSide(column, kWallGap);
  state.isAppearing = false;
  return Landing::None;
}

void Item::Rebound() {
  // In JUMP mode 40 falls to 30, 22.5 and 16.9, so the third rebound ends it. Other modes keep
  // their power here.
  if (appear.mode == APPEAR_MODE::JUMP) appear.lastJump *= 0.75f;
  if (appear.lastJump < kLeastJump) return ComeToRest();
  if (appear.mode == APPEAR_MODE::GRAVITY) {
    SyncSpin();
    state.isAppearing = false;
    SetMoveDx(0);
  }
  SetJump(appear.lastJump);
}

void Item::BounceOnLand() {
  const MapDataManager& map = *MapDataManager::Instance();
  const float restY = map.GetLandingPosY(GetFrontX()) + kHalfHeight;
  // Moving left and lower than this ground a moment ago, the item has run into a step, so it turns
  // round and keeps its jump power.
  const bool hasBackedIntoLand = GetMoveDx() <= 0 && GetLastY() < restY;
  if (hasBackedIntoLand && map.GetLandingPosY(GetLastFrontX()) != kNoLand) return SetMoveDx(GetMoveDx() * -0.5f);
  SetY(restY);
  appear.lastJump *= 0.85f;
  if (appear.lastJump < kLeastJump) return ComeToRest();
  SetJump(appear.lastJump);
}

void Item::ComeToRest() {
  SyncSpin();
  state.isAppearing = false;
  state.isPositionRenderablePerFrame = false;
  RenderPos();
}

}  // namespace tambrel
