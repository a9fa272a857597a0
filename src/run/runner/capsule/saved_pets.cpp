// The pets in a capsule: taking them in, and letting them out again.

#include "core/app/game_options.h"
#include "run/runner/capsule.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/pet.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

void PetRescueCounting(std::string_view petCode) {
  auto& counts = GamePlay::Instance()->counters.rescuepetCount;
  // Kinds count from 1 and the counters from 0, so kind 1 goes to counts[0]. A kind outside the
  // list is not counted.
  if (const int kind = Pet::KindNumberOf(petCode); kind >= 1 && kind <= std::ssize(counts)) ++counts[kind - 1];
}

}  // namespace

void Capsule::SavePet(const std::string& petCode, float petSaveCost) {
  // A cost equal to the energy left is accepted: with 5 units and a cost of 1, five pets fit and
  // the sixth is turned away.
  if (petSaveCost > GetEnergy()) return;
  AddEnergy(-petSaveCost);
  savedPetCodes.push_back(petCode);
  PetRescueCounting(petCode);
}

void Capsule::RestorePets() { release.Restart(RestorePetsProcess()); }

Task Capsule::RestorePetsProcess() {
  const OptionDictionary rewardOptions{{"RewardMode", "Y"}};
  co_await StageSeconds(1.2f);
  // The list is tested again after each pet, so one saved during a wait is let out too. Three pets
  // appear at about 1.2, 1.65 and 2.1 seconds.
  while (!savedPetCodes.empty()) {
    GameObjectManager::Instance()->SetNewPet({}, savedPetCodes.front(), GetX(), GetY(), rewardOptions);
    StartAnimation("result", false);
    // The code leaves the list before the next wait, so a release that is started again goes on
    // with the remaining pets and repeats none.
    savedPetCodes.erase(savedPetCodes.begin());
    co_await StageSeconds(0.4f);
    StartAnimation("idle", true);
    co_await StageSeconds(0.05f);
  }
}

void Capsule::OpenAndCloseCap() {
  StartAnimation("open", false);
  cap.Restart(CloseCapProcess());
}

Task Capsule::CloseCapProcess() {
  co_await NextFrame();
  // Without an animation object there is nothing to wait for. With one, the false makes it wait on
  // while nothing plays.
  co_await Until([this] { return !charAni || charAni->IsAniEndTime(false); });
  StartAnimation("idle", true);
}

void Capsule::StartEffect_Get(bool isVisible) {
  // At the lowest level this neither starts nor stops the effect, and no task is made.
  if (GameOptions::GetGamePerformanceLevel() == GameOptions::GAME_PERFORMANCE_LOW) return;
  GameEffect& effect = EffectSlot(Effect::Get);
  isVisible ? effect.StartEffect() : effect.StopEffect();
  // Each call ends it a second later, whatever a later call did meanwhile.
  StartTask(StopGetEffectProcess());
}

Task Capsule::StopGetEffectProcess() {
  co_await StageSeconds(1);
  EffectSlot(Effect::Get).StopEffect();
}

}  // namespace tambrel
