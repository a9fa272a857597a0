/*
 * Registers five of the runner's fields; its content check does nothing.
 */
#include "runner/player.h"
#include "stage/game_effect.h"

namespace tambrel {

DEFINE_COMPONENT(Player) { FIELDS(aniBody, effectBody, shieldRoot, controllPlayerMark, gameEffects); }

void Player::CheckContent() {}

}  // namespace tambrel
