#pragma once

#include <string>
#include <string_view>

#include "core/app/ui_system_popup_data.h"
#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UICustomButton;

// The client's one modal message box, above every other window. Opening it while it shows replaces its message.
// A button calls its callback if it has one, and otherwise hands its action to the scene's controller.
class UISystemPopup final : public Component {
  COMPONENT(UISystemPopup, Component);

 public:
  static constexpr char kTemplateFolder[] = "UISystem/";

  static Ref<UISystemPopup> Instance();

  void Open(UISystemPopupData data);
  // OK alone.
  void Open(std::string text, Callback<> methodOK = {});
  // Cancel and OK.
  void Open(std::string text, Callback<> methodCancel, Callback<> methodOK, std::string soundOK = {});
  void Open(std::string text, std::string cancelButtonString, Callback<> methodCancel, std::string okButtonString,
            Callback<> methodOK);

  // The back key: cancel if there is one, else OK.
  void ClosePopup();
  // Hides it with no answer, and lets the next queued message show.
  void Close();

  // "KEY,A,B" is the system text of KEY, filled with the system texts of A and B.
  static std::string ParseServerTxtData(std::string_view txt);

  void OnStart() override;

 private:
  void Init();
  void RefreshDatas();
  void OnClickOK();
  void OnClickCancel();
  void Answer(Callback<> callback, std::string action, std::string link);

  Ref<Label> lblText;
  Ref<UICustomButton> btnClose;
  Ref<UICustomButton> btnCancel;
  Ref<Label> lblCancel;
  Ref<UICustomButton> btnOK;
  Ref<Label> lblOK;

  Callback<> onClickSystemCancel;
  Callback<> onClickSystemOK;
  UISystemPopupData popupData;
};

}  // namespace tambrel
