/*
 * Stateless helpers that turn product strings and prices into a tile's texts and icon names, start
 * its effects and have the lobby refresh its menu data.
 */
#include "screens/shop/shop_product.h"

#include "core/app/util.h"
#include "core/resources/ui_util.h"
#include "engine/base/format.h"
#include "records/tables/parsing.h"
#include "records/tables/price_data.h"
#include "records/tables/text_pairs.h"
#include "screens/lobby/lobby.h"
#include "ui/effects/ui_effect.h"

namespace tambrel::ShopProduct {

int AmountOf(std::string_view product) {
  // Tested first, so that text without a colon is never parsed; "KIND:250" gives 250.
  if (product.find(':') == std::string_view::npos) return 0;
  return Util::ParseInt(ValueAfter(product, ':'));
}

std::string AmountText(int amount) { return Format("x{0}", Util::GetCommaString(amount)); }

std::string PriceIcon(const PriceData& price) { return UIUtil::GetCurrencyIconSpriteName(price.priceType, false); }

std::string PriceText(const PriceData& price) { return Util::GetCommaString(price.priceValue); }

void StartEffects(std::initializer_list<Ref<UIEffect>> effects) {
  for (const Ref<UIEffect>& effect : effects) {
    // Empty references are skipped, so a tile can pass its optional effects untested.
    if (effect) effect->StartEffect(false);
  }
}

void RefreshLobby() {
  // Does nothing when no lobby exists.
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->RefreshMenuDatas();
}

}  // namespace tambrel::ShopProduct
