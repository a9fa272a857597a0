// A run's box shows its cards on the shop's card screen.

#include "run/stage/scenery/card_reveal.h"
#include "core/web/state/game_data.h"
#include "screens/shop/ui_global_open_card.h"

namespace tambrel {
namespace {

void RevealOnTheCardScreen() {
  UIGlobalOpenCard::Instance()->Open(GameData::Get().openBoxResultDatas, nullptr, true, {});
}

[[maybe_unused]] const bool kRevealsTheCards = (SetCardRevealer(&RevealOnTheCardScreen), true);

}  // namespace
}  // namespace tambrel
