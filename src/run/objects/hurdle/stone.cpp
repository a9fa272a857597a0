// A boulder that only a giant, or a ride's third jump, gets through.

#include "engine/base/random.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"
#include "run/stage/effects/effect_kind.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

using SIDE = FieldHitBox::SIDE;

constexpr float kSize = 6.4f;
// A stone resting directly on another is this many rows above it.
constexpr int kRows = 4;

bool IsRamming(const Player& runner) { return runner.IsRide() && runner.IsTripleJumping(); }

}  // namespace

// The landing height of 7 lies above the 6.4 box and overrides LAND_H. Clearing optionAcceleration
// drops whatever VAL asked for.
void Hurdle::SetUpStone() {
  SetUpSolid(kSize, kSize, 7);
  optionAcceleration = 0;
}

void Hurdle::ShowStone() {
  ShowAnimated();
  // Higher stones cover lower ones.
  LookNode(Look::Common).SetLocalZ(GetY() * -0.0001f - GetZ());
}

// Breaking is tested before anything else, so that a giant or a ramming ride is not stopped first.
// Only the head of a chain pushes runners back; a later piece hit on its left goes on to
// CheckLanding if its upper side is open.
void Hurdle::RefreshStone(Player& runner) {
  if (runner.IsDying()) return;
  const SIDE side = FindHitSide(runner);
  if ((side >= SIDE::BOTTOM && runner.IsGiant()) || (side == SIDE::LEFT && IsRamming(runner))) {
    Die();
  } else if (IsHeadHurdle()) {
    RefreshHeadStone(runner, side);
  } else if (side == SIDE::BOTTOM) {
    if (!isUpSideClose || !isDownSideClose) BumpHead(runner);
  } else if (!isUpSideClose && side == SIDE::TOP) {
    StandOnTop(runner);
  } else if (!isUpSideClose) {
    CheckLanding(runner);
  }
}

void Hurdle::RefreshHeadStone(Player& runner, SIDE side) {
  if (side == SIDE::TOP && !isUpSideClose) {
    // A top hit at the left edge counts as running into the front: the runner breaks the stone or
    // is pushed back instead of being lifted onto it.
    if (!IsOverLeftEdge(runner, 0.05f)) {
      StandOnTop(runner);
    } else if (IsRamming(runner)) {
      Die();
    } else {
      PushBack(runner);
    }
  } else if (side == SIDE::BOTTOM && !isDownSideClose) {
    // BumpHead refuses a runner that is not rising. Such a runner is under the stone, not against
    // its front, so its wall mark is dropped.
    if (!BumpHead(runner) && runner.IsApproachedWallHurdle()) runner.SetApproachedWallHurdle({});
  } else if (side == SIDE::LEFT) {
    PushBack(runner);
  }
}

void Hurdle::BreakStone() {
  // One draw picks the variant for both the rich and the plain effect.
  const bool isSecond = Random::Range(0, 100) > 49;
  const EffectKind rich = isSecond ? EffectKind::STONE_HIT_2 : EffectKind::STONE_HIT_1;
  const EffectKind plain = isSecond ? EffectKind::STONE_HIT_2_LOW : EffectKind::STONE_HIT_1_LOW;
  StartEffectAt(HasRichEffects() ? rich : plain, {3.2f, 4.2f});
  PlaySound("SFX_INGAME_STONE");
  ++GamePlay::Instance()->counters.stoneCount;

  // The stones above and below have lost their neighbour. Rounding may put either measure a row out.
  for (const Ref<Hurdle>& other : GameObjectManager::Instance()->GetUsingHurdles_Search_IndexX(GetIndexX())) {
    if (other->hurdleType != TYPE::STONE) continue;
    // If this stone is in row 8, one in row 12 gives -4 and gets its underside opened, while one
    // in row 4 gives 4 and gets its top opened. Their runners can then bump or stand there.
    for (const int rowsBelow : {TileOf(GetY() - other->GetY()), GetIndexY() - other->GetIndexY()}) {
      if (rowsBelow == -kRows) other->isDownSideClose = false;
      if (rowsBelow == kRows) other->isUpSideClose = false;
    }
  }
}

}  // namespace tambrel
