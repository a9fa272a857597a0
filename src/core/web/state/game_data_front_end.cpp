/*
 * Passes both static calls on to the FrontEndSlot of this type, which holds the screens'
 * implementation for lower code.
 */
#include "core/web/state/game_data_front_end.h"

#include <utility>

#include "core/web/front_end_slot.h"

namespace tambrel {

GameDataFrontEnd& GameDataFrontEnd::Current() { return FrontEndSlot<GameDataFrontEnd>::Current(); }

void GameDataFrontEnd::Install(std::shared_ptr<GameDataFrontEnd> frontEnd) {
  FrontEndSlot<GameDataFrontEnd>::Install(std::move(frontEnd));
}

}  // namespace tambrel
