// The close-up on the runner between a cleared episode stage and its closing dialogue.

#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_episode.h"
#include "run/objects/npc.h"
#include "run/runner/player.h"
#include "run/runner/shadow.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/run_front_end.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Plays a short camera shot on the local runner and then picks the way out of the stage. One
// coroutine, held by endCamera, does it in order: it hides the HUD, pet and capsules, waits for
// the zoom, shifts the runner and its shadow sideways frame by frame, and ends in a dialogue, the
// result or, in test play, the restored stage.
constexpr float kZoomSec = 0.5f;
constexpr float kHoldSec = 0.25f;
constexpr float kDriftSec = 0.5f;
// The runner drifts through the picture by a unit for each unit of speed above this.
constexpr float kDriftlessSpeed = 20;
constexpr float kEffectBodyY = 2.94f;
constexpr Vec2 kShadowOffset{0.108f, 0.061f};

// Both nodes get the same x, or the effects would part from the body. The runner's own node is not
// moved, so an x of 0 undoes the shift.
void ShiftRunner(Player& runner, float x) {
  runner.aniBody->SetLocalPosition(x, 0);
  runner.effectBody->SetLocalPosition(x, kEffectBodyY);
}

}  // namespace

void GamePlay::EndGameCameraMoving() { endCamera.Restart(EndGameCameraMovingProcess()); }

Task GamePlay::EndGameCameraMovingProcess() {
  const auto episodeHud = UIGamePlayBase::Instance()->uiEpisode;
  HidePetAndCapsules();
  CommonHud()->HideUIGamePlayCommon();
  if (episodeHud) episodeHud->HideEpisodeUI();
  if (const auto npc = GameObjectManager::Instance()->GetRegionNpc()) npc->Hide();
  if (episodeHud) episodeHud->ShowEpisodeFinish();

  cameraManager->SetSomeTarget(LocalRunner().GetNode(), -8, 5, 9, kZoomSec);
  // Waits 0.5 + 0.25 = 0.75 seconds, so the picture rests briefly after the zoom before the drift
  // begins.
  co_await StageSeconds(kZoomSec + kHoldSec);
  GameTimeObject drift;
  for (drift.StartTime(kDriftSec, 1); !drift.IsEndTime(); co_await NextFrame()) {
    // At an eased value of 1 a speed of 26 shifts the runner by 6; a speed below 20 shifts it the
    // other way.
    const float x = drift.GetEaseOutValue(1) * (LocalRunner().GetNowSpeed() - kDriftlessSpeed);
    ShiftRunner(LocalRunner(), x);
    shadows.at(0)->SetBodyOffset(kShadowOffset + Vec2{x, 0});
  }
  co_await NextFrame();

  // Test play shows no result here, so the shift, shadow, camera target and HUD are put back.
  if (GameData::Get().IsTestPlay()) {
    ShiftRunner(LocalRunner(), 0);
    shadows.at(0)->SetBodyOffset({});
    cameraManager->RemoveSomeTarget(kZoomSec);
    ShowPetAndCapsules();
    CommonHud()->ShowUIGamePlayCommon();
  } else {
    StartClosingDialogue();
  }
  if (episodeHud) episodeHud->HideEpisodeFinish();
}

void GamePlay::StartClosingDialogue() {
  const std::string& script = GameData::Get().lastPlayedEpisodeDataEndScriptID;
  RunFrontEnd& screens = RunFrontEnd::Current();
  // With no script, or no way to play it, the result opens at once; otherwise it is handed over as
  // the dialogue's callback.
  if (script.empty() || !screens.CanPlayDialogue()) return ShowResult();
  const GamePlayData& play = GamePlayData::Get();
  StandFacingFront();
  screens.PlayDialogue(script, RunFrontEnd::Dialogue::Closing, play.readyCharCode, play.readyBgCode, play.readyTileCode,
                       {this, &GamePlay::ShowResult});
}

}  // namespace tambrel
