#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Label;

// A label that counts from one number to another.
class UIResultContinuityLabel final : public Component {
  COMPONENT(UIResultContinuityLabel, Component);

 public:
  // Shows the value at once, and drops a running count with its callback. `format` is a text such as "x{0}".
  void Init(double value, std::string format = {});
  // From the value that it shows.
  void StartScoring(double targetScore, float totalSec, Callback<> onCompleteScoring = {});

  // Set in the template.
  Ref<Label> continuityLabel;

 private:
  Task RefreshProcess(double endScore, float totalSec, Callback<> onCompleteScoring);
  void Show(double value);

  double nowScore = 0;
  std::string baseText;
  TaskSlot counting{this};
};

}  // namespace tambrel
