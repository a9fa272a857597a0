#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Label;
class UICustomButton;
class UIVideoGuidePopup;

// What covers a stopped run: the pause menu with its countdown, a story stage's failure, or a video guide. It goes by
// real time. Each heading below names the file in pause/ that holds its operations.
class UIGamePlayPause final : public Component {
  COMPONENT(UIGamePlayPause, Component);

 public:
  // The seconds of pause that a member of a race is allowed in all.
  static constexpr float PAUSE_LIMIT_TIME = 10;

  // --- forms ---

  void OnStart() override;
  void Init();
  void Open(bool isGameOverMode);
  void CloseNow() { SetActive(false); }
  // Counts down, and resumes the run.
  void StartContinue();
  bool IsContinueBtnClickable() const;
  // These freeze the run for a guide about an object of the stage, or of the HUD.
  void GuidePauseOpen(const std::string& guideId, Ref<Node> guideObject);
  void GuidePauseOpenFromUI(const std::string& guideId, Ref<Node> guideObject);

  // --- leaving ---

  void OnDestroy() override;

 private:
  // --- forms ---
  void ShowPauseForm();
  void ShowFailureForm();
  void ShowGuideForm(const std::string& guideId);
  void OnClickContinue();
  void SlideBodies(float rate);
  Task OpenProcess();
  Task AbnormalCheckProcess();
  Task CloseProcess();

  Ref<Node> defaultPause;
  Ref<Node> guidePause;
  Ref<Node> body;
  // They slide to their parents' origins. The third belongs to the pause form alone.
  std::vector<Ref<Node>> movingBodies;
  Ref<Node> objPauseMode;
  Ref<Node> objStoryFailMode;
  Ref<Node> sprBgDark;
  Ref<Label> lblTitle;
  Ref<Label> lblFailTitle;
  Ref<Label> lblBottomDesc;
  Ref<Label> lblCountDown;
  Ref<UICustomButton> btnContinue;
  Ref<UICustomButton> btnGotoMain;
  Ref<UICustomButton> btnRestart;
  Ref<UICustomButton> btnStoryFailOk;
  Ref<UICustomButton> btnTutoralReplay;
  Ref<Animator> animStoryFail;
  Ref<UIVideoGuidePopup> uiVideoGuidePopup;
  // The slide or the countdown is under way.
  bool isAnimationProcessing = false;
  // When it opened.
  float pauseTime = 0;
  TaskSlot opening{this};
  TaskSlot abnormalCheck{this};
  TaskSlot countdown{this};

  // --- allowance ---
  void StartTimer();
  Task TimerProcess();
  void ShowLeftTime();
  void OnDisConnect();

  Ref<Node> objLeftSec;
  Ref<Node> objDisconnect;
  Ref<Label> lblLeftSec;
  Ref<Label> lblLeftMSec;
  float totalLeftTime = PAUSE_LIMIT_TIME;
  TaskSlot timer{this};

  // --- leaving ---
  static bool IsRestartable();
  void OnClickGotoMain();
  void OnClickRestart();
  void OnClickStoryFailOk();
  void OnClickTutorialRePlay();
  void OnClickNext();
  void LeaveToLobby();
  void RestartChampionship();
  void RestartPractice();
  void RestartChallenge();
  void RestartEpisode();
};

}  // namespace tambrel
