#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "ui/windows/ui_popup_base.h"
#include "ui/windows/window_instance.h"

namespace tambrel {

class Label;

// Asks before the week's package is tried.
class UIPopupWeeklyRewardConfirm final : public UIPopupBase {
  COMPONENT(UIPopupWeeklyRewardConfirm, UIPopupBase);

 public:
  static Ref<UIPopupWeeklyRewardConfirm> Instance() { return WindowInstance<UIPopupWeeklyRewardConfirm>(); }

  // `text` is a text key. OK runs the callback, after the popup has closed.
  void Open(const std::string& text, Callback<> onOk);
  void OnStart() override;

 private:
  void OnClickOk();

  Ref<Label> lblText, lblOk;
  Ref<UICustomButton> btnOk;
  Callback<> onConfirm;
};

}  // namespace tambrel
