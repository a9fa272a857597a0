#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "ui/widgets/countdown.h"

namespace tambrel {

class Label;

// A countdown in one label.
class UITimer final : public Countdown {
  COMPONENT(UITimer, Countdown);

 public:
  // "1h2m", "1h" and "01:02".
  enum class TimerType { DEFAULT, SIMPLE, DIGITAL };
  BOOST_DESCRIBE_NESTED_ENUM(TimerType, DEFAULT, SIMPLE, DIGITAL)

  void Init(int deadline, Callback<> onComplete = {}, Callback<> onUpdate = {});
  // The reading takes the place of "{0}" in `outerFormat`, unless that is empty.
  void Init(TimerType type, int deadline, std::string outerFormat, Callback<> onComplete = {},
            Callback<> onUpdate = {});

  void RefreshLeftTime(int sec) override;
  void RefreshAgoTime(int agoSec) override;

  Ref<Label> lblTime;

 private:
  std::string Reading(const TimeParts& left) const;

  TimerType timerType = TimerType::DEFAULT;
  std::string format;
};

}  // namespace tambrel
