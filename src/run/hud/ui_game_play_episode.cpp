/*
 * Loads an episode's start banner, mission panel, finish banner and result window once each, then
 * opens, shows or hides them on request. The calls after Init check their widget first, so they do
 * nothing while it has not been loaded.
 */
#include "run/hud/ui_game_play_episode.h"

#include "run/hud/hud_space.h"
#include "run/hud/results/ui_result_episode.h"
#include "run/hud/ui_game_episode_finish.h"
#include "run/hud/ui_game_episode_info.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_start.h"

namespace tambrel {

void UIGamePlayEpisode::Init() {
  const UIGamePlayBase& hud = *UIGamePlayBase::Instance();
  if (!uiGameStart) uiGameStart = LoadHudPart<UIGameStart>("UIInGame/UIGameStart", hud.pnlDepth10);
  uiGameStart->Init();
  if (!uiGameEpisodeInfo) {
    uiGameEpisodeInfo = LoadHudPart<UIGameEpisodeInfo>("UIInGame/UIGameEpisodeInfo", hud.pnlDepth10, {0, 320});
  }
  uiGameEpisodeInfo->Init();
  // Unlike the start banner and the mission panel, which are initialised on each Init call, the
  // finish banner is initialised only when loaded, so a repeated Init does not reset it.
  if (!uiGameEpisodeFinish) {
    uiGameEpisodeFinish = LoadHudPart<UIGameEpisodeFinish>("UIInGame/UiGameEpisodeFinish", hud.pnlDepth31);
    uiGameEpisodeFinish->Init();
  }
  if (!uiResultEpisode) uiResultEpisode = LoadHudPart<UIResultEpisode>("UIResult/UIResultEpisode", hud.pnlDepth31);
}

void UIGamePlayEpisode::Refresh() {
  if (uiGameEpisodeInfo) uiGameEpisodeInfo->Refresh();
}

void UIGamePlayEpisode::ShowGameStart() {
  if (uiGameStart) uiGameStart->Open();
}

// ShowUIGamePlay also ends up here, but HideUIGamePlay is empty, so hiding the panel again takes
// an explicit HideEpisodeUI.
void UIGamePlayEpisode::ShowEpisodeUI() {
  if (uiGameEpisodeInfo) uiGameEpisodeInfo->SetActive(true);
}

void UIGamePlayEpisode::HideEpisodeUI() {
  if (uiGameEpisodeInfo) uiGameEpisodeInfo->SetActive(false);
}

void UIGamePlayEpisode::ShowEpisodeFinish() {
  if (uiGameEpisodeFinish) uiGameEpisodeFinish->Show();
}

void UIGamePlayEpisode::HideEpisodeFinish() {
  if (uiGameEpisodeFinish) uiGameEpisodeFinish->Hide();
}

void UIGamePlayEpisode::ShowGameResult() {
  if (uiResultEpisode) uiResultEpisode->Open();
}

}  // namespace tambrel
