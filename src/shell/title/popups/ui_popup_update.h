#pragma once

#include <string>

#include "shell/title/popups/title_popup.h"

namespace tambrel {

class UICustomButton;
struct P_Popup;
struct UISystemPopupData;

// Sends the player to the store for a newer client.
class UIPopupUpdate final : public TitlePopup {
  COMPONENT(UIPopupUpdate, TitlePopup);

 public:
  void OnStart() override;
  // For a sign-in that was refused: it cannot be closed.
  void Open(const P_Popup& popup);
  // For a queued message: closing it lets the queue go on.
  void Open(const UISystemPopupData& data);

 private:
  void RefreshTextDatas();
  void ResizingContents();
  void OnClickClose();

  Ref<UICustomButton> btnClose;
  Ref<Label> lblCloseText;
  Ref<Label> lblUpdateText;
  Ref<Label> lblUpdateTitle;
  Ref<Label> lblUpdateDesc;
  Ref<UICustomButton> btnUpdate;
  Ref<Label> lblUpdateButtonText;

  std::string marketURI;
};

}  // namespace tambrel
