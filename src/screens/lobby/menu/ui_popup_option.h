#pragma once

#include <string_view>

#include "ui/windows/ui_popup_base.h"
#include "ui/windows/window_instance.h"

namespace tambrel {

class Label;
class UICustomToggle;
class UIOptionAccountPage;
class UIOptionGamePage;

// The options: a page of settings and a page for the account.
class UIPopupOption final : public UIPopupBase {
  COMPONENT(UIPopupOption, UIPopupBase);

 public:
  static constexpr char ACCOUNT[] = "ACCOUNT";

  static Ref<UIPopupOption> Instance() { return WindowInstance<UIPopupOption>(); }

  // On the account page for ACCOUNT, and otherwise on the settings.
  void Open(std::string_view option);

  void OnStart() override;

 private:
  void ShowPage(bool isGameOption);

  Ref<Label> lblTitle;
  Ref<UICustomToggle> tgGameOption;
  Ref<UICustomToggle> tgAccount;
  Ref<UIOptionGamePage> objGameOption;
  Ref<UIOptionAccountPage> objAccount;
};

}  // namespace tambrel
