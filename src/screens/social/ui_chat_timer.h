#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class Label;

// How long ago a chat line was written, in up to four labels side by side ("1" "day" "1" "hour ago"), read again
// every second.
class UIChatTimer final : public Component {
  COMPONENT(UIChatTimer, Component);

 public:
  // `time` is in milliseconds on the web server's clock or on the community server's.
  void SetTime(int64_t time, bool isWebServerTime, bool oneUnitDisplay);
  // Which end of the row the labels keep to.
  void SetLeftToRight();
  void SetRightToLeft();
  void Disable();

  int64_t GetDay() const { return day; }
  int64_t GetHour() const { return hour; }
  // The labels' summed width, once laid out.
  float Width() const { return sumWidth; }

  // Four of them, in reading order.
  std::vector<Ref<Label>> lblTimes;

 private:
  void RefreshTime();
  void Reposition();
  Task UpdateTime();

  int64_t time = 0;
  int64_t totalSecond = 0;
  int64_t day = 0;
  int64_t hour = 0;
  int64_t minute = 0;
  int64_t second = 0;
  bool isWebServerTime = false;
  bool oneUnitDisplay = false;
  bool isLeftToRight = true;
  float sumWidth = 0;
  TaskSlot refresh{this};
};

}  // namespace tambrel
