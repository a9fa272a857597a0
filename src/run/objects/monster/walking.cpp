/*
 * Moves a monster over ground and hurdles and stops it at walls. Walk takes one branch per call:
 * falling, on a hurdle, over a gap, entering a new tile, or plain ground. The hurdle branch
 * depends on `state.landingHurdle`, which SetLandingHurdle fills and StepOffHurdle hands on to a
 * neighbour or clears.
 */
#include "engine/base/random.h"
#include "run/objects/hurdle.h"
#include "run/objects/monster.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

constexpr float kNoLand = -100;
// Any further below the surface, it has fallen past the land's edge.
constexpr float kLandingDepth = 2;
constexpr float kPicoHop = 50;

}  // namespace

void Monster::Walk() {
  const float landY = MapDataManager::Instance()->GetLandingPosY(GetX());
  if (IsAir()) {
    CheckLanding(landY);
  } else if (IsLandingOnHurdle()) {
    // Tested before the missing land, since a hurdle can stand over a gap, where the next branch
    // would make the monster fall.
    WalkOnHurdle();
  } else if (landY == kNoLand) {
    SetJump(IsPcoMonster() ? kPicoHop : 0);
  } else if (IsChangedFrontTileX()) {
    StepOntoNextTile(landY);
  } else {
    CheckWall();
    // While its front is at a step up, it keeps its height instead of snapping to the land.
    if (!MapDataManager::Instance()->IsTierUpPosX(GetFrontX())) SetY(landY);
  }
}

void Monster::CheckLanding(float landY) {
  // With land at 10 it lands between 8 and 10, both ends excluded; at 7.5 it goes on falling.
  if (GetY() < landY && GetY() > landY - kLandingDepth) {
    RemoveLandingHurdle();
    SetLandWithY(landY);
    return;
  }
  for (const Ref<Hurdle>& hurdle : GameObjectManager::Instance()->GetUsingHurdles()) {
    if (hurdle->CheckLanding(*this)) return;
  }
}

void Monster::WalkOnHurdle() {
  const Hurdle& hurdle = *state.landingHurdle;
  if (hurdle.IsInnerPosX(GetX()) || hurdle.IsInnerHeadPosX(GetX()) || hurdle.IsInnerTailPosX(GetX())) {
    SetY(GetLandingPosYByHurdle());
  } else if (GetMoveDx() != 0) {
    StepOffHurdle();
  }
}

void Monster::StepOffHurdle() {
  GameObjectManager& objects = *GameObjectManager::Instance();
  Hurdle& hurdle = *state.landingHurdle;
  const std::string_view linkCode = hurdle.GetLinkedHurdleUniqueCode();
  Ref<Hurdle> next = objects.GetUsingHurdle(hurdle.GetUniqueCode(), true);
  Ref<Hurdle> behind = linkCode.empty() ? nullptr : objects.GetUsingHurdle(linkCode, false);
  // The two start out as for leaving to the left; right of the hurdle's x they change roles.
  if (GetX() > hurdle.GetX()) std::swap(next, behind);

  // Cleared only if it names this monster, so that another one standing there keeps its entry.
  if (behind && behind->GetLanding_Monster() == Ref<Monster>(this)) behind->SetLanding_Monster({});
  if (objects.walls.WallBoundCheck(GetX() + 2, GetY(), GetLastX(), GetLastY(), 2, true)) SetMoveDx(0);
  state.landingHurdle = next;
  if (next) {
    // The height is read from `state.landingHurdle`, so that has to point at the new hurdle first.
    SetY(GetLandingPosYByHurdle());
    next->SetLanding_Monster(this);
  } else {
    if (hurdle.IsIceRoad()) hurdle.SetActionStep(Hurdle::kStepIceRoadBreaking);
    SetJump(0);
  }
}

void Monster::StepOntoNextTile(float landY) {
  const MapDataManager& map = *MapDataManager::Instance();
  if (map.IsTierUpPosX(GetFrontX())) {
    // The step up stops it only if the column before its front has land.
    if (map.GetGameLandData(GetFrontIndexX() - 1).GetIndexY(true) >= 0) SetMoveDx(0);
  } else if (!map.IsTierDownPosX(GetBackX()) || map.IsInnerLand(GetFrontX(), GetY())) {
    // It also follows the land at a step down as long as its front is still inside land; otherwise
    // it drops.
    SetY(landY);
  } else {
    SetJump(0);
  }
}

// One that has run into a wall becomes a wall itself, so that those behind it queue up.
void Monster::CheckWall() {
  WallRegistry& walls = GameObjectManager::Instance()->walls;
  // A code that is already set means its wall is up, so no second one is added.
  if (!wallCode.empty() || !walls.WallBoundCheck(GetX(), GetY(), GetLastX(), GetLastY(), hitbox.GetLeftBase(), false)) {
    return;
  }
  wallCode = std::to_string(Random::Range(0, 99999));
  walls.AddWall(wallCode, GetX() + hitbox.GetRightBase() - 1, GetY() - hitbox.GetBottomBase(),
                hitbox.GetTopBase() + hitbox.GetBottomBase());
  SetMoveDx(0);
  StartAnimation("idle", true);
}

void Monster::SetLandingHurdle(Ref<Hurdle> hurdle, float landY) {
  SetLandWithY(landY);
  state.landingHurdle = hurdle;
}

bool Monster::IsLandingOnHurdle() const { return state.landingHurdle && state.landingHurdle->IsLandable(); }

float Monster::GetLandingPosYByHurdle() const {
  const Ref<Hurdle>& hurdle = state.landingHurdle;
  // The surface is asked for relative to the hurdle: a monster at x = 12 on a hurdle at x = 10
  // asks for 2.
  return hurdle ? hurdle->GetLandingPosY(GetX() - hurdle->GetX()) + hurdle->GetLandingHeight() : 0;
}

void Monster::SetMovingDxWithDir(float speed) {
  SetMoveDx(speed);
  // Speed 0 says nothing of a direction, so the facing is kept.
  if (speed != 0 && !state.isSkillMonster && !GamePlay::IsHuntingBoomerangMode()) FaceRight(speed > 0);
}

}  // namespace tambrel
