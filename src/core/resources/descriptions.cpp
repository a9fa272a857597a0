/*
 * Turns table rows into display text. Most functions build a text key from a fixed prefix and a
 * field of the row, while battles and guides carry the whole key; where the text has placeholders,
 * numbers or a second looked-up text fill them.
 */
#include "core/resources/descriptions.h"

#include "core/app/math_datas.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "engine/base/strings.h"

namespace tambrel {

std::string GetAbilityDesc(const std::string& abilityKey, float value) {
  const std::string text = TextDataManager::GetText("DESC_" + abilityKey);
  if (!Contains(text, "{0}")) return text;
  // Rounds by way of whole hundredths: 1.239 becomes 123.9, then 124, and so 1.24.
  return Format(text, MathDatas::RoundToInt(value * 100.0f) / 100.0f);
}

std::string GetDesc(const AbilityData& ability, int level, std::span<const SkillData> skills) {
  return GetAbilityDesc(ability.key, ability.GetCalculatedValue(level, skills));
}

std::string GetDesc(const SkillData& skill) {
  const SkillDetailData* numbers = Tables().GetSkillDetailData(skill.abilityKey);
  if (!numbers) return "";
  return Format(TextDataManager::GetText("DESC_" + skill.abilityKey), numbers->skillvalue_01, numbers->skillvalue_02);
}

std::string GetCostumeDesc(const CostumeDetailData& costume) {
  const std::string text = TextDataManager::GetText("TEXT_COSTUME_DESC_MISSION_" + costume.missionType);
  if (!Contains(text, "{0}")) return text;
  // What stands before the first underscore names the object: a mission "A_10" looks up
  // TEXT_OBJECT_NAME_A.
  return Format(text, TextDataManager::GetText("TEXT_OBJECT_NAME_" + Split(costume.mission, '_')[0]));
}

std::string GetTitle(const BattleData& battle) { return TextDataManager::GetText(battle.title); }

std::string GetTitleName(const BattleData& battle) {
  const std::string title = GetTitle(battle);
  // Without a '|', find gives npos and substr returns the whole title.
  return title.substr(0, title.find('|'));
}

std::string GetDesc(const BattleData& battle) { return TextDataManager::GetText(battle.desc); }

std::string GetTitleText(const GuideDatas& guide) { return TextDataManager::GetText(guide.titleid); }

std::string GetDescText(const GuideDatas& guide) { return TextDataManager::GetText(guide.descid); }

}  // namespace tambrel
