/*
 * Decides what a death costs and plays it out. StartDie is the way in: a remote runner mostly just
 * asks for its true state, while others may be forgiven, lose a ride or their size, hand over to a
 * relay, or end the run. DieProcess shows the fall over several frames and settles the outcome
 * afterwards. The flag isDieProcessing marks a death under way, and a path that spares a remote
 * runner has to clear it.
 */
#include <algorithm>

#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "run/boss/boss_common.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

constexpr float kGameEndDelay = 0.5f;
constexpr float kDieEffectSec = 0.5f;
constexpr float kDieArcSec = 1.5f;
constexpr float kDieArcPower = 40;

// These bosses take a price for a death, in place of the run.
bool TakeBossPenalty(BossCommon& boss) {
  constexpr float kGhostPenaltySec = 10;
  constexpr float kCubeHealing = 5;
  switch (boss.GetBossType()) {
    // No more is taken than the clock has left: with 4 seconds to go, the price is 4 and not 10.
    case BossType::Ghost: boss.AddCurSec(-std::min(kGhostPenaltySec, boss.GetBossLeftSec())); return true;
    case BossType::Cube: boss.AddHealth(kCubeHealing); return true;
    default: return false;
  }
}

// The camera is passed by value, so the coroutine holds its own reference across the wait.
Task DieEffectProcess(Ref<GameCameraManager> camera) {
  camera->ShowDieEffect();
  co_await StageSeconds(kDieEffectSec);
  camera->HideDieEffect();
}

// May be null when the user has no record, so callers check it.
std::shared_ptr<ChampionshipPartyPlayerData> OwnRaceRecord() {
  return GameData::Get().championshipPartyPlayerDatas.ValueOr(WebServer::Instance()->UserID());
}

}  // namespace

void Player::StartDie(DIE_TYPE type) {
  // A remote runner does not decide its own death. It asks where it really is.
  if (IsActivated() && !isControllPlayer && !isDieProcessing && !isMuitlPlayerDie) {
    // Only the first fall sets the time; asking again while still falling does not move it.
    if (type == DIE_TYPE::FALL && !startFallInterval) startFallInterval = Time::RealNow();
    if (const auto socket = SocketManager::Instance()) socket->RefreshPlayerAsync(GetNode().Name());
    return;
  }
  // For a remote runner NONE still sends the request above. Beyond that it does nothing.
  if (type == DIE_TYPE::NONE) return;
  isDieProcessing = true;
  StopSkill(SkillType::GHOST_DEBUFF);

  // A boss fight is lost at once, without the arc. Its bonus play goes on to the usual rules.
  if (GamePlayData::Get().isBossPlay && !GamePlayData::Get().isBonusPlay) {
    LoseRun();
    return;
  }
  if (ForgiveDeath()) return;

  dieType = type;
  if (type == DIE_TYPE::DAMAGE) {
    LoseRide();
    StartDieProcess();
  } else {
    DieOutOfView();
  }
}

// The order matters. A boss on the stage settles the question alone, by its price or by refusing.
// After that, a runner declared dead by MultiPlayerDie is not spared, even in a speed run.
bool Player::ForgiveDeath() {
  if (const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss()) {
    if (!TakeBossPenalty(*boss)) return false;
    AddPower(100);
    if (boss->GetBossType() == BossType::Ghost) isHardLanding = false;
    StartResurrection(false, false);
    return true;
  }
  if (isMuitlPlayerDie) return false;
  if (GamePlay::IsSpeedRunMode()) {
    for (SkillType skill : {SkillType::FAST_BUFF, SkillType::POISON_DEBUFF, SkillType::GHOST_DEBUFF}) StopSkill(skill);
    StartResurrection(false, false);
    return true;
  }
  // A remote runner that gets this far is let off, and the flag is cleared so that it can ask
  // again.
  if (!isControllPlayer) isDieProcessing = false;
  return !isControllPlayer;
}

void Player::LoseRide() {
  if (!isRide) return;
  RemoveRideSkills();
  RemoveRide(true);
}

// A ride or a giant's size is lost in place of the run.
void Player::DieOutOfView() {
  PlaySound_DAMAGE();
  if (IsStrong()) {
    isGiantResurrection = !isRide;
    StartResurrection(false, false);
    return;
  }

  ++GamePlay::Instance()->counters.playerHitCount;
  if (GamePlay::IsPracticeRunMode()) {
    StartResurrection(false, false);
    SetShieldVisible(true);
    PlaySound_DAMAGE();
  } else if (dieType == DIE_TYPE::FALL && IsRelayDue()) {
    AnnounceRelay();
    // With nobody to take over, the fall is the end: the banner's end closes the run.
    if (!GamePlay::Instance()->IsCanRelayRun()) {
      StartTask(DieEffectProcess(GamePlay::Instance()->cameraManager));
      if (isControllPlayer) ControllPlayerDie();
    }
  } else {
    StartDieProcess();
  }
}

void Player::StartDieSurvivalRedZoneHit() {
  StartDie(DIE_TYPE::PUSHED);
  LogHit("PUSH");
}

void Player::MultiPlayerDie(bool isStartDieProcess) {
  // Must be set before StartDie. It takes a remote runner past the request for its state and keeps
  // the later part of ForgiveDeath from sparing it.
  isMuitlPlayerDie = true;
  if (isStartDieProcess) {
    StartDie(DIE_TYPE::DAMAGE);
  } else {
    Hide();
  }
}

void Player::StartDieProcess() {
  if (IsActivated()) death.Restart(DieProcess());
}

Task Player::DieProcess() {
  const Ref<GameCameraManager> camera = GamePlay::Instance()->cameraManager;
  // The local runner's death is reported first and then held for the half second of the effect; a
  // remote runner goes straight into the arc.
  if (isControllPlayer) {
    ControllPlayerDie();
    co_await DieEffectProcess(camera);
  }
  camera->SetFixPosY(false, 0);
  co_await DieArc();

  if (isControllPlayer) {
    Stop_TimeSkillPointProcess();
    if (IsRelayDue()) {
      AnnounceRelay();
    } else {
      LoseRun();
    }
  } else if (isMuitlPlayerDie) {
    Hide();
  } else {
    // Without this, StartDie would no longer ask for this runner's state.
    isDieProcessing = false;
  }
}

// A hop, and then down through the land with flailing legs.
Task Player::DieArc() {
  StartAnimation("run", true, 3);
  const float startY = GetY();
  const float startTime = StageClock::Get().time;
  for (float sec = 0; sec < kDieArcSec; sec = StageClock::Get().time - startTime) {
    // The height is worked out from the start each time, so it does not depend on the frame rate.
    // With a gravity of 100 the hop peaks 8 above the start at 0.4 seconds and is back level at
    // 0.8.
    ShowAt({GetX(), startY + kDieArcPower * sec - 0.5f * gravity * sec * sec});
    co_await NextFrame();
  }
}

void Player::LoseRun() { GamePlay::Instance()->StartGameEnd(false, kGameEndDelay); }

void Player::ControllPlayerDie() {
  if (IsSocketDataSendable()) {
    // While a relay can go on, the others are told of a resurrection, and the race record is left
    // alone.
    if (GamePlay::Instance()->IsCanRelayRun()) {
      SocketManager::Instance()->SendStartResurrection(GetX(), GetY());
    } else {
      ReportDeathToRace();
    }
  }
  LogHit("DIE");
}

void Player::ReportDeathToRace() {
  GamePlay& play = *GamePlay::Instance();
  const auto battle = BattleHud();
  if (battle) battle->ShowGameEnd(false);
  // Without a battle display the time counts as 0.
  const float playTime = battle ? battle->GetPlayTime() : 0;
  const auto record = OwnRaceRecord();

  // A hunt is left by closing the socket, so no death is sent and the record says disconnected.
  if (GamePlay::IsHuntingMode()) {
    SocketManager::Instance()->GameSocketDestory(0.1f);
    if (record) record->SetState(PLAYER_STATE::PLAYER_STATE_DISCONNECTED);
    play.StartGameEnd(false, 0.1f);
    return;
  }

  const int stageNum = GamePlay::IsBattle() ? 1 : play.GetChampionShipStageNum();
  const float distanceRate = MapDataManager::Instance()->GetDistanceRate(GetIndexX());
  SocketManager::Instance()->SendDie(stageNum, distanceRate, playTime, GetX(), GetY());
  if (!record) return;
  record->SetState(PLAYER_STATE::PLAYER_STATE_DIE, playTime);
  if (GamePlay::IsSurvivorMode()) {
    record->SetPoint(0);
    // The rate is written in thousandths: 0.25 becomes "250".
    record->SetDistanceMeter(Format("{0:#0}", distanceRate * 1000));
  }
}

}  // namespace tambrel
