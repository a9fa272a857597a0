/*
 * Starts, times and moves a single effect that is used again and again. StartEffect wipes what the
 * last use left before it shows the effect, and the owner then polls IsTimeOut and calls
 * CheckMoving, since nothing here hides or moves it by itself.
 */
#include "run/stage/effects/game_global_effect.h"

#include "run/runner/character_animation/character_animation.h"
#include "run/stage/stage_clock.h"

namespace tambrel {

DEFINE_COMPONENT(GameGlobalEffect) { OPTIONAL_FIELDS(spineEffect); }

void GameGlobalEffect::StartEffect(float x, float y, float durationSec) {
  // Its last user may have turned or flipped it, and its emitters start where it stands when it is shown.
  SetActive(false);
  GetNode().ResetLocalPose();
  GetNode().SetLocalPosition(x, y);
  Init();
  isMoving = false;
  SetTimeOutSec(durationSec);
  SetActive(true);
  if (spineEffect) spineEffect->Init();
}

// The end is a point on the stage clock: 3 seconds set at 12 end at 15, and the effect is over
// once the clock has passed that.
void GameGlobalEffect::SetTimeOutSec(float sec) { endTime = StageClock::Get().time + sec; }

bool GameGlobalEffect::IsTimeOut() const { return endTime < StageClock::Get().time; }

void GameGlobalEffect::SetMoving(float speedX, float jumpPower) {
  SetMoveDx(speedX);
  if (jumpPower != 0) SetJump(jumpPower);
  isMoving = true;
}

void GameGlobalEffect::CheckMoving() {
  if (!isMoving) return;
  RefreshMovingDatas();
  RenderPos();
}

// Unlike SetMoving, this does not start the motion; CheckMoving applies the speeds just while
// isMoving is set.
void GameGlobalEffect::SetJumpMoveDx(float speedX, float jumpPower) {
  if (speedX != 0) SetMoveDx(speedX);
  if (jumpPower != 0) SetJump(jumpPower);
}

void GameGlobalEffect::SetIsParent(bool attached, int index) {
  isParent = attached;
  effectIndex = index;
  GetNode().SetLocalPosition(0, 0);
}

}  // namespace tambrel
