// What accelerating lands, stones and blocks share: sides that stop a runner.

#include <algorithm>

#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {

// The box arguments run left, right, top, bottom. Piece "0" starts its chain and has no previous
// piece to look for.
void Hurdle::SetUpSolid(float width, float height, float landingHeight) {
  if (GetMyLinkNumber() != "0") frontLinkHurdle = FindPreviousPiece();
  hitbox.SetBoxRange(-0.01f, width, height, -0.01f);
  // Replaces the LAND_H that ReadGeneralOptions has read.
  optionLandingHeight = landingHeight;
  // Only the presence of these two keys counts, not their values.
  isUpSideClose = options.contains("UPSIDECLOSE");
  isDownSideClose = options.contains("DOWNSIDECLOSE");
  actionStep = kStepReady;
}

void Hurdle::AddWall(float height) const {
  GameObjectManager::Instance()->walls.AddWall(uniqueCode, GetX(), GetY(), height);
}

// Both boxes are brought up to date first, and the movement is passed as the runner's step
// relative to the hurdle's.
FieldHitBox::SIDE Hurdle::FindHitSide(Player& runner) {
  runner.RefreshHitBox();
  hitbox.RefreshData(GetX(), GetY(), 0);
  return hitbox.GetHitDir(runner.hitbox_Monster, runner.GetDx() - GetDx(), runner.GetDy() - GetDy());
}

bool Hurdle::IsOverLeftEdge(const Player& runner, float leastStep) const {
  const float right = runner.hitbox_Monster.right;
  const float lastRight = right - runner.GetDx() - GetDx();
  return std::min(right, lastRight) <= hitbox.leftSideBoundary && runner.GetDx() - GetDx() > leastStep;
}

// Works only on a runner that is still rising, and returns false otherwise. With the hurdle at 10,
// its bottom at -0.01 and the runner's top at 3, the runner is set to 6.99.
bool Hurdle::BumpHead(Player& runner) {
  if (!runner.IsAir() || runner.IsFall()) return false;
  runner.SetY(GetY() + hitbox.GetBottomBase() - runner.hitbox_Monster.GetTopBase());
  runner.DropDown();
  return true;
}

bool Hurdle::StandOnTop(Player& runner) {
  if (!runner.IsAir() || runner.IsLandingOnHurdle()) return false;
  Carry(runner, LandingHeightAt(runner.GetX()));
  return true;
}

// Puts the runner's right edge exactly on the hurdle's left edge.
void Hurdle::PushBack(Player& runner) {
  runner.SetApproachedWallHurdle(this);
  runner.SetX(GetX() + hitbox.GetLeftBase() - runner.hitbox_Monster.GetRightBase());
}

}  // namespace tambrel
