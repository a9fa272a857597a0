// A capsule's looks, effects and owner.

#include <stdexcept>

#include "core/app/game_options.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "run/runner/capsule.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_effect.h"

namespace tambrel {

DEFINE_COMPONENT(Capsule) { FIELDS(gameEffects, energyBody, energySprites, isGaugeLaidOut); }

void Capsule::CheckContent() {
  // The effects are indexed by the enum without a further check, and the gauge code reads cells 0
  // to 2, so both counts are settled here.
  if (std::ssize(gameEffects) != static_cast<int>(Effect::Count) || energySprites.size() < 3) {
    throw std::invalid_argument("a capsule needs four gameEffects and three energySprites");
  }
}

void Capsule::Init(const std::string& code) {
  FieldCharacter::Init();
  hitbox.SetBoxRange(-1.5f, 1.5f, 3, 0);
  // The place is taken from the present Y, so the capsule must be positioned before Init.
  ResetPlace();
  // This drops the limit to the default, so SetOwner has to come after Init for the owner's bonus
  // to count.
  SetMaxEnergy(DEFAULT_HEALTH);
  // The gauge may still be hidden from an earlier race's slide.
  ShowEnergy();
  savedPetCodes.clear();
  ChangeCharAniObject(ResourceManager::Instance()->GetCharacterAnimation(code));
}

void Capsule::ChangeCharAniObject(Ref<CharacterAnimation> animation) {
  // A null animation keeps the present one, already playing or not.
  if (!animation) return;
  FieldCharacter::ChangeCharAniObject(animation, true);
  charAni->GetNode().ResetLocalPose();
  // Init picks the view to show, so it comes before the idle animation is started.
  charAni->Init();
  StartAnimation("idle", true);
}

void Capsule::Show() {
  // Hiding it ended the tasks that would have put out the effects then running, which would stay on for good.
  for (const Ref<GameEffect>& effect : gameEffects) effect->StopEffect();
  SetActive(true);
  PlayEffect(Effect::Summon);
}

void Capsule::SetOwner(Ref<Player> player) {
  owner = player;
  // Also refills the capsule and lays the gauge out again: a bonus of 2 gives seven cells, all
  // lit. Clearing the owner leaves the limit as it is.
  if (owner) SetMaxEnergy(DEFAULT_HEALTH + owner->abilityData.GetCapsuleEnergyBonusValue());
}

bool Capsule::IsWakeUp() {
  const auto owned = GameData::Get().GetCapsuleData(GamePlayData::Get().readyCapsuleCode);
  // A capsule that the player does not own counts as not awakened.
  return owned && owned->awakenCount > 0;
}

GameEffect& Capsule::EffectSlot(Effect effect) const { return *gameEffects[static_cast<size_t>(effect)]; }

void Capsule::PlayEffect(Effect effect) const {
  if (GameOptions::GetGamePerformanceLevel() == GameOptions::GAME_PERFORMANCE_LOW) return;
  // Stopping first makes an effect that is still running begin again.
  EffectSlot(effect).StopEffect();
  EffectSlot(effect).StartEffect(1);
}

}  // namespace tambrel
