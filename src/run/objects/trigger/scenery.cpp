/*
 * Changes the surroundings of the run: background, overlay, ground setting and sounds. None of
 * these kinds has a set-up step, so they fire on the runner's arrival and read their options then.
 */
#include "core/app/audio/audio_manager.h"
#include "run/objects/trigger.h"
#include "run/stage/element_options.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {

void GameTrigger::ChangeBackground() {
  const int step = IntOption(options, "STEP", 0);
  // A step of 0, which is also the fallback, starts no transition.
  if (step != 0) GameBackgroundManager::Instance()->StartTransition(step, FloatOption(options, "SEC", 0));
}

void GameTrigger::ShowBackgroundOverlay() {
  GameBackgroundManager::Instance()->StartUiCameraEffect(FloatOption(options, "SEC", 0));
}

void GameTrigger::GoAboveGround() { GamePlay::Instance()->SetNormalGroundSetting(); }

void GameTrigger::GoUnderGround() { GamePlay::Instance()->SetUnderGroundSetting(); }

void GameTrigger::PlaySounds() {
  // Up to five sounds start in the same call, and a gap in the numbering does no harm.
  for (const std::string_view key : {"SOUND_5", "SOUND_4", "SOUND_3", "SOUND_2", "SOUND_1"}) {
    if (const std::string name = OptionText(key); !name.empty()) GamePlay::Instance()->audioManager->PlaySound(name);
  }
}

}  // namespace tambrel
