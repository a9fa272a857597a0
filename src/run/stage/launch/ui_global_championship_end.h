#pragma once

#include "ui/windows/ui_global_base.h"

namespace tambrel {

// Asks before a run that the end of the term may overtake.
class UIGlobalChampionshipEnd final : public UIGlobalBase {
  COMPONENT(UIGlobalChampionshipEnd, UIGlobalBase);

 public:
  static Ref<UIGlobalChampionshipEnd> Instance() { return WindowInstance<UIGlobalChampionshipEnd>(); }

  // Starts at once with half an hour of the term left, and otherwise only if the player confirms.
  static void StartOrWarn(Callback<> start);
  void Open(Callback<> start);

  void OnStart() override;

 private:
  void OnClickOk();

  Ref<UICustomButton> btnOk;
  Ref<Label> lblText;
  Ref<Label> lblOkText;
  Ref<Label> lblCloseText;
  Callback<> onComepleteStartProcess;
};

}  // namespace tambrel
