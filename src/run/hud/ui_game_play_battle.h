#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "run/hud/mode_hud.h"

namespace tambrel {

class UIGameBattleHunting;
class UIGameBattleInfo;
class UIGameBattlePlayerInfo;
class UIGameBattleSpeedRunRank;
class UIGameFinish;
class UIGameStart;
class UIGameWaitingInfo;
class UIPlayerName;
class UIResultBattle;

// The HUD of the speed-run, survivor and hunting races. Party index 0 is the local runner, 1 to 3 the others.
class UIGamePlayBattle final : public ModeHud {
 public:
  void Init() override;
  void Refresh() override;
  void ShowGameStart() override;
  void ShowGameResult() override;

  void SetWaitingInfo();
  void SetPlayerName(int index, const std::string& playerName, const std::string& playerNickName,
                     const std::string& playerPhotoUrl);
  void HidePlayerName(int index);
  // Entry i is the rank of party index i, 0 for first place.
  void RefreshRank(const std::vector<int>& rankList);
  void RefreshPoint(const std::string& userID, int huntingPoint);
  void RefreshHeart(const std::string& userID);
  void RefreshDie(const std::string& userID);
  void AddHuntingPoint(const std::string& code, bool bigSize, bool isGoldMonster, bool isRideKill, bool isBulletKill,
                       Vec3 worldPos);
  static int GetHuntingPoint(const std::string& code, bool bigSize, bool isRideKill, bool isBulletSkill);
  void AddHeartPoint();
  void ShowGameEnd(bool showFinish);
  float GetPlayTime() const;
  void StartTimer();

  ~UIGamePlayBattle() override;

  Ref<UIGameBattleInfo> uiGameBattleInfo;
  Ref<UIGameBattleHunting> uiGameBattleHunting;
  Ref<UIGameFinish> uiGameFinish;
  Ref<UIGameWaitingInfo> uiWaitingInfo;
  std::vector<Ref<UIPlayerName>> playerNames;
  std::vector<Ref<UIGameBattleSpeedRunRank>> playerRanksFront;
  std::vector<Ref<UIGameBattleSpeedRunRank>> playerRanksBack;
  std::vector<Ref<UIGameBattlePlayerInfo>> playerInfoList;
  Ref<UIGameStart> uiGameStart;
  Ref<UIResultBattle> uiResultBattle;

 private:
  void CreatePlayerInfos();
  void CreatePlayerNames();
  void CreateRankArrows();
  void OnCompleteGameStart();
  bool HasPlayerName(int index) const { return index >= 0 && index < std::ssize(playerNames); }
  // The lowest party index of that rank, or the local runner's when none has it.
  int GetRankPlayer(int rank) const;
  bool IsAheadOfView(int rank);
  bool IsBehindView(int rank);
  int CheckFrontOutCameraPlayerCount();
  int CheckBackOutCameraPlayerCount();
  // The number of runners that the rank list holds, up to the four that a room has at most.
  int RoomSize() const;
  void NumberBackArrows(int runners);
  template <class Each>
  void ForPanelsOf(const std::string& userID, Each each);

  int testTotalHuntingCount = 0;
  std::vector<int> rankList;
  Vec3 viewPointBack{};
  Vec3 viewPointFront{};
  int addHuntingPoint = 0;
  // The room size that the back arrows are numbered for.
  int backArrowRunners = 4;
};

}  // namespace tambrel
