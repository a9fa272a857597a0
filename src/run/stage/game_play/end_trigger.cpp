// The runner passes a stage's finish line. A chained run goes on from there; the others end.

#include "core/app/audio/audio_manager.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/format.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_clear_bonus.h"
#include "run/hud/ui_game_finish.h"
#include "run/hud/ui_game_mini_map.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/hud/ui_game_score_info.h"
#include "run/hud/ui_game_skill.h"
#include "run/hud/ui_getting_item_info.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

// Ends a stage in a fixed order: the runner's skills stop, the HUD and a sound announce the
// finish, the clear bonus is paid from the stage's score, and the stage's figures are then
// initialised anew. What follows depends on the mode. A championship stage is logged and, in
// multiplayer, shared with the party; a battle is reported and closed; story, episode, practice
// and challenge runs go on to the game end. EndTrigger drives the whole sequence, and the other
// methods are its steps, working on the same scoreData and local runner.
constexpr int kTestZoneLength = 50;
constexpr float kFastSkillChargeRate = 10;
constexpr char kSurvivorCourseMeters[] = "1000";

void EndStageSkills(Player& runner) {
  runner.Stop_TimeSkillPointProcess();
  runner.StopSkill(SkillType::GHOST_DEBUFF);
  runner.RemoveRide(false);
  runner.StopItemSkills();
}

}  // namespace

void GamePlay::EndTrigger() {
  Player& runner = LocalRunner();
  EndStageSkills(runner);
  AnnounceFinish();
  SetRedZone(false);
  if (IsChampionShip()) runner.JumpForEndTrigger();
  cameraManager->RedZoneReset();

  // Read once, ahead of the bonus and of Init_ThisStage, so that the clear bonus and the party's
  // share further down start from the same figure whatever happens to scoreData in between.
  const auto stageScore = static_cast<float>(scoreData.GetTotalScore_ThisStage());
  PayClearBonus(stageScore);
  // Has to come before Init_ThisStage, because it reads the stage total from scoreData again
  // instead of taking stageScore. That second reading is made after AddBonusScore has run.
  if (IsChampionShip()) LogStageScore();
  scoreData.Init_ThisStage();

  if (GamePlayData::Get().IsMultiPlay()) {
    if (IsChampionShip()) FinishPartyStage(stageScore);
    if (IsBattle()) FinishBattle();
  }
  if (runner.IsGiant()) runner.EndSkillGiantPlayer(false, true);

  // In test play the field objects stay and no game end is started, whatever the mode.
  if (GameData::Get().IsTestPlay()) return;
  if (IsStoryMode() || IsEpisodeMode() || IsPracticeRunMode() || IsChallengeMode()) FinishSingleStage();
}

void GamePlay::AnnounceFinish() {
  Player& runner = LocalRunner();
  if (GameData::Get().IsTestPlay()) {
    const auto miniMap = HudPart(&UIGamePlayCommon::miniMap);
    if (miniMap) miniMap->StartCalculate(runner.GetIndexX() + kTestZoneLength);
  } else if (IsChampionShip()) {
    if (const auto banners = HudPart(&UIGamePlayCommon::gettingItemInfo)) banners->ClearGettingItemInfos();
    const auto scoreBox = HudPart(&UIGamePlayCommon::scoreInfo);
    if (scoreBox) scoreBox->SynchronizeScoreBonus();
    // Takes the last region's share back out of the score bonus: a bonus of 30 with a last region
    // of 10 falls to 20. The region is zeroed last, since the score box needs the amount first,
    // and a second pass must not subtract it again.
    if (lastGuildBuffRegion > 0) {
      currentGuildBuffScoreBonus -= lastGuildBuffRegion;
      if (scoreBox) scoreBox->StartGuildBuffRegionSubtract(lastGuildBuffRegion);
      lastGuildBuffRegion = 0;
    }
  } else if (IsEpisodeMode()) {
    runner.PlaySound_HAPPY(true);
  }
  audioManager->PlaySound(IsChainedRun() ? "SFX_INGAME_CLEAR" : "SFX_INGAME_FINISH");
  if (const auto skill = HudPart(&UIGamePlayCommon::uiSkill)) skill->SetFastSkillBtnGauge(kFastSkillChargeRate);
}

void GamePlay::PayClearBonus(float stageScore) {
  const float rate = LocalRunner().abilityData.GetClearBonusPercent();
  const bool isScored = !IsPracticeRunMode() && !IsChallengeMode() && !IsEpisodeMode();
  if (const auto display = HudPart(&UIGamePlayCommon::clearBonus); display && isScored) {
    display->StartDisplay(stageScore * rate, rate);
  }
  AddBonusScore(stageScore * rate, true);
}

void GamePlay::LogStageScore() {
  const std::vector<std::string>& middleGroups = ResourceManager::Instance()->GetGroupMapNameList();
  // The count doubles as the index of the stage just finished, starting at 0. Past the end of the
  // list the name is empty, so a score of 5200 is logged as ":5200,".
  const std::string name = loggedStageCount < middleGroups.size() ? middleGroups[loggedStageCount] : "";
  ++loggedStageCount;
  const double score = scoreData.GetTotalScore_ThisStage();
  scoreDataLog += Format("{0}:{1:0},", name, score);
  savedScore += ToInt<int64_t>(score);
}

void GamePlay::FinishPartyStage(float stageScore) {
  if (const auto miniMap = HudPart(&UIGamePlayCommon::miniMap)) miniMap->SetStop(true);
  // This value is a percentage, hence the 0.01: a stage score of 20000 with a value of 5 gives
  // 1000. The same amount goes into the player's own scoreData and out to the party.
  const float partyBonus = stageScore * GameData::Get().championshipPartyBonusByRankBouns * 0.01f;
  scoreData.AddSendPartyBonusScore(partyBonus);
  if (const auto sockets = SocketManager::Instance()) {
    sockets->SendChampionShipEndTriger(GetChampionShipStageNum(), partyBonus);
  }
}

void GamePlay::FinishBattle() {
  const auto hud = BattleHud();
  if (hud) hud->ShowGameEnd(true);
  // Without a battle HUD the time is 0, and that 0 goes into the party record and the socket
  // message alike.
  const float playTime = hud ? hud->GetPlayTime() : 0;
  if (audioManager->IsLoopSoundPlaying("SFX_GUILD_SPEEDRUN_BOOSTER")) audioManager->StopLoopSound();

  const auto own = OwnPartyRecord();
  if (own) own->SetState(PLAYER_STATE::PLAYER_STATE_FINISH, playTime);
  if (own && IsSurvivorMode()) own->SetDistanceMeter(kSurvivorCourseMeters);
  if (const auto sockets = SocketManager::Instance()) sockets->SendBattleEndTriger(playTime, own ? own->point : 0);
  if (hud && hud->uiGameFinish) hud->uiGameFinish->StopCountDown();
  BattleClear();
}

void GamePlay::FinishSingleStage() {
  Player& runner = LocalRunner();
  HidePetAndCapsules();
  runner.SetShieldVisible(false);
  if (IsPracticeRunMode() || IsChallengeMode()) runner.RemoveRide(true);
  runner.isStoryEndTriggerFlag = true;
  GameObjectManager::Instance()->RemoveAllFieldObjects_Undeco();
  StartGameEnd(true, 0.1f);
}

}  // namespace tambrel
