/*
 * Reads the tables about objects, their skills, abilities, upgrade costs and costumes, and
 * computes what an ability is worth at a level. Skills and abilities are parsed from
 * colon-separated pieces when a row is read. Afterwards GetSkillDatas picks the skills for an
 * awakening, and GetCalculatedValue adds those with a matching key to the level's value. The step
 * pattern of an ability comes from the column it stood in, not from its text.
 */
#include "records/tables/object_rows.h"

#include "engine/base/strings.h"
#include "records/tables/parsing.h"

namespace tambrel {
namespace {

// Lets trailing parts be left out: a missing one reads as 0, just as an unreadable one does.
float FloatAt(const TextList& parts, size_t index) { return index < parts.size() ? Util::ParseFloat(parts[index]) : 0; }

// The levels, out of every ten, at which an ability takes a step.
std::span<const int> StepLevels(AbilityData::RateType rateType) {
  // These arrays are static because the returned span only points at them and must outlive the
  // call.
  static constexpr int kFour[] = {1, 3, 7, 9};
  static constexpr int kFive[] = {2, 4, 6, 8, 10};
  static constexpr int kOne[] = {5};
  switch (rateType) {
    case AbilityData::RateType::FourInTen: return kFour;
    case AbilityData::RateType::FiveInTen: return kFive;
    case AbilityData::RateType::OneInTen: return kOne;
    // Never ends up here, and with no steps its value stays at the base. GetValue deals with
    // EveryLevel before it asks for steps.
    default: return {};
  }
}

}  // namespace

SkillData SkillData::Parse(const std::string& piece) {
  const TextList parts = Split(piece, ':');
  return {.key = piece, .abilityKey = parts[0], .abilityValue = FloatAt(parts, 1)};
}

AbilityData AbilityData::Parse(std::string_view cell, RateType rateType) {
  const TextList parts = Split(cell, ':');
  // A cell without a colon leaves the key empty, which keeps GetCalculatedValue from adding any
  // skill to it.
  return {.key = parts.size() > 1 ? parts[0] : "",
          .valuePerBasedLevel = FloatAt(parts, 1),
          .basevalue = FloatAt(parts, 2),
          .valueRateType = rateType};
}

// At level 17 with FourInTen, the step levels 1, 3 and 7 have each been reached twice and 9 once,
// which makes 7 steps. With a base of 10 and 2 per step the value is 24.
float AbilityData::GetValue(int level) const {
  // Below level 1 even the base is withheld. The other rates have no such rule and give the base
  // at level 0.
  if (valueRateType == RateType::EveryLevel) return level < 1 ? 0 : basevalue + valuePerBasedLevel * level;
  int steps = 0;
  // The remainder never reaches 10, so the step at level 10 comes from level / 10 instead:
  // FiveInTen has 4 steps at level 9 and 5 at level 10.
  for (const int stepLevel : StepLevels(valueRateType)) steps += level / 10 + (level % 10 >= stepLevel ? 1 : 0);
  return basevalue + valuePerBasedLevel * steps;
}

float AbilityData::GetCalculatedValue(int level, std::span<const SkillData> skills) const {
  float value = GetValue(level);
  for (const SkillData& skill : skills) {
    // Without the test for an empty key, an ability that has none would collect skills whose own
    // key is empty. Several skills with the same key all count.
    if (!key.empty() && skill.abilityKey == key) value += skill.abilityValue;
  }
  return value;
}

ObjectAbilityData ObjectAbilityData::Read(TableRow& row) {
  using enum AbilityData::RateType;
  ObjectAbilityData object{.id = row.Text("ID")};
  for (const char* column : {"SKILL01", "SKILL02", "SKILL03", "SKILL04", "SKILL05", "SKILL06"}) {
    // A list is added for each column, even one that yields no pieces, because GetSkillDatas uses
    // the position as the awakening count.
    std::vector<SkillData>& skills = object.skillDatas.emplace_back();
    for (const std::string& piece : row.Pieces(column, ',')) skills.push_back(SkillData::Parse(piece));
  }
  // The position of an ability decides its rate, so reordering these columns would change the
  // values at most levels.
  object.abilityDatas = {
      AbilityData::Parse(row.Text("ABILITY1"), FourInTen), AbilityData::Parse(row.Text("ABILITY2"), FiveInTen),
      AbilityData::Parse(row.Text("ABILITY3"), OneInTen), AbilityData::Parse(row.Text("ABILITY4"), Never)};
  return object;
}

// The span views this object's own lists and must not outlive it. Counts such as -1 or 6 give an
// empty span.
std::span<const SkillData> ObjectAbilityData::GetSkillDatas(int awakeCount) const {
  if (awakeCount < 0 || awakeCount >= std::ssize(skillDatas)) return {};
  return skillDatas[awakeCount];
}

SkillDetailData SkillDetailData::Read(TableRow& row) {
  return {.id = row.Text("ID"), .skillvalue_01 = row.Float("VALUE_1"), .skillvalue_02 = row.Float("VALUE_2")};
}

ObjectLevelUpData ObjectLevelUpData::Read(TableRow& row) {
  return {.requireCardCount = row.Int("REQUIRE_CARD"), .priceData = row.Price("PRICE")};
}

ObjectAwakenData ObjectAwakenData::Read(TableRow& row) {
  return {.requireCardCount = row.Int("REQUIRE_CARD"),
          .requireLevel = row.Int("REQUIRE_LEVEL"),
          .priceData = row.Price("PRICE")};
}

UIAbilityGroupData UIAbilityGroupData::Read(TableRow& row) {
  return {.groupID = row.Text("GROUP_ID"),
          .abilityKeys = row.Pieces("ABILITY_KEYS", ','),
          .textFormat = row.Int("TEXT_FORMAT")};
}

ExperienceData ExperienceData::Read(TableRow& row) {
  ExperienceData trial{.id = row.Text("ID"),
                       .characterID = row.Text("CHAR"),
                       .rideID = row.Text("RIDE"),
                       .petID = row.Text("PET"),
                       .capsuleID = row.Text("CAPSULE")};
  // An empty cell is skipped because ParseInt would turn it into 0 and so hide the -1 that means
  // none was given.
  if (const std::string& cell = row.Text("DIFFICULTY"); !cell.empty()) trial.difficulty = Util::ParseInt(cell);
  return trial;
}

CostumeDetailData CostumeDetailData::Read(TableRow& row) {
  // Only the part of MISSION before the first '*' is kept.
  CostumeDetailData costume{.id = row.Text("ID"),
                            .missionType = row.Text("MISSIONTYPE"),
                            .mission = row.Pieces("MISSION", '*')[0],
                            .prob = row.Int("PROB")};
  const std::string& priceType = row.Text("PRICEASSET");
  const std::string& priceValue = row.Text("PRICEVALUE");
  // With either cell empty the costume has no price at all, rather than a price of 0.
  if (!priceType.empty() && !priceValue.empty())
    costume.priceData = PriceData::Of(priceType, Util::ParseInt(priceValue));
  const auto [key, value] = row.Pair("ABILITY");
  costume.abilityKey = key;
  costume.abilityValue = Util::ParseFloat(value);
  costume.rarity = row.Int("RARITY");
  return costume;
}

}  // namespace tambrel
