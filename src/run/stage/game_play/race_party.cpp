// What a race does each frame for the other runners (fading those near, ranking a speed run), and the clear bonuses
// that the other members send.

#include <cmath>

#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/format.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_finish.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/hud/ui_game_play_champ.h"
#include "run/hud/ui_game_score_info.h"
#include "run/hud/ui_player_name.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/runner/shadow.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Within this distance of the local runner another runner is faded, the nearer the fainter.
constexpr float kNearDistance = 20;
// This is one divided by kNearDistance, so the alpha reaches exactly 1 at the edge of the range
// and a runner crossing it does not jump in brightness. Change the two together.
constexpr float kAlphaPerUnit = 0.05f;
constexpr float kLaunchedAlpha = 0.5f;
constexpr float kRankCameraFromRate = 0.35f;
constexpr float kJumpCheckFromRate = 0.5f;
// The filter forgets the bonuses it holds at the latest after this.
constexpr float kBonusFilterSec = 60;
// The overlap entry counts too, so three members' entries and one overlap fill the filter.
constexpr size_t kBonusFilterFull = 4;
constexpr int kBonusCountLoggedFrom = 40;
constexpr int kBonusCountLimit = 60;
constexpr char kOverlapKey[] = "OVERLAP";

// Takes the championship HUD's plates before the battle HUD's, and gives null for no HUD or an
// index outside the list, so callers must test the result.
Ref<UIPlayerName> NamePlate(int index) {
  const Ref<UIGamePlayBase> hud = UIGamePlayBase::Instance();
  if (!hud) return nullptr;
  const std::vector<Ref<UIPlayerName>>* plates = nullptr;
  if (hud->uiChamp) {
    plates = &hud->uiChamp->playerNames;
  } else if (hud->uiBattle) {
    plates = &hud->uiBattle->playerNames;
  }
  return plates && index >= 0 && index < std::ssize(*plates) ? (*plates)[index] : nullptr;
}

}  // namespace

// ---- Each frame

void GamePlay::MultiPlayerDistance() {
  if (!isGameStarted) return;
  if (IsChampionShip()) {
    MultiPlayerAlpha();
  } else if (IsSpeedRunMode()) {
    MultiPlayerRank();
    MultiPlayerAlpha();
  } else if (IsHuntingMode()) {
    CheckHuntingJump();
  }
}

// A hunter who rides through half the stage without a jump is reminded that a jump is there.
void GamePlay::CheckHuntingJump() {
  Player& runner = LocalRunner();
  if (runner.GetLastJumpTime() != 0 || GetStageDistanceRate(0) <= kJumpCheckFromRate || !runner.IsRide()) return;
  const Ref<Ride> ride = runner.GetRide();
  if (!ride || ride->GetRideType() == Ride::RideType::R005) return;
  if (const auto battle = BattleHud(); battle && battle->uiGameFinish)
    battle->uiGameFinish->StartJumpCheckPlayerProcess();
}

void GamePlay::MultiPlayerAlpha() {
  const float localX = LocalRunner().GetX();
  for (int i = 1; i < std::ssize(players); ++i) {
    Player& runner = *players[i];
    const float x = runner.GetX();
    // A dying runner counts as far, which brings it back to full alpha.
    const bool isNear = !runner.IsDying() && localX - kNearDistance < x && x < localX + kNearDistance;
    float alpha = 1;
    if (isNear) {
      // A runner 8 units away on either side gets 0.4, and one at the same x gets 0. A launched
      // runner keeps 0.5 at any distance within the range.
      alpha = runner.IsLaunched() ? kLaunchedAlpha : std::abs((x - localX) * kAlphaPerUnit);
    } else if (!runner.charAni || runner.charAni->GetBaseColor() == Color::White()) {
      continue;
    }
    runner.SetPlayerAlphaColor(alpha);
    if (i < std::ssize(shadows) && shadows[i]) shadows[i]->SetShadowAlphaColor(alpha);
    if (const Ref<UIPlayerName> plate = NamePlate(i)) plate->SetLabelAlphaColor(alpha);
  }
}

void GamePlay::MultiPlayerRank() {
  if (!isCameraRefresh) return;
  const float rate = GetStageDistanceRate(0);
  playerRank.assign(players.size(), 0);
  // A rank is the number of runners strictly ahead, so ties share one: x values of 50, 70, 70 and
  // 30 give ranks 2, 0, 0 and 3.
  for (size_t i = 0; i < players.size(); ++i) {
    for (size_t j = 0; j < players.size(); ++j) {
      if (players[i]->GetX() < players[j]->GetX()) ++playerRank[i];
    }
  }
  const int localRank = std::min<int>(playerRank[0], std::ssize(PLAYER_SPEEDRUN_RANK_CAMERA_OFFSET_X_VALUES) - 1);
  if (rate > kRankCameraFromRate && localRank != lastPlayerRank) {
    if (cameraManager) {
      // Further into the stage the shift grows and its move gets shorter: at rate 0.5 it is half
      // the table's value, reached in 1.5 seconds.
      cameraManager->SetCameraTechOffset(PLAYER_SPEEDRUN_RANK_CAMERA_OFFSET_X_VALUES[localRank] * rate, 0, 2 - rate);
    }
    lastPlayerRank = localRank;
  }
  if (const auto battle = BattleHud()) battle->RefreshRank(playerRank);
}

// ---- The party's bonuses

void GamePlay::RefreshPlayerBonusScore(const std::string& playerId, float bonusScore) {
  // A bonus below nothing, or no number at all, would spoil the score.
  if (!std::isfinite(bonusScore) || bonusScore < 0) return;
  const auto member = GameData::Get().championshipPartyPlayerDatas.ValueOr(playerId);
  // The filter is asked before the bonus is saved. The other way round, a bonus would match its
  // own entry and be dropped.
  if (!member || IsContainSavedPartyBonusData(playerId, bonusScore)) return;
  SavePartybonusData(playerId, bonusScore);

  if (bonusScore >= MAX_PARTY_BONUS_SCORE) partyBonusLog += Format("{0}_{1},", playerId, bonusScore);
  // With 40 bonuses accepted the count is logged as well; with 60 accepted, a further one ends
  // here, before the score is touched.
  if (partyBonusCount >= kBonusCountLoggedFrom) {
    if (partyBonusCount >= kBonusCountLimit) return;
    partyBonusLog += Format("{0}_{1}", playerId, partyBonusCount);
  }
  const float bonus = std::min(bonusScore, MAX_PARTY_BONUS_SCORE);
  scoreData.AddReceivePartyBonusScore(bonus);
  ++partyBonusCount;
  partyBonusScore += bonus;
  if (const auto scoreBox = HudPart(&UIGamePlayCommon::scoreInfo)) scoreBox->SetEarnedBonus(member->photoUrl, bonus);
  AddBonusScore(bonus, false);
}

// True means that the bonus is dropped. A full filter says so for everyone until it is cleared. If
// a member sends 10, 12 and 10, the last is stopped by the member's own entry, and a repeated 12
// by the overlap entry.
bool GamePlay::IsContainSavedPartyBonusData(const std::string& playerId, float bonus) const {
  if (partyBonusScoreSavedData.size() == kBonusFilterFull) return true;
  const float* saved = partyBonusScoreSavedData.Find(playerId);
  if (!saved) return false;
  const float* overlap = partyBonusScoreSavedData.Find(kOverlapKey);
  return *saved == bonus || (overlap && *overlap == bonus);
}

void GamePlay::SavePartybonusData(const std::string& playerId, float bonus) {
  if (partyBonusScoreSavedData.size() > kBonusFilterFull) return;
  // A member's later value goes to the one overlap slot that all members share, replacing what was
  // there, while the first value stays under the member's id.
  const std::string key = partyBonusScoreSavedData.contains(playerId) ? std::string(kOverlapKey) : playerId;
  partyBonusScoreSavedData[key] = bonus;
}

void GamePlay::ClearPartybonusSavedData() {
  partyBonusScoreSavedData.clear();
  // A filter cleared at stage time 100 is due again once the time has passed 160.
  partybonusSavedTimer = StageClock::Get().time + kBonusFilterSec;
}

void GamePlay::RefreshPartyBonusScoreSavedData() {
  if (IsChampionshipMulti() && StageClock::Get().time > partybonusSavedTimer) ClearPartybonusSavedData();
}

}  // namespace tambrel
