/*
 * Keeps what the payload says of a costume and looks up its table row by id at each question, so
 * no row is held between calls.
 */
#include "core/web/state/costume_data.h"

#include "core/resources/descriptions.h"
#include "core/resources/game_tables.h"
#include "engine/base/strings.h"

namespace tambrel {
namespace {

// Each level adds this share of the base value.
constexpr float kGainPerLevel = 0.2f;

const CostumeDetailData* RowOf(const CostumeData& costume) { return Tables().GetCostumeDetailData(costume.id); }

}  // namespace

// The id must stay declared before objID, which is cut from it: "C001_C2" gives "C001".
CostumeData::CostumeData(const P_Costume& costume)
    : id(costume.id),
      isOpen(costume.open == "OPEN"),
      objID(Contains(id, "_") ? id.substr(0, id.find('_')) : ""),
      level(costume.level) {}

std::string CostumeData::GetAbilityKey() const {
  const CostumeDetailData* row = RowOf(*this);
  return row ? row->abilityKey : "";
}

float CostumeData::GetAbilityValue(int atLevel) const {
  const CostumeDetailData* row = RowOf(*this);
  // The gain is linear, not compounded: a base of 10 gives 16 at level 3 and stays 10 at level 0.
  return row ? row->abilityValue + static_cast<float>(atLevel) * (row->abilityValue * kGainPerLevel) : 0;
}

std::string CostumeData::GetCostumeDesc() const {
  const CostumeDetailData* row = RowOf(*this);
  // The qualifier is needed because the bare name would find this member.
  return row ? tambrel::GetCostumeDesc(*row) : "";
}

std::string CostumeData::GetCostumeAbilityDesc() const {
  const std::string key = GetAbilityKey();
  return key.empty() ? "" : GetAbilityDesc(key, GetAbilityValue());
}

int CostumeData::GetSortValue() const {
  const CostumeDetailData* row = RowOf(*this);
  return row ? row->rarity : 0;
}

bool CostumeData::IsInviteFriendCostume() const {
  const CostumeDetailData* row = RowOf(*this);
  return row && row->missionType == "EVENT_INVITE";
}

}  // namespace tambrel
