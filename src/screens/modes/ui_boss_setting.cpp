#include "screens/modes/ui_boss_setting.h"

#include <memory>
#include <string_view>

#include "core/app/game_options.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "records/tables/stage_rows.h"

namespace tambrel {
namespace {

constexpr std::string_view kCharacterKey = "BOSS_CHARACTER_";
constexpr std::string_view kRideKey = "BOSS_RIDE_";

// The remembered pick, or else the costume that the player shows the suggested object in; empty when the row
// suggests none, or the player has no record of it.
std::string PickOf(const std::string& suggested, std::string_view key, const std::string& bossID,
                   const std::shared_ptr<ObjectBaseData>& object) {
  if (suggested.empty()) return "";
  std::string pick = GameOptions::GetQuickSettingData(std::string(key) + bossID);
  if (pick.empty() && object) pick = object->GetCurrentSelectedCostume();
  return pick;
}

}  // namespace

DEFINE_COMPONENT(UIBossSetting) {}

void UIBossSetting::Init(const BossDetailData& row) {
  bossID = row.id;
  const GameData& data = GameData::Get();
  PlaySetting setting;
  setting.character = PickOf(row.character, kCharacterKey, bossID, data.GetCharacterData(row.character));
  setting.ride = PickOf(row.ride, kRideKey, bossID, data.GetRideData(row.ride));
  Base::Init(std::move(setting), SettingType::Costume, true);
}

void UIBossSetting::RefreshLocalSetting(const std::string& id) {
  Base::RefreshLocalSetting(id);
  if (GetTabType() == TabType::Character) GameOptions::SetQuickSettingData(std::string(kCharacterKey) + bossID, id);
  if (GetTabType() == TabType::Ride) GameOptions::SetQuickSettingData(std::string(kRideKey) + bossID, id);
}

}  // namespace tambrel
