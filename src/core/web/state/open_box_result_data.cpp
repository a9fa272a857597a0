/*
 * Unpacks one result text into its fields, and for equipment also consults and updates the store.
 * The id and flag are read first, since the store step depends on both.
 */
#include "core/web/state/open_box_result_data.h"

#include <algorithm>

#include "core/web/state/game_data.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

// "C007*10=40"
void ReadIdAndCounts(std::string_view head, OpenBoxResultData& result) {
  result.id = head.substr(0, head.find('*'));
  // Equipment is tested first because its ids contain an underscore too and would otherwise pass
  // for costumes.
  result.isEquipment = Contains(result.id, "_ACC");
  result.isCostume = !result.isEquipment && Contains(result.id, "_");
  if (const auto counts = SplitPair(ValueAfter(head, '*'), '=')) {
    result.acquireCount = Util::ParseInt(counts->key);
    result.totalCount = Util::ParseInt(counts->value);
  }
}

// "NEW", "LVUP" or "CRYSTAL*30"
void ReadFlag(std::string_view text, OpenBoxResultData& result) {
  const std::vector<std::string> pieces = Split(text, '*');
  result.isNew = pieces[0] == "NEW";
  result.isCostumeLevelUp = pieces[0] == "LVUP";
  result.isCrystal = pieces[0] == "CRYSTAL" && pieces.size() > 1;
  // "CRYSTAL*30" gives 30; anything from an equals sign on is cut off.
  if (result.isCrystal) result.crystalCount = Util::ParseInt(Split(pieces[1], '=')[0]);
}

}  // namespace

OpenBoxResultData::OpenBoxResultData(std::string_view text) {
  const std::string body = ValueAfter(text, '@');
  ReadIdAndCounts(Split(body, '#')[0], *this);
  ReadFlag(ValueAfter(body, '#'), *this);
  // Cards and costumes end here and leave the store untouched.
  if (!isEquipment) return;

  GameData& store = GameData::Get();
  if (const auto piece = store.GetEquipmentData(id)) isEquipmentLevelUp = piece->IsLevelUp();
  // The count check keeps an id from being listed twice.
  if (isNew && std::ranges::count(store.newEquipmentList, id) == 0) store.newEquipmentList.push_back(id);
}

}  // namespace tambrel
