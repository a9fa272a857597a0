#pragma once

#include <string>

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class TextureImage;

// A last question about one member of the team. The settings remember, for the term, that it was confirmed.
class UIPopupChampWarning final : public UIPopupBase {
  COMPONENT(UIPopupChampWarning, UIPopupBase);

 public:
  static Ref<UIPopupChampWarning> Instance() { return WindowInstance<UIPopupChampWarning>(); }

  void Open(std::string costumeCode, Callback<> onConfirm);

 private:
  void OnClickStartGame();

  Ref<UICustomButton> btnStartGame;
  Ref<TextureImage> textureIcon;
  Ref<Label> lblWaitText;
  Ref<Label> lblWaitInfoText;
  Ref<Label> lblIconText;
  Ref<Label> lblStartGame;
  std::string code;
  Callback<> onClickOK;
};

}  // namespace tambrel
