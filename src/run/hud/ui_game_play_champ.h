#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "run/hud/mode_hud.h"

namespace tambrel {

class UIGameStart;
class UIGameWaitingInfo;
class UIPlayerName;
class UIResultBase;
class UIResultChampionship;
class UIResultExperience;
class UIResultThemaRun;

// What championship, thema and trial runs add to the HUD: the start banner, a party's name tags and the result.
class UIGamePlayChamp final : public ModeHud {
 public:
  void Init() override;
  void Refresh() override;
  void ShowGameStart() override;
  void ShowGameResult() override;
  void HideGameResult() override;

  void SetWaitingInfo();
  // An index that has no tag is ignored.
  void SetPlayerName(int index, const std::string& playerName, const std::string& playerNickName);
  void HidePlayerName(int index);

  // By party index, in a run that has a room; the first is the local runner's.
  std::vector<Ref<UIPlayerName>> playerNames;
  Ref<UIGameWaitingInfo> uiWaitingInfo;
  Ref<UIGameStart> uiGameStart;
  // One of these three exists.
  Ref<UIResultChampionship> uiResultChamp;
  Ref<UIResultThemaRun> uiResultThemaRun;
  Ref<UIResultExperience> uiResultExperience;

 private:
  void CreatePlayerNames();
  void LoadResult();
  void OnCompleteGameStart();
  bool HasPlayerName(int index) const { return index >= 0 && index < std::ssize(playerNames); }

  Ref<UIResultBase> result;
};

}  // namespace tambrel
