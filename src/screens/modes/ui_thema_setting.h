#pragma once

#include <string>

#include "screens/modes/quick_setting/ui_quick_setting.h"

namespace tambrel {

// The thema run's team editor. Each thema remembers a team of its own; the other modes' teams stay as they are.
class UIThemaSetting final : public UIQuickSetting {
  COMPONENT(UIThemaSetting, UIQuickSetting);

 public:
  // The remembered team of the thema, or its own character and ride with the current team's pet and capsule.
  void Init(int code);
  void Open(TabType tab) override;
  void RefreshLocalSetting(const std::string& code) override;

  int themaCode = 0;
};

}  // namespace tambrel
