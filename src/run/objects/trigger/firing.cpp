/*
 * Carries a trigger from set-up to firing. Init clears the last use and lets SetUpKind choose the
 * rule and steps; Refresh tests that rule while the trigger is idle; ActiveTrigger marks it spent,
 * then applies the camera, speed and boss options and the kind's own step. The object can be set
 * up again, so whatever a use shows or borrows is hidden or given back by the next Init.
 */
#include "core/resources/resource_manager.h"
#include "engine/render/sprite.h"
#include "run/objects/trigger.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/element_options.h"
#include "run/stage/game_play.h"
#include "run/stage/game_play_camera_options.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/visuals/shield_distortioner.h"

namespace tambrel {

DEFINE_COMPONENT(GameTrigger) {
  FIELDS(aniBody, sprite);
  OPTIONAL_FIELDS(shieldDistortioner, triggerEffects);
}

void GameTrigger::Init(const std::string& code, float x, float y, const OptionDictionary& elementOptions) {
  FieldObject::Init();
  triggerCode = code;
  options = elementOptions;
  SetX(x);
  SetY(y);
  RenderPos();

  // All the parts are hidden here, since a set-up step shows only those its kind needs.
  for (const Ref<Node>& effect : triggerEffects) effect->SetActive(false);
  RecycleEffects();
  GetNode().SetLocalScale(Vec3(1));
  aniBody->SetActive(false);
  sprite->SetActive(false);
  sprite->GetNode().ResetLocalPose();

  triggerStatus = STATUS::IDLE;
  // These modes set the pace themselves.
  state = {.isChangeSpeed = !GamePlay::IsChainedRun() && !GamePlay::IsPracticeRunMode()};
  // Has to come last: the set-up steps write into the fresh state and show parts that were hidden
  // above.
  SetUpKind();
}

void GameTrigger::Refresh(Player& runner) {
  if (triggerStatus == STATUS::IDLE && !runner.IsWarp()) CheckRule(runner);
  if (shieldDistortioner) shieldDistortioner->RefreshShader();
}

void GameTrigger::CheckRule(Player& runner) {
  // Runs before the test, so it has its turn even in the frame that fires the trigger.
  if (state.onWait) (this->*state.onWait)();
  // With a lead of 30, a trigger at x 100 is reached from x 70.
  const bool isReached = runner.GetX() >= GetX() - state.lead;
  switch (state.rule) {
    case Rule::Reach:
      if (isReached) ActiveTrigger();
      break;
    case Rule::Touch:
      if (Touches(runner)) ActiveTrigger();
      break;
    case Rule::Shield:
      // GiveShield takes the place of ActiveTrigger here, so the camera, speed and boss options
      // are not applied.
      if (isReached && runner.GetControllPlayer()) GiveShield(runner);
      break;
    // The red zone's position fires this one, through RefreshSuvivalRedZoneSpeedTrigger.
    case Rule::RedZone: break;
  }
}

bool GameTrigger::Touches(Player& runner) {
  hitBox.RefreshData(GetX(), GetY(), 0);
  runner.RefreshHitBox();
  return hitBox.IsHit(runner.hitbox, runner.IsDying());
}

void GameTrigger::FireOnTouch(float reach) {
  state.rule = Rule::Touch;
  hitBox.SetBoxRange(-reach, reach, reach, -reach);
}

void GameTrigger::ActiveTrigger() {
  // Set before the early return, so a trigger that does nothing else is still spent.
  triggerStatus = STATUS::ACTIVATED;
  if (state.isNotActiveTrigger) return;

  GamePlayCameraOptions(options).ActiveCameraOptions(GetY());
  if (state.isChangeSpeed) {
    MapDataManager& map = *MapDataManager::Instance();
    // Without "SPD" the current speed is written back unchanged.
    map.SetNowSpeed(FloatOption(options, "SPD", map.GetNowSpeed()));
  }
  StartBoss();
  if (state.onFire) (this->*state.onFire)();
}

void GameTrigger::TriggerOff() {
  RecycleEffects();
  SetActive(false);
}

void GameTrigger::RecycleEffects() {
  // Both Init and TriggerOff come here, so effects go back even if the trigger is reused without
  // being turned off.
  for (const auto& effect : globalEffets) GameGlobalEffectManager::Instance()->RecycleEffectHaveParent(effect);
  globalEffets.clear();
}

void GameTrigger::SetCharAni(std::string_view code) {
  // An animation already held is kept, and the code is then ignored.
  if (!charAni) AdoptAnimation(ResourceManager::Instance()->GetCharacterAnimation(code));
  if (!charAni) return;
  aniBody->SetActive(true);
  charAni->StartAnimation("idle", true);
}

void GameTrigger::AdoptAnimation(Ref<CharacterAnimation> animation) {
  charAni = animation;
  if (!charAni) return;
  charAni->GetNode().SetParent(aniBody);
  charAni->GetNode().ResetLocalPose();
  charAni->Init();
}

std::string GameTrigger::OptionText(std::string_view key, std::string_view fallback) const {
  const std::string* value = GetOptionValue(key);
  return value ? *value : std::string(fallback);
}

bool GameTrigger::IsOptionOn(std::string_view key) const { return OptionIs(options, key, "Y"); }

}  // namespace tambrel
