/*
 * Alarms all picos when the runner touches the trigger, with an animation and a sound.
 */
#include "core/app/audio/audio_manager.h"
#include "run/objects/trigger.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {

void GameTrigger::SetUpPicoAlarm() {
  state.rule = Rule::Touch;
  // This box stands on the trigger's position and is 8 high, where that of FireOnTouch is centred
  // on it.
  hitBox.SetBoxRange(-4.2f, 4.2f, 8, 0);
  SetCharAni(triggerCode);
}

void GameTrigger::SoundPicoAlarm() {
  GameObjectManager::Instance()->AlarmAllPicos();
  if (charAni) charAni->StartAnimation("action", true);
  GamePlay::Instance()->audioManager->PlaySound("SFX_GET_PICOPICO");
}

}  // namespace tambrel
