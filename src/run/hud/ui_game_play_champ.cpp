/*
 * Loads the start banner, one of three result windows and, in multiplayer, a name tag per party
 * member. The tags are shown when the start banner reports completion and, except for the first,
 * hidden when the result opens. Init has to run first, since the banner and the result are used
 * unchecked.
 */
#include "run/hud/ui_game_play_champ.h"

#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "run/hud/hud_space.h"
#include "run/hud/results/ui_result_championship.h"
#include "run/hud/results/ui_result_experience.h"
#include "run/hud/results/ui_result_thema_run.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_start.h"
#include "run/hud/ui_game_waiting_info.h"
#include "run/hud/ui_player_name.h"
#include "run/stage/game_play.h"

namespace tambrel {

void UIGamePlayChamp::Init() {
  if (GamePlayData::Get().IsMultiPlay()) CreatePlayerNames();
  uiGameStart = LoadHudPart<UIGameStart>("UIInGame/UIGameStart", UIGamePlayBase::Instance()->pnlDepth10);
  uiGameStart->Init();
  LoadResult();
}

void UIGamePlayChamp::CreatePlayerNames() {
  const Ref<Node> layer = UIGamePlayBase::Instance()->pnlDepth10;
  // Only the first tag is loaded and the rest are cloned from it, so a party of three costs one
  // load and two clones. Tags that already exist are kept.
  while (playerNames.size() < GameData::Get().championshipPartyPlayerDatas.size()) {
    playerNames.push_back(playerNames.empty()
                              ? LoadHudPart<UIPlayerName>("UIInGame/UIPlayerName", layer)
                              : playerNames.front()->GetNode().Clone(layer)->GetComponent<UIPlayerName>());
    playerNames.back()->GetNode().SetLocalPosition(0, 0);
  }
  // Init waits until the list is full, so on first creation the clones copy a tag that this class
  // has not initialised yet.
  for (const Ref<UIPlayerName>& name : playerNames) name->Init();
}

void UIGamePlayChamp::LoadResult() {
  const Ref<Node> layer = UIGamePlayBase::Instance()->pnlDepth31;
  if (GamePlay::IsExperienceMode()) {
    // The typed member and result refer to the same window, which lets ShowGameResult and
    // HideGameResult work without checking the mode again.
    result = uiResultExperience = LoadHudPart<UIResultExperience>("UIResult/UIResultExperience", layer);
  } else if (GamePlay::IsChampionShip()) {
    result = uiResultChamp = LoadHudPart<UIResultChampionship>("UIResult/UIResultChampionship", layer);
  } else {
    result = uiResultThemaRun = LoadHudPart<UIResultThemaRun>("UIResult/UIResultThemaRun", layer);
    uiResultThemaRun->KeepBestScore();
  }
}

void UIGamePlayChamp::Refresh() {
  // Starts at 1 to skip the local runner's tag; in a solo run the list is empty and the loop ends
  // at once.
  for (int index = 1; HasPlayerName(index); ++index) {
    if (playerNames[index]->IsActiveSelf()) playerNames[index]->Refresh();
  }
}

void UIGamePlayChamp::ShowGameStart() {
  uiGameStart->Open({UIGamePlayBase::Instance().Get(), [this] { OnCompleteGameStart(); }});
}

void UIGamePlayChamp::OnCompleteGameStart() {
  for (const Ref<UIPlayerName>& name : playerNames) name->Show();
}

void UIGamePlayChamp::SetWaitingInfo() {
  // Loaded on the first request; later calls reuse the widget and only initialise it again.
  if (!uiWaitingInfo) {
    uiWaitingInfo =
        LoadHudPart<UIGameWaitingInfo>("UIInGame/UIGameWaitingInfo", UIGamePlayBase::Instance()->pnlDepth31);
  }
  uiWaitingInfo->Init();
}

void UIGamePlayChamp::SetPlayerName(int index, const std::string& playerName, const std::string& playerNickName) {
  if (HasPlayerName(index)) playerNames[index]->SetPlayer(playerName, playerNickName);
}

void UIGamePlayChamp::HidePlayerName(int index) {
  if (HasPlayerName(index)) playerNames[index]->Hide();
}

void UIGamePlayChamp::ShowGameResult() {
  result->Open();
  for (int index = 1; HasPlayerName(index); ++index) playerNames[index]->Hide();
}

void UIGamePlayChamp::HideGameResult() { result->Close(); }

}  // namespace tambrel
