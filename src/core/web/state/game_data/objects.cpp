/*
 * Stores the team settings and the player's characters, rides, pets and capsules, and finds them
 * by id. An id starts with its owner's code, ending at the first underscore, and the first letter
 * of that code picks one of the four lists. Equipment is reached through its owner, which is
 * looked up first and then asked for the piece.
 */
#include "core/web/state/game_data.h"
#include "core/web/state/game_data/record_lists.h"

namespace tambrel {
namespace {

template <class Kind>
std::shared_ptr<Kind> FindOwner(const SharedList<Kind>& objects, std::string_view id) {
  // Cutting the id down to the code lets an equipment id find its owner just as the owner's own id
  // does.
  return FindRecord(objects, &Kind::id, GameData::GetCode(id));
}

bool AnyOpenable(const auto& objects) { return std::ranges::any_of(objects, &ObjectBaseData::IsOpenable); }

}  // namespace

void GameData::ParsePlaySettingDatas(const WireList<P_PlaySetting>& settings, int selectedIndex) {
  playSettingList.clear();
  for (const P_PlaySetting& setting : OrEmpty(settings)) playSettingList.emplace_back(setting);
  // Stored without a range check; CurPlaySetting makes that check each time it is used.
  curTeamIndex = selectedIndex;
}

PlaySetting& GameData::CurPlaySetting() {
  // The reference points into playSettingList, so it must not be kept across
  // ParsePlaySettingDatas, which rebuilds the list.
  if (curTeamIndex >= 0 && curTeamIndex < std::ssize(playSettingList)) return playSettingList[curTeamIndex];
  // Reset on each such call, so edits made through an earlier reference do not carry over.
  missingTeam.InitDatas();
  return missingTeam;
}

void GameData::ParseCharacterDatas(const TextMap<P_Character>& characters) {
  characterDataList = MakeRecords<CharacterData>(characters);
}
void GameData::ParseRideDatas(const TextMap<P_Ride>& rides) { rideDataList = MakeRecords<RideData>(rides); }
void GameData::ParsePetDatas(const TextMap<P_Pet>& pets) { petDataList = MakeRecords<PetData>(pets); }
void GameData::ParseCapsuleDatas(const TextMap<P_Capsule>& capsules) {
  capsuleDataList = MakeRecords<CapsuleData>(capsules);
}

// "C007_2" gives "C007". Without an underscore find returns npos, and substr then yields the whole
// id.
std::string GameData::GetCode(std::string_view id) { return std::string(id.substr(0, id.find('_'))); }

std::shared_ptr<ObjectBaseData> GameData::GetObjectData(std::string_view id) const {
  if (id.starts_with('C')) return GetCharacterData(id);
  if (id.starts_with('R')) return GetRideData(id);
  if (id.starts_with('P')) return GetPetData(id);
  if (id.starts_with('K')) return GetCapsuleData(id);
  // Reached for an empty id or any other first letter.
  return nullptr;
}

std::shared_ptr<CharacterData> GameData::GetCharacterData(std::string_view id) const {
  return FindOwner(characterDataList, id);
}
std::shared_ptr<RideData> GameData::GetRideData(std::string_view id) const { return FindOwner(rideDataList, id); }
std::shared_ptr<PetData> GameData::GetPetData(std::string_view id) const { return FindOwner(petDataList, id); }
std::shared_ptr<CapsuleData> GameData::GetCapsuleData(std::string_view id) const {
  return FindOwner(capsuleDataList, id);
}

std::optional<EquipmentData> GameData::GetEquipmentData(std::string_view id) const {
  const auto owner = GetObjectData(id);
  // The owner gets the full id, since the code alone would not tell its pieces apart.
  return owner ? owner->GetEquipmentData(id) : std::nullopt;
}

bool GameData::IsPossibleUnlockObject() const {
  // Stops at the first list with something openable. An empty list counts as having nothing.
  return IsExistOpenableCharacter() || IsExistOpenableRide() || IsExistOpenablePet() || IsExistOpenableCapsule();
}
bool GameData::IsExistOpenableCharacter() const { return AnyOpenable(characterDataList); }
bool GameData::IsExistOpenableRide() const { return AnyOpenable(rideDataList); }
bool GameData::IsExistOpenablePet() const { return AnyOpenable(petDataList); }
bool GameData::IsExistOpenableCapsule() const { return AnyOpenable(capsuleDataList); }

}  // namespace tambrel
