#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UICustomButton;

// Asks whether to leave the stage that is being played.
class UIPopupGoOutGame final : public Component {
  COMPONENT(UIPopupGoOutGame, Component);

 public:
  enum class GoOutType { Normal, Boss, Bonus };

  // Made on first use.
  static Ref<UIPopupGoOutGame> Instance();
  // Never makes it.
  static bool IsShown();

  void Open(GoOutType type, Callback<> onOk, Callback<> onCancel);
  // As if cancelled.
  void Close() { OnClickCancel(); }

 private:
  void ShowQuestion(GoOutType type);
  void OnClickOK() { Answer(onClickOK); }
  void OnClickCancel() { Answer(onClickCancel); }
  void Answer(Callback<> callback);

  Ref<UICustomButton> btnOk;
  Ref<UICustomButton> btnCancel;
  Ref<Label> lblText;
  Callback<> onClickOK;
  Callback<> onClickCancel;
};

}  // namespace tambrel
