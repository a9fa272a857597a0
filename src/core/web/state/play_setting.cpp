/*
 * Converts a team from its server form, lists its filled places and draws a random relay character
 * from the player's characters.
 */
#include "core/web/state/play_setting.h"

#include <algorithm>

#include "core/web/state/game_data.h"
#include "engine/base/random.h"

namespace tambrel {

PlaySetting::PlaySetting(const P_PlaySetting& setting)
    : character(setting.character),
      ride(setting.ride),
      pet(setting.pet),
      capsule(setting.capsule),
      relayChar(setting.relayChar) {}

std::vector<std::string> PlaySetting::GetPlaySettingCodes() const {
  std::vector codes{character, ride, pet, capsule, relayChar};
  std::erase(codes, "");
  return codes;
}

void PlaySetting::SetRandomRealyChar() {
  GameData& state = GameData::Get();
  std::vector<std::string> others;
  for (const auto& owned : state.characterDataList) others.push_back(owned->GetCurrentSelectedCostume());
  // The list holds costume ids, so the team's character is matched by costume. It is taken from
  // the store's selected team, not from this object; without a match nothing is removed.
  if (const auto own = std::ranges::find(others, state.CurPlaySetting().character); own != others.end()) {
    others.erase(own);
  }
  relayChar = others.empty() ? "" : others[Random::Range(0, static_cast<int>(others.size()))];
}

}  // namespace tambrel
