// Making a pooled pet into a companion, a captive or a bringer of gifts.

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "engine/effects/trail.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/element_options.h"
#include "run/stage/game_effect.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr std::string_view kGlowingCostume = "P010_C6";
// More than a day: the light is ended by InitEffect when the pet is set up again, not by its time.
constexpr float kForGoodSec = 99999;

std::string_view EffectBoneOf(std::string_view petCode) {
  if (petCode == "P008_C3") return "center";
  return petCode == kGlowingCostume ? "fx_bone" : "fx_bone01";
}

}  // namespace

DEFINE_COMPONENT(Pet) { FIELDS(aniBodyRoot, effAquiring, effSummon, effSkill, tail01, tail02); }

// P010_C6 gives 10. Any code that does not begin with P, an empty one included, gives 0, which is
// no kind in the skill tables.
int Pet::KindNumberOf(std::string_view code) {
  return code.starts_with('P') ? Util::ParseInt(std::string(code.substr(1, 3))) : 0;
}

// A pooled pet still carries its last use, so whatever a rescue, a flight or a gift has changed is
// set back here. The place is set before MoveIntoHouse, which puts the house there, and the owner
// before the test that makes a pet a captive.
void Pet::Init(Ref<Player> newOwner, const std::string& code, float x, float y, const OptionDictionary& options) {
  FieldCharacter::Init();
  SetX(x);
  SetY(y);
  SetScaleAndRender(MAX_NORMAL_SCALE, 1);
  rotationBody->SetLocalEuler(Vec3(0));
  aniBodyRoot->SetActive(true);
  aniBodyRoot->SetLocalPosition(Vec3(0));
  hitbox.SetBoxRange(-1.5f, 1.5f, 3, 0);

  owner = newOwner;
  petCode = code;
  if (owner) owner->SetPet(this);

  isHitable = false;
  // Also lets go of the runner and the capsule of the last rescue, and lets its two sounds play
  // again.
  rescue = {};
  appearance = {};
  relativePosRate = {};
  // Tested before the owner: a gift bringer has none either, but must not get a house. It starts
  // at scale 0 and stays unseen until FlyOut lets it grow.
  if (OptionIs(options, "RewardMode", "Y")) {
    appearance.step = Appearance::Step::Leave;
    SetScaleAndRender(0, 1);
    GamePlay::Instance()->audioManager->PlaySound("SFX_PET_FREE");
  } else if (!owner) {
    MoveIntoHouse();
  }

  idleTimeObject.StartTime(GetReactionSec());
  // Loaded only while the pet has none. Later calls keep the animation, and with it baseCharCode
  // and effectBone.
  if (!charAni) LoadAni();
  InitOwnEffects();
  InitEffect();
}

void Pet::LoadAni() {
  ChangeCharAniObject(ResourceManager::Instance()->GetCharacterAnimation(petCode));
  if (!charAni) return;
  charAni->Init();
  // The kind is taken from the loaded animation's name, not from petCode. If nothing could be
  // loaded, this is not reached, and the code stays as it was.
  baseCharCode = charAni->GetNode().Name().substr(0, 4);
  StartAnimation("idle", true);
}

void Pet::ChangeCharAniObject(Ref<CharacterAnimation> animation) {
  if (!animation) return;
  FieldCharacter::ChangeCharAniObject(animation, true);
  charAni->GetNode().ResetLocalPose();
  effectBone = charAni->GetBone(EffectBoneOf(petCode));
  StartAnimation("animation", true);
}

void Pet::InitOwnEffects() {
  for (const Ref<GameEffect>& effect : {effAquiring, effSummon, effSkill}) effect->StopEffect();
  // Without this the trails would draw a streak from the pet's last place to its new one.
  tail01->Clear();
  tail02->Clear();
}

void Pet::InitEffect() {
  GameGlobalEffectManager& effects = *GameGlobalEffectManager::Instance();
  // The old light goes back to the pool before the costume is looked at, so that a pet which no
  // longer wears it does not keep the light.
  if (costumeEffect) effects.RecycleEffectHaveParent(std::exchange(costumeEffect, {}));
  if (petCode != kGlowingCostume) return;
  costumeEffect = effects.StartEffect(EffectKind::P010_GOLDLIGHT, 0, 0, kForGoodSec, GetNode());
}

// Stopping first makes an effect that is still running begin again. At the lowest performance
// level the effect is left untouched.
void Pet::RestartEffect(GameEffect& effect) {
  if (GameOptions::GetGamePerformanceLevel() == GameOptions::GAME_PERFORMANCE_LOW) return;
  effect.StopEffect();
  effect.StartEffect();
}

void Pet::Show() {
  // The last skill's burst is still switched on, and would go off again as the pet is shown.
  effSkill->StopEffect();
  SetActive(true);
  RestartEffect(*effSummon);
}

void Pet::SetScaleAndRender(float scale, float dir) { GetNode().SetLocalScale(Vec3(scale * dir, scale, scale)); }

void Pet::SetStoryModeReward() {
  SetScaleAndRender(MAX_NORMAL_SCALE, -1);
  StopHouseEffect();
}

// A pet without an owner is not in this mode, so captives are moved from the start. The companion
// of a runner that is not controlled stays in it, and Refresh leaves its place alone and gives it
// no idle reactions.
bool Pet::IsOpeningMode() const { return owner && (!owner->GetControllPlayer() || owner->IsOpeningStatus()); }

bool Pet::IsWakeUp() const {
  const auto owned = GameData::Get().GetPetData(petCode);
  return owned && owned->awakenCount > 0;
}

}  // namespace tambrel
