#pragma once

#include <string>

#include "screens/modes/quick_setting/ui_quick_setting.h"

namespace tambrel {

struct BossDetailData;

// The boss panel's runner and ride, in the costumes of the ones that the boss's row suggests. The player's picks are
// remembered on the device for each boss.
class UIBossSetting final : public UIQuickSetting {
  COMPONENT(UIBossSetting, UIQuickSetting);

 public:
  void Init(const BossDetailData& row);
  void RefreshLocalSetting(const std::string& id) override;

 private:
  std::string bossID;
};

}  // namespace tambrel
