// A drum that bounces whoever falls on it.

#include "run/objects/hurdle.h"
#include "run/runner/player.h"

namespace tambrel {
namespace {

enum Step { kGrowing = 2, kShrinking = 3, kSettled = 4 };

constexpr float kDefaultPower = 50;
constexpr float kScalePerFrame = 0.05f;

}  // namespace

void Hurdle::SetUpPong() { hitbox.SetBoxRange(-2.5f, 2.5f, 3, -0.1f); }

// The bounce is tested before the animation, so a hit in the middle of it starts the drum again
// from 0.7, and it begins to grow in the same call.
void Hurdle::RefreshPong(Player& runner) {
  if (BounceOffPong(runner)) {
    actionStep = kGrowing;
    SetAniScale(Vec3(0.7f));
    PlaySound("SFX_RIDE_PONGPONG");
  }
  if (actionStep == kGrowing) {
    // The size is tested before the step is added, so the drum grows once more in the call that
    // turns it round.
    if (aniScale.x > 1.2f) actionStep = kShrinking;
    SetAniScale(aniScale + kScalePerFrame);
  } else if (actionStep == kShrinking) {
    if (aniScale.x <= 1) actionStep = kSettled;
    SetAniScale(aniScale - kScalePerFrame);
  }
}

// A remote runner gets the bounce alone, without the drum's animation or sound.
void Hurdle::MirrorPong(Player& remote) { BounceOffPong(remote); }

bool Hurdle::BounceOffPong(Player& runner) {
  const FieldHitBox::SIDE side = FindHitSide(runner);
  // CENTER counts as well, for a runner already inside the box when the touch is noticed; IsFall
  // keeps out one that is on its way up.
  const bool isFromAbove = side == FieldHitBox::SIDE::TOP || side == FieldHitBox::SIDE::CENTER;
  if (!isFromAbove || !runner.IsFall() || !Touches(runner)) return false;
  runner.JumpFirstLeap(optionDy > 0 ? optionDy : kDefaultPower, false);
  return true;
}

}  // namespace tambrel
