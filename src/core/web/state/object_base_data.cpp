/*
 * Sets one object's server payload beside the design tables to tell what the object has and what
 * its next steps cost. The constructors fill the record, and the getters then compute on demand
 * without changing it. Level and awakening count are the keys of the rows that price the next
 * step. Gold and the current team come from GameData, so the answers built on them can change
 * while the record stays the same.
 */
#include "core/web/state/object_base_data.h"

#include <algorithm>

#include "core/resources/descriptions.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"

namespace tambrel {
namespace {

int CardsOf(const auto* row) { return row ? row->requireCardCount : 0; }

// Even levels raise the second ability and odd ones the first. The fifth of every ten raises the third instead, or
// from the fifth awakening on the fourth.
size_t AbilityRaisedAt(int level, int awakenCount) {
  // The result is a zero-based position in the ability row: level 12 gives 1, level 13 gives 0,
  // and level 15 gives 2 after four awakenings but 3 after five.
  if (level % 2 == 0) return 1;
  if (level % 10 != 5) return 0;
  return awakenCount < 5 ? 2 : 3;
}

}  // namespace

int ObjectBaseData::GetMaxLevel() { return Tables().GetObjectLevelUpDataCount(); }
int ObjectBaseData::GetMaxAwaken() { return Tables().GetObjectAwakenDataCount(); }
int ObjectBaseData::GetCostumeMaxLevel(int rarity) { return Tables().GetCostumeLevelUpPriceDataCount(rarity); }

ObjectBaseData::ObjectBaseData(std::string comingSoonID) : id(std::move(comingSoonID)), isComingSoon(true) {}

// Inside the body the name id means the parameter, which has been moved from; the field would need
// this->id.
ObjectBaseData::ObjectBaseData(std::string id, const P_ObjBase& object)
    : id(std::move(id)),
      level(object.level),
      awakenCount(object.awakenCount),
      cardCount(object.objCount),
      isOpen(object.open == "OPEN" && object.level > 0),
      selectedCostumes(OrEmpty(object.selectCostume)) {
  for (const P_Costume& costume : OrEmpty(object.costume)) costumeDatas.emplace_back(costume);
  for (const P_Equipment& piece : OrEmpty(object.equipment)) equipmentDatas.emplace_back(piece);
  // Needs equipmentDatas filled first. Two of three pieces open with one awakening give 2 * 1 + 1
  // = 3; all three open with that awakening give 3 * 2 + 1 = 7. An empty list counts as all open,
  // but still gives 0.
  equipmentLevel = GetOpenEquipmentCount() * (IsOpenAllEquipment() ? 2 : 1) + GetAllEquipmentAwakeCount();
}

// Without a row for the next awakening, none is due.
bool ObjectBaseData::IsNeedAwakening() const {
  const ObjectAwakenData* awakening = Tables().GetObjectAwakenData(awakenCount);
  return awakening && level >= awakening->requireLevel;
}

int ObjectBaseData::GetLevelUpRequireCardCount() const { return CardsOf(Tables().GetObjectLevelUpData(level)); }
int ObjectBaseData::GetAwakenRequireCardCount() const { return CardsOf(Tables().GetObjectAwakenData(awakenCount)); }

int ObjectBaseData::GetRequireCardCount() const {
  return IsNeedAwakening() ? GetAwakenRequireCardCount() : GetLevelUpRequireCardCount();
}

// Spends local copies of the gold and cards. With 250 gold, enough cards and steps of 100 gold
// each, level 3 reaches 5, since a third step would leave -50. If no step can be paid, the present
// level comes back.
int ObjectBaseData::GetPossibleLevelUpCount() const {
  const ObjectAwakenData* awakening = Tables().GetObjectAwakenData(awakenCount);
  int64_t goldLeft = GameData::Get().gold;
  int64_t cardsLeft = cardCount;
  int reached = level;
  for (; reached < GetMaxLevel(); ++reached) {
    const ObjectLevelUpData* step = Tables().GetObjectLevelUpData(reached);
    if (!step || !step->priceData || step->requireCardCount == 0) break;
    // Tested before the step is paid for: an awakening required at level 10 stops the climb there,
    // however much gold remains.
    if (awakening && reached >= awakening->requireLevel) break;
    goldLeft -= step->priceData->priceValue;
    cardsLeft -= step->requireCardCount;
    if (goldLeft < 0 || cardsLeft < 0) break;
  }
  return reached;
}

int ObjectBaseData::GetAcquirableCardCount() const {
  int cards = 0;
  // Rows are keyed by the level a step starts from, so level 3 with a cap of 5 adds rows 3 and 4.
  // Cards at hand are not deducted.
  for (int step = std::max(level, 0); step < GetMaxLevel(); ++step)
    cards += CardsOf(Tables().GetObjectLevelUpData(step));
  for (int step = std::max(awakenCount, 0); step < GetMaxAwaken(); ++step) {
    cards += CardsOf(Tables().GetObjectAwakenData(step));
  }
  return cards;
}

std::span<const SkillData> ObjectBaseData::GetSkillDatas(int atAwakening) const {
  const ObjectAbilityData* row = Tables().GetObjectAbilityData(id);
  return row ? row->GetSkillDatas(atAwakening) : std::span<const SkillData>();
}

std::span<const AbilityData> ObjectBaseData::GetAbilityDatas() const {
  const ObjectAbilityData* row = Tables().GetObjectAbilityData(id);
  return row ? row->abilityDatas : std::span<const AbilityData>();
}

std::string ObjectBaseData::GetActiveSkillDesc() const {
  for (const SkillData& skill : GetSkillDatas()) {
    if (Tables().GetSkillDetailData(skill.abilityKey)) return GetDesc(skill);
  }
  return "";
}

std::string ObjectBaseData::GetIncreasedAbilityDesc(int atLevel) const {
  if (atLevel <= 0) return "";
  const std::span<const AbilityData> abilities = GetAbilityDatas();
  // The level asked about picks the ability, but the choice between third and fourth rests on the
  // present awakenCount.
  const size_t raised = AbilityRaisedAt(atLevel, awakenCount);
  if (raised >= abilities.size() || abilities[raised].key.empty()) return "";
  return GetDesc(abilities[raised], atLevel, GetSkillDatas());
}

std::string ObjectBaseData::GetIncreasedAwakeDesc(int atAwakening) const {
  const std::span<const SkillData> skills = GetSkillDatas(atAwakening);
  const std::span<const AbilityData> abilities = GetAbilityDatas();
  for (const SkillData& skill : skills) {
    // Skills already held one awakening earlier are skipped, so the first new key that can be
    // described wins.
    if (std::ranges::count(GetSkillDatas(atAwakening - 1), skill.abilityKey, &SkillData::abilityKey) > 0) continue;
    if (Tables().GetSkillDetailData(skill.abilityKey)) return GetDesc(skill);
    // A key without skill details may name an ability instead, which is described at the present
    // level.
    const auto ability = std::ranges::find(abilities, skill.abilityKey, &AbilityData::key);
    if (ability != abilities.end()) return GetDesc(*ability, level, atAwakening < 1 ? GetSkillDatas() : skills);
  }
  return "";
}

std::string ObjectBaseData::GetSelectedCostume(int team) const {
  if (costumeDatas.empty()) return CostumeData::DefaultIdOf(id);
  // A team index outside the list, or an empty choice, falls through to the first costume.
  if (team >= 0 && team < std::ssize(selectedCostumes) && !selectedCostumes[team].empty())
    return selectedCostumes[team];
  return costumeDatas.front().id.empty() ? CostumeData::DefaultIdOf(id) : costumeDatas.front().id;
}

std::string ObjectBaseData::GetCurrentSelectedCostume() const {
  return GetSelectedCostume(GameData::Get().curTeamIndex);
}

bool ObjectBaseData::IsAvailableCostume(std::string_view costumeID) const {
  return std::ranges::find(costumeDatas, costumeID, &CostumeData::id) != costumeDatas.end();
}

std::vector<CostumeData> ObjectBaseData::GetSortedCostumeDatas() const {
  std::vector<CostumeData> sorted = costumeDatas;
  // Sorts a copy, because GetSelectedCostume falls back on the first entry of costumeDatas.
  std::ranges::sort(sorted, {},
                    [](const CostumeData& costume) { return std::pair(costume.GetSortValue(), costume.id); });
  return sorted;
}

std::optional<EquipmentData> ObjectBaseData::GetEquipmentData(std::string_view equipmentID) const {
  const auto piece = std::ranges::find(equipmentDatas, equipmentID, &EquipmentData::id);
  if (piece == equipmentDatas.end()) return std::nullopt;
  return *piece;
}

int ObjectBaseData::GetOpenEquipmentCount() const {
  return static_cast<int>(std::ranges::count_if(equipmentDatas, &EquipmentData::isOpen));
}

int ObjectBaseData::GetAllEquipmentAwakeCount() const {
  int sum = 0;
  for (const EquipmentData& piece : equipmentDatas) sum += piece.isOpen ? piece.awakeCount : 0;
  return sum;
}

bool ObjectBaseData::IsOpenAllEquipment() const { return std::ranges::all_of(equipmentDatas, &EquipmentData::isOpen); }

}  // namespace tambrel
