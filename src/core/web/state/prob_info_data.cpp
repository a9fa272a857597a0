/*
 * Builds the lists that disclose a box's odds from tables and from the objects in GameData.
 * WrittenLine carries a table's figure through as text, while ProbInfoData holds a computed per
 * cent. Cards and Equipment hand their ids to ShareOutByKind, which splits a kind's odds evenly;
 * Costumes turns weights into shares instead. These three end in BestFirst, whereas the lists read
 * from a BoxInfoData keep the order of their entries.
 */
#include "core/web/state/prob_info_data.h"

#include <algorithm>
#include <array>

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

// A name with another first letter gets 0. The 64-bit weights widen the product before Saturate
// narrows it to an int.
int SortNumberOf(std::string_view name) {
  static constexpr std::pair<char, int64_t> kWeights[] = {{'C', 1}, {'R', 10}, {'P', 100}, {'K', 1000}};
  for (const auto& [letter, weight] : kWeights) {
    if (name.starts_with(letter)) return Saturate(Util::ParseInt(Util::RemoveStringName(name)) * weight);
  }
  return 0;
}

// In the order of the odds table's rows.
std::array<SharedList<ObjectBaseData>, 4> ObjectsByKind() {
  const GameData& store = GameData::Get();
  const auto listed = [](const auto& objects) { return SharedList<ObjectBaseData>(objects.begin(), objects.end()); };
  return {listed(store.characterDataList), listed(store.rideDataList), listed(store.petDataList),
          listed(store.capsuleDataList)};
}

// Negating the odds lets one ascending sort put high odds first and small sort numbers first among
// equals: (2.5, 10), (4, 7), (2.5, 3) become (4, 7), (2.5, 3), (2.5, 10).
std::vector<ProbInfoData> BestFirst(std::vector<ProbInfoData> lines) {
  std::ranges::stable_sort(lines, {},
                           [](const ProbInfoData& line) { return std::pair(-line.objectValue, line.sortNumber); });
  return lines;
}

// Shares each kind's odds evenly among the ids that its objects add. A kind without a row has no lines.
std::vector<ProbInfoData> ShareOutByKind(void (*addIds)(const ObjectBaseData&, TextList&)) {
  const auto objects = ObjectsByKind();
  const std::vector<ObjCardProbData>& rows = Tables().GetObjCardProbDatas();
  std::vector<ProbInfoData> lines;
  for (size_t kind = 0; kind < std::min(objects.size(), rows.size()); ++kind) {
    TextList ids;
    for (const auto& object : objects[kind]) addIds(*object, ids);
    const float percent = Util::ParseFloat(rows[kind].probAbility);
    // A row of 40 per cent with 8 ids gives 5 to each. Without ids the loop does not run, so
    // nothing is divided by zero.
    for (const std::string& id : ids) lines.emplace_back(id, percent / static_cast<float>(ids.size()));
  }
  return BestFirst(std::move(lines));
}

BoxOdds::WrittenLine ReadEntry(std::string_view entry) { return {Split(entry, '#')[0], ValueAfter(entry, '#')}; }

}  // namespace

// sortNumber reads the member, since the parameter has been moved from by then; objectName must
// stay declared before it.
ProbInfoData::ProbInfoData(std::string name, float percent)
    : objectName(std::move(name)), objectValue(percent), sortNumber(SortNumberOf(objectName)) {}

namespace BoxOdds {

std::vector<WrittenLine> FixedCards(const BoxInfoData& box, const std::string& selectedCards) {
  std::vector<WrittenLine> lines;
  if (!selectedCards.empty()) lines.push_back(ReadEntry(selectedCards));
  for (const std::string& entry : box.cardProb) lines.push_back(ReadEntry(entry));
  return lines;
}

std::vector<ProbInfoData> ConfirmedCostumes(const BoxInfoData& box) {
  std::vector<ProbInfoData> lines;
  for (const std::string& entry : box.costumeProb) {
    const auto [id, chance] = ReadEntry(entry);
    lines.emplace_back(id, Util::ParseFloat(chance) * 100);
  }
  return lines;
}

std::vector<WrittenLine> CardKinds() {
  std::vector<WrittenLine> lines;
  for (const ObjCardProbData& row : Tables().GetObjCardProbDatas()) lines.push_back({row.objType, row.probAbility});
  return lines;
}

std::vector<WrittenLine> EquipmentKinds() {
  std::vector<WrittenLine> lines = CardKinds();
  for (WrittenLine& line : lines) line.name = ReplaceAll(line.name, "CARD", "ACC");
  return lines;
}

std::vector<ProbInfoData> Cards() {
  return ShareOutByKind([](const ObjectBaseData& object, TextList& ids) { ids.push_back(object.id); });
}

std::vector<ProbInfoData> Costumes() {
  std::vector<ProbInfoData> lines;
  float totalWeight = 0;
  for (const auto& objects : ObjectsByKind()) {
    for (const auto& object : objects) {
      for (const CostumeData& costume : object->costumeDatas) {
        const CostumeDetailData* row = Tables().GetCostumeDetailData(costume.id);
        // Skipping weights of 0 or less keeps totalWeight above zero whenever there is a line to
        // divide.
        if (!row || row->prob <= 0) continue;
        totalWeight += lines.emplace_back(costume.id, static_cast<float>(row->prob)).objectValue;
      }
    }
  }
  // The total is not known until now: weights 1 and 3 become 25 and 75 per cent.
  for (ProbInfoData& line : lines) line.objectValue = line.objectValue / totalWeight * 100;
  return BestFirst(std::move(lines));
}

std::vector<ProbInfoData> Equipment() {
  return ShareOutByKind([](const ObjectBaseData& object, TextList& ids) {
    // An object with more pieces takes a larger part of its kind's odds.
    for (const EquipmentData& piece : object.equipmentDatas) ids.push_back(piece.id);
  });
}

}  // namespace BoxOdds

}  // namespace tambrel
