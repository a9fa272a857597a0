/*
 * Turns the name of an animation into the name of a voice group and plays a sound of that group.
 * SuffixOf finds a known word in the animation's name, and the group functions join the suffix to
 * a prefix taken from the id. An empty string means no voice, and PlayLobbyVoice plays nothing for
 * it.
 */
#include "screens/lobby/voices.h"

#include <span>

#include "core/app/audio/audio_manager.h"
#include "engine/base/format.h"
#include "screens/lobby/lobby.h"

namespace tambrel {

namespace {

struct VoiceOfWord {
  std::string_view word;
  std::string_view suffix;
};

constexpr VoiceOfWord kEmotions[] = {
    {"happy", "HAPPY"}, {"curious", "CURIOUS"}, {"confusion", "CONFUSION"}, {"special", "SPECIAL"}};

// The order of the rows counts: "idle_happy" gives HAPPY, since that row comes before "idle".
// "awkward" shares the voice of IDLE.
constexpr VoiceOfWord kNpcMoods[] = {
    {"happy", "HAPPY"},
    {"confusion", "CONFUSION"},
    {"curious", "CURIOUS"},
    {"special", "SPECIAL"},
    {"sigh", "SIGH"},
    {"angry", "ANGRY"},
    {"cry", "CRY"},
    {"ability", "ABILITY"},
    {"quite", "QUITE"},
    {"love", "LOVE"},
    {"idle", "IDLE"},
    {"awkward", "IDLE"},
    {"frustration", "FRUSTRATION"},
    {"mark", "MARK"},
};

// The first row whose word is in the name counts.
std::string_view SuffixOf(std::string_view aniName, std::span<const VoiceOfWord> voices, std::string_view otherwise) {
  for (const VoiceOfWord& voice : voices) {
    if (aniName.find(voice.word) != std::string_view::npos) return voice.suffix;
  }
  return otherwise;
}

std::string_view NpcVoicePrefix(std::string_view npcId) {
  const size_t mark = npcId.find('_');
  if (mark == std::string_view::npos) return {};
  const std::string_view rest = npcId.substr(mark + 1);
  // The number stands between the first two underscores: "NPC_2_A" gives "2" and so NPC02. Without
  // a second underscore, find returns npos and substr keeps the whole rest. The match is on text,
  // so "02" has no voice.
  const std::string_view number = rest.substr(0, rest.find('_'));
  if (number == "1" || number == "5" || number == "7") return "NPC01";
  if (number == "2" || number == "4" || number == "6" || number == "8") return "NPC02";
  return {};
}

}  // namespace

std::string_view EmotionOf(std::string_view aniName) { return SuffixOf(aniName, kEmotions, {}); }

std::string VoiceGroup(std::string_view id, std::string_view suffix) {
  return suffix.empty() ? "" : Format("{0}_{1}", id.substr(0, 4), suffix);
}

std::string NpcVoiceGroup(std::string_view npcId, std::string_view aniName) {
  const std::string_view prefix = NpcVoicePrefix(npcId);
  // Where no mood word fits, the animation's own name becomes the suffix, as in "NPC01_walk".
  return prefix.empty() ? "" : Format("{0}_{1}", prefix, SuffixOf(aniName, kNpcMoods, aniName));
}

void PlayLobbyVoice(std::string_view group) {
  const Ref<Lobby> lobby = Lobby::Instance();
  if (lobby && lobby->audioManager && !group.empty()) lobby->audioManager->PlayRandomSound(group);
}

}  // namespace tambrel
