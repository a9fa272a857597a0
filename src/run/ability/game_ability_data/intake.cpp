// What each ability key does.

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "run/ability/game_ability_data.h"
#include "run/ability/skill_code.h"
#include "run/runner/capsule.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

struct CharacterSkill {
  std::string_view character;
  float chargeSec;
  float awakenedChargeSec;
};

constexpr CharacterSkill kCharacterSkills[] = {
    {"C001", 40, 30}, {"C002", 40, 30}, {"C003", 90, 60}, {"C004", 40, 30},
    {"C005", 60, 45}, {"C006", 60, 45}, {"C007", 35, 30}, {"C008", 20, 20},
};

constexpr int kRelicSkillCount = 8;

struct TimedEffect {
  std::string_view code;
  SkillType skillType;
};

constexpr TimedEffect kTimedEffects[] = {
    {"SCORE", SkillType::SCOREBONUS},       {"FEVER", SkillType::COMBOFEVER}, {"OGC", SkillType::OBJECTGRADECHANGE},
    {"MGC", SkillType::MONSTERGRADECHANGE}, {"MAG", SkillType::MAGNET},
};

constexpr int kPetSkillCount = 14;

// A pet skill's numbers come from its row, so its key has nothing left to do.
bool IsPetSkillKey(std::string_view key) {
  for (int number = 1; number <= kPetSkillCount; ++number) {
    if (key == fmt::format("PET_SKILL_P{:03}", number)) return true;
  }
  return false;
}

}  // namespace

void GameAbilityData::SetAbility(std::string_view abilitySrc, std::string_view abilityKey, float value,
                                 bool isAutoCalculate) {
  if (GamePlay::IsBattle()) return;
  if (Bonus* bonus = FindBonus(abilityKey)) {
    float& kept = bonus->valueOfSource[std::string(abilitySrc)];
    kept = std::max(kept, value);
  } else if (!IsNumberedKey(abilityKey) && !TakeCharacterSkillKey(abilityKey) && !TakeRelicSkillKey(abilityKey) &&
             !IsPetSkillKey(abilityKey)) {
    ActiveSkillProcess(abilitySrc, value);
  }
  if (isAutoCalculate) CalculateAllBonuses();
}

bool GameAbilityData::TakeCharacterSkillKey(std::string_view key) {
  // An awakened character's skill is written with the ending of its awakening step, "_1" or "_2", and a relay
  // character hands its skills in by those codes. Were they not known here, the relay character would keep the
  // first character's skill: its button and the skill that it fires.
  for (const auto& [character, chargeSec, awakenedChargeSec] : kCharacterSkills) {
    const bool isAwakened = WithoutAwakeningStep(key) == fmt::format("CHAR_AWAKENING_SKILL_{}", character);
    if (!isAwakened && key != fmt::format("CHAR_SKILL_{}", character)) continue;
    ChargeSkillOverTime(key, isAwakened ? awakenedChargeSec : chargeSec);
    return true;
  }
  return false;
}

bool GameAbilityData::TakeRelicSkillKey(std::string_view key) {
  for (int number = 1; number <= kRelicSkillCount; ++number) {
    if (WithoutAwakeningStep(key) != fmt::format("RELIC_SKILL_K{:03}", number)) continue;
    relicSkill = number;
    return true;
  }
  return false;
}

void GameAbilityData::ChargeSkillOverTime(std::string_view skillCode, float seconds) {
  GamePlay::Instance()->SetConditionCode("TIME");
  GamePlay::Instance()->SetSkillCondition(seconds);
  activeSkillCode = skillCode;
}

void GameAbilityData::ActiveSkillProcess(std::string_view activeCode, float value) {
  if (!abilityPlayer) return;
  for (const auto& [code, skillType] : kTimedEffects) {
    if (code == activeCode) abilityPlayer->StartSkill(skillType, value);
  }
  if (activeCode == "POWER") abilityPlayer->AddHealth(value);
  if (activeCode == "ENERGY" && abilityPlayer->GetCapsule()) abilityPlayer->GetCapsule()->AddHealth(value);
}

}  // namespace tambrel
