/*
 * Plays a jackpot item's collection: after a delay it is taken, then spins and shrinks together.
 */
#include "run/objects/game_time_object.h"
#include "run/objects/item.h"
#include "run/stage/stage_clock.h"

namespace tambrel {

Task Item::JackpotItemAquire(float delay) {
  // Runs alongside the delay, so its 2.5 seconds count from the start.
  StartTask(JackPotItemEffect());
  co_await StageSeconds(delay);
  Aquire();
  StartTask(RotationProcess());
  StartTask(JackPotItemAquireProcess());
}

Task Item::JackPotItemEffect() {
  co_await StageSeconds(2.5f);
  AttachEffect(EffectKind::GOLDTICKET);
}

Task Item::JackPotItemAquireProcess() {
  GameTimeObject shrink;
  shrink.StartTime(2, -1, 1);
  while (!shrink.IsEndTime()) {
    SetScaleAndRender(shrink.GetEaseOutValue(1));
    co_await NextFrame();
  }
  // The loop may end before a frame reaches zero.
  SetScaleAndRender(0);
}

}  // namespace tambrel
