#pragma once

#include "ui/windows/ui_popup_base.h"
#include "ui/windows/window_instance.h"

namespace tambrel {

class Label;
class UIShopChampionshipPackage;

// Offers the packages that open as the player climbs the leagues, outside the shop.
class UIPopupChampionshipPackage final : public UIPopupBase {
  COMPONENT(UIPopupChampionshipPackage, UIPopupBase);

 public:
  static Ref<UIPopupChampionshipPackage> Instance() { return WindowInstance<UIPopupChampionshipPackage>(); }

  // Closes again at once when the packages are not on offer.
  void Open();

 private:
  Ref<UIShopChampionshipPackage> uiShopChampionshipPackage;
  Ref<Label> lblTitle;
};

}  // namespace tambrel
