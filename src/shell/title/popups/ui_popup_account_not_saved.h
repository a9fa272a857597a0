#pragma once

#include <string_view>

#include "shell/title/popups/title_popup.h"

namespace tambrel {

class UICustomButton;

// Says that this device cannot keep an account. Nothing closes it but its owner, once a retry has saved.
class UIPopupAccountNotSaved final : public TitlePopup {
  COMPONENT(UIPopupAccountNotSaved, TitlePopup);

 public:
  void OnStart() override;
  void Open(std::string_view descriptionKey, Callback<> onRetry);
  // After a retry that failed too.
  void ShowStillNotSaved();

 private:
  Ref<Label> lblTitle;
  Ref<Label> lblDesc;
  Ref<Label> lblStill;
  Ref<UICustomButton> btnRetry;
  Ref<Label> lblRetryText;

  Callback<> onClickRetry;
};

}  // namespace tambrel
