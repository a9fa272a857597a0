/*
 * Prepares the start banner of a story run and ends the run in one of two ways: success starts the
 * end camera once, failure opens the pause.
 */
#include "run/hud/ui_game_play_story.h"

#include "core/web/state/game_play_data.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_start.h"
#include "run/stage/game_play.h"

namespace tambrel {

void UIGamePlayStory::Init() {
  // A banner loaded earlier is kept, and just its Init runs again.
  if (!uiGameStart)
    uiGameStart = LoadHudPart<UIGameStart>("UIInGame/UIGameStart", UIGamePlayBase::Instance()->pnlDepth10);
  uiGameStart->Init();
}

void UIGamePlayStory::ShowGameStart() {
  if (uiGameStart) uiGameStart->Open();
}

void UIGamePlayStory::ShowGameResult() {
  if (!GamePlayData::Get().isEndSuccessed) return UIGamePlayBase::Instance()->uiCommon->OpenPause(true);
  if (std::exchange(isEndCameraStarted, true)) return;
  GamePlay::Instance()->EndGameCameraMoving();
}

}  // namespace tambrel
