// The boss's frame, and the fast-forward of its opening by a held touch.

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "run/boss/boss_common.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

// A held touch runs the opening so many times as fast.
constexpr float kOpeningSkipScale = 3;

bool IsTouchHeld() {
  return std::ranges::any_of(Input::Pointers(), [](const Pointer& pointer) { return !pointer.released; });
}

}  // namespace

// Each boss places itself first, by its moves relative to the runner or by its own flight.
void BossCommon::Refresh(Player& /*player*/) {
  RenderPos();
  RefreshEffectObjs();
  RefreshTime();
}

void BossCommon::RefreshOpeningSkip() {
  if (!isCanSkip || GamePlay::IsPause()) return;
  const Ref<GamePlay> gamePlay = GamePlay::Instance();
  const bool mayHold =
      bossStatus == BOSS_STATUS::OPENING && openingStep <= OPENING_STEP::UI && !GamePlay::IsEpisodeMode();
  const bool fast = mayHold && IsTouchHeld();
  Time::SetScale(fast ? kOpeningSkipScale : 1);
  // The cap on a frame's step would hold the stage clock back at triple speed.
  if (gamePlay) gamePlay->SetDeltaTimeLock(!fast);
  if (!mayHold) isCanSkip = false;
}

}  // namespace tambrel
