/*
 * Stops the runner at walls: a bumped tile sets its speed to 0, while a wall monster or hurdle
 * pushes it back on each call until it is gone or no longer touched.
 */
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/objects/hurdle.h"
#include "run/objects/monster.h"
#include "run/runner/player.h"

namespace tambrel {

void Player::SetWallTileIndex(int index) {
  SetSpeed(0);
  wallBumpedIndex = index;
}

// Speed returns to baseSpeed, not to what it was before the bump.
void Player::RemoveWallTileIndex() {
  wallBumpedIndex.reset();
  SetSpeed(baseSpeed);
}

void Player::SetApproachedWallHurdle(Ref<Hurdle> hurdle) {
  approachedWallHurdle = hurdle;
  if (const auto battle = BattleHud()) battle->StartTimer();
}

void Player::PushBackAtWallMonster() {
  if (!approachedWallMonster) return;
  Monster& monster = *approachedWallMonster;
  AddScrollDamagePerFrame();
  // Both boxes must be brought to the present positions before HoldBefore compares them.
  monster.RefreshHitBox();
  RefreshHitBox();
  if (IsGiant()) {
    monster.DieWithWingStar(true);
  } else if (!monster.IsDie() && HoldBefore(monster.GetX(), monster.hitbox)) {
    return;
  }
  approachedWallMonster = nullptr;
}

void Player::PushBackAtWallHurdle() {
  if (!approachedWallHurdle) return;
  Hurdle& hurdle = *approachedWallHurdle;
  AddScrollDamagePerFrame();
  hurdle.GetHitBox().RefreshData(hurdle.GetX(), hurdle.GetY(), 0);
  RefreshHitBox();
  if (!hurdle.IsActivated() || !HoldBefore(hurdle.GetX(), hurdle.GetHitBox())) approachedWallHurdle = nullptr;
}

bool Player::HoldBefore(float obstacleX, const FieldHitBox& obstacle) {
  if (!hitbox_Monster.IsHit(obstacle)) return false;
  // Puts the runner's right edge on the obstacle's left edge: for an obstacle at 100 with a left
  // base of -1, and a right base of 0.5, x becomes 98.5.
  SetX(obstacleX + obstacle.GetLeftBase() - hitbox_Monster.GetRightBase());
  return true;
}

}  // namespace tambrel
