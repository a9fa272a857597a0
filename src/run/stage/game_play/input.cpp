// The one gesture of a run: pressing and releasing the screen.

#include "engine/input/input.h"
#include "core/app/game_options.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// A take-off lasts this long however short the tap.
constexpr float kShortestTakeOffSec = 0.05f;
// With less of its flight left than this, a held screen does not lift the runner again.
constexpr float kLeastFlightLeftSec = 0.2f;

// Shared by a fresh press and a held screen, so both mean the same by a take-off: a runner already
// in the air does not count.
bool CanTakeOff(Player& runner) { return runner.IsFlyable() && !runner.IsAir(); }

}  // namespace

// A release that comes too early is only noted, and RefreshHeldTouch carries it out later. With a
// take-off at 10.00 the limit is 10.05: a release at 10.02 waits, one at 10.06 acts at once.
void GamePlay::SetScreenTouchInfoFromUI(bool isPress) {
  if (isPress) {
    // Drops a release still waiting from the last press, which would cut the new jump short. This
    // must precede JumpPlayer, which may set a new time.
    isPlayerTouchUpReservation = false;
    playerTouchUpReservationTime = 0;
    JumpPlayer(0);
    if (IsEpisodeMode() && GameOptions::IsCheckFirstUserTouchDirection()) {
      GameOptions::CheckFirstUserTouch(Input::PointerPosition().x);
    }
  } else if (playerTouchUpReservationTime > StageClock::Get().time) {
    isPlayerTouchUpReservation = true;
  } else {
    JumpSkipPlayer(0);
  }
}

void GamePlay::JumpPlayer(int playerIndex) {
  // Set ahead of the checks, so a press made before the start or during a jump lock still counts
  // as held.
  playerTouchValue = true;
  if (!isGameStarted || isJumpLock || playerIndex >= std::ssize(players)) return;
  Player& runner = *players[playerIndex];
  if (runner.IsOpeningStatus()) {
    runner.SetOpeningToRunStatus();
  } else if (runner.IsLaunched()) {
    runner.FireLauncher();
  } else if (!runner.IsStopTriggerEndTime() && !runner.IsWarp() && !runner.IsDying()) {
    // Asked before Jump, which may put the runner in the air.
    if (CanTakeOff(LocalRunner())) HoldBackRelease();
    runner.Jump();
  }
}

void GamePlay::JumpSkipPlayer(int playerIndex) {
  playerTouchValue = false;
  if (!isGameStarted || playerIndex >= std::ssize(players)) return;
  if (Player& runner = *players[playerIndex]; !runner.IsWarp()) runner.SkipNowJump();
}

void GamePlay::HoldBackRelease() { playerTouchUpReservationTime = StageClock::Get().time + kShortestTakeOffSec; }

void GamePlay::RefreshHeldTouch() {
  Player& runner = LocalRunner();
  if (playerTouchValue && CanTakeOff(runner) && runner.GetSkillLeftSec(SkillType::FLY) >= kLeastFlightLeftSec) {
    runner.Jump();
    HoldBackRelease();
  }
  // Until a waiting release is carried out here, playerTouchValue stays true and the screen counts
  // as held.
  if (isPlayerTouchUpReservation && playerTouchUpReservationTime <= StageClock::Get().time) {
    JumpSkipPlayer(0);
    isPlayerTouchUpReservation = false;
    playerTouchUpReservationTime = 0;
  }
}

}  // namespace tambrel
