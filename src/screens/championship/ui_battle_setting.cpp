#include "screens/championship/ui_battle_setting.h"

#include <memory>
#include <string_view>

#include "core/app/game_options.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "records/tables/battle_data.h"

namespace tambrel {
namespace {

constexpr std::string_view kCharacterKey = "BATTLE_CHARACTER_";
constexpr std::string_view kRideKey = "BATTLE_RIDE_";

// Nothing where the battle neither lets the player pick nor names an object; else the remembered pick, the costume
// that the player shows the named object in when it is the player's, or the current team's.
std::string PickOf(bool isPicked, const std::string& named, std::string_view key, const std::string& battleType,
                   const std::shared_ptr<ObjectBaseData>& object, const std::string& ofTeam) {
  if (!isPicked && named.empty()) return "";
  std::string pick = GameOptions::GetQuickSettingData(std::string(key) + battleType);
  if (!pick.empty()) return pick;
  // The store lists every object of the tables, owned or not.
  if (object && object->isOpen) return object->GetCurrentSelectedCostume();
  return ofTeam;
}

}  // namespace

DEFINE_COMPONENT(UIBattleSetting) {}

void UIBattleSetting::Init(const BattleData* battleData) {
  PlaySetting setting;
  if (battleData) {
    battleType = battleData->type;
    isCharacterObject = battleData->isCharacterObject;
    isRideObject = battleData->isRideObject;
    GameData& data = GameData::Get();
    const PlaySetting& team = data.CurPlaySetting();
    setting.character = PickOf(isCharacterObject, battleData->character, kCharacterKey, battleType,
                               data.GetCharacterData(battleData->character), team.character);
    setting.ride =
        PickOf(isRideObject, battleData->ride, kRideKey, battleType, data.GetRideData(battleData->ride), team.ride);
  }
  Base::Init(std::move(setting), SettingType::Costume, true);
}

void UIBattleSetting::Open(TabType tab) {
  if (tab == TabType::Character) SetSettingType(isCharacterObject ? SettingType::Object : SettingType::Costume);
  if (tab == TabType::Ride) SetSettingType(isRideObject ? SettingType::Object : SettingType::Costume);
  Base::Open(tab);
}

void UIBattleSetting::RefreshLocalSetting(const std::string& id) {
  Base::RefreshLocalSetting(id);
  if (GetTabType() == TabType::Character) GameOptions::SetQuickSettingData(std::string(kCharacterKey) + battleType, id);
  if (GetTabType() == TabType::Ride) GameOptions::SetQuickSettingData(std::string(kRideKey) + battleType, id);
}

}  // namespace tambrel
