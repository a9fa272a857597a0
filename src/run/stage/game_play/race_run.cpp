// The race's reports of the other members, as the stage replays them on their runners and shows them in the HUD.

#include <string>

#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/web_server/web_server.h"
#include "protocol/messages.h"
#include "records/tables/parsing.h"
#include "run/hud/hud_parts.h"
#include "run/hud/results/ui_result_battle.h"
#include "run/hud/ui_game_finish.h"
#include "run/hud/ui_game_mini_map.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/hud/ui_game_play_champ.h"
#include "run/hud/ui_game_waiting_info.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "socket/race_run.h"

namespace tambrel {
namespace {

using ActionType = TBX::Protocol::ActionType;
using SystemAction = TBX::Protocol::SystemActionType;

// The result panel is redrawn only while it is on screen, so a report that comes during the run
// costs nothing here.
void RefreshBattleResult() {
  const auto battle = BattleHud();
  if (battle && battle->uiResultBattle && battle->uiResultBattle->IsActiveInHierarchy()) {
    battle->uiResultBattle->RefreshUserInfo();
  }
}

void RefreshMiniMapOf(const ChampionshipPartyPlayerData& member) {
  if (const auto common = CommonHud()) common->RefreshMiniMap(member);
}

// Joins the socket side's RaceRun to the stage. Reports may come while no stage exists, so the
// methods look up the GamePlay instance or the HUD on each call and do nothing, or return an empty
// value, when it is gone. Keep no pointer to either between calls.
class StageRaceRun final : public RaceRun {
 public:
  bool IsRunning() const override { return static_cast<bool>(GamePlay::Instance()); }

  // The first mode that matches wins, and a race that fits none of them is reported as kOther.
  Kind GetKind() const override {
    if (GamePlay::IsChampionshipMulti()) return Kind::kChampionshipMulti;
    if (GamePlay::IsSpeedRunMode()) return Kind::kSpeedRun;
    if (GamePlay::IsSurvivorMode()) return Kind::kSurvivor;
    if (GamePlay::IsHuntingMode()) return Kind::kHunting;
    return Kind::kOther;
  }

  // No stage gives nullopt, not 0, 0, so that the caller can tell a missing runner from one at the
  // origin.
  std::optional<std::pair<float, float>> OwnPlace() const override {
    const auto gamePlay = GamePlay::Instance();
    if (!gamePlay) return std::nullopt;
    const Player& own = gamePlay->LocalRunner();
    return std::pair(own.GetX(), own.GetY());
  }

  // The unit depends on the mode: a hunt reports the member's points, other modes the share of the
  // stage that the local runner has covered. Values from different modes can't be compared.
  // Without a stage, a map or an own entry the result is 0.
  float OwnProgress() const override {
    const auto gamePlay = GamePlay::Instance();
    if (!gamePlay) return 0;
    if (GamePlay::IsHuntingMode()) {
      const auto own = GameData::Get().championshipPartyPlayerDatas.ValueOr(WebServer::Instance()->UserID());
      return own ? static_cast<float>(own->point) : 0;
    }
    const auto map = MapDataManager::Instance();
    return map ? map->GetDistanceRate(gamePlay->LocalRunner().GetIndexX()) : 0;
  }

  // Turns one reported action into the matching call on the stage. The options are read by
  // position, so their order is part of the protocol, and an action with the wrong number of them
  // is dropped whole.
  void Replay(const Action& action) override {
    const auto gamePlay = GamePlay::Instance();
    if (!gamePlay) return;
    const std::string& playerId = action.playerId;
    const float x = action.x;
    const float y = action.y;
    const auto& options = action.options;
    // There is no bounds check here, so each use must stand behind a needs() test of the count.
    const auto option = [&](size_t at) -> const std::string& { return options[at].second; };
    // The count must match exactly: a death with two or four options is ignored just like one with
    // none.
    const auto needs = [&](size_t count) { return options.size() == count; };
    switch (action.type) {
      case ActionType::ActionType_Jump: gamePlay->RefreshPlayerJump(playerId, x, y, 1, action.speed); break;
      // Both kinds of jump share one method; the 1 or 2 passed to it tells them apart.
      case ActionType::ActionType_DoubleJump: gamePlay->RefreshPlayerJump(playerId, x, y, 2, action.speed); break;
      case ActionType::ActionType_Die:
        if (needs(3)) gamePlay->RefreshPlayerDie(playerId, x, y, option(0), option(1), option(2));
        break;
      case ActionType::ActionType_Heading: gamePlay->RefreshPlayerHeading(playerId, x, y); break;
      case ActionType::ActionType_EnterAir:
        // For this action the speed field serves as a flag: exactly 1 gives true, any other number
        // false.
        gamePlay->RefreshPlayerJumpByMonster(playerId, x, y, action.speed == 1);
        break;
      case ActionType::ActionType_WarpStart:
        if (needs(3)) gamePlay->RefreshPlayerWarpStart(playerId, x, y, option(0), option(1), option(2));
        break;
      case ActionType::ActionType_WarpEnd: gamePlay->RefreshPlayerWarpEnd(playerId, x, y); break;
      case ActionType::ActionType_Damaged: gamePlay->RefreshPlayerDamage(playerId, x, y); break;
      case ActionType::ActionType_Riding:
        if (needs(1)) gamePlay->RefreshPlayerRide(playerId, x, y, option(0));
        break;
      case ActionType::ActionType_GlideStart: gamePlay->RefreshPlayerGlideStart(playerId, x, y); break;
      case ActionType::ActionType_GlideEnd: gamePlay->RefreshPlayerGlideEnd(playerId, x, y); break;
      case ActionType::ActionType_Resurrection:
        if (needs(4)) gamePlay->RefreshResurrection(playerId, x, y, option(0), option(1), option(2), option(3));
        break;
      case ActionType::ActionType_Debuff:
        if (needs(2)) {
          // The first option is read as a whole number and the second as a fraction, so "2" and
          // "1.5" arrive as 2 and 1.5. The reported place is not used.
          gamePlay->RefreshPlayerDebuff(playerId, Util::ParseInt(option(0)), Util::ParseFloat(option(1)));
        }
        break;
      case ActionType::ActionType_Hurdle:
        if (needs(2)) gamePlay->RefreshPlayerHurdle(playerId, x, y, option(0), option(1));
        break;
      case ActionType::ActionType_HurdleFire: gamePlay->RefreshPlayerFire(playerId, x, y); break;
      case ActionType::ActionType_RainbowLandStart: gamePlay->RefreshPlayerRainbowStart(playerId, x, y); break;
      // An action type without a case here is passed over and leaves the runner as it was.
      default: break;
    }
  }

  void ReplaySystem(const std::string& playerId, SystemAction type, float x, float y, float speed) override {
    const auto gamePlay = GamePlay::Instance();
    if (!gamePlay) return;
    switch (type) {
      case SystemAction::SystemActionType_Pause: gamePlay->RefreshPlayerPause(playerId, x, y); break;
      case SystemAction::SystemActionType_Continue: gamePlay->RefreshPlayerContinue(playerId); break;
      // For a bonus the speed field carries the score. The stage checks, filters and caps it, so
      // it is passed on as it came.
      case SystemAction::SystemActionType_BonusScore: gamePlay->RefreshPlayerBonusScore(playerId, speed); break;
      default: break;
    }
  }

  void RemoveMember(const std::string& playerId) override {
    // A member who leaves is taken out by way of a death, with 0, 0 as the place and nothing in
    // the options.
    if (const auto gamePlay = GamePlay::Instance()) gamePlay->RefreshPlayerDie(playerId, 0, 0, {}, {}, {});
  }

  void MemberStarted(const std::string& playerId) override {
    // For the local player's id this also marks the game as started, which ends the wait in
    // AwaitOwnStart; for another member it only sets that runner going.
    if (const auto gamePlay = GamePlay::Instance()) gamePlay->RefreshGameStart(playerId);
  }

  void MemberRuns(const std::string& playerId, float x, float y) override {
    if (const auto gamePlay = GamePlay::Instance()) gamePlay->RefreshPlayerRun(playerId, x, y);
  }

  void MemberMoved(const std::string& playerId, const ChampionshipPartyPlayerData& member) override {
    const auto gamePlay = GamePlay::Instance();
    if (!gamePlay) return;
    if (GamePlay::IsChampionshipMulti()) {
      const auto miniMap = HudPart(&UIGamePlayCommon::miniMap);
      // Only a living member who started on another stage has the icon moved here, by the distance
      // in stages from the one being played.
      if (GamePlayData::Get().readyChampionShipLevel != member.startStage && !member.IsDie() && miniMap) {
        miniMap->SetIconPos(member.index, member.DiffCurStage(gamePlay->GetChampionShipStageNum()));
      }
    } else if (GamePlay::IsHuntingMode()) {
      if (const auto battle = BattleHud()) battle->RefreshPoint(playerId, member.point);
    }
  }

  void MemberClearedStage(const std::string& playerId, const ChampionshipPartyPlayerData& member,
                          float bonus) override {
    const auto gamePlay = GamePlay::Instance();
    // The bonus passes through the same filter as one sent as a system action, so if both reports
    // carry the same value for a member, it is counted once.
    if (gamePlay) gamePlay->RefreshPlayerBonusScore(playerId, bonus);
    RefreshMiniMapOf(member);
    // The runner is looked up only if there is a stage, while the mini map above is refreshed
    // either way.
    if (const auto runner = gamePlay ? gamePlay->GetPartyPlayer(playerId) : nullptr; runner && runner->IsGiant()) {
      runner->EndSkillGiantPlayer(false, false);
    }
  }

  void MemberFinishedFirst() override {
    if (const auto battle = BattleHud(); battle && battle->uiGameFinish) {
      battle->uiGameFinish->ShowGameFinishCountDown(7, true);
    }
  }

  void MemberRetired(const std::string& playerId, const ChampionshipPartyPlayerData& member) override {
    RefreshBattleResult();
    RefreshMiniMapOf(member);
    const auto gamePlay = GamePlay::Instance();
    // The HUD is brought up to date first because it needs no runner; a member without one on this
    // stage still shows as retired.
    if (const auto runner = gamePlay ? gamePlay->GetPartyPlayer(playerId) : nullptr) runner->MultiPlayerDie(true);
  }

  void PlacesChanged() override { RefreshBattleResult(); }

  // The flag picks which HUD's waiting panel plays the animation. If that HUD is not the one on
  // screen, no panel is found and the emoticon is dropped.
  void ShowEmoticon(const std::string& playerId, int aniNum, bool isBattle) override {
    const auto hud = UIGamePlayBase::Instance();
    Ref<UIGameWaitingInfo> panel;
    if (hud && isBattle && hud->uiBattle) panel = hud->uiBattle->uiWaitingInfo;
    if (hud && !isBattle && hud->uiChamp) panel = hud->uiChamp->uiWaitingInfo;
    if (panel) panel->UIPreviewCharacterStartAni(playerId, aniNum);
  }

  // Puts a member's runner at the given place, sets it on the ground and lets it run on. The
  // result is the ground height that was found, or nullopt if the member has no runner here.
  std::optional<float> ResyncMember(const std::string& playerId, float x, float y) override {
    const auto gamePlay = GamePlay::Instance();
    const auto runner = gamePlay ? gamePlay->GetPartyPlayer(playerId) : nullptr;
    if (!runner) return std::nullopt;
    runner->SetX(x);
    runner->SetY(y);
    const auto map = MapDataManager::Instance();
    // The lookup comes after SetX so that it is made for the new place, not the old one.
    const float landingPosY = map ? map->GetLandingPosY(runner->GetFrontX()) : 0;
    // A height of 0 or less counts as no ground. With y at 5, ground at 3 lands the runner at 3
    // and returns 3; ground at 0 lands it at 5 and still returns 0.
    runner->Land(landingPosY > 0 ? landingPosY : runner->GetY());
    runner->Run();
    return landingPosY;
  }

  void StartRace() override {
    if (const auto gamePlay = GamePlay::Instance()) gamePlay->StartMultiInGame();
  }

  void StopOwnRunner() override {
    if (const auto gamePlay = GamePlay::Instance()) {
      gamePlay->LocalRunner().HitStopTrigger(2, 1, 0, true, "", "front_idle");
    }
  }

  void HideOtherRunners() override {
    const auto gamePlay = GamePlay::Instance();
    if (!gamePlay) return;
    // Slot 0 is the local runner and stays visible. Runners that are inactive or dying are left as
    // they are.
    for (size_t slot = 1; slot < gamePlay->players.size(); ++slot) {
      const Ref<Player>& runner = gamePlay->players[slot];
      if (runner && runner->IsActiveInHierarchy() && !runner->IsDying()) runner->Hide();
    }
  }
};

// Registered as the program starts, wherever the stage is linked.
const RaceRun::GameOwn<StageRaceRun> kStageRaceRun;

}  // namespace
}  // namespace tambrel
