/*
 * Builds the challenge's team from its table row, decides for each place whether the player may
 * swap the object or just its costume, and stores each pick under a key made of the place and the
 * mission. The kPlaces table ties a tab to its column, option key and slot, so that Init and
 * RefreshLocalSetting reach the same stored pick. Init must run before Open and
 * RefreshLocalSetting, which rely on the flags and the missionID it sets.
 */
#include "screens/modes/ui_challenge_setting.h"

#include <string_view>

#include "core/app/game_options.h"
#include "core/web/state/game_data.h"
#include "records/tables/stage_rows.h"

namespace tambrel {
namespace {

// One place of the team, as the challenge's row describes it.
struct Place {
  UIQuickSetting::TabType tab;
  std::string ChallengeDetailData::* column;
  std::string_view freeChoice;
  std::string_view optionKey;
  std::string PlaySetting::* slot;
};

constexpr Place kPlaces[] = {
    {UIQuickSetting::TabType::Character, &ChallengeDetailData::charCode, "CHAR", "CHALLENGE_CHARACTER_",
     &PlaySetting::character},
    {UIQuickSetting::TabType::Ride, &ChallengeDetailData::rideCode, "RIDE", "CHALLENGE_RIDE_", &PlaySetting::ride},
    {UIQuickSetting::TabType::Pet, &ChallengeDetailData::petCode, "PET", "CHALLENGE_PET_", &PlaySetting::pet},
    {UIQuickSetting::TabType::Capsule, &ChallengeDetailData::capsuleCode, "CAPSULE", "CHALLENGE_CAPSULE_",
     &PlaySetting::capsule},
};

// Null for None, which has no entry, so RefreshLocalSetting then stores nothing.
const Place* PlaceOf(UIQuickSetting::TabType tab) {
  for (const Place& place : kPlaces) {
    if (place.tab == tab) return &place;
  }
  return nullptr;
}

// The selected costume of the object that the column forces, if the player's store holds it.
std::string ForcedCostume(UIQuickSetting::TabType tab, const std::string& code) {
  const GameData& data = GameData::Get();
  std::shared_ptr<ObjectBaseData> object;
  switch (tab) {
    case UIQuickSetting::TabType::Character: object = data.GetCharacterData(code); break;
    case UIQuickSetting::TabType::Ride: object = data.GetRideData(code); break;
    case UIQuickSetting::TabType::Pet: object = data.GetPetData(code); break;
    case UIQuickSetting::TabType::Capsule: object = data.GetCapsuleData(code); break;
    case UIQuickSetting::TabType::None: break;
  }
  // An object the store does not hold gives an empty string, which sends Init on to its next
  // source.
  return object ? object->GetCurrentSelectedCostume() : "";
}

}  // namespace

DEFINE_COMPONENT(UIChallengeSetting) {}

void UIChallengeSetting::Init(const ChallengeDetailData* row) {
  PlaySetting setting;
  if (row) {
    missionID = row->id;
    // A place is free when its column holds the kind's own marker, as "RIDE" in rideCode; any
    // other text names the forced object.
    isCharacter = row->charCode == "CHAR";
    isRide = row->rideCode == "RIDE";
    isPet = row->petCode == "PET";
    isCapsule = row->capsuleCode == "CAPSULE";
    const PlaySetting& team = GameData::Get().CurPlaySetting();
    for (const Place& place : kPlaces) {
      const std::string& column = row->*place.column;
      // An empty column gives the challenge no such place: its slot stays as PlaySetting made it.
      if (column.empty()) continue;
      // A remembered pick is kept as it is, even when the row now forces another object.
      std::string code = GameOptions::GetQuickSettingData(std::string(place.optionKey) + missionID);
      if (code.empty()) code = ForcedCostume(place.tab, column);
      // The last resort is the player's current team, so a free place with no remembered pick
      // starts from what is in use.
      if (code.empty()) code = team.*place.slot;
      setting.*place.slot = code;
    }
  }
  Base::Init(std::move(setting), SettingType::Costume, true);
}

bool UIChallengeSetting::IsFree(TabType tab) const {
  switch (tab) {
    case TabType::Character: return isCharacter;
    case TabType::Ride: return isRide;
    case TabType::Pet: return isPet;
    case TabType::Capsule: return isCapsule;
    case TabType::None: break;
  }
  return false;
}

void UIChallengeSetting::Open(TabType tab) {
  // Chosen again at each opening, since neighbouring tabs can differ: a free ride lists objects
  // while a forced character lists costumes.
  if (tab != TabType::None) SetSettingType(IsFree(tab) ? SettingType::Object : SettingType::Costume);
  Base::Open(tab);
}

void UIChallengeSetting::RefreshLocalSetting(const std::string& id) {
  Base::RefreshLocalSetting(id);
  if (const Place* place = PlaceOf(GetTabType())) {
    // For mission "7" a ride is stored under "CHALLENGE_RIDE_7", the key that Init reads back.
    GameOptions::SetQuickSettingData(std::string(place->optionKey) + missionID, id);
  }
}

}  // namespace tambrel
