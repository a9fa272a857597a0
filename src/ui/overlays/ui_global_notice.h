#pragma once

#include <string>
#include <string_view>

#include "ui/windows/ui_global_base.h"

namespace tambrel {

class Label;

// A toast: a short text that slides down from above the top edge, stays a moment and slides back up, over any screen.
class UIGlobalNotice final : public UIGlobalBase {
  COMPONENT(UIGlobalNotice, UIGlobalBase);

 public:
  static Ref<UIGlobalNotice> Instance() { return WindowInstance<UIGlobalNotice>(); }

  // A text that begins "TEXT_" is looked up. The callback is dropped if the toast is replaced or dismissed.
  void Open(std::string text, Callback<> onCompleteCloseNotice = {});
  // "KEY,a,b" is the game text of KEY, filled with a and b as they are.
  static std::string ParseTxtData(std::string_view txt);

 private:
  Task ShowAndGo(Callback<> onGone);

  Ref<Label> lblText;
  TaskSlot showing{this};
};

}  // namespace tambrel
