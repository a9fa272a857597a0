// Another member's actions, replayed on the runner that stands for them: each report puts the runner where its player
// was, then does what the player did. Between reports the copy runs by itself.

#include <cmath>
#include <optional>

#include "core/app/scene_manager.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"
#include "run/hud/hud_parts.h"
#include "run/hud/results/ui_result_battle.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/hud/ui_game_play_champ.h"
#include "run/hud/ui_game_waiting_info.h"
#include "run/hud/ui_getting_item_info.h"
#include "run/objects/hurdle.h"
#include "run/runner/capsule.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/pet.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/runner/shadow.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/race_codes.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

// Nearer than this, a speed-run copy that had run ahead of its report regains the lead smoothly.
constexpr float kSmoothCorrectionLimit = 20;
// Passed to StartInterpolation together with the distance that the copy was off.
constexpr float kSmoothCorrectionFactor = 2.5f;
// A member's debuff that the mirror leaves alone: a speed-run copy starts it by itself when it is hurt.
constexpr int kSelfStartedDebuff = 21;
constexpr float kLastLeaverSec = 2.5f;
// Given to the socket manager as the delay when no member is left in the race.
constexpr float kCloseAfterAllOutSec = 2.5f;

// Coordinates come from other members, and a NaN or an infinity would spread into every position
// computed from them.
bool IsFinite(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

// A number that a member sent as text, or nothing when it is none.
std::optional<float> ReadNumber(const std::string& text) {
  // Text can parse and still yield an infinity or NaN, so the result is checked as well.
  const std::optional<float> number = ParseNumber<float>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

// The id may belong to nobody in the party, so callers test the pointer before using it.
std::shared_ptr<ChampionshipPartyPlayerData> PartyRecord(const std::string& playerId) {
  return GameData::Get().championshipPartyPlayerDatas.ValueOr(playerId);
}

// Null while there is no HUD, so a report that comes early or late can still be handled.
std::shared_ptr<UIGamePlayChamp> ChampHud() {
  const Ref<UIGamePlayBase> hud = UIGamePlayBase::Instance();
  return hud ? hud->uiChamp : nullptr;
}

bool IsLoadingScene() {
  const Ref<SceneManager> scenes = SceneManager::Instance();
  return scenes && scenes->IsLoading();
}

}  // namespace

// ---- Finding the runner

Ref<Player> GamePlay::RefreshPlayerBase(const std::string& playerId, float x, float y) {
  // Nearly every action passes through here first. Null means that the report is dropped: the id
  // is not in the party, its slot is empty, the runner is inactive, or the position is not finite.
  const int index = GamePlayData::Get().GetMultiPlayerPartyIndex(playerId);
  if (index < 0 || index >= std::ssize(players) || !players[index] || !players[index]->IsActivated()) return nullptr;
  if (!IsFinite(x, y)) return nullptr;
  // Comes after all the checks, so a rejected report leaves the runner where it was.
  SetInterpolation(index, x, y);
  return players[index];
}

void GamePlay::SetInterpolation(int playerIndex, float x, float y) {
  Player& runner = *players.at(playerIndex);
  if (IsSpeedRunMode()) {
    // Taken before SetX overwrites the old position. A copy at 105 with a report of 100 is set to
    // 100 and interpolates over 5; one at 125 is off by 25, past the limit, and simply stays at
    // 100. A copy that lagged gives a negative distance and is treated alike.
    const float playerInterval = runner.GetX() - x;
    runner.SetX(x);
    runner.SetY(y);
    runner.RenderPos();
    if (std::abs(playerInterval) < kSmoothCorrectionLimit) {
      runner.StartInterpolation(playerInterval, kSmoothCorrectionFactor);
    }
    return;
  }
  // In hunting the reported x is ignored and only the height is taken over.
  if (!IsHuntingMode()) runner.SetX(x);
  runner.SetY(y);
  runner.RenderPos();
}

// ---- Actions

void GamePlay::RefreshPlayerJump(const std::string& playerId, float x, float y, int jumpNum, float speed) {
  // Checked before the runner is looked up, so that a bad speed does not move it either.
  if (!std::isfinite(speed)) return;
  const Ref<Player> runner = RefreshPlayerBase(playerId, x, y);
  if (!runner) return;
  // Any number but 1 counts as the second leap, which makes no use of the reported speed.
  jumpNum == 1 ? runner->JumpFirstLeap(speed, false) : runner->JumpSecondLeap();
}

void GamePlay::RefreshPlayerHeading(const std::string& playerId, float x, float y) {
  if (const Ref<Player> runner = RefreshPlayerBase(playerId, x, y)) runner->HeadingByMonster();
}

void GamePlay::RefreshPlayerJumpByMonster(const std::string& playerId, float x, float y, bool restore) {
  if (const Ref<Player> runner = RefreshPlayerBase(playerId, x, y)) {
    // In hunting restore is forced to false, whatever the member reported.
    runner->JumpByMonster(false, restore && !IsHuntingMode());
  }
}

void GamePlay::RefreshPlayerWarpStart(const std::string& playerId, float x, float y, const std::string& dx,
                                      const std::string& dy, const std::string& sec) {
  // A missing or unreadable time becomes 0, which selects FastWarp below. A missing target
  // coordinate falls back to the reported position, so a warp with only dx keeps its height.
  const float seconds = ReadNumber(sec).value_or(0);
  const float targetX = ReadNumber(dx).value_or(x);
  const float targetY = ReadNumber(dy).value_or(y);
  // The fallback may itself be a bad coordinate, so the target is checked after it was filled in
  // and before the runner is moved.
  if (!IsFinite(targetX, targetY)) return;
  const Ref<Player> runner = RefreshPlayerBase(playerId, x, y);
  if (!runner) return;
  seconds != 0 ? runner->Warp(targetX, targetY, seconds) : runner->FastWarp(targetX, targetY);
}

void GamePlay::RefreshPlayerWarpEnd(const std::string& playerId, float x, float y) {
  // Only the position is corrected; no action follows.
  RefreshPlayerBase(playerId, x, y);
}

void GamePlay::RefreshPlayerDamage(const std::string& playerId, float x, float y) {
  if (const Ref<Player> runner = RefreshPlayerBase(playerId, x, y)) runner->DamageWithAnimation(0);
  // Hearts go by player id, so they are refreshed even when no runner was found.
  if (IsSurvivorMode()) {
    if (const auto battle = BattleHud()) battle->RefreshHeart(playerId);
  }
}

void GamePlay::RefreshPlayerRide(const std::string& playerId, float x, float y, const std::string& rideCode) {
  const Ref<Player> runner = RefreshPlayerBase(playerId, x, y);
  // The position was already corrected; an unknown code only costs the ride.
  if (!runner || !IsKnownCostume(rideCode)) return;
  // The part before the underscore names the ride and the whole code its costume: R001_02 gives
  // ride R001 in costume R001_02. Plain R001 has no costume.
  const size_t cut = rideCode.find('_');
  const std::string costume = cut == std::string::npos ? std::string() : rideCode;
  const Ref<Ride> ride = GameObjectManager::Instance()->SetNewRide(rideCode.substr(0, cut), x, y, costume);
  ride->RefreshLock();
  runner->SetRide(ride);
  // The new ride has its own animation, so it needs the multiplayer alpha set separately.
  if (IsHuntingMode() && ride->charAni) ride->charAni->SetAlphaColor(MULTI_PLAYER_ALPHA_VALUE, false);
}

void GamePlay::RefreshPlayerRun(const std::string& playerId, float x, float y) {
  const Ref<Player> runner = RefreshPlayerBase(playerId, x, y);
  // A runner under a player's control is not made to land and run by a report.
  if (!runner || runner->GetControllPlayer()) return;
  // The ground is taken at the runner's front and not at its reported x; landing comes before
  // running.
  runner->Land(MapDataManager::Instance()->GetLandingPosY(runner->GetFrontX()));
  runner->Run();
}

void GamePlay::RefreshPlayerGlideStart(const std::string& playerId, float x, float y) {
  const Ref<Player> runner = RefreshPlayerBase(playerId, x, y);
  // A glide starts as a jump made while riding; without a ride only the position is corrected.
  if (runner && runner->IsRide()) runner->Jump();
}

void GamePlay::RefreshPlayerGlideEnd(const std::string& playerId, float x, float y) {
  if (const Ref<Player> runner = RefreshPlayerBase(playerId, x, y)) runner->SkipNowJump();
}

void GamePlay::RefreshResurrection(const std::string& playerId, float x, float y, const std::string& dx,
                                   const std::string& dy, const std::string& dieType, const std::string& isRelayRun) {
  // A missing or unreadable point falls back to the place of the report.
  const float pointX = ReadNumber(dx).value_or(x);
  const float pointY = ReadNumber(dy).value_or(y);
  if (!IsFinite(pointX, pointY)) return;
  if (const Ref<Player> runner = RefreshPlayerBase(playerId, x, y)) {
    // With no point and no type of death this is the death itself; with any of them it is the
    // return.
    if (dx.empty() && dy.empty() && dieType.empty()) {
      runner->StartDieProcess();
    } else {
      // The relay character is swapped in before the resurrection, so the runner comes back as the
      // new one.
      if (!isRelayRun.empty()) runner->ChangeRelayCharAni();
      runner->MultiPlayerResurrection(dieType, pointX, pointY);
    }
  }
  // Outside the runner's block, so the minimap shows the relay character even when no runner could
  // be moved.
  const auto member = PartyRecord(playerId);
  if (isRelayRun.empty() || !member || member->state != PLAYER_STATE::PLAYER_STATE_PLAY) return;
  if (const auto common = CommonHud()) {
    common->MiniMapSetFace(GamePlayData::Get().GetMultiPlayerPartyIndex(playerId), member->relayChar);
  }
}

void GamePlay::RefreshPlayerDebuff(const std::string& playerId, int skillType, float totalSec) {
  if (skillType == kSelfStartedDebuff || skillType >= kSkillTypeCount || !std::isfinite(totalSec)) return;
  // This report has no position, so the runner is fetched directly and its activity checked here.
  const Ref<Player> runner = GetPartyPlayer(playerId);
  if (!runner || !runner->IsActivated()) return;
  // A member's ghost debuff that ran out comes as a type below 1.
  if (skillType < 1) return runner->StopSkill(SkillType::GHOST_DEBUFF);
  // The checks above leave 1 to kSkillTypeCount - 1 without the self-started debuff, so the cast
  // gets a number in range.
  runner->StartSkill(static_cast<SkillType>(skillType), totalSec);
}

void GamePlay::RefreshPlayerHurdle(const std::string& playerId, float x, float y, const std::string& hurdleCode,
                                   const std::string& hurdleOptions) {
  const Ref<Player> runner = RefreshPlayerBase(playerId, x, y);
  // Only MC is replayed, and a runner that is already launched does not get a second launcher from
  // a repeated report.
  if (!runner || hurdleCode != "MC" || runner->IsLaunched()) return;
  const OptionDictionary options = Util::StringToDictionary(hurdleOptions, ';', '#');
  const float launcherX = Util::ParseFloat(options.ValueOr("MX", ""));
  const float launcherY = Util::ParseFloat(options.ValueOr("MY", ""));
  const Ref<Hurdle> launcher = GameObjectManager::Instance()->SetNewHurdle("MC", "", launcherX, launcherY, options);
  if (!launcher) return;
  // Launcher and runner are each told of the other; RefreshPlayerFire later fires through the
  // runner alone.
  launcher->SetLaunchedMultiPlayer(*runner);
  runner->SetLauncher(launcher);
  runner->StartAnimationProcess(Random::Range(0, 2) == 0 ? "idle_reaction_1" : "idle_reaction_2", "idle", false);
}

void GamePlay::RefreshPlayerFire(const std::string& playerId, float x, float y) {
  if (const Ref<Player> runner = RefreshPlayerBase(playerId, x, y)) runner->FireLauncher();
}

void GamePlay::RefreshPlayerRainbowStart(const std::string& playerId, float x, float y) {
  if (const Ref<Player> runner = RefreshPlayerBase(playerId, x, y)) runner->SetLandingRainbow(true);
}

// The member's runner waits, facing us, until its player comes back.
void GamePlay::RefreshPlayerPause(const std::string& playerId, float x, float y) {
  if (const Ref<Player> runner = RefreshPlayerBase(playerId, x, y)) {
    runner->HitStopTrigger(1, 0.1f, 0, true, "", "front_idle");
  }
}

void GamePlay::RefreshPlayerContinue(const std::string& playerId) {
  // Ends the stop that RefreshPlayerPause began, without moving the runner.
  const Ref<Player> runner = GetPartyPlayer(playerId);
  if (runner && runner->IsActivated()) runner->EndStopTrigger();
}

// ---- Death and departure

void GamePlay::RefreshPlayerDie(const std::string& playerId, float x, float y, const std::string& stageNum,
                                const std::string& distanceRate, const std::string& playTime) {
  // An empty stage number marks a member who left; a death names the stage.
  const bool isDeparture = stageNum.empty();
  // A departure may come without a usable position, since none is applied for it.
  if (!isDeparture && !IsFinite(x, y)) return;
  const auto member = PartyRecord(playerId);
  const int index = GamePlayData::Get().GetMultiPlayerPartyIndex(playerId);
  // A member whose game is already over keeps the result it has.
  if (member && !member->IsEndGame()) RecordDeparture(*member, index, isDeparture, stageNum, distanceRate, playTime);

  // A position on another stage means nothing on this one, so the runner is then fetched without
  // being moved. The comparison follows RecordDeparture, which passes the reported stage on to the
  // member's record.
  const bool isElsewhere = member && member->curStage != GetChampionShipStageNum();
  // Fetched before RemoveMultiPlayer, which may take the id out of the party that the lookup goes
  // by.
  const Ref<Player> runner = isDeparture || isElsewhere ? GetPartyPlayer(playerId) : RefreshPlayerBase(playerId, x, y);
  if (!runner) return;

  RemoveMultiPlayer(playerId, GamePlayData::Get().GetMultiPlayerPartyCount());
  if (IsLoadingScene()) {
    runner->MultiPlayerDie(false);
  } else if (!runner->IsDying()) {
    // A runner already dying is left to finish, so a repeated report does not start its death
    // again.
    runner->MultiPlayerDie(true);
  }
}

void GamePlay::RecordDeparture(ChampionshipPartyPlayerData& member, int index, bool isDeparture,
                               const std::string& stageNum, const std::string& distanceRate,
                               const std::string& playTime) {
  // The record is kept even for a member without a runner slot; only the steps that need the slot
  // are skipped.
  const bool hasRunner = index >= 0 && index < std::ssize(players);
  if (isDeparture) {
    member.SetState(PLAYER_STATE::PLAYER_STATE_DISCONNECTED);
    member.SetGrade(3);
    // Only a departure clears the slot's ride, pet and capsule; after a death they are not touched
    // here.
    if (hasRunner) LeaveMultiPlayer(index);
  } else {
    member.SetState(PLAYER_STATE::PLAYER_STATE_DIE);
    member.RefreshCurStage(Util::ParseInt(stageNum), Util::ParseFloat(distanceRate));
    if (!playTime.empty()) member.SetPlayTime(Util::ParseFloat(playTime));
  }
  // Leaving a hunt gives -1 and so ranks below a death, which gives 0.
  member.SetPoint(isDeparture && IsHuntingMode() ? -1 : 0);
  // A distance of exactly 0 is raised to 0.01 before the minimap is refreshed from the record.
  if (member.distanceRate == 0) member.SetDistanceRate(0.01f);
  if (const auto common = CommonHud()) common->RefreshMiniMap(member);

  if (IsBattle()) {
    const auto own = PartyRecord(WebServer::Instance()->UserID());
    // In survivor mode a member who leaves after our own runner has died gets 1 instead of 0, as
    // it lasted longer. The point has to be set before the ranking is sorted.
    if (isDeparture && IsSurvivorMode() && own && own->IsDie()) member.SetPoint(1);
    if (const Ref<SocketManager> sockets = SocketManager::Instance()) sockets->SortBattleRanking();
    if (const auto battle = BattleHud()) {
      // After the sort, so the result panel shows the new order.
      if (battle->uiResultBattle) battle->uiResultBattle->RefreshUserInfo();
      battle->HidePlayerName(index);
      if (IsSurvivorMode() || IsHuntingMode()) battle->RefreshDie(member.playerId);
    }
  } else if (IsChampionshipMulti()) {
    if (const auto itemInfo = HudPart(&UIGamePlayCommon::gettingItemInfo)) {
      itemInfo->StartDisplayDiePlayer(member.playerId);
    }
    if (const auto champ = ChampHud()) champ->HidePlayerName(index);
    // Counted after the member's new state was set. Hosts are passed over, so the socket closes
    // even if a host is the only one still running.
    bool isAnyoneLeft = false;
    for (const auto& [id, other] : GameData::Get().championshipPartyPlayerDatas) {
      if (!other->isHost && !other->IsDie()) isAnyoneLeft = true;
    }
    if (!isAnyoneLeft) {
      if (const Ref<SocketManager> sockets = SocketManager::Instance())
        sockets->GameSocketDestory(kCloseAfterAllOutSec);
    }
  }
  // The index is checked against the shadows themselves, since an id outside the party leaves it
  // out of range.
  if (index >= 0 && index < std::ssize(shadows) && shadows[index]) shadows[index]->SetActive(false);
}

void GamePlay::LeaveMultiPlayer(int num) {
  // Each list is checked on its own, because they may differ in length and have empty slots.
  const auto clear = [num](const auto& slots) {
    if (num >= 0 && num < std::ssize(slots) && slots[num]) slots[num]->SetActive(false);
  };
  clear(tmpRides);
  clear(tmpPets);
  clear(tmpCapsules);
  if (num < 0 || num >= std::ssize(players) || !players[num]) return;
  Ref<UIGameWaitingInfo> panel;
  if (const auto champ = ChampHud()) panel = champ->uiWaitingInfo;
  // The championship panel comes first, the battle one only when there is none.
  if (!panel) {
    if (const auto battle = BattleHud()) panel = battle->uiWaitingInfo;
  }
  // The panel finds its entry by the name of the runner's node, so the runner has to exist here.
  if (panel) panel->HidePlayerInfo(players[num]->GetNode().Name());
}

void GamePlay::RemoveMultiPlayer(const std::string& playerId, int multiPlayerCount) {
  // In other modes the party list is left as it is.
  if (!IsChampionshipMulti()) return;
  // The count is taken before the removal, so 1 means that this member is the last one listed.
  if (multiPlayerCount == 1) {
    StartTask(RemoveMultiPlayerProcess(playerId));
  } else {
    GamePlayData::Get().RemoveMultiPlayer(playerId);
  }
}

// The last member keeps its runner a while, so that what it sent last still finds it.
Task GamePlay::RemoveMultiPlayerProcess(std::string playerId) {
  // The id was taken by value, so it outlives the caller's string during this wait.
  co_await StageSeconds(kLastLeaverSec);
  GamePlayData::Get().RemoveMultiPlayer(playerId);
}

}  // namespace tambrel
