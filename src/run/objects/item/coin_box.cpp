/*
 * Spills a coin box: 20 coins, or the number in its COINBOX option, appear where it stands, each
 * carrying on the box's SKILL option. Setting state.isAquireEffecting makes Aquire leave the
 * ending to a task that first plays the opening animation.
 */
#include "run/objects/item.h"
#include "run/objects/item/surroundings.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

constexpr int kUsualCoinCount = 20;

}  // namespace

void Item::SpillCoins() {
  state.isAquireEffecting = true;
  StartEffect_GetStar();
  OptionDictionary coinOptions;
  if (HasOption("SKILL")) coinOptions.Add("SKILL", "Y");
  const int count = HasOption("COINBOX") ? IntOption(options, "COINBOX", 0) : kUsualCoinCount;
  for (int i = 0; i < count; ++i) {
    GameObjectManager::Instance()->SetNewItemCoin(ItemType::COIN1, GetX(), GetY(), false, -1, coinOptions, true, false);
  }
  item::PlaySound("SFX_GET_COINBOX");
  ++item::Counters().coinboxCount_inplay;
}

}  // namespace tambrel
