/*
 * Writes a countdown or an elapsed time into a single label. Both forms of Init end in
 * StartUpdateTime, once the type, format and callbacks are set. RefreshLeftTime splits the seconds
 * into TimeParts, lets Reading word them by timerType and puts the result into the outer format,
 * if there is one.
 */
#include "ui/widgets/ui_timer.h"

#include <algorithm>
#include <utility>

#include "core/resources/text_data_manager.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"

namespace tambrel {
namespace {

std::string WithUnit(const TimeParts& time, TimeUnit unit) {
  return Format("{0}{1}", time.In(unit), TextDataManager::GetSystemText(UnitTextKey(unit)));
}

std::string AgoReading(const TimeParts& ago) {
  switch (ago.LargestUnit()) {
    case TimeUnit::Day: return TextDataManager::GetText("TEXT_TIMER_AGO_DAY", ago.day, ago.hour);
    case TimeUnit::Hour: return TextDataManager::GetText("TEXT_TIMER_AGO_HOUR", ago.hour, ago.minute);
    case TimeUnit::Minute: return TextDataManager::GetText("TEXT_TIMER_AGO_MINUTE", ago.minute);
    // Under a minute the text is given no number.
    default: return TextDataManager::GetText("TEXT_TIMER_AGO_SECOND");
  }
}

}  // namespace

DEFINE_COMPONENT(UITimer) { FIELDS(lblTime, timerType, format); }

void UITimer::Init(int deadline, Callback<> onComplete, Callback<> onUpdate) {
  // DEFAULT and the empty format replace whatever an earlier Init set.
  Init(TimerType::DEFAULT, deadline, {}, std::move(onComplete), std::move(onUpdate));
}

void UITimer::Init(TimerType type, int deadline, std::string outerFormat, Callback<> onComplete, Callback<> onUpdate) {
  timerType = type;
  leftSec = deadline;
  format = std::move(outerFormat);
  onCompleteTimer = std::move(onComplete);
  onUpdateTimer = std::move(onUpdate);
  StartUpdateTime();
}

void UITimer::RefreshLeftTime(int sec) {
  const std::string reading = Reading(TimeParts(sec));
  lblTime->SetText(format.empty() ? reading : Format(format, reading));
}

void UITimer::RefreshAgoTime(int agoSec) { lblTime->SetText(AgoReading(TimeParts(agoSec))); }

std::string UITimer::Reading(const TimeParts& left) const {
  const TimeUnit largest = left.LargestUnit();
  if (timerType == TimerType::DIGITAL) {
    // Never below minutes, so 45 seconds read 00:45, while 1 hour, 2 minutes and 5 seconds read
    // 01:02, without the seconds. This needs larger units to compare greater.
    const TimeUnit first = std::max(largest, TimeUnit::Minute);
    return Format("{0:D2}:{1:D2}", left.In(first), left.In(UnitBelow(first)));
  }
  // Seconds have no smaller unit to be paired with.
  if (timerType == TimerType::SIMPLE || largest == TimeUnit::Second) return WithUnit(left, largest);
  return WithUnit(left, largest) + WithUnit(left, UnitBelow(largest));
}

}  // namespace tambrel
