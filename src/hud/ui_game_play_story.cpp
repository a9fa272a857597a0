/*
 * Runs the start banner and the ending of a story stage. Init loads the banner once and prepares
 * it on each call, and ShowGameStart opens it. The ending depends on isEndSuccessed: failure opens
 * the pause popup as a game over, success starts the end camera.
 */
#include "hud/ui_game_play_story.h"

#include "hud/hud_space.h"
#include "hud/ui_game_play_base.h"
#include "hud/ui_game_play_common.h"
#include "hud/ui_game_start.h"
#include "stage/game_play.h"
#include "web/state/game_play_data.h"

namespace tambrel {

void UIGamePlayStory::Init() {
  if (!uiGameStart)
    uiGameStart = LoadHudPart<UIGameStart>("UIInGame/UIGameStart", UIGamePlayBase::Instance()->pnlDepth10);
  uiGameStart->Init();
}

void UIGamePlayStory::ShowGameStart() {
  if (uiGameStart) uiGameStart->Open();
}

void UIGamePlayStory::ShowGameResult() {
  if (!GamePlayData::Get().isEndSuccessed) return UIGamePlayBase::Instance()->uiCommon->OpenPause(true);
  // std::exchange returns the old flag while setting it, so only the first successful call gets
  // past this line and later ones cannot restart the camera.
  if (std::exchange(isEndCameraStarted, true)) return;
  GamePlay::Instance()->EndGameCameraMoving();
}

}  // namespace tambrel
