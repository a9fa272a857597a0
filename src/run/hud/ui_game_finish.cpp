/*
 * Counts a runner down to its end in real time, and carries out that end. The finish countdown,
 * the wall warning and the jump check are tasks in slots of their own, but they share one node and
 * one seconds label. The finish countdown stops a wall warning that is running, and once it has
 * begun neither of the others can start. A countdown that runs out leads either to MultiPlayerDie
 * or to RetireProcess, which shows "GAME OVER", waits and then ends the run through GameEnd.
 */
#include "run/hud/ui_game_finish.h"

#include <cmath>

#include "core/app/audio/audio_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/championship_party_data.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "run/hud/battle/own_race_record.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

constexpr float kWallSec = 10;
// The wall warning shows its seconds only for the last of them.
constexpr float kWallShownSec = 5;
constexpr float kJumpCheckSec = 5;
// How long "GAME OVER" stands before the run ends, and the moment after that.
constexpr float kGameOverSec = 1.5f;
constexpr float kEndSec = 0.1f;

Player& LocalRunner() { return GamePlay::Instance()->LocalRunner(); }

// Rounds down, so 4.9 seconds show as 4 and the last second shows as 0.
std::string WholeSeconds(float seconds) { return Format("{0:D1}", static_cast<int>(std::floor(seconds))); }

}  // namespace

DEFINE_COMPONENT(UIGameFinish) {
  FIELDS(objFinish, objCountDown, lblCountDown, lblCountDownText, lblFinish, finishAni);
}

void UIGameFinish::Init() {
  isGrayScaleEffect = false;
  startCountdownTime = 0;
  isGameFinishCountDown = false;
  isApproachedWallHurdle = false;
  lblCountDownText->SetText(TextDataManager::GetText(GamePlay::IsSurvivorMode() ? "POPUP_GUILD_BATTLE_SURVIVOR_END_TEXT"
                                                                                : "POPUP_GUILD_BATTLE_END_TEXT"));
}

void UIGameFinish::ShowGameFinishCountDown(float seconds, bool isGrayScale) {
  if (isApproachedWallHurdle) wallHurdle.Stop();
  // Until Init clears the flag, further calls change neither the time left nor the grey effect.
  if (isGameFinishCountDown) return;
  isGameFinishCountDown = true;
  SetActive(true);
  objFinish->SetActive(false);
  objCountDown->SetActive(true);
  isGrayScaleEffect = isGrayScale;
  startCountdownTime = seconds;
  countDown.Restart(CountDownProcess(seconds));
}

// On real time, so that a pause of the stage does not hold it.
Task UIGameFinish::CountDownProcess(float seconds) {
  timerEndTime = Time::RealNow() + seconds;
  while (Time::RealNow() < timerEndTime) {
    timerLeftTime = timerEndTime - Time::RealNow();
    lblCountDown->SetText(WholeSeconds(timerLeftTime));
    co_await NextFrame();
  }
  if (isGrayScaleEffect) {
    co_await RetireProcess();
  } else {
    objCountDown->SetActive(false);
    LocalRunner().MultiPlayerDie(true);
  }
}

Task UIGameFinish::RetireProcess() {
  EndGameFinishCountDown();
  co_await timeObject.StartTimeCoroutine(kGameOverSec, 1, 0);
  GameEnd();
  // As long as the delay that GameEnd hands to StartGameEnd. A wall warning that awaits this task
  // hides the widget only after it.
  co_await StageSeconds(kEndSec);
}

void UIGameFinish::StopCountDown() {
  countDown.Stop();
  wallHurdle.Stop();
}

void UIGameFinish::StartApproachedWallHurdle() {
  if (isGameFinishCountDown || isApproachedWallHurdle) return;
  isApproachedWallHurdle = true;
  SetActive(true);
  objFinish->SetActive(false);
  objCountDown->SetActive(false);
  wallHurdle.Restart(ApproachedWallHurdleProcess());
}

void UIGameFinish::ShowTickingSeconds(float leftSec) {
  std::string text = WholeSeconds(leftSec);
  lblCountDown->SetText(text);
  // The text is compared, not the time, so the sound plays once for each number and not on each
  // frame.
  if (text != preCountDownText) GamePlay::Instance()->audioManager->PlaySound("SFX_INGAME_COUNT");
  preCountDownText = std::move(text);
}

Task UIGameFinish::ApproachedWallHurdleProcess() {
  endTime = Time::RealNow() + kWallSec;
  // With the old text gone, the first number ticks too, even if it equals the last one of an
  // earlier warning.
  preCountDownText.clear();
  while (Time::RealNow() < endTime && LocalRunner().IsApproachedWallHurdle()) {
    leftTime = endTime - Time::RealNow();
    // For the first five of the ten seconds the widget is active but shows nothing.
    if (leftTime <= kWallShownSec) {
      objCountDown->SetActive(true);
      ShowTickingSeconds(leftTime);
    }
    co_await NextFrame();
  }
  // The loop ends when the time is up or when the runner gets free. Still being at the wall here
  // means the time ran out.
  if (LocalRunner().IsApproachedWallHurdle()) co_await RetireProcess();
  // Once the finish countdown has begun, the widget is its own and must stay shown.
  if (!isGameFinishCountDown) Hide();
  isApproachedWallHurdle = false;
}

void UIGameFinish::StartJumpCheckPlayerProcess() {
  // The flag stays set after the check, so a second call does nothing.
  if (isGameFinishCountDown || isJumpCheckPlayer) return;
  isJumpCheckPlayer = true;
  SetActive(true);
  objFinish->SetActive(false);
  objCountDown->SetActive(false);
  jumpCheck.Restart(JumpCheckPlayerProcess());
}

Task UIGameFinish::JumpCheckPlayerProcess() {
  endTime = Time::RealNow() + kJumpCheckSec;
  preCountDownText.clear();
  objCountDown->SetActive(true);
  while (Time::RealNow() < endTime && LocalRunner().GetLastJumpTime() == 0) {
    leftTime = endTime - Time::RealNow();
    ShowTickingSeconds(leftTime);
    co_await NextFrame();
  }
  // A last jump time of 0 stands for no jump yet. A jump ends the loop early and the runner lives;
  // after five seconds without one it dies.
  if (LocalRunner().GetLastJumpTime() == 0) LocalRunner().MultiPlayerDie(true);
  Hide();
}

void UIGameFinish::ShowFinish() {
  SetActive(true);
  objFinish->SetActive(false);
  objCountDown->SetActive(false);
  finishAni->Play("Finish");
}

void UIGameFinish::EndGameFinishCountDown() {
  lblFinish->SetText("GAME OVER");
  // With false the battle HUD only stops its timer, so the banner does not cover "GAME OVER".
  // GameEnd calls again with true.
  if (const auto battle = BattleHud()) battle->ShowGameEnd(false);
  objCountDown->SetActive(false);
  objFinish->SetActive(true);
  if (const Ref<SocketManager> sockets = SocketManager::Instance()) sockets->SendRetire();
  const auto own = OwnRaceRecord();
  if (GamePlay::IsSpeedRunMode() && own) own->SetState(PLAYER_STATE::PLAYER_STATE_RETIRE);
  LocalRunner().HitStopTrigger(2, 1, 0, true, "", "front_idle");
}

void UIGameFinish::GameEnd() {
  float playTime = 0;
  if (const auto battle = BattleHud()) {
    // This comes back to ShowFinish of this object, which replaces the "GAME OVER" with the finish
    // animation.
    battle->ShowGameEnd(true);
    // A play time of 62.5 goes into the record as 61. Without a battle HUD it stays 0.
    playTime = battle->GetPlayTime() - kGameOverSec;
  }
  if (const auto own = OwnRaceRecord()) own->SetState(PLAYER_STATE::PLAYER_STATE_RETIRE, playTime);
  GamePlay& play = *GamePlay::Instance();
  if (play.audioManager->IsLoopSoundPlaying("SFX_GUILD_SPEEDRUN_BOOSTER")) play.audioManager->StopLoopSound();
  play.StartGameEnd(false, kEndSec);
}

void UIGameFinish::OnDestroy() {
  objFinish = nullptr;
  objCountDown = nullptr;
  lblCountDown = nullptr;
  lblCountDownText = nullptr;
  lblFinish = nullptr;
  finishAni = nullptr;
}

}  // namespace tambrel
