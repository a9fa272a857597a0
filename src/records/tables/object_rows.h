#pragma once

#include <span>

#include "records/tables/table_row.h"

namespace tambrel {

// One skill of an object, written "key:value".
struct SkillData {
  static SkillData Parse(const std::string& piece);

  // The piece as written.
  std::string key;
  std::string abilityKey;
  float abilityValue = 0;
};

// One ability of an object or a fairy, written "key:valuePerStep" or "key:valuePerStep:base".
struct AbilityData {
  // At which levels the value takes a step.
  enum class RateType { EveryLevel, FourInTen, FiveInTen, OneInTen, Never };

  static AbilityData Parse(std::string_view cell, RateType rateType);

  float GetValue(int level) const;
  // With what the object's skills add to the same ability.
  float GetCalculatedValue(int level, std::span<const SkillData> skills) const;

  std::string key;
  float valuePerBasedLevel = 0;
  float basevalue = 0;
  RateType valueRateType = RateType::EveryLevel;
};

// The skills and abilities of one character, ride, pet or capsule.
struct ObjectAbilityData {
  static ObjectAbilityData Read(TableRow& row);

  // Empty outside the awakenings 0 to 5.
  std::span<const SkillData> GetSkillDatas(int awakeCount) const;

  std::string id;
  std::vector<std::vector<SkillData>> skillDatas;
  std::vector<AbilityData> abilityDatas;
};

// The two numbers behind a skill.
struct SkillDetailData {
  static SkillDetailData Read(TableRow& row);

  std::string id;
  float skillvalue_01 = 0;
  float skillvalue_02 = 0;
};

// What one level of an owned object costs.
struct ObjectLevelUpData {
  static ObjectLevelUpData Read(TableRow& row);

  int requireCardCount = 0;
  std::optional<PriceData> priceData;
};

// What one awakening of an owned object costs.
struct ObjectAwakenData {
  static ObjectAwakenData Read(TableRow& row);

  int requireCardCount = 0;
  int requireLevel = 0;
  std::optional<PriceData> priceData;
};

// Abilities that the profile shows as one line.
struct UIAbilityGroupData {
  static UIAbilityGroupData Read(TableRow& row);

  std::string groupID;
  TextList abilityKeys;
  int textFormat = 0;
};

// The team of a trial run.
struct ExperienceData {
  static ExperienceData Read(TableRow& row);

  std::string id;
  std::string characterID;
  std::string rideID;
  std::string petID;
  std::string capsuleID;
  // -1 when the table gives none.
  int difficulty = -1;
};

// A costume: how it is earned, what it costs and what it adds.
struct CostumeDetailData {
  static CostumeDetailData Read(TableRow& row);

  std::string id;
  std::string missionType;
  // The code of the object that the mission names.
  std::string mission;
  int prob = 0;
  std::optional<PriceData> priceData;
  std::string abilityKey;
  float abilityValue = 0;
  int rarity = 0;
};

}  // namespace tambrel
