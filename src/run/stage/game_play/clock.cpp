// The stage clock, the run's pace, and pausing.

#include <algorithm>
#include "core/web/state/game_play_data.h"
#include "engine/scene/time.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_tutorial.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/run_front_end.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

// A slower frame slows the stage down, so that nothing passes through what it should hit.
constexpr float kLongestStep = 0.0417f;
constexpr float kFpsSampleSec = 0.5f;

// Empty outside a race.
Ref<SocketManager> RaceSockets() { return GamePlayData::Get().IsMultiPlay() ? SocketManager::Instance() : nullptr; }

}  // namespace

void GamePlay::LateUpdate() { RefreshCoreDatas(); }

void GamePlay::RefreshCoreDatas() {
  StageClock& clock = StageClock::Get();
  // Averaging the raw step with the smoothed one halves the effect of a single slow frame, before
  // the cap is applied. With a raw 0.1 and a smoothed 0.02 the mean is 0.06, which the cap then
  // cuts to 0.0417.
  clock.deltaTime = (Time::Delta() + Time::SmoothDelta()) * 0.5f;
  if (isStepCapped) clock.deltaTime = std::min(clock.deltaTime, kLongestStep);
  clock.time += clock.deltaTime;
  // This is the end reading for RefreshTotalPlayTime, so the total play time is as fresh as the
  // last LateUpdate.
  lastRealTime = Time::RealNow();

  // A frame counts by the time scale, so a paused frame adds nothing. At scale 1, 30 frames within
  // a half-second window give 30 / 0.5 = 60.
  fpsNum += Time::Scale();
  if (Time::Now() - fpsTime >= kFpsSampleSec) {
    fpsTime = Time::Now();
    fps = static_cast<int>(std::exchange(fpsNum, 0.0f) / kFpsSampleSec);
  }
}

// Both ends of the measured span get the same reading, so the elapsed time starts from zero. The
// time collected in pauseTime is left as it is.
void GamePlay::RestartPlayTime() { startRealTime = lastRealTime = Time::RealNow(); }

float GamePlay::GetGamePlayTimeScale() const {
  return IsChampionShip() ? 1 + PLAYER_SPEED_TIME_SCALE_VALUE * static_cast<float>(championShipGlobalSpeedCount) : 1;
}

float GamePlay::GetGamePlaySoundPicth() const {
  return IsChampionShip() ? 1 + PLAYER_SPEED_TIME_SOUND_VALUE * static_cast<float>(championShipGlobalSpeedCount) : 1;
}

bool GamePlay::IsPause() { return Time::Scale() == 0; }

void GamePlay::OnApplicationPause(bool paused) {
  // Coming back to the app does not resume the run; that takes a call of ResumeGamePlay. A run
  // that is already paused is left alone, so the pause window is not opened twice.
  if (!paused || IsPause() || LocalRunner().IsDying()) return;
  if (RunFrontEnd::Current().IsDialoguing()) return;
  if (UIGamePlayBase::Instance()->uiCommon->IsShowBtnPause()) PauseGamePlay();
}

void GamePlay::PauseGamePlay() {
  UIGamePlayCommon& hud = *UIGamePlayBase::Instance()->uiCommon;
  // The tutorial may be null, so it is tested before it is asked. Once the end of the run has
  // begun, pausing is refused.
  if (isGameEndProcessing || (hud.uiTutorial && hud.uiTutorial->IsTutorialPlaying())) return;
  // A scale of zero is the paused state itself: IsPause tests nothing else.
  Time::SetScale(0);
  hud.OpenPause(false);
  if (const auto sockets = RaceSockets()) {
    sockets->RequestGamePing();
    sockets->SendPause(LocalRunner().GetX(), LocalRunner().GetY());
  }
}

void GamePlay::ResumeGamePlay() {
  // The scale is worked out anew from the championship speed count, not put back to 1, so a run
  // that has been sped up keeps its pace after a pause.
  Time::SetScale(GetGamePlayTimeScale());
  UIGamePlayBase::Instance()->uiCommon->ClosePause();
  if (const auto sockets = RaceSockets()) sockets->SendContinue();
}

}  // namespace tambrel
