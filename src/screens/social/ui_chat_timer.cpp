/*
 * Turns a timestamp into an elapsed time spread over a row of labels. SetTime stores the time and
 * the choice of clock, draws at once and starts a task that redraws every second until Disable
 * stops it. Each redraw ends by placing the labels again, since their widths follow the text; a
 * change of direction does the same.
 */
#include "screens/social/ui_chat_timer.h"

#include <array>
#include <string>

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "engine/widgets/label.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

constexpr int64_t kSecondMs = 1000;
constexpr int64_t kMinuteMs = 60 * kSecondMs;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int64_t kDayMs = 24 * kHourMs;

std::string UnitAgo(std::string_view unit) {
  return TextDataManager::GetText(unit) + " " + TextDataManager::GetText("TEXT_TIMER_ONLY_AGO");
}

}  // namespace

DEFINE_COMPONENT(UIChatTimer) { FIELDS(lblTimes); }

void UIChatTimer::SetTime(int64_t lineTime, bool isWebServer, bool isOneUnit) {
  for (const auto& label : lblTimes) label->SetActive(true);
  time = lineTime;
  isWebServerTime = isWebServer;
  oneUnitDisplay = isOneUnit;
  RefreshTime();
  refresh.Restart(UpdateTime());
}

void UIChatTimer::SetLeftToRight() {
  isLeftToRight = true;
  for (const auto& label : lblTimes) label->pivot = Pivot::BottomLeft;
  Reposition();
}

void UIChatTimer::SetRightToLeft() {
  isLeftToRight = false;
  for (const auto& label : lblTimes) label->pivot = Pivot::BottomRight;
  Reposition();
}

void UIChatTimer::Disable() {
  refresh.Stop();
  isWebServerTime = false;
  for (const auto& label : lblTimes) label->SetActive(false);
}

Task UIChatTimer::UpdateTime() {
  while (true) {
    co_await RealSeconds(1);
    RefreshTime();
  }
}

void UIChatTimer::RefreshTime() {
  int64_t now = GameData::Get().GetServerTimeMS();
  if (!isWebServerTime) {
    const auto sockets = SocketManager::Instance();
    // Without a socket manager the web server's clock stands in.
    now = sockets ? sockets->GetCommServerTimeMS() : now;
  }
  const int64_t elapsed = now - time;
  totalSecond = elapsed / kSecondMs;
  day = elapsed / kDayMs;
  // For 93784 seconds: day 1, hour (93784 - 86400) / 3600 = 2, minute (93784 - 26 * 3600) / 60 = 3
  // and second 93784 - 1563 * 60 = 4.
  hour = (totalSecond - day * 86400) / 3600;
  minute = (totalSecond - (elapsed / kHourMs) * 3600) / 60;
  second = totalSecond - (elapsed / kMinuteMs) * 60;

  std::array<std::string, 4> texts;
  if (totalSecond >= 86400) {
    texts[0] = std::to_string(day);
    texts[1] = TextDataManager::GetText("TEXT_TIMER_ONLY_DAY");
    if (!oneUnitDisplay) {
      texts[2] = std::to_string(hour);
      texts[3] = UnitAgo("TEXT_TIMER_ONLY_HOUR");
    }
  } else if (totalSecond >= 3600) {
    texts[0] = std::to_string(hour);
    texts[1] = UnitAgo("TEXT_TIMER_ONLY_HOUR");
  } else if (totalSecond >= 60) {
    texts[0] = std::to_string(minute);
    texts[1] = UnitAgo("TEXT_TIMER_ONLY_MINUTE");
  } else {
    // A time ahead of the clock gives a negative count and also ends here.
    texts[0] = TextDataManager::GetText("TEXT_TIMER_AGO_SECOND");
  }
  // Unused entries are empty and clear what a longer text left behind.
  for (size_t i = 0; i < lblTimes.size() && i < texts.size(); ++i) lblTimes[i]->SetText(texts[i]);
  Reposition();
}

void UIChatTimer::Reposition() {
  sumWidth = 0;
  const auto place = [this](const Ref<Label>& label, float sign) {
    label->GetNode().SetLocalPosition(sign * sumWidth, 0);
    if (!label->Text().empty()) sumWidth += label->Width();
  };
  if (isLeftToRight) {
    for (const auto& label : lblTimes) place(label, 1);
  } else {
    // Laid from the right end, so the last label gets 0 and, if it is 30 wide, the one before it
    // -30.
    for (auto label = lblTimes.rbegin(); label != lblTimes.rend(); ++label) place(*label, -1);
  }
}

}  // namespace tambrel
