#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tambrel {

// One source of a score bonus on the player's own profile: an account or guild level, an object of the team, the
// costumes of a kind, or a pet's rescue score.
struct UIProfileScoreBonusData {
  // How the amount is written.
  static constexpr int32_t PERCENTAGE = 0;
  static constexpr int32_t MULTIPLY = 1;
  static constexpr int32_t ADD = 2;

  // The source is what follows "POPUP_PROFILE_BONUS_SOURCE_NAME_" in its name's text key, which the arguments fill.
  UIProfileScoreBonusData(const std::string& abilityKey, const std::string& source, float value, int32_t format,
                          const std::vector<std::string>& arguments);
  // A pet's own rescue score: shown, never summed.
  UIProfileScoreBonusData(const std::string& petId, float value);

  std::string name;
  // It counts only while the runner rides.
  bool isWhileRide = false;
  float value = 0;
  int32_t formatType = PERCENTAGE;
  bool isPetRescueAddScore = false;
};

}  // namespace tambrel
