#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ui/widgets/countdown.h"

namespace tambrel {

class Label;

// A countdown in a row of four labels, so that numbers and units can look different.
class UISplitTimer final : public Countdown {
  COMPONENT(UISplitTimer, Countdown);

 public:
  void Init(int deadline, Callback<> onComplete = {});
  void SetComplete(Callback<> onComplete) { onCompleteTimer = std::move(onComplete); }
  // The game texts are not there before the bundles are.
  void SetUsingSystemText(bool value) { isSystem = value; }
  void SetOnChangeHourToMinute(Callback<> callback) { onChangeHourToMinute = std::move(callback); }

  void RefreshLeftTime(int sec) override;
  // Shows `agoSec` plus the seconds since the game started.
  void RefreshAgoTime(int agoSec) override;

  void CheckContent() override;

  // A number, its unit, a number, its unit. Any further labels are only laid out.
  std::vector<Ref<Label>> lblTimes;

 private:
  using Reading = std::array<std::string, 4>;

  std::string UnitName(TimeUnit unit) const;
  void Show(const Reading& reading);

  bool isSystem = false;
  // The row starts at the node and its labels have their pivots on the left; otherwise it ends there, and on the right.
  bool isLeftToRight = true;
  TimeUnit lastTimeUnit = TimeUnit::None;
  Callback<> onChangeHourToMinute;
};

}  // namespace tambrel
