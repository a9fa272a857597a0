#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UICustomButton;

// Offers to sign in with the account in the local backup, when that is not the stored one.
class UIAccountErrorPopup final : public Component {
  COMPONENT(UIAccountErrorPopup, Component);

 public:
  static constexpr char kTemplateFolder[] = "UISystem/";

  static Ref<UIAccountErrorPopup> Instance();

  void OnStart() override;
  // `onRestored` runs once the backup's account is the stored one. Without a backup nothing opens.
  void Open(Callback<> onRestored);
  void Close();

 private:
  void RefreshText();
  void OnClickOK();

  Ref<Label> lblTitle;
  Ref<Label> lblText1;
  Ref<Label> lblText2;
  Ref<Label> lblText3;
  Ref<Label> lblTextAccount;
  Ref<UICustomButton> btnClose;
  Ref<UICustomButton> btnOK;
  Ref<Label> lblOK;

  std::string saveid;
  std::string savepw;  // Held only while the popup is open.
  Callback<> OnCompletePopup;
};

}  // namespace tambrel
