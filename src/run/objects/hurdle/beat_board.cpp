// A springboard that throws whoever runs over it.

#include "engine/base/format.h"
#include "engine/render/animated_sprite.h"
#include "run/objects/hurdle.h"
#include "run/runner/player.h"

namespace tambrel {
namespace {

// Presses down when the local runner touches it and throws the runner once it is past the middle,
// so one contact goes through ready, pressed and released in that order. No branch handles the
// released step, so the local runner is thrown once per set-up. Another player's runner is thrown
// without reading or changing these steps.
enum Step { kPressed = 2, kReleased = 3 };

// Also the power from which a board has the strong look.
constexpr float kDefaultPower = 100;
constexpr float kReleaseX = 0.5f;

float PowerOf(float option) { return option > 0 ? option : kDefaultPower; }

}  // namespace

void Hurdle::SetUpBeatBoard() {
  actionStep = kStepReady;
  hitbox.SetBoxRange(-2, 2, 3, 0);
  // A THM option wins; without one, a power of 120 gives theme 1 and 80 gives theme 0.
  if (!options.contains("THM")) optionTheme = optionDy >= kDefaultPower ? 1 : 0;
  animatingName = Format("{0}_{1}", hurdleCode, optionTheme);
}

void Hurdle::ShowBeatBoard() {
  ShowAnimated();
  sprHurdleMain->GetNode().SetLocalPosition(0, -0.7f, -2);
}

void Hurdle::RefreshBeatBoard(Player& runner) {
  if (runner.IsFlyable()) return;
  if (actionStep == kStepReady && Touches(runner)) {
    actionStep = kPressed;
    sprHurdleMain->Play(animatingName + "_PRESSED");
    runner.SetJumpLock(1);
  } else if (actionStep == kPressed && runner.GetX() > GetX() + kReleaseX) {
    runner.JumpFirstLeap(PowerOf(optionDy), false);
    runner.SetJumpLock(0.15f);
    sprHurdleMain->Play(animatingName + "_RELEASED");
    actionStep = kReleased;
    PlaySound(optionTheme < 1 ? "SFX_RIDE_SMALLJUMP" : "SFX_RIDE_BIGJUMP");
  }
}

void Hurdle::MirrorBeatBoard(Player& remote) {
  // No step guards this, so the throw repeats on each frame that passes the test.
  if (!remote.IsFlyable() && Touches(remote) && remote.GetX() > GetX() + kReleaseX) {
    remote.JumpFirstLeap(PowerOf(optionDy), false);
  }
}

}  // namespace tambrel
