#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class Animator;
class Label;

// The end of a race: the finish banner, and the three warnings that count whole seconds down to a runner's end. In a
// speed run the finish countdown runs once another racer is home, or the race has gone on too long, and the wall
// warning while the runner is stuck against a wall; in a hunt the jump check waits for a runner that has never jumped.
class UIGameFinish final : public Component {
  COMPONENT(UIGameFinish, Component);

 public:
  void Init();
  // At most once a stage. With the grey effect its end retires the runner with "GAME OVER"; without, the runner dies.
  void ShowGameFinishCountDown(float seconds, bool isGrayScaleEffect);
  // The runner is home: the countdown and the wall warning stop, and what shows stays.
  void StopCountDown();
  void StartApproachedWallHurdle();
  void StartJumpCheckPlayerProcess();
  void ShowFinish();
  void Hide() { SetActive(false); }
  void EndGameFinishCountDown();
  void GameEnd();

  bool IsGameFinishCountDown() const { return isGameFinishCountDown; }

  void OnDestroy() override;

  Ref<Node> objFinish;
  Ref<Node> objCountDown;
  Ref<Label> lblCountDown;
  Ref<Label> lblCountDownText;
  Ref<Label> lblFinish;
  Ref<Animator> finishAni;

 private:
  Task CountDownProcess(float seconds);
  Task ApproachedWallHurdleProcess();
  Task JumpCheckPlayerProcess();
  // A retirement's end, once the "GAME OVER" has stood for a moment.
  Task RetireProcess();
  // Shows the whole seconds left, with a tick at each change.
  void ShowTickingSeconds(float leftSec);

  float startCountdownTime = 0;
  bool isGameFinishCountDown = false;
  bool isApproachedWallHurdle = false;
  bool isJumpCheckPlayer = false;
  bool isGrayScaleEffect = false;
  GameTimeObject timeObject;
  float timerEndTime = 0, timerLeftTime = 0;
  float endTime = 0, leftTime = 0;
  std::string preCountDownText;
  TaskSlot countDown{this};
  TaskSlot wallHurdle{this};
  TaskSlot jumpCheck{this};
};

}  // namespace tambrel
