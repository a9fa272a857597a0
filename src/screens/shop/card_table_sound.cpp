/*
 * Chooses an audio player afresh for each sound. Effects go to the system popup's player if it has
 * the sound, and otherwise to the scene's; voices go straight to the scene's.
 */
#include "screens/shop/card_table_sound.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/system_popup_manager.h"
#include "run/stage/game_play.h"
#include "screens/lobby/lobby.h"

namespace tambrel {
namespace {

// The lobby takes precedence over the stage. With neither present the result is empty, so callers
// must test it.
Ref<AudioManager> SceneAudio() {
  if (const Ref<Lobby> lobby = Lobby::Instance()) return lobby->audioManager;
  if (const Ref<GamePlay> stage = GamePlay::Instance()) return stage->audioManager;
  return {};
}

}  // namespace

void PlayCardTableSound(std::string_view name) {
  const Ref<SystemPopupManager> system = SystemPopupManager::Instance();
  if (system && system->audioManager && system->audioManager->HasSound(name)) {
    return system->audioManager->PlaySound(name);
  }
  if (const Ref<AudioManager> audio = SceneAudio()) audio->PlaySound(name);
}

void PlayCardTableVoice(std::string_view group, bool isRandom) {
  const Ref<AudioManager> audio = SceneAudio();
  if (!audio) return;
  if (isRandom) {
    audio->PlayRandomSound(group);
  } else if (audio->HasSound(group)) {
    // Capsules have no voice.
    audio->PlaySound(group);
  }
}

}  // namespace tambrel
