#pragma once

#include <memory>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "records/tables/price_data.h"
#include "ui/widgets/hold_repeat.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Image;
class Label;
class Slider;
class TextureImage;
class TweenScale;
class UIEffect;
struct ObjectBaseData;

// Buys cards of one object for crystals, up to what its next step needs. Four step buttons choose how many, and
// repeat, ever faster, while they are held.
class UIPopupCardTrade final : public UIPopupBase {
  COMPONENT(UIPopupCardTrade, UIPopupBase);

 public:
  static Ref<UIPopupCardTrade> Instance() { return WindowInstance<UIPopupCardTrade>(); }

  void Open(std::shared_ptr<ObjectBaseData> objectData);
  void OnStart() override;

  int TradeCount() const { return nowTradeCount; }

 private:
  int CardPrice() const;
  void RefreshFace();
  void RefreshDetails();
  // Ends any repeat and every running task of the popup.
  void StopAll();
  void ChangeColors(Color background, Color exp, bool isAtOnce);
  Task ColorTransition(Color fromBackground, Color fromExp);

  void Step(int change);

  void OnClickPurchase();
  void Purchase();
  void OnPurchased();
  // The object's cards when the purchase went out: a trade always brings cards, a refused one none.
  int sentCards = 0;
  bool sentOpen = false;
  // The camp's card icon, in this popup's world, where the bought cards fly.
  Vec3 CardIconPlace() const;
  Task PurchaseEffect();
  void OnClickSkip();

  Ref<Label> lblTitle;
  Ref<Label> lblMyCardText;
  Ref<Label> lblAwaken;
  Ref<Label> lblLevel;
  Ref<Label> lblName;
  Ref<Label> lblExp;
  Ref<Label> lblCardSetting;
  Ref<Label> lblTradeCardCount;
  Ref<TweenScale> tweenTradeCardCount;
  Ref<Image> sprBackground;
  Ref<TextureImage> sprFace;
  Ref<Slider> sldExp;
  Ref<UICustomButton> btnDecrease;
  Ref<UICustomButton> btnDecrease2;
  Ref<UICustomButton> btnIncrease;
  Ref<UICustomButton> btnIncrease2;
  Ref<Node> objNormal;
  Ref<Label> lblNormalDesc;
  Ref<Node> objPurchase;
  Ref<Label> lblPurchaseDesc;
  Ref<Label> lblPurchaseDesc2;
  Ref<UICustomButton> btnPurchase;
  Ref<Label> lblPurchase;
  Ref<Label> lblPurchasePrice;
  Ref<Node> objUI;
  Ref<UIEffect> uiEffectPurchase;
  Ref<UIEffect> uiEffectCard1;
  Ref<UIEffect> uiEffectCard2;
  Ref<UIEffect> uiEffectCard3;
  Ref<UIEffect> uiEffectCard4;
  Ref<Node> objEffect;
  Ref<UICustomButton> btnSkip;

  std::shared_ptr<ObjectBaseData> objData;
  int acquireableCount = 0;
  int nowTradeCount = 0;
  std::optional<PriceData> priceData;
  // -1 just opened, 0 normal, 1 purchase.
  int colorState = -1;
  Color afterColorBg;
  Color afterColorExp;
  HoldRepeat holdRepeat{this, [this](int change) {
                          nowTradeCount += change;
                          RefreshDetails();
                        }};
  TaskSlot colorTransition{this};
  TaskSlot purchaseEffect{this};
};

}  // namespace tambrel
