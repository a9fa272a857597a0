// Operations of the stage driver whose features are still to come.

#include "stage/game_play.h"

namespace tambrel {

// PENDING: races
void GamePlay::SetMultiPlayer() {}
// An empty body still gives callers something to link to: the call returns at once and leaves the
// driver as it was.
void GamePlay::SetMultiPlayerReady() {}
void GamePlay::MultiPlayerDistance() {}
// Erases nothing, so saved values, if there are any, outlast the call.
void GamePlay::ClearPartybonusSavedData() {}
void GamePlay::RefreshPartyBonusScoreSavedData() {}

// PENDING: races
void GamePlay::SetMultiPlayerLoading(Protocol::PlayerState, int) {}
// Parameters without names are never read. Their types and order must still match the declaration,
// or this would not compile.
void GamePlay::RefreshPlayerDie(const std::string&, float, float, const std::string&, const std::string&,
                                const std::string&) {}

// PENDING: races
void GamePlay::StartMultiInGame() {}
void GamePlay::RefreshGameStart(const std::string&) {}
// The string, the numbers and the position are dropped, so no runner moves because of this call.
void GamePlay::RefreshPlayerJump(const std::string&, float, float, int, float) {}
void GamePlay::RefreshPlayerHeading(const std::string&, float, float) {}
void GamePlay::RefreshPlayerJumpByMonster(const std::string&, float, float, bool) {}
void GamePlay::RefreshPlayerWarpStart(const std::string&, float, float, const std::string&, const std::string&,
                                      const std::string&) {}
void GamePlay::RefreshPlayerWarpEnd(const std::string&, float, float) {}
void GamePlay::RefreshPlayerDamage(const std::string&, float, float) {}
void GamePlay::RefreshPlayerRide(const std::string&, float, float, const std::string&) {}
void GamePlay::RefreshPlayerRun(const std::string&, float, float) {}
void GamePlay::RefreshPlayerGlideStart(const std::string&, float, float) {}
void GamePlay::RefreshPlayerGlideEnd(const std::string&, float, float) {}
// Four strings stand side by side after the position, so the compiler cannot notice if a caller
// swaps two of them.
void GamePlay::RefreshResurrection(const std::string&, float, float, const std::string&, const std::string&,
                                   const std::string&, const std::string&) {}
// Here an int comes before the float, unlike the neighbours that take two floats for a position.
void GamePlay::RefreshPlayerDebuff(const std::string&, int, float) {}
void GamePlay::RefreshPlayerHurdle(const std::string&, float, float, const std::string&, const std::string&) {}
void GamePlay::RefreshPlayerFire(const std::string&, float, float) {}
void GamePlay::RefreshPlayerRainbowStart(const std::string&, float, float) {}
void GamePlay::RefreshPlayerPause(const std::string&, float, float) {}
void GamePlay::RefreshPlayerContinue(const std::string&) {}
// The float is discarded and added to no total.
void GamePlay::RefreshPlayerBonusScore(const std::string&, float) {}

}  // namespace tambrel
