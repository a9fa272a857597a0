// A run's box shows its cards on the shop's card screen.

#include "stage/scenery/card_reveal.h"
#include "screens/shop/ui_global_open_card.h"
#include "web/state/game_data.h"

namespace tambrel {
namespace {

void RevealOnTheCardScreen() {
  UIGlobalOpenCard::Instance()->Open(GameData::Get().openBoxResultDatas, nullptr, true, {});
}

[[maybe_unused]] const bool kRevealsTheCards = (SetCardRevealer(&RevealOnTheCardScreen), true);

}  // namespace
}  // namespace tambrel
