#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UIEffect;
struct ConstumeBoxEventData;

// The costume box and the special box, each sold in a gold run and a ruby run.
class UIShopCostumeBox : public Component {
  COMPONENT(UIShopCostumeBox, Component);

 public:
  void RefreshData(bool isCostumeBox);

  void OnStart() override;

 private:
  void RefreshBadges();
  void RefreshOffers();
  void OnClickInfo();
  void OnClickGold() { Purchase("GOLD"); }
  void OnClickRuby() { Purchase("RUBY"); }
  void Purchase(const std::string& currency);
  void PurchaseBuyGold() { SendPurchase(true); }
  void PurchaseByRuby() { SendPurchase(false); }
  void SendPurchase(bool isGold);
  void OnCompleteSendEvent();

  Ref<Label> lblTitle;
  Ref<Image> sprTitle;
  Ref<Node> objCard, objCostume, objEquipment;
  Ref<Label> lblCard, lblCostume, lblEquipment;
  Ref<Label> lblDesc;
  Ref<UIEffect> bgEff, iconEff;
  Ref<UICustomButton> btnInfo;
  Ref<UICustomButton> btnGold;
  Ref<Label> lblGoldIndex, lblPriceGold;
  Ref<UICustomButton> btnRuby;
  Ref<Label> lblRubyIndex, lblPriceRuby;
  Ref<Node> objSoldOut;
  Ref<Label> lblSoldOut;  // On the mark, if it has words.

  std::shared_ptr<ConstumeBoxEventData> data;
  bool isCostumeBox = true;
};

}  // namespace tambrel
