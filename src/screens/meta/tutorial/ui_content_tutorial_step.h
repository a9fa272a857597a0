#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class Image;
class Label;
class UIEffect;

// One mark of the row of forced steps: still to come, under way, or done.
class UIContentTutorialStep final : public Component {
  COMPONENT(UIContentTutorialStep, Component);

 public:
  enum class TutorialStatus { NONE = 0, EXPECTED = 1, PROGRESS = 2, COMPLETE = 3 };

  // Only ever rises; a rise by one step is animated.
  void Open(TutorialStatus status);
  TutorialStatus GetStatus() const { return tutorialStatus; }

  Ref<Node> objExpected, objProgress, objComplete;
  Ref<Label> lblStepCount1, lblStepCount2;
  // Joins the mark to the next one; it fills once the step is done.
  Ref<Image> sprLine;
  Ref<UIEffect> uiEffect;

 private:
  void ShowFace(TutorialStatus status);
  Task CompleteProcess();
  Task ProgressProcess();

  TutorialStatus tutorialStatus = TutorialStatus::NONE;
  float startTime = 0;
  float endTime = 0;
  float timeRate = 0;
  float angleY = 0;
  TaskSlot animation{this};
};

}  // namespace tambrel
