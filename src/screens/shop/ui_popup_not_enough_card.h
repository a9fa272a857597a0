#pragma once

#include <memory>
#include <string>

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Label;
struct ObjectBaseData;

// Tells the player that an object lacks cards, and offers the shop or the card trade.
class UIPopupNotEnoughCard final : public UIPopupBase {
  COMPONENT(UIPopupNotEnoughCard, UIPopupBase);

 public:
  static Ref<UIPopupNotEnoughCard> Instance() { return WindowInstance<UIPopupNotEnoughCard>(); }

  void Open(const std::string& text, std::shared_ptr<ObjectBaseData> objectData);
  void OnStart() override;

 private:
  void OnClickShop();
  void OnClickPurchase();

  Ref<Label> lblTitle;
  Ref<Label> lblText;
  Ref<UICustomButton> btnShop;
  Ref<UICustomButton> btnPurchase;
  std::shared_ptr<ObjectBaseData> objData;
};

}  // namespace tambrel
