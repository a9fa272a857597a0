/*
 * Builds the HUD of a race or a hunt and feeds it with ranks, points and hearts. Init creates the
 * parts that the mode needs, so the others stay null and later calls check for them. RefreshRank
 * keeps the latest ranks, and from these and the camera's view it works out how many runners the
 * arrows on either side stand for. Points go to the local runner's race record first and are shown
 * from there. Ranks count from 0, and runner 0 has no panel.
 */
#include "run/hud/ui_game_play_battle.h"

#include <algorithm>
#include <array>

#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "run/hud/battle/own_race_record.h"
#include "run/hud/battle/ui_game_battle_hunting.h"
#include "run/hud/battle/ui_game_battle_info.h"
#include "run/hud/battle/ui_game_battle_player_info.h"
#include "run/hud/battle/ui_game_battle_speed_run_rank.h"
#include "run/hud/hud_space.h"
#include "run/hud/results/ui_result_battle.h"
#include "run/hud/ui_game_finish.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_start.h"
#include "run/hud/ui_game_waiting_info.h"
#include "run/hud/ui_player_name.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"

namespace tambrel {
namespace {

constexpr Vec2 kPanelPlace{0, 277};
// The opponents' panels stand in a row from the left edge.
constexpr std::array kPlayerInfoX{0.0f, 136.0f, 272.0f};
constexpr float kPlayerInfoY = 307;
constexpr Vec2 kBackArrowPlace{20, -85};
constexpr Vec2 kFrontArrowPlace{-20, -85};
constexpr size_t kArrowsOnASide = 3;

struct HuntingPoints {
  const char* code;
  int points;
};

// Anything else is worth 5 in a boomerang hunt, and nothing in a plain one.
constexpr HuntingPoints kBoomerangPoints[] = {
    {"DAMAGE", -20},  {"BOOMERANG", 10}, {"PCO_3", 10},    {"GOLD_1_1", 10},
    {"GOLD_2_1", 10}, {"GOLD_3_1", 10},  {"MONS_4_1", -5}, {"MONS_5_1", -5},
};
constexpr int kBoomerangOtherPoints = 5;
constexpr HuntingPoints kHuntingPoints[] = {
    {"PCO_1", 1},  {"MONS_1_1", 1}, {"MONS_2_1", 1}, {"MONS_3_1", 1}, {"MONS_4_1", 2}, {"MONS_5_1", 2},
    {"PCO_2", -3}, {"PCO_3", 5},    {"GOLD_1_1", 5}, {"GOLD_2_1", 5}, {"GOLD_3_1", 5},
};

template <size_t N>
int PointsOf(const HuntingPoints (&table)[N], const std::string& code, int otherwise) {
  // Compares the characters, because `code` is a std::string. With a plain pointer in its place
  // the addresses would be compared. A code that is not in the table gives `otherwise`.
  const auto found = std::ranges::find(table, code, &HuntingPoints::code);
  return found == std::end(table) ? otherwise : found->points;
}

UIGamePlayBase& Root() { return *UIGamePlayBase::Instance(); }

}  // namespace

void UIGamePlayBattle::Init() {
  UIGamePlayBase& root = Root();
  if (GamePlay::IsHuntingMode()) {
    // A part that exists already is kept and only set up again, so a second Init loads nothing
    // twice.
    if (!uiGameBattleHunting) {
      uiGameBattleHunting =
          LoadHudPart<UIGameBattleHunting>("UIInGame/UIGameBattleHunting", root.pnlDepth10, kPanelPlace);
    }
    uiGameBattleHunting->Init();
  } else {
    if (!uiGameBattleInfo) {
      uiGameBattleInfo = LoadHudPart<UIGameBattleInfo>("UIInGame/UIGameBattleInfo", root.pnlDepth10, kPanelPlace);
    }
    uiGameBattleInfo->Init();
  }
  if (!GamePlay::IsSpeedRunMode() && playerInfoList.empty()) CreatePlayerInfos();
  // In a test play the finish, start and result parts stay null, as do the name tags and arrows.
  // The methods below have to allow for that.
  if (GameData::Get().IsTestPlay()) return;

  if (!uiGameFinish) uiGameFinish = LoadHudPart<UIGameFinish>("UIInGame/UIGameFinish", root.pnlDepth31);
  uiGameFinish->Init();
  if (GamePlay::IsSpeedRunMode()) {
    CreatePlayerNames();
    CreateRankArrows();
  }
  if (!uiGameStart) uiGameStart = LoadHudPart<UIGameStart>("UIInGame/UIGameStart", root.pnlDepth10);
  uiGameStart->Init();
  if (!uiResultBattle) uiResultBattle = LoadHudPart<UIResultBattle>("UIResult/UIResultBattle", root.pnlDepth31);
}

void UIGamePlayBattle::CreatePlayerInfos() {
  for (const float x : kPlayerInfoX) {
    const auto panel = LoadHudPart<UIGameBattlePlayerInfo>("UIInGame/UIGameBattlePlayerInfo", Root().anchorLeft_Depth10,
                                                           {x, kPlayerInfoY});
    // A panel that did not load is left out, so the loops over the list need no null check.
    if (!panel) continue;
    panel->Init();
    playerInfoList.push_back(panel);
  }
}

void UIGamePlayBattle::CreatePlayerNames() {
  const Ref<Node> layer = Root().pnlDepth10;
  // One tag for each member of the party, the local runner included, so that a tag's index is the
  // runner's index. The first is loaded and the others are cloned from it. Tags from an earlier
  // Init are used again.
  while (playerNames.size() < GameData::Get().championshipPartyPlayerDatas.size()) {
    playerNames.push_back(playerNames.empty()
                              ? LoadHudPart<UIPlayerName>("UIInGame/UIPlayerName", layer)
                              : playerNames.front()->GetNode().Clone(layer)->GetComponent<UIPlayerName>());
    playerNames.back()->GetNode().SetLocalPosition(0, 0);
  }
  for (const Ref<UIPlayerName>& name : playerNames) name->Init();
}

void UIGamePlayBattle::CreateRankArrows() {
  UIGamePlayBase& root = Root();
  while (playerRanksBack.size() < kArrowsOnASide) {
    const auto copy = [&](Ref<Node> side, Vec2 place) {
      const Ref<Node> node = playerRanksBack.front()->GetNode().Clone(side);
      node->SetLocalPosition(place.x, place.y);
      return node->GetComponent<UIGameBattleSpeedRunRank>();
    };
    // The back arrow goes in before the front one, since `copy` clones the first back arrow. On
    // the first pass that arrow exists only from here on.
    playerRanksBack.push_back(playerRanksBack.empty()
                                  ? LoadHudPart<UIGameBattleSpeedRunRank>("UIInGame/UIGameBattleSpeedRunRank",
                                                                          root.anchorLeft_Depth10, kBackArrowPlace)
                                  : copy(root.anchorLeft_Depth10, kBackArrowPlace));
    playerRanksFront.push_back(copy(root.anchorRight_Depth10, kFrontArrowPlace));
  }
  for (int i = 0; i < std::ssize(playerRanksBack); ++i) {
    playerRanksBack[i]->Init(i, false);
    playerRanksFront[i]->Init(i, true);
  }
}

void UIGamePlayBattle::Refresh() {
  for (const Ref<UIPlayerName>& name : playerNames) {
    if (name->IsActiveSelf()) name->Refresh();
  }
  if (uiGameBattleInfo) uiGameBattleInfo->Refresh();
  if (uiGameBattleHunting) uiGameBattleHunting->Refresh();
}

void UIGamePlayBattle::ShowGameStart() {
  // The callback holds a bare `this`, so this object must outlive the start display. The HUD root
  // holds it through shared pointers.
  if (uiGameStart) uiGameStart->Open({UIGamePlayBase::Instance().Get(), [this] { OnCompleteGameStart(); }});
  if (uiGameBattleInfo) uiGameBattleInfo->Open();
  if (uiGameBattleHunting) uiGameBattleHunting->Open();
  for (const Ref<UIGameBattlePlayerInfo>& panel : playerInfoList) panel->Open();
}

void UIGamePlayBattle::OnCompleteGameStart() {
  // Starts at 1, so the local runner's own tag is not shown, and stops at the first index without
  // a tag.
  for (int index = 1; HasPlayerName(index); ++index) playerNames[index]->Show();
}

void UIGamePlayBattle::SetWaitingInfo() {
  if (!uiWaitingInfo) {
    uiWaitingInfo = LoadHudPart<UIGameWaitingInfo>("UIInGame/UIGameWaitingInfo", Root().pnlDepth31);
  }
  uiWaitingInfo->Init();
}

void UIGamePlayBattle::SetPlayerName(int index, const std::string& playerName, const std::string& playerNickName,
                                     const std::string& playerPhotoUrl) {
  if (HasPlayerName(index)) playerNames[index]->SetPlayer(playerName, playerNickName);
  // The panels leave out the local runner, so runner 1 has panel 0. Index 0 reaches at most a name
  // tag.
  if (index >= 1 && index - 1 < std::ssize(playerInfoList)) {
    playerInfoList[index - 1]->SetPlayer(playerName, playerNickName, playerPhotoUrl);
  }
}

void UIGamePlayBattle::HidePlayerName(int index) {
  if (HasPlayerName(index)) playerNames[index]->Hide();
}

void UIGamePlayBattle::RefreshRank(const std::vector<int>& ranks) {
  // By runner: `rankList[0]` is the rank of the local runner, with 0 for first place.
  rankList = ranks;
  if (uiGameBattleInfo && !rankList.empty()) uiGameBattleInfo->RefreshRank(rankList[0]);
  // Arrows are created only for a speed run that is not a test play.
  if (playerRanksFront.empty()) return;
  const auto refresh = [](const std::vector<Ref<UIGameBattleSpeedRunRank>>& arrows, int count) {
    for (int i = 0; i < std::ssize(arrows); ++i) {
      if (count > 0) {
        arrows[i]->Refresh(i, count);
      } else {
        arrows[i]->Hide();
      }
    }
  };
  NumberBackArrows(RoomSize());
  refresh(playerRanksFront, CheckFrontOutCameraPlayerCount());
  refresh(playerRanksBack, CheckBackOutCameraPlayerCount());
}

int UIGamePlayBattle::RoomSize() const {
  // Three arrows on a side can stand for three others, so at most four runners count: a room of
  // three gives 3, a room of ten gives 4.
  return std::min(static_cast<int>(rankList.size()), static_cast<int>(kArrowsOnASide) + 1);
}

// The back arrows name the last places of the room, the last of them the room's last place: in a room of four 2, 3
// and 4, in a room of two only the last arrow, for second place.
void UIGamePlayBattle::NumberBackArrows(int runners) {
  // Called at each change of ranks, but the numbers depend only on the size of the room. A single
  // runner has nobody behind it.
  if (runners == backArrowRunners || runners < 2) return;
  backArrowRunners = runners;
  // In a room of three the arrows get the places 1, 2 and 3. The count behind the view is then at
  // most two.
  for (int i = 0; i < std::ssize(playerRanksBack); ++i) playerRanksBack[i]->SetPlace(i + runners - 2);
}

int UIGamePlayBattle::GetRankPlayer(int rank) const {
  // The reverse look-up of `rankList`: with ranks {2, 0, 1}, rank 0 belongs to runner 1. A rank
  // that nobody holds also gives 0, so callers ask only for ranks below the length of the list.
  const auto found = std::ranges::find(rankList, rank);
  return found == rankList.end() ? 0 : static_cast<int>(found - rankList.begin());
}

bool UIGamePlayBattle::IsAheadOfView(int rank) {
  const GamePlay& play = *GamePlay::Instance();
  const int index = GetRankPlayer(rank);
  // The ranks may name a runner that has no place in `players`, or an empty one. Such a runner
  // does not count as out of view.
  if (index >= std::ssize(play.players) || !play.players[index]) return false;
  viewPointFront = play.cameraManager->GetViewPoint(play.players[index]->GetNode().WorldPosition());
  // Across the view x goes from 0 at the left edge to 1 at the right, so a runner exactly on the
  // edge is already out. IsBehindView tests the left edge in the same way.
  return viewPointFront.x >= 1;
}

bool UIGamePlayBattle::IsBehindView(int rank) {
  const GamePlay& play = *GamePlay::Instance();
  const int index = GetRankPlayer(rank);
  if (index >= std::ssize(play.players) || !play.players[index]) return false;
  viewPointBack = play.cameraManager->GetViewPoint(play.players[index]->GetNode().WorldPosition());
  return viewPointBack.x <= 0;
}

int UIGamePlayBattle::CheckFrontOutCameraPlayerCount() {
  const size_t length = rankList.size();
  // Tested from third place forward. If the third is beyond the right edge, the first and second
  // are further on, so the answer is 3 without testing them. It takes four runners, because the
  // one in view is not among the three.
  if (length > 3 && IsAheadOfView(2)) return 3;
  if (length > 2 && IsAheadOfView(1)) return 2;
  if (length > 1 && IsAheadOfView(0)) return 1;
  return 0;
}

// Everyone from the first place behind the view to the room's last: from second place in a room of four, three.
int UIGamePlayBattle::CheckBackOutCameraPlayerCount() {
  const int runners = RoomSize();
  // Starts at second place, so the leader is not counted as behind. The first rank found behind
  // the view settles the count, since those after it are further back still.
  for (int rank = 1; rank < runners; ++rank) {
    if (IsBehindView(rank)) return runners - rank;
  }
  return 0;
}

template <class Each>
void UIGamePlayBattle::ForPanelsOf(const std::string& userID, Each each) {
  // An id that no panel carries changes nothing.
  for (const Ref<UIGameBattlePlayerInfo>& panel : playerInfoList) {
    if (panel->GetUserID() == userID) each(*panel);
  }
}

void UIGamePlayBattle::RefreshPoint(const std::string& userID, int huntingPoint) {
  ForPanelsOf(userID, [&](UIGameBattlePlayerInfo& panel) { panel.RefreshPoint(std::to_string(huntingPoint)); });
}

void UIGamePlayBattle::RefreshHeart(const std::string& userID) {
  ForPanelsOf(userID, [](UIGameBattlePlayerInfo& panel) { panel.RefreshHeart(); });
}

void UIGamePlayBattle::RefreshDie(const std::string& userID) {
  ForPanelsOf(userID, [](UIGameBattlePlayerInfo& panel) { panel.RefreshDie(); });
}

int UIGamePlayBattle::GetHuntingPoint(const std::string& code, bool bigSize, bool isRideKill, bool isBulletSkill) {
  // A boomerang hunt looks only at `isBulletSkill`, which doubles a loss as well: "DAMAGE" goes
  // from -20 to -40. A plain hunt looks only at the other two flags, and they multiply: "MONS_4_1"
  // is worth 2, and 8 when it is both big and a ride kill.
  if (GamePlay::IsHuntingBoomerangMode()) {
    const int points = PointsOf(kBoomerangPoints, code, kBoomerangOtherPoints);
    return isBulletSkill ? points * 2 : points;
  }
  int points = PointsOf(kHuntingPoints, code, 0);
  if (bigSize) points *= 2;
  if (isRideKill) points *= 2;
  return points;
}

void UIGamePlayBattle::AddHuntingPoint(const std::string& code, bool bigSize, bool isGoldMonster, bool isRideKill,
                                       bool isBulletKill, Vec3 worldPos) {
  addHuntingPoint = GetHuntingPoint(code, bigSize, isRideKill, isBulletKill);
  int total = 0;
  if (GameData::Get().IsTestPlay()) {
    // The total of a test play stops at 0: with 3 points, a loss of 20 leaves 0 and not -17.
    total = testTotalHuntingCount = std::max(0, testTotalHuntingCount + addHuntingPoint);
  } else if (const auto own = OwnRaceRecord()) {
    own->AddPoint(addHuntingPoint);
    total = own->point;
  } else {
    // Without a record there is no total to show.
    return;
  }
  if (!uiGameBattleHunting) return;
  // The flag is true only for a gain; a kill worth 0 counts with the losses here.
  uiGameBattleHunting->RefreshHuntingPoint(total, addHuntingPoint > 0);
  uiGameBattleHunting->StartDisplayHuntingPoint(addHuntingPoint, isGoldMonster, bigSize, worldPos);
}

// Survivors start with three points, so the first hit dims the second heart and the next the first.
void UIGamePlayBattle::AddHeartPoint() {
  const auto own = OwnRaceRecord();
  if (!own) return;
  // The record's points serve as the hearts, and the display takes the number left after the hit:
  // 3 becomes 2.
  own->AddPoint(-1);
  if (uiGameBattleInfo) uiGameBattleInfo->RefreshHeart(own->point);
}

void UIGamePlayBattle::ShowGameEnd(bool showFinish) {
  if (uiGameBattleInfo) uiGameBattleInfo->StopTimer();
  // UIGameFinish calls this twice for a retirement: with false as "GAME OVER" appears, which only
  // stops the timer, and with true once it has stood long enough.
  if (!showFinish) return;
  if (uiGameFinish) uiGameFinish->ShowFinish();
  if (uiGameBattleInfo) uiGameBattleInfo->Hide();
}

// The value comes from the race panel's GetLeftSec. A hunt has no such panel and gets 0.
float UIGamePlayBattle::GetPlayTime() const { return uiGameBattleInfo ? uiGameBattleInfo->GetLeftSec() : 0; }

void UIGamePlayBattle::StartTimer() {
  // What starts here is the wall warning, and only in a speed run whose result is not yet open.
  // Repeated calls do no harm, as the warning refuses to start while it runs.
  if (GamePlay::IsSpeedRunMode() && uiGameFinish && uiResultBattle && !uiResultBattle->IsActiveSelf()) {
    uiGameFinish->StartApproachedWallHurdle();
  }
}

void UIGamePlayBattle::ShowGameResult() {
  // The banner and the result stand in the same layer, so the banner goes first.
  if (uiGameFinish) uiGameFinish->Hide();
  if (uiResultBattle) uiResultBattle->Open();
}

UIGamePlayBattle::~UIGamePlayBattle() {
  uiGameBattleInfo = nullptr;
  uiGameBattleHunting = nullptr;
  uiGameFinish = nullptr;
  uiWaitingInfo = nullptr;
  uiGameStart = nullptr;
  uiResultBattle = nullptr;
  playerInfoList.clear();
  playerNames.clear();
  playerRanksFront.clear();
  playerRanksBack.clear();
}

}  // namespace tambrel
