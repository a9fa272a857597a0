#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "records/tables/price_data.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UIEffect;

// One product of the ruby page, with its bonus mark.
class UIShopRubyProduct final : public Component {
  COMPONENT(UIShopRubyProduct, Component);

 public:
  // Without a price the tile is hidden.
  void RefreshData(const PriceData* price);
  void Disable() { SetActive(false); }

  Ref<Label> lblRubyValue;
  Ref<Node> objBadge;
  Ref<Image> sprBadge;
  Ref<Label> lblBadge;
  Ref<Label> lblBadge2;
  Ref<Label> lblBonus;
  Ref<UIEffect> bgEff;
  Ref<UIEffect> rubyEff;

 private:
  std::optional<PriceData> priceData;
};

// The shop's page of rubies, and what part of the balance was bought.
class UIShopRuby : public Component {
  COMPONENT(UIShopRuby, Component);

 public:
  void RefreshData();

  void OnStart() override;

  std::vector<Ref<UIShopRubyProduct>> uiProducts;
  Ref<Label> lblDesc;
  Ref<UICustomButton> btnRubyInfo;
  Ref<Label> lblRubyInfo;
  Ref<UICustomButton> btnRubyInfo2;
  Ref<Label> lblRubyInfo2;

 private:
  void OnClickRubyInfo();
  void OnRubyData();
};

}  // namespace tambrel
