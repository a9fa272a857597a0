// Where each bonus is kept, and its total.

#include "core/web/state/game_data.h"
#include "engine/base/strings.h"
#include "run/ability/game_ability_data.h"
#include "run/ability/skill_code.h"

namespace tambrel {
namespace {

// The skills of awakened rides, which feed their bonus under the endings "_1" and "_2" as well.
constexpr std::string_view kAwakeningKeys[] = {
    "MONSTER_SCORE_BONUS_WHILE_RIDE_WITH_STAMP",
    "SCORE_BONUS_WHILE_RIDE_WITH_GLIDE",
    "SCORE_BONUS_WHILE_RIDE_WITH_DASH",
    "SCORE_BONUS_WHILE_RIDE_WITH_MAGNET",
    "SCORE_BONUS_WHILE_RIDE_WITH_FIREBALL",
    "GOLDBUBBLE_BULLET_CHANGE",
    "TRIPLEJUMP_AWAKE",
};

// In the order of Numbered. Two digits follow, from 01 to 10.
constexpr std::string_view kNumberedKeys[] = {"REGION_SCOREBONUS_", "CHARACTER_SCOREBONUS_",
                                              "SCORE_BONUS_WHILE_RIDE_R0"};
constexpr int kHighestNumber = 10;

}  // namespace

// The slots follow the size of the character list at this moment, so a list that grows later
// counts only after the next Init. With the sources gone, the closing calculation leaves every
// total at 0 but CLEAR_BONUS, at 5.
void GameAbilityData::Init() {
  rideSec = kDefaultRideSec;
  RemoveRideSkill();
  RelicSkillOff();
  bonuses = {};
  for (std::vector<Bonus>& slots : numberedBonuses) slots.assign(GameData::Get().characterDataList.size(), {});
  CalculateAllBonuses();
}

// REGION_SCOREBONUS_07 passes; REGION_SCOREBONUS_7 is a digit short and REGION_SCOREBONUS_11 is
// past the highest number.
bool GameAbilityData::IsNumberedKey(std::string_view key) {
  for (const std::string_view prefix : kNumberedKeys) {
    if (!key.starts_with(prefix) || key.size() != prefix.size() + 2) continue;
    const int number = ParseNumber<int>(key.substr(prefix.size())).value_or(0);
    if (number >= 1 && number <= kHighestNumber) return true;
  }
  return false;
}

GameAbilityData::Bonus* GameAbilityData::FindBonus(std::string_view key) {
  // Only the listed keys lose their ending: TRIPLEJUMP_AWAKE_2 feeds TRIPLEJUMP_AWAKE, while
  // another key is looked up as it stands.
  if (std::ranges::count(kAwakeningKeys, WithoutAwakeningStep(key)) > 0) key = WithoutAwakeningStep(key);
  if (const auto index = BonusKind::IndexOf(key)) return &bonuses[*index];
  if (!IsNumberedKey(key)) return nullptr;

  for (size_t kind = 0; kind < numberedBonuses.size(); ++kind) {
    const std::string_view prefix = kNumberedKeys[kind];
    if (!key.starts_with(prefix)) continue;
    const int number = ParseNumber<int>(key.substr(prefix.size())).value_or(0);
    std::vector<Bonus>& slots = numberedBonuses[kind];
    // IsNumberedKey has made sure of 1 to 10, so the index cannot be negative; with 6 slots, 07
    // finds none and ends in null.
    if (number <= std::ssize(slots)) return &slots[number - 1];
  }
  return nullptr;
}

void GameAbilityData::RemoveAbility(std::string_view abilitySrc, std::string_view abilityKey) {
  if (Bonus* bonus = FindBonus(abilityKey)) bonus->valueOfSource.Remove(abilitySrc);
}

// Starts afresh from the base, so repeated calls count no source twice.
void GameAbilityData::Bonus::Calculate(float base) {
  total = base;
  for (const auto& [source, value] : valueOfSource) total += value;
}

void GameAbilityData::CalculateAllBonuses() {
  for (Bonus& bonus : bonuses) bonus.Calculate(0);
  // Must follow the loop, which has just set this total without its base: sources of 3 and 2 give
  // 5 + 3 + 2 = 10.
  bonuses[BonusKind("CLEAR_BONUS").index].Calculate(CLEAR_BONUS_PERCENT_BASE);
  for (std::vector<Bonus>& slots : numberedBonuses) {
    for (Bonus& bonus : slots) bonus.Calculate(0);
  }
}

float GameAbilityData::NumberedTotal(Numbered kind, int number) const {
  const std::vector<Bonus>& slots = numberedBonuses[static_cast<int>(kind)];
  if (number < 1 || number > std::ssize(slots)) return 0;
  return std::max(slots[number - 1].total, 0.0f);
}

// Works only while the kinds from first to last stand side by side in BonusKind, in the order of
// their numbers. For R001 to R008, 3 reads the kind two after the first, and 9 gives 0.
float GameAbilityData::TotalInRange(BonusKind first, BonusKind last, int number) const {
  return number >= 1 && number <= last.index - first.index + 1 ? bonuses[first.index + number - 1].total : 0;
}

float GameAbilityData::GetAddRideTimeValue(int rideNumber) const {
  return TotalInRange("ADD_R001_RIDE_TIME", "ADD_R008_RIDE_TIME", rideNumber);
}

float GameAbilityData::GetRescueScoreValue(int petNumber) const {
  return TotalInRange("ADD_P001_RESCUE_SCORE", "ADD_P014_RESCUE_SCORE", petNumber);
}

}  // namespace tambrel
