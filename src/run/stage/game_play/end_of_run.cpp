// From whatever ends a run to the request that reports it.

#include <algorithm>
#include <ranges>

#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/render/animated_sprite.h"
#include "run/boss/boss_common.h"
#include "run/objects/item.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

// The delay is handed to the socket manager; the end sequence itself does not wait for it.
constexpr float kSocketCloseDelaySec = 2.5f;
constexpr float kBattleRunOutSec = 2.5f;
constexpr float kStragglerWaitSec = 4.5f;

// An empty id keeps the target menu that is already set, and an id with an unlisted prefix leads
// to the general practice menu.
std::string MenuOfPractice(std::string_view id) {
  if (id.starts_with("PA")) return "PRACTICEHURDLE";
  if (id.starts_with("PB")) return "PRACTICECHARACTER";
  if (id.starts_with("PC")) return "PRACTICEPATTERN";
  return id.empty() ? GameData::Get().targetMenu : "PRACTICE";
}

// The first match wins, so the order matters. A trial run is a championship run too and has to be
// caught before that test. A championship run with a league below 1 falls through to the later
// tests.
std::string MenuOfRun() {
  const GamePlayData& play = GamePlayData::Get();
  const GameData& player = GameData::Get();
  if (play.readySubPlayMode == SubPlayMode::kExperienceFromSelectBox) return "SHOP:SELECTBOX";
  if (GamePlay::IsExperienceMode()) return Format("CAMP:{0}@INFO", player.experienceID);
  if (GamePlay::IsEpisodeMode()) return (play.isEndSuccessed ? "EPISODE:CLEAR@" : "EPISODE:") + play.episodeID;
  if (GamePlay::IsChampionShip() && player.championshipLeague >= 1) return "CHAMPIONSHIP";
  if (GamePlay::IsStoryMode()) return "BOSS";
  if (GamePlay::IsBattle()) return "BATTLE";
  if (GamePlay::IsThemaRunMode()) return "THEMA";
  if (GamePlay::IsPracticeRunMode()) return MenuOfPractice(play.practiceID);
  return GamePlay::IsChallengeMode() ? "CHALLENGE" : "";
}

// The boss may enter the run already hurt, and that earlier damage is not counted again. With 1000
// maximum and 300 lost before, it starts at 700: a win counts 700 without asking the boss, and a
// boss left with 200 counts 500. Without a boss object the damage is 0.
int DamageDealtToBoss() {
  const GamePlayData& play = GamePlayData::Get();
  const int64_t startHp = play.readyBossMaxHp - play.readyBossDamagedHp;
  if (play.isEndSuccessed) return Saturate(startHp);
  const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
  return boss ? ToInt(static_cast<float>(startHp) - boss->GetHealth()) : 0;
}

// A ticket that was won is not lost by the time running out.
void CollectGoldTicket() {
  // The search goes from the end of the active items and stops at the first ticket it finds, so at
  // most one is collected.
  for (const Ref<Item> item : GameObjectManager::Instance()->GetActiveItems() | std::views::reverse) {
    if (item->GetItemType() != ItemType::GOLDTICKET) continue;
    item->sprAni->shaderValues.SetFloat("_IsUseClipPosX", 0);
    return item->Aquire();
  }
}

bool IsStillRacing(const auto& member) { return member.second->state == PLAYER_STATE::PLAYER_STATE_PLAY; }

}  // namespace

std::shared_ptr<ChampionshipPartyPlayerData> GamePlay::OwnPartyRecord() {
  return GameData::Get().championshipPartyPlayerDatas.ValueOr(WebServer::Instance()->UserID());
}

void GamePlay::StartGameEnd(bool isSuccess, float waitingTime) {
  if (isGameEndProcessing) return;
  isJumpLock = true;
  // This has to be stored before the sequence starts, because MenuOfRun and DamageDealtToBoss read
  // it, and without a wait they run before Restart returns.
  GamePlayData::Get().isEndSuccessed = isSuccess;
  // Without a wait, the sequence has reached its request by the time the end counts as begun.
  endSequence.Restart(GameEndProcess(waitingTime));
  // From here on a further StartGameEnd returns at once, and PauseGamePlay does nothing.
  isGameEndProcessing = true;
}

Task GamePlay::GameEndProcess(float waitingTime) {
  co_await StageSeconds(waitingTime);
  const Ref<SocketManager> sockets = SocketManager::Instance();
  if (sockets && IsChampionShip()) sockets->GameSocketDestory(kSocketCloseDelaySec);
  SetMissionData();
  // The menu is chosen before the branch, so it is set both for a test play, which goes straight
  // to the lobby without a report, and for a run that sends one.
  SetLobbyTargetMenu();

  if (GameData::Get().IsTestPlay()) {
    SceneManager::Instance()->LoadLobbyScene();
  } else {
    RequestFinish();
  }
}

void GamePlay::RequestFinish() {
  // Brings totalPlayTime up to date before any of the finish requests is made.
  RefreshTotalPlayTime();
  // Fills the common log data first and then calls the given request, so that the two cannot get
  // out of order in the modes that share it.
  const auto sendWithCommonLog = [this](void (GamePlay::*request)()) {
    SetCommonLogData();
    (this->*request)();
  };
  // First, because a trial run is a championship run too.
  if (IsExperienceMode()) return sendWithCommonLog(&GamePlay::RequestFinishExperience);
  if (IsPracticeRunMode()) return sendWithCommonLog(&GamePlay::RequestFinishPractice);
  if (IsEpisodeMode()) return sendWithCommonLog(&GamePlay::RequestFinishEpisode);
  if (IsChampionShip()) return sendWithCommonLog(&GamePlay::RequestFinishChampionship);
  if (IsThemaRunMode()) return sendWithCommonLog(&GamePlay::RequestFinishThema);
  // A race reports its result in a log of its own.
  if (IsBattle()) {
    if (const auto sockets = SocketManager::Instance()) sockets->SortBattleRanking();
    return RequestFinishBattle();
  }
  if (IsStoryMode()) {
    SetCommonLogData();
    const GamePlayData& play = GamePlayData::Get();
    // The boss damage goes into the mission data, and a gold ticket is collected, before the boss
    // request is made.
    if (play.isBossPlay) SetBossDamageMissionData(DamageDealtToBoss());
    if (play.readyBossId == "B") CollectGoldTicket();
    return RequestFinishBoss();
  }
  if (IsChallengeMode()) sendWithCommonLog(&GamePlay::RequestFinishChallenge);
}

int64_t GamePlay::RefreshTotalPlayTime() {
  // Real time, less the pauses: a start at 100, a last reading of 190 and 20 seconds of pause give
  // 70. Stage time would not do, since its steps may be capped.
  return totalPlayTime = ToInt<int64_t>(lastRealTime - startRealTime - pauseTime);
}

float GamePlay::GetTotalPlayTime() { return static_cast<float>(RefreshTotalPlayTime()); }

void GamePlay::SetLobbyTargetMenu() { GameData::Get().targetMenu = MenuOfRun(); }

void GamePlay::StandFacingFront() { LocalRunner().HitStopTrigger(2, 1, 0, true, "", "front_idle"); }

void GamePlay::BattleClear() { battleClear.Restart(BattleClearProcess()); }

// Lets the runner run out for 2.5 stage seconds and then, outside a speed run, gives members still
// racing another 4.5. With the final 0.1 the end sequence goes on after about 2.6 or 7.1 seconds.
Task GamePlay::BattleClearProcess() {
  isCameraRefresh = false;
  LocalRunner().SetEndingStatus();
  co_await StageSeconds(kBattleRunOutSec);
  StandFacingFront();
  SystemPopupManager::Instance()->ShowLoading(true);

  const auto& party = GameData::Get().championshipPartyPlayerDatas;
  if (!IsSpeedRunMode() && std::ranges::any_of(party, [](const auto& member) { return IsStillRacing(member); })) {
    co_await StageSeconds(kStragglerWaitSec);
    for (const auto& member : party) {
      // The state is tested again after the wait, because a member may have finished meanwhile and
      // must keep that result. Whoever is still racing is marked as disconnected with 0 points.
      if (!IsStillRacing(member)) continue;
      member.second->SetState(PLAYER_STATE::PLAYER_STATE_DISCONNECTED);
      member.second->SetPoint(0);
    }
  }
  // The run counts as a success whatever the others did. If an end has already begun, StartGameEnd
  // ignores this call and the earlier outcome stands.
  StartGameEnd(true, 0.1f);
}

}  // namespace tambrel
