#pragma once

#include <string_view>

namespace tambrel {

// The card table's effects: by the system's player, or by the scene's, which loads the shop's sounds.
void PlayCardTableSound(std::string_view name);
// One of a voice group, by the lobby's player, or by the stage's when there is no lobby.
void PlayCardTableVoice(std::string_view group, bool isRandom);

}  // namespace tambrel
