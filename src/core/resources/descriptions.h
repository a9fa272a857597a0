#pragma once

#include <span>
#include <string>
#include <string_view>

#include "records/tables/battle_data.h"
#include "records/tables/object_rows.h"
#include "records/tables/prompt_rows.h"

// Table rows in the player's language.
namespace tambrel {

// The value is shown to two decimals.
std::string GetAbilityDesc(const std::string& abilityKey, float value);
// `skills` are those of the ability's owner at the awakening in question; they add to the value shown.
std::string GetDesc(const AbilityData& ability, int level, std::span<const SkillData> skills = {});
// Empty for a skill that has no numbers.
std::string GetDesc(const SkillData& skill);
// How the costume is earned.
std::string GetCostumeDesc(const CostumeDetailData& costume);

std::string GetTitle(const BattleData& battle);
// A battle's title is written "name|subtitle"; the name alone, for a line that has room for one.
std::string GetTitleName(const BattleData& battle);
std::string GetDesc(const BattleData& battle);
std::string GetTitleText(const GuideDatas& guide);
std::string GetDescText(const GuideDatas& guide);

}  // namespace tambrel
