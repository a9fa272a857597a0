#pragma once

#include <string>

#include "shell/title/popups/title_popup.h"

namespace tambrel {

class UICustomButton;
class UITimer;
struct P_Popup;

// Says that the server is closed. Nothing closes it; the end of its countdown loads the title again.
class UIPopupMaintenance final : public TitlePopup {
  COMPONENT(UIPopupMaintenance, TitlePopup);

 public:
  void OnStart() override;
  void Open(const P_Popup& popup);

 private:
  void RefreshTextDatas();
  void StartCountdown(const std::string& leftSeconds);
  void OnUpdateTimer();
  void ResizingContents();

  Ref<Label> lblMaintenanceText;
  Ref<UITimer> timerMaintenance;
  Ref<Label> lblMaintenanceTitle;
  Ref<Node> sprMaintenance;
  Ref<Label> lblMaintenanceDesc;
  // News and the store, side by side; or news alone.
  Ref<UICustomButton> btnMaintenance1;
  Ref<UICustomButton> btnMaintenance2;
  Ref<UICustomButton> btnMaintenance3;
  Ref<Label> lblMaintenance1Text;
  Ref<Label> lblMaintenance2Text;
  Ref<Label> lblMaintenance3Text;

  std::string cafeURI;
  std::string marketURI;
};

}  // namespace tambrel
