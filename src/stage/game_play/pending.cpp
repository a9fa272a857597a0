// Operations of the stage driver whose features are still to come.

#include "stage/game_play.h"

namespace tambrel {

// PENDING: races
void GamePlay::SetMultiPlayer() {}
void GamePlay::SetMultiPlayerReady() {}
void GamePlay::MultiPlayerDistance() {}
void GamePlay::ClearPartybonusSavedData() {}
void GamePlay::RefreshPartyBonusScoreSavedData() {}

// PENDING: races
void GamePlay::SetMultiPlayerLoading(Protocol::PlayerState, int) {}
void GamePlay::RefreshPlayerDie(const std::string&, float, float, const std::string&, const std::string&,
                                const std::string&) {}

}  // namespace tambrel
