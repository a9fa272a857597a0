// What a rescue is worth.

#include "run/hud/hud_parts.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {

// The table values and bonuses are those of the local runner; the given runner only decides
// whether the ride bonus counts. The bonuses are summed before they multiply: a base of 100 with
// 0.2 and 0.1 gives 130.
float Pet::RescueScore(const Player& runner) const {
  const GameAbilityData& abilities = GamePlay::Instance()->LocalRunner().abilityData;
  const float rideBonus = runner.IsRide() ? abilities.GetAddRescueScoreWhileRideValue() : 0;
  return (abilities.GetRescueScoreValue(KindNumberOf(baseCharCode)) + PET_RESCUE_SCORE) *
         (1 + abilities.GetPetRescueScoreBonusValue() + rideBonus);
}

// Reads rescue.runner, so StartAcquire has to set that first. A companion with the very same code
// earns the score once more a second later, and the points then appear at the companion.
void Pet::AddScore(bool isAquireByFireball) {
  const float score = RescueScore(*rescue.runner);
  AwardScore(score, isAquireByFireball && rescue.runner->IsRide());

  const Ref<Pet> companion = GamePlay::Instance()->LocalRunner().GetPet();
  if (!companion || companion->petCode != petCode) return;
  companion->StartTask(companion->AddScoreSamePetProcess(score, isAquireByFireball));
}

Task Pet::AddScoreSamePetProcess(float score, bool isAquireByFireball) {
  co_await Seconds(1);
  AwardScore(score, isAquireByFireball);
}

void Pet::AwardScore(float score, bool hasFireballBonus) const {
  GamePlay& run = *GamePlay::Instance();
  const float fireballRate = run.LocalRunner().abilityData.GetScoreBonusByFireballPercent();
  // A rate of 0 or less means no bonus. With 1.5, AddScoreWithUI is given the 0.5 on top, while
  // the HUD gets the whole 1.5.
  const float multiple = hasFireballBonus && fireballRate > 0 ? fireballRate : 1;
  run.AddScoreWithUI(score, multiple - 1);
  if (const auto hud = CommonHud()) {
    hud->SetScorePoint(UIGameScorePoint::SCORE_TYPE::NORMAL, score, centerObj->WorldPosition(), multiple);
  }
}

}  // namespace tambrel
