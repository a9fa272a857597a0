/*
 * Turns the screen round in a timed task. The turn comes 0.175 stage seconds after firing, and a
 * second task keeps the effects on their bones until one second after it. Each task has its own
 * slot, so the first can stop the second.
 */
#include "core/app/game_options.h"
#include "run/hud/hud_parts.h"
#include "run/objects/trigger.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "run/stage/stage_screen.h"

namespace tambrel {
namespace {

constexpr int kBoneEffects[] = {0, 1, 2};

}  // namespace

void GameTrigger::SetUpReverse() {
  // Early, so that the stage turns round just as the runner arrives.
  state.lead = 10.5f;
  SetCharAni("TRG_REVERSE");
  // Starts with the mirroring now in force; ReverseProcess sets the new one at the turn.
  GetNode().SetLocalScale(StageScreen::Get().screenReverse, 1);
  if (!charAni) return;
  // The effects stay off until FollowEffectsProcess starts them.
  for (const int effect : kBoneEffects) charAni->StopEffect(effect);
}

void GameTrigger::StartReverseTriger() { reverse.Restart(ReverseProcess()); }

Task GameTrigger::ReverseProcess() {
  if (const auto hud = CommonHud(); hud && GameOptions::GetGamePerformanceLevel() == 2) hud->StartReverseEffect();
  co_await StageSeconds(0.025f);
  // FollowEffectsProcess uses charAni unchecked, so it must not start without one.
  if (charAni) followEffects.Restart(FollowEffectsProcess());
  co_await StageSeconds(0.15f);
  const bool isScreenReverse = IsOptionOn("REV");
  GetNode().SetLocalScale(isScreenReverse ? -1 : 1, 1);
  GamePlay::Instance()->ScreenReverse(isScreenReverse);
  co_await StageSeconds(1);
  // The following loop has no end of its own and would run on without this.
  followEffects.Stop();
}

Task GameTrigger::FollowEffectsProcess() {
  for (const int effect : kBoneEffects) charAni->StartEffect(effect, 2);
  while (true) {
    for (const int effect : kBoneEffects) charAni->RefreshEffectFollowingBone(effect);
    co_await NextFrame();
  }
}

}  // namespace tambrel
