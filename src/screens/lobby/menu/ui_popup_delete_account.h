#pragma once

#include "ui/windows/ui_popup_base.h"
#include "ui/windows/window_instance.h"

namespace tambrel {

class Label;

// Warns of what deleting the account means, and asks the server to do it.
class UIPopupDeleteAccount final : public UIPopupBase {
  COMPONENT(UIPopupDeleteAccount, UIPopupBase);

 public:
  static Ref<UIPopupDeleteAccount> Instance() { return WindowInstance<UIPopupDeleteAccount>(); }

  void Open();
  void OnStart() override;

 private:
  void OnClickDelete();

  Ref<Label> lblTitle;
  Ref<Label> lblText;
  Ref<UICustomButton> btnDelete;
};

}  // namespace tambrel
