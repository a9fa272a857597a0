// A belt that speeds the runner up ("AL") or slows it down ("DL").

#include "run/objects/hurdle.h"
#include "run/runner/player.h"

namespace tambrel {
namespace {

constexpr float kHeight = 2.3f;

}  // namespace

void Hurdle::SetUpAccelLand() {
  hitbox.SetBoxRange(-0.1f, 6.3f, kHeight, -0.1f);
  AddWall(kHeight);
}

void Hurdle::RefreshAccelLand(Player& runner) {
  const FieldHitBox::SIDE side = FindHitSide(runner);
  if (side == FieldHitBox::SIDE::BOTTOM) {
    BumpHead(runner);
    if (!IsHeadHurdle()) return;
  } else if (side == FieldHitBox::SIDE::LEFT && IsHeadHurdle()) {
    PushBack(runner);
  }
  CheckLanding(runner);
}

}  // namespace tambrel
