#include <algorithm>

#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_data_front_end.h"

namespace tambrel {
namespace {

void AppendOpenCostumes(std::vector<CostumeData>& costumes, const auto& objects) {
  for (const auto& object : objects) {
    if (object->isOpen) std::ranges::copy_if(object->costumeDatas, std::back_inserter(costumes), &CostumeData::isOpen);
  }
}

std::vector<CostumeData> OpenCostumesOf(const auto&... objectLists) {
  std::vector<CostumeData> costumes;
  (AppendOpenCostumes(costumes, objectLists), ...);
  return costumes;
}

}  // namespace

std::optional<CostumeData> GameData::GetCostumeData(std::string_view id) const {
  const auto owner = GetObjectData(id);
  if (!owner) return std::nullopt;
  const auto costume = std::ranges::find(owner->costumeDatas, id, &CostumeData::id);
  if (costume == owner->costumeDatas.end()) return std::nullopt;
  return *costume;
}

void GameData::SetRideCostumes(std::string_view rideCostumeCode) {
  rideCostumeDic.clear();
  for (const auto& ride : rideDataList) rideCostumeDic[ride->id] = ride->GetCurrentSelectedCostume();
  if (!rideCostumeCode.empty()) rideCostumeDic[GetCode(rideCostumeCode)] = rideCostumeCode;
}

std::string GameData::GetRideCostumeCode(std::string_view rideCode) const {
  return rideCostumeDic.ValueOr(rideCode, CostumeData::DefaultIdOf(rideCode));
}

std::vector<CostumeData> GameData::GetAllObjectsCostumeDatas() const {
  return OpenCostumesOf(characterDataList, rideDataList, petDataList, capsuleDataList);
}
std::vector<CostumeData> GameData::GetCharactersCostumeDatas() const { return OpenCostumesOf(characterDataList); }
std::vector<CostumeData> GameData::GetRidesCostumeDatas() const { return OpenCostumesOf(rideDataList); }
std::vector<CostumeData> GameData::GetPetsCostumeDatas() const { return OpenCostumesOf(petDataList); }
std::vector<CostumeData> GameData::GetCapsulesCostumeDatas() const { return OpenCostumesOf(capsuleDataList); }

void GameData::ParseCostumeCollectionDatas(const TextMap<P_CostumeCollection>& collections) {
  const bool isWholeState = collections.size() > 1;
  if (isWholeState) costumeCollectionDataDic.clear();
  for (const auto& [id, payload] : collections) {
    const std::string* objectCode = Tables().GetCostumeCollectionObject(id);
    if (!objectCode) continue;
    if (isWholeState) {
      costumeCollectionDataDic[*objectCode].emplace_back(id, payload);
    } else if (auto* known = costumeCollectionDataDic.Find(*objectCode)) {
      const auto isThatOne = [&id](const CostumeCollectionData& collection) { return collection.id == id; };
      std::ranges::replace_if(*known, isThatOne, CostumeCollectionData(id, payload));
    }
  }
}

std::vector<CostumeCollectionData> GameData::GetCostumeCollectionDatas(std::string_view objectCode) const {
  return costumeCollectionDataDic.ValueOr(objectCode);
}

void GameData::CheckReceptibleCostumeCollection(std::string_view objectId) const {
  const std::vector<CostumeCollectionData> collections = GetCostumeCollectionDatas(GetCode(objectId));
  const auto reached = std::ranges::find_if(collections, &CostumeCollectionData::IsReceptible);
  if (reached == collections.end()) return;
  const std::string name = UIUtil::GetObjectNameText(objectId);
  const std::string goalKey = Format("UI_CAMP_COSTUME_COLLECTION_DESC_{0}", reached - collections.begin());
  const std::string goal = TextDataManager::GetText(goalKey, name, reached->goal);
  GameDataFrontEnd::Current().OpenNotice(
      TextDataManager::GetText("SYSTEM_NOTICE_COSTUME_COLLECTION_COMPLETE", name, goal), {});
}

}  // namespace tambrel
