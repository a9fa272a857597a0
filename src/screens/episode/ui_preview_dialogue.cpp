/*
 * Shows one speaker of a dialogue: it loads the figure by its id, places it, may lay a floor tile
 * under it, and plays its animations, voice and emoticon. LoadPreview comes first, since the other
 * methods work on the figure, the sound source and the emoticon that it obtains. The letters at
 * the start of the id choose both the figure's height and its voice. An animation that ends
 * reports to OnCompleteAnimation, which brings the speaker back to its default one.
 */
#include "screens/episode/ui_preview_dialogue.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/scene_manager.h"
#include "core/app/util.h"
#include "core/web/state/game_data.h"
#include "engine/render/sprite.h"
#include "engine/widgets/widget.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/run/lobby_game.h"
#include "screens/lobby/voices.h"

namespace tambrel {

namespace {

// A pet is lifted to the others' eye level. A guide hangs below its place in the wide window, by the template's
// measure, and no guide is lifted: higher up, a guide in the window's upper places would leave the window or stand
// behind its own speech box, and its drawing cannot hang lower of itself, since the tutorial popup and the episode
// result stand the same guides on their places.
constexpr float kPetHeight = 3.5f;
constexpr float kSpeakerZ = -1;

bool Mentions(std::string_view aniName, std::string_view word) { return aniName.find(word) != std::string_view::npos; }

// A run's audio manager wins over the lobby's. With neither there the result is null, and
// StartAnimation then plays without a voice.
Ref<AudioManager> SceneAudio() {
  if (const Ref<GamePlay> game = GamePlay::Instance()) return game->audioManager;
  return Lobby::Instance() ? Lobby::Instance()->audioManager : nullptr;
}

// A test play takes a fixed collection and returns before the runner's column and its land are
// looked up.
SpriteCollectionPtr TilesUnderRunner() {
  if (GameData::Get().IsTestPlay()) return SpriteCollection::Load("Tile/Tiles_0");
  const int column = GamePlay::Instance()->LocalRunner().GetBackIndexX();
  const int theme = MapDataManager::Instance()->GetGameLandData(column).theme;
  return GameObjectManager::Instance()->GetTileSpriteCollectionData(theme);
}

// The order decides: a name that carries an emotion gives that emotion even if it also holds
// "reaction", and "reaction" wins over "idle", so "idle_reaction" without an emotion gives
// SPECIAL. An empty result matches no branch of SpeakAsRunner, so the runner stays silent.
std::string_view CharacterVoiceOf(std::string_view aniName) {
  if (const std::string_view emotion = EmotionOf(aniName); !emotion.empty()) return emotion;
  if (Mentions(aniName, "reaction")) return "SPECIAL";
  return Mentions(aniName, "idle") ? "IDLE" : "";
}

void SpeakAsRunner(Player& runner, std::string_view voice) {
  if (voice == "HAPPY") runner.PlaySound_HAPPY(true);
  if (voice == "CURIOUS") runner.PlaySound_CURIOUS(true);
  if (voice == "CONFUSION") runner.PlaySound_CONFUSION(true);
  if (voice == "SPECIAL") runner.PlaySound_SPECIAL(true);
  if (voice == "IDLE") runner.PlaySound_IDLE();
}

}  // namespace

// Each may be missing: without objTile no floor is shown, without sprTile the first tile shown
// creates one, and a guideDrop left at 0 keeps a guide level with its place.
DEFINE_COMPONENT(UIPreviewDialogue) { OPTIONAL_FIELDS(objTile, sprTile, guideDrop); }

// The base load takes the id away by move, so what follows reads the member `id` and never
// `previewId`. It also has to come before PlaceSpeaker, which needs the loaded figure. The audio
// manager and the emoticon are fetched only when absent, so a second load reuses them.
void UIPreviewDialogue::LoadPreview(std::string previewId, int tileCode) {
  if (previewId.empty()) return Disable();
  Base::LoadPreview(std::move(previewId), false, {this, &UIPreviewDialogue::OnCompleteAnimation});
  if (!audioManager) audioManager = SceneAudio();
  StartDefaultAnimation();
  PlaceSpeaker();
  if (!emoticonAni) emoticonAni = LoadEmoticon();
  if (objTile) ShowFloorTile(tileCode);
}

// A 'P' id is raised to 3.5, an "NPC" id with a guideDrop of 2 goes to -2, and any other id stays
// at 0.
void UIPreviewDialogue::PlaceSpeaker() {
  if (!CharAni()) return;
  const float height = id.starts_with('P') ? kPetHeight : id.starts_with("NPC") ? -guideDrop : 0;
  CharAni()->GetNode().SetLocalPosition(0, height, kSpeakerZ);
}

// In a scene other than these two there is no collection, and the tile is left as it was. The
// sprite component is made once and given a new picture on later loads.
void UIPreviewDialogue::ShowFloorTile(int tileCode) {
  const std::string& scene = SceneManager::GetSceneName();
  const SpriteCollectionPtr tiles = scene == SceneManager::GAME_PLAY ? TilesUnderRunner()
                                    : scene == SceneManager::LOBBY
                                        ? LobbyGame::Instance()->GetTileSpriteCollectionData(tileCode)
                                        : nullptr;
  if (!tiles) return;
  if (!sprTile) sprTile = objTile->AddComponent<Sprite>();
  sprTile->SetSprite(tiles, "L_1");
  sprTile->DrawBeside(targetSprite, 1);
}

// The words are looked for anywhere in the name, so "front_idle" loops just as "idle" does. The
// voice needs both the caller's wish and an audio manager, and Speak relies on that test.
void UIPreviewDialogue::StartAnimation(std::string_view aniName, bool sound) {
  if (!CharAni()) return;
  CharAni()->StartAnimation(aniName, Mentions(aniName, "idle") || Mentions(aniName, "run"));
  if (sound && audioManager) Speak(aniName);
}

// The two names left out loop by themselves and need no restart. The default is started without
// sound, so a speaker falling back to it does not talk again.
void UIPreviewDialogue::OnCompleteAnimation(std::string_view aniName) {
  if (aniName != "idle" && aniName != "run") StartDefaultAnimation();
}

// Every branch is chosen by the start of the id; an id that fits none is silent. For a boss the
// first six characters name the sound, so an id such as "BOSS01_A" would play from
// "SFX_BOSS01_IDLE".
void UIPreviewDialogue::Speak(std::string_view aniName) {
  if (IsCharacter()) {
    SpeakAsCharacter(aniName);
  } else if (id.starts_with('N')) {
    audioManager->PlayRandomSound(NpcVoiceGroup(id, aniName));
  } else if (id.starts_with('R')) {
    audioManager->PlaySound(VoiceGroup(id, "SELECT"));
  } else if (id.starts_with('P')) {
    audioManager->PlaySound(VoiceGroup(id, "SOUND"));
  } else if (id.starts_with("BOSS")) {
    audioManager->PlayRandomSound(Format("SFX_{0}_IDLE", id.substr(0, 6)));
  }
}

// During a run the local runner speaks with its own sounds and the id plays no part. Elsewhere the
// voice group is built from the id.
void UIPreviewDialogue::SpeakAsCharacter(std::string_view aniName) {
  const std::string_view voice = CharacterVoiceOf(aniName);
  if (const Ref<GamePlay> game = GamePlay::Instance()) {
    SpeakAsRunner(game->LocalRunner(), voice);
  } else {
    PlayLobbyVoice(VoiceGroup(id, voice));
  }
}

// Facing is a mirror of the skeleton's node along x. GetDir gives the new value back even when
// there was no skeleton to turn.
void UIPreviewDialogue::SetDir(int newDir) {
  dir = newDir;
  const Ref<Skeleton> skeleton = CharAni() ? CharAni()->GetNowSkelAni() : nullptr;
  if (skeleton) skeleton->GetNode().SetLocalScale(dir == 1 ? 1 : -1, 1);
}

// The cells arrive as text: only the exact word "loop" makes the animation repeat, and one number
// sets the scale for all axes. The empty name is handled first, so a row without an emoticon
// clears the one from the row before.
void UIPreviewDialogue::StartEmoticonAnimation(std::string_view aniName, std::string_view loop, std::string_view x,
                                               std::string_view y, std::string_view scl) {
  if (aniName.empty()) return HideEmoticonAnimation();
  if (!emoticonAni) return;
  emoticonAni->SetActive(true);
  emoticonAni->GetNode().SetLocalPosition(Util::ParseFloat(x), Util::ParseFloat(y));
  emoticonAni->GetNode().SetLocalScale(Vec3(Util::ParseFloat(scl)));
  emoticonAni->StartAnimation(aniName, loop == "loop");
}

void UIPreviewDialogue::HideEmoticonAnimation() {
  if (emoticonAni) emoticonAni->SetActive(false);
}

// Removes the emoticon's node at once, whereas HideEmoticonAnimation keeps it for the next start.
void UIPreviewDialogue::DestroyEmoticonAni() {
  if (emoticonAni) emoticonAni->GetNode().DestroyNow();
}

}  // namespace tambrel
