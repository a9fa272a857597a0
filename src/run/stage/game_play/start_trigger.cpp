// The runner passes a stage's start line.

#include "core/app/audio/audio_manager.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_mini_map.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_score_info.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/runner/shadow.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

// The host is left out, and the other members are put on the map whatever stage they are on.
void PlacePartyOnMiniMap() {
  UIGamePlayCommon& hud = *UIGamePlayBase::Instance()->uiCommon;
  if (!hud.miniMap) return;
  hud.miniMap->SetStop(false);
  for (const auto& [id, member] : GameData::Get().championshipPartyPlayerDatas) {
    if (!member->isHost) hud.RefreshMiniMap(*member);
  }
}

}  // namespace

// The conditions don't exclude each other, so a run that answers to several goes through each of
// those parts in this order.
void GamePlay::GoTrigger() {
  const GamePlayData& play = GamePlayData::Get();
  AnnounceStart();

  if (IsChainedRun()) StartChainedStage();
  if (IsSurvivorRedZoneMode()) SetRedZone(true);

  if (IsChampionshipMulti()) StartPartyStage();
  if (IsBattle()) StartBattle();

  if (IsPracticeRunMode() || IsChallengeMode() || IsEpisodeMode()) {
    RestartPlayTime();
    SetPracticeCustomRules();
  }
  if (IsPracticeRunMode()) {
    // The table holds the speed as text. A practice missing from it leaves the speed as it is.
    if (const auto* practice = Tables().GetPracticeData(play.practiceID)) {
      MapDataManager::Instance()->SetNowSpeed(Util::ParseFloat(practice->speed));
    }
  }
}

void GamePlay::AnnounceStart() {
  const GamePlayData& play = GamePlayData::Get();
  Player& runner = LocalRunner();
  runner.SetShieldVisible(true);
  runner.Start_TimeSkillPointProcess();
  runner.PlaySound_Go();
  ShowPetAndCapsules();

  // Story runs work out the guild buff here, while chained runs do it in StartChainedStage.
  if (play.IsNormalPlay()) {
    StartTask(SoundTimer_SFX_INGAME_START());
    UIGamePlayBase::Instance()->ShowGameStart();
    if (IsStoryMode()) {
      GuildBuffAbiltyCalculate();
      if (const auto scoreBox = HudPart(&UIGamePlayCommon::scoreInfo)) scoreBox->StartGuildBuff();
    }
  }
  if (play.readyBossId != "B") UIGamePlayBase::Instance()->ShowUIGamePlay();
}

// Runs as a task of its own, so the start doesn't wait for the sound.
Task GamePlay::SoundTimer_SFX_INGAME_START() {
  co_await StageSeconds(0.7f);
  audioManager->PlaySound("SFX_INGAME_START");
}

// The first stage sets up the buffs and the log for the whole run and returns early. Later stages
// only renew what changes from one to the next.
void GamePlay::StartChainedStage() {
  Pet::RecordRewardItems().clear();
  StartTask(ChampionShipStageStartProcess());
  const Ref<UIGameScoreInfo> scoreBox = HudPart(&UIGamePlayCommon::scoreInfo);

  if (championShipStageIndex == 0) {
    GuildBuffAbiltyCalculate();
    // The score box plays one of the two effects, and the warp bonus goes first.
    if (scoreBox) scoreBox->IsAddWarpBonusEffect() ? scoreBox->StartWarpBonus() : scoreBox->StartGuildBuff();
    // Cleared before the start level goes in, so no entries of an earlier run remain.
    GameData::Get().logDatas.clear();
    GameData::Get().logDatas["SS"] = std::to_string(GamePlayData::Get().readyChampionShipLevel);
    return;
  }

  const int stageNum = GetChampionShipStageNum();
  // Reaching stage 4 means that 3 was cleared. If the counter already says 4, it is kept rather
  // than lowered.
  if (counters.lastClearChampionShipNum != stageNum) counters.lastClearChampionShipNum = stageNum - 1;
  if (IsChampionShip()) {
    // Only the region's share is added, as the character's is still in the sum. The previous
    // region's share has to be off by now, or both would count.
    GuildBuffAbilityRegion(true);
    if (scoreBox) scoreBox->StartGuildBuffRegion();
  }
  Bgm_Start();
}

// The first stage prepares the own runner and sends a first-start message. Later stages sort out
// which of the others can be seen and send the ordinary one.
void GamePlay::StartPartyStage() {
  const Ref<SocketManager> sockets = SocketManager::Instance();
  if (championShipStageIndex == 0) {
    LocalRunner().charAni->SetSortingOrder(0);
    if (!LocalRunner().IsHavedKeepItems()) LocalRunner().controllPlayerMark->SetActive(true);
    if (sockets) sockets->SendFristStartTriger();
  } else {
    for (const auto& [id, member] : GameData::Get().championshipPartyPlayerDatas) {
      const int index = member->index;
      // A member may have no runner on this stage, so the index is checked against the list before
      // it is used.
      const bool hasRunner = index >= 0 && index < std::ssize(players) && players[index];
      if (member->isHost || member->state != PLAYER_STATE::PLAYER_STATE_PLAY || !hasRunner) continue;
      // Only members on the same stage are shown: with the own runner on stage 5, one still on
      // stage 4 is hidden.
      member->curStage == GetChampionShipStageNum() ? ShowMultiPlayer(index) : HideMultiPlayer(index);
    }
    if (sockets) sockets->SendStartTriger();
  }
  ClearPartybonusSavedData();
  PlacePartyOnMiniMap();
}

void GamePlay::StartBattle() {
  if (const auto sockets = SocketManager::Instance()) sockets->SendFristStartTriger();
  LocalRunner().controllPlayerMark->SetActive(true);
  // A speed run keeps the other runners fully visible.
  if (IsSpeedRunMode()) return;
  // Starts at 1, so the first runner stays opaque. The list of shadows must be at least as long as
  // that of the players.
  for (size_t i = 1; i < players.size(); ++i) {
    players[i]->SetPlayerAlphaColor(MULTI_PLAYER_ALPHA_VALUE);
    shadows[i]->SetShadowAlphaColor(MULTI_PLAYER_ALPHA_VALUE);
  }
}

}  // namespace tambrel
