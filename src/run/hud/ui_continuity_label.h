#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace tambrel {

class Label;

// A number that rolls to each new value, on the stage clock. Its owner steps it.
class UIContinuityLabel final : public Component {
  COMPONENT(UIContinuityLabel, Component);

 public:
  void Init();
  // Of the targets set within 0.1 s of a roll's start, only the latest counts.
  void SetToScore(double toScore) { targetScore = toScore; }
  double GetTargetScore() const { return targetScore; }
  // Where the next roll starts from.
  void SetNowScore(double score) { nowScore = score; }
  void RefreshToScoreProcess();
  // Shows a value at once, and leaves the roll alone.
  void RefreshToSocre(double toScore);

  Ref<Label> continuityLabel;

 private:
  double nowScore = 0;
  double targetScore = 0;
  double startScore = 0;
  double endScore = 0;
  float startTime = 0;
  float endTime = 0;
  bool isMoving = false;
  // The label that shows `shownValue`; none before Init.
  const Label* shownOn = nullptr;
  int64_t shownValue = 0;
};

}  // namespace tambrel
