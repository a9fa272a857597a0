#pragma once

#include <string>
#include <string_view>

namespace tambrel {

// The names of the voice groups that go with a preview's animations. Each is empty where there is no voice.

// "HAPPY", "CURIOUS", "CONFUSION" or "SPECIAL", by what the animation's name contains.
std::string_view EmotionOf(std::string_view aniName);
// "C001_HAPPY" for the costume "C001_C2".
std::string VoiceGroup(std::string_view id, std::string_view suffix);
// The NPCs share two voices.
std::string NpcVoiceGroup(std::string_view npcId, std::string_view aniName);

// One of the group, if there is a lobby to play it.
void PlayLobbyVoice(std::string_view group);

}  // namespace tambrel
