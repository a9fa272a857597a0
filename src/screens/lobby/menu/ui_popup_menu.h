/*
 * Declares the side menu. Texts and badges are set together by RefreshBadges, which Open calls.
 */
#pragma once

#include "ui/windows/ui_popup_base.h"
#include "ui/windows/window_instance.h"

namespace tambrel {

class UIMenuButton;

// The side menu.
class UIPopupMenu final : public UIPopupBase {
  COMPONENT(UIPopupMenu, UIPopupBase);

 public:
  static Ref<UIPopupMenu> Instance() { return WindowInstance<UIPopupMenu>(); }

  void Open();
  // Public, so the event count can be brought up to date without opening the menu again.
  void RefreshBadges();

  void OnStart() override;

 private:
  void OnClickPractice();
  void OnClickFriend();
  void OnClickTop100();

  // Closes the menu; unlike the entries below, it has no text or badge.
  Ref<UICustomButton> btnCover;
  Ref<UIMenuButton> btnPractice;
  Ref<UIMenuButton> btnFriend;
  Ref<UIMenuButton> btnEvent;
  Ref<UIMenuButton> btnTop100;
  Ref<UIMenuButton> btnOption;
};

}  // namespace tambrel
