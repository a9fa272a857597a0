#pragma once

#include <string_view>

#include "screens/modes/quick_setting/ui_quick_setting.h"

namespace tambrel {

// The championship's team editor. It changes the selected team itself, and marks today's specials.
class UIChampionshipSetting final : public UIQuickSetting {
  COMPONENT(UIChampionshipSetting, UIQuickSetting);

 public:
  void Init(PlaySetting team) { Base::Init(std::move(team), SettingType::Object, true); }
  // Whether the team holds the object, in any costume.
  bool IsSelectedObject(std::string_view id) const;

  void RefreshTabs() override;
  void RefreshButtons() override;
  void OnSelectButton(std::string id) override;
  void RefreshLocalSetting(const std::string& id) override;
};

}  // namespace tambrel
