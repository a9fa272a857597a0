/*
 * Writes a time into a row of labels, numbers and units apart, and sets the labels side by side.
 * RefreshLeftTime and RefreshAgoTime each turn seconds into four strings; Show writes these and
 * then lays the row out by the new widths. Strings left empty clear what a longer reading showed
 * before. CheckContent makes sure that there is a label for each string.
 */
#include "ui/widgets/ui_split_timer.h"

#include <stdexcept>

#include "core/resources/text_data_manager.h"
#include "core/web/state/deadline.h"
#include "engine/widgets/label.h"

namespace tambrel {

DEFINE_COMPONENT(UISplitTimer) { FIELDS(lblTimes, isSystem, isLeftToRight); }

void UISplitTimer::CheckContent() {
  if (lblTimes.size() < Reading().size()) throw std::invalid_argument("a split timer needs four lblTimes");
}

void UISplitTimer::Init(int deadline, Callback<> onComplete) {
  leftSec = deadline;
  SetComplete(std::move(onComplete));
  StartUpdateTime();
}

void UISplitTimer::RefreshLeftTime(int sec) {
  const TimeParts left(sec);
  const TimeUnit unit = left.LargestUnit();
  Reading reading{std::to_string(left.In(unit)), UnitName(unit)};
  if (const TimeUnit below = UnitBelow(unit); below != TimeUnit::None) {
    reading[2] = std::to_string(left.In(below));
    reading[3] = UnitName(below);
  }
  Show(reading);
  // The exchange stores the new unit and hands back the former one, so the callback fires once as
  // the hours run out. On the very first refresh the former unit is None, and nothing fires.
  if (std::exchange(lastTimeUnit, unit) == TimeUnit::Hour && unit == TimeUnit::Minute) onChangeHourToMinute();
}

void UISplitTimer::RefreshAgoTime(int agoSec) {
  using TextDataManager::GetText;
  const TimeParts ago(DeadlineIn(agoSec));
  const TimeUnit unit = ago.LargestUnit();
  const auto unitAgo = [](TimeUnit last) { return GetText(UnitTextKey(last)) + " " + GetText("TEXT_TIMER_ONLY_AGO"); };
  if (unit == TimeUnit::Day) {
    Show({std::to_string(ago.day), GetText(UnitTextKey(unit)), std::to_string(ago.hour), unitAgo(TimeUnit::Hour)});
  } else if (unit == TimeUnit::Second) {
    Show({GetText("TEXT_TIMER_AGO_SECOND")});
  } else {
    // Two hours and five minutes show as 2 and its unit; the minutes are dropped.
    Show({std::to_string(ago.In(unit)), unitAgo(unit)});
  }
}

std::string UISplitTimer::UnitName(TimeUnit unit) const {
  return isSystem ? TextDataManager::GetSystemText(UnitTextKey(unit)) : TextDataManager::GetText(UnitTextKey(unit));
}

void UISplitTimer::Show(const Reading& reading) {
  for (size_t i = 0; i < reading.size(); ++i) lblTimes[i]->SetText(reading[i]);
  float sumWidth = 0;
  for (size_t i = 0; i < lblTimes.size(); ++i) {
    // From the right, the last label is placed first: with widths 10 and 20 it stands at 0 and the
    // one before it at -20.
    Label& label = *lblTimes[isLeftToRight ? i : lblTimes.size() - 1 - i];
    label.GetNode().SetLocalPosition(isLeftToRight ? sumWidth : -sumWidth, 0);
    if (!label.Text().empty()) sumWidth += label.Width();
  }
}

}  // namespace tambrel
