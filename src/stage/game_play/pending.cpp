// Operations of the stage driver whose features are still to come.

#include "stage/game_play.h"

namespace tambrel {

// PENDING: stage chain
void GamePlay::SetNextChampionShipStage(bool) {}
void GamePlay::LoadChampionShipDecos() {}
void GamePlay::LoadCommDecos() {}
void GamePlay::LoadDecos(const std::string&) {}
int GamePlay::GetChampionShipStageNum() const { return {}; }
void GamePlay::EndTrigger() {}
void GamePlay::StartCalculateZone() {}
void GamePlay::LoadChampionShipBg(bool) {}
void GamePlay::LoadChampionShipTheme() {}
Task GamePlay::ChampionShipStageStartProcess() { co_return; }

// PENDING: end of run
void GamePlay::StartGameEnd(bool, float) {}
float GamePlay::GetTotalPlayTime() { return {}; }
void GamePlay::SetLobbyTargetMenu() {}
void GamePlay::EndGameCameraMoving() {}
void GamePlay::BattleClear() {}

// PENDING: mission data
int64_t GamePlay::GetMissionValue(std::string_view) { return {}; }
bool GamePlay::IsReverseMission(std::string_view) { return {}; }
void GamePlay::InitMissionData() {}

// PENDING: races
void GamePlay::SetMultiPlayer() {}
void GamePlay::SetMultiPlayerReady() {}
void GamePlay::MultiPlayerDistance() {}
void GamePlay::ClearPartybonusSavedData() {}
void GamePlay::RefreshPartyBonusScoreSavedData() {}

// PENDING: races
Ref<Player> GamePlay::GetPartyPlayer(const std::string&) const { return {}; }

}  // namespace tambrel
