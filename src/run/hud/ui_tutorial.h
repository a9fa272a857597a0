#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "records/tables/parsing.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class Image;
class Label;
class Player;
class UIFace;

// The hint that a run's tutorial triggers lay over it. A timed hint slows the run to a standstill and waits for the
// move it teaches; a hold hint lets the run go on only while the screen is held; a text hint stays up, without
// stopping anything, until its trigger comes again.
class UITutorial : public Component {
  COMPONENT(UITutorial, Component);

 public:
  void StartTutorial(const std::string& textID, const OptionDictionary& newOptions);
  bool IsTutorialPlaying() const { return isTutorialPlaying; }
  const std::string& GetTutorialConditionCode() const { return tutorialConditionCode; }
  const std::string& GetTutorialType() const { return tutorialType; }
  // Null when the trigger did not give it.
  const std::string* GetOptionValue(std::string_view key) const { return options.Find(key); }
  void SetTouchingValue(bool value) { isTouching = value; }
  // The move was made: the run goes on at its own speed.
  void StopTutorialTimerProcess();
  void StopTutorialRainbow();
  void SetTutorialJumpLock() { isTutorialJumpLock = !isTutorialJumpLock; }
  bool IsTutorialJumpLock() const { return isTutorialJumpLock; }
  // The runner has already made the move that a jump hint would teach.
  bool IsTurorialBreak() const;
  void CloseTutorial() { SetActive(false); }
  void SetBGAlpha(float alpha);

 private:
  void ReadOptions(const OptionDictionary& newOptions);
  void LayOutSkill();
  void LayOutJump();
  void LayOutTouching();
  void LayOutText(const std::string& textID);
  void PrepareSkill();
  void Place(Ref<Node> node) const;
  void RestoreRun();
  Task TutorialTimerProcess();
  Task TutorialTouchingProcess();

  Ref<Image> fullBg;
  Ref<Image> labelBg;
  Ref<Node> tutorialObjs;
  Ref<Label> lblTutorial_1;
  Ref<Label> lblTutorial_2;
  Ref<Image> sprTuto;
  Ref<Image> sprSkill;
  Ref<UIFace> uiFace;

  OptionDictionary options;
  int bgSetting = 0;
  // Kept from one hint to the next: a step of a layout may set only one of its coordinates.
  Vec2 labelPos{};
  bool isTutorialPlaying = false;
  // The run is frozen by a timed hint; only then does its end count as paused time.
  bool isFrozen = false;
  std::string lastTextId;
  GameTimeObject tutoTimeObject;
  float tutoStartTime = 0;
  float tutoStopTime = 0;
  std::string tutorialConditionCode;
  std::string tutorialType;
  bool jumpLock = false;
  Ref<Player> controlPlayer;
  bool touchingTutorialOn = false;
  bool isTouching = false;
  bool isTutorialJumpLock = false;
  float pauseTime = 0;
  TaskSlot timer{this};
  TaskSlot touching{this};
};

}  // namespace tambrel
