// Operations of the stage driver whose features are still to come.

#include "stage/game_play.h"

namespace tambrel {

// PENDING: stage driver
void GamePlay::OnCreate() {}
void GamePlay::OnStart() {}
void GamePlay::LateUpdate() {}
void GamePlay::OnApplicationPause(bool) {}
void GamePlay::Init() {}
void GamePlay::OnCompleteGameObjectsReady() {}
float& GamePlay::ObjectLoadedProgressValue() {
  static float value;
  return value;
}
void GamePlay::SetGroundSetting(int, bool) {}
void GamePlay::SetNormalGroundSetting() {}
void GamePlay::SetUnderGroundSetting() {}
void GamePlay::SetCurrentPlayRegion() {}
void GamePlay::Bgm_Start() {}
void GamePlay::HidePetAndCapsules() {}
void GamePlay::ShowPetAndCapsules() {}
void GamePlay::RefreshCameraPos() {}
float GamePlay::GetStageDistanceRate(int) const { return {}; }
bool GamePlay::IsPause() { return {}; }
void GamePlay::PauseGamePlay() {}
void GamePlay::ResumeGamePlay() {}
float GamePlay::GetGamePlayTimeScale() const { return 1; }
float GamePlay::GetGamePlaySoundPicth() const { return 1; }
void GamePlay::SetScreenTouchInfoFromUI(bool) {}
void GamePlay::JumpPlayer(int) {}
void GamePlay::JumpSkipPlayer(int) {}
void GamePlay::GoTrigger() {}
void GamePlay::ScreenReverse(bool) {}
void GamePlay::ExecuteSystemAction(const std::string&) {}
void GamePlay::StartBossPlay(const std::string&, int) {}
void GamePlay::SetRedZoneValue() {}
void GamePlay::SetRedZone(bool) {}
void GamePlay::SetRedZoneVisible(bool) {}
float GamePlay::GetRedZoneDistance() const { return {}; }
float GamePlay::CalculateAllScoreBonuses() const { return {}; }
void GamePlay::AddScore(float) {}
void GamePlay::AddScoreWithUI(float, float) {}
void GamePlay::AddBonusScore(float, bool) {}
void GamePlay::RefreshScoreUI() const {}
float GamePlay::CalculateAllGoldBonuses() { return {}; }
void GamePlay::AddGold(float) {}
void GamePlay::RefreshGoldUI() const {}
void GamePlay::GuildBuffAbiltyCalculate() {}
void GamePlay::GuildBuffAbilityRegion(bool) {}
void GamePlay::GuildBuffAbilityChar(bool) {}
void GamePlay::SetSkillCondition(float) {}
void GamePlay::CantRideTimer() {}
void GamePlay::InitCutLines() {}
void GamePlay::PreloadCutLinePhoto(int) {}
bool GamePlay::IsCanRelayRun() const { return {}; }
void GamePlay::ChangeRelayRun() {}
int GamePlay::GetDummyPlayerIndex(std::string_view) const { return {}; }
bool GamePlay::GetDummyPlayerActive(std::string_view) const { return {}; }
void GamePlay::ShowDummyPlayer(std::string_view, float) {}
void GamePlay::MoveingDummyPlayer(std::string_view, float, float) {}
void GamePlay::HideDummyPlayer(std::string_view) {}
void GamePlay::ShowMultiPlayer(int) {}
void GamePlay::HideMultiPlayer(int) {}
DEFINE_COMPONENT(GamePlay) {}

// PENDING: stage chain
void GamePlay::SetNextChampionShipStage(bool) {}
void GamePlay::LoadChampionShipDecos() {}
void GamePlay::LoadCommDecos() {}
void GamePlay::LoadDecos(const std::string&) {}
int GamePlay::GetChampionShipStageNum() const { return {}; }
void GamePlay::EndTrigger() {}
void GamePlay::StartCalculateZone() {}

// PENDING: end of run
void GamePlay::StartGameEnd(bool, float) {}
float GamePlay::GetTotalPlayTime() { return {}; }
void GamePlay::SetLobbyTargetMenu() {}
void GamePlay::EndGameCameraMoving() {}
void GamePlay::BattleClear() {}

// PENDING: mission data
int64_t GamePlay::GetMissionValue(std::string_view) { return {}; }
bool GamePlay::IsReverseMission(std::string_view) { return {}; }

// PENDING: races
void GamePlay::RemoveMultiPlayer(const std::string&, int) {}

}  // namespace tambrel
