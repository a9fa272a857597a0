#pragma once

#include <string>

#include "screens/modes/quick_setting/ui_quick_setting.h"

namespace tambrel {

struct BattleData;

// The daily battle's runner and ride: any owned object where the battle lets the player pick, else the costumes of
// the one that it names. The player's picks are remembered on the device for each battle type.
class UIBattleSetting final : public UIQuickSetting {
  COMPONENT(UIBattleSetting, UIQuickSetting);

 public:
  // With no row the setting stays empty.
  void Init(const BattleData* battleData);
  void Open(TabType tab) override;
  void RefreshLocalSetting(const std::string& id) override;

 private:
  std::string battleType;
  bool isCharacterObject = false;
  bool isRideObject = false;
};

}  // namespace tambrel
