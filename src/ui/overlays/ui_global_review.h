#pragma once

#include <string>

#include "ui/windows/ui_global_base.h"

namespace tambrel {

class Label;

// Asks the player to review the game on its store page.
class UIGlobalReview final : public UIGlobalBase {
  COMPONENT(UIGlobalReview, UIGlobalBase);

 public:
  static Ref<UIGlobalReview> Instance() { return WindowInstance<UIGlobalReview>(); }

  void Open(std::string url);
  void OnStart() override;

 private:
  void OnClickCancel();
  void OnClickReview();

  Ref<Label> lblText;
  Ref<Label> lblText2;
  Ref<Label> lblCancel;
  Ref<Label> lblReview;
  Ref<UICustomButton> btnCancel;
  Ref<UICustomButton> btnReview;
  std::string reviewURL;
};

}  // namespace tambrel
