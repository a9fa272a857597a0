/*
 * Creates the effect's node once from its template and afterwards only switches the owner's node
 * on and off, with an end time on the stage clock that a waiting task checks.
 */
#include "run/stage/game_effect.h"

#include <stdexcept>

#include "engine/templates/templates.h"
#include "run/stage/stage_clock.h"

namespace tambrel {

DEFINE_COMPONENT(GameEffect) {
  FIELDS(effectSrc, layerDefault);
  OPTIONAL_FIELDS(effect);
}

void GameEffect::CheckContent() {
  if (!effectSrc.empty() && !Templates::Exists(effectSrc)) throw std::invalid_argument("no template " + effectSrc);
}

void GameEffect::OnStart() {
  InstantiateEffect();
  if (IsTimeOut()) SetActive(false);
}

void GameEffect::InstantiateEffect() {
  if (effect || effectSrc.empty()) return;
  effect = Templates::Instantiate(effectSrc, GetNode());
  if (!effect) return;
  effect->ResetLocalPose();
  if (layerDefault) effect->SetLayerRecursively(Layer{});
}

void GameEffect::StartEffect(float durationSec) {
  SetActive(true);
  SetTimeOutSec(durationSec);
  // The restart replaces the earlier wait, so the latest duration decides the end.
  timeOut.Restart(StartEffectProcess());
}

void GameEffect::StopEffect() {
  // With 0 here IsTimeOut stays false, so a later start without a duration is not ended by the old
  // time.
  endTime = 0;
  SetActive(false);
}

void GameEffect::SetTimeOutSec(float sec) { endTime = StageClock::Get().time + sec; }

bool GameEffect::IsTimeOut() const { return endTime > 0 && endTime < StageClock::Get().time; }

Task GameEffect::StartEffectProcess() {
  co_await Until([this] { return IsTimeOut(); });
  StopEffect();
}

}  // namespace tambrel
