/*
 * Turns a bonus source into a row whose name is looked up once, when the row is made, and kept as
 * finished text beside the amount and its format.
 */
#include "screens/social/ui_profile_score_bonus_data.h"

#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"

namespace tambrel {
namespace {

constexpr char kSourceNamePrefix[] = "POPUP_PROFILE_BONUS_SOURCE_NAME_";

std::string SourceName(const std::string& source, const std::vector<std::string>& arguments) {
  // Only the first argument reaches the text. Source "ABILITY_0" with one object name looks up
  // "POPUP_PROFILE_BONUS_SOURCE_NAME_ABILITY_0" and fills that name in; with no arguments the text
  // is taken as it stands.
  const std::string key = kSourceNamePrefix + source;
  return arguments.empty() ? TextDataManager::GetText(key) : TextDataManager::GetText(key, arguments[0]);
}

}  // namespace

UIProfileScoreBonusData::UIProfileScoreBonusData(const std::string& abilityKey, const std::string& source, float value,
                                                 int32_t format, const std::vector<std::string>& arguments)
    : name(SourceName(source, arguments)),
      isWhileRide(abilityKey.find("WHILE_RIDE") != std::string::npos),
      // Ability values are shown as they are stored.
      value(value),
      formatType(format) {}

UIProfileScoreBonusData::UIProfileScoreBonusData(const std::string& petId, float value)
    : name(TextDataManager::GetText(std::string(kSourceNamePrefix) + "RESCUE_SCORE", UIUtil::GetObjectNameText(petId))),
      value(value),
      formatType(ADD),
      isPetRescueAddScore(true) {}

}  // namespace tambrel
