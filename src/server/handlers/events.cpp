/*
 * Carries out the calendar's part of the EVENT command: receiving a day of attendance, and taking
 * or buying the box of a running mission event. ActOnCalendarEvent hands one Events and one Purse
 * to the helper for the request, then reports the events and settles the purse into the answer.
 * The helpers refuse by throwing, so a refused request never reaches the reporting or the
 * settling.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "records/tables/text_pairs.h"
#include "server/game/box_draw.h"
#include "server/game/collection.h"
#include "server/game/events.h"
#include "server/game/game_content.h"
#include "server/game/mission_events.h"
#include "server/game/missions.h"
#include "server/game/purse.h"
#include "server/game/shop_prices.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

// Never returns, so the code after a failed check can rely on the check having passed.
[[noreturn]] void Refuse(std::string_view textKey) { throw Refusal(textKey, Refusal::Then::Continue); }

// Only the day after the last one received, once it has been reached; it pays with the streak's bonus.
void ReceiveAttendance(Call& call, Events& events, Purse& purse, std::string_view day) {
  const std::vector<AttendanceDayRow>& days = call.content.Own().attendance;
  const std::optional<int> claimed = ParseNumber<int>(day);
  // With receivedDays 3 and reachedDays 5 only "4" passes: "3" is already received and "5" would
  // skip a day. The last test keeps the index below within the table once its final day has been
  // received.
  if (!claimed || *claimed != events.receivedDays + 1 || *claimed > events.reachedDays || *claimed > std::ssize(days)) {
    Refuse("TEXT_SERVER_ATTENDANCE_NOT_YET");
  }
  purse.AddReward(days.at(*claimed - 1).reward);
  // The streak's gold is worked out before receivedDays moves on to this day.
  purse.Add("GOLD", events.StreakGold());
  events.receivedDays = *claimed;
}

// "E" receives the earned box of the event E, "E;EVTCOIN_1:100" and "E;RUBY:50" buy its box at that price.
std::vector<std::string> TakeMissionEventBox(Call& call, Events& events, Purse& purse, std::string_view value) {
  const std::vector<std::string> parts = Split(value, ';');
  const std::vector<MissionEventShowing> running = events.Running(call);
  const auto showing =
      std::ranges::find_if(running, [&](const MissionEventShowing& under) { return under.row->id == parts.front(); });
  if (showing == running.end() || parts.size() > 2) Refuse("TEXT_SERVER_EVENT_OVER");
  const MissionEventRow& row = *showing->row;
  // Being among the running events is not enough; the box can be had only from opensAt on.
  if (call.now < showing->opensAt) Refuse("TEXT_SERVER_EVENT_NOT_OPEN");
  // Held by reference, so that the coins and purchases changed below are changed in the events
  // reported later.
  MissionEventProgress& progress = events.ProgressOf(*showing);
  // The row's limit holds for earned and bought boxes alike; only the text of the refusal differs.
  if (progress.purchases >= row.purchases) {
    Refuse(row.isBought ? "TEXT_SERVER_EVENT_SOLD_OUT" : "TEXT_SERVER_EVENT_RECEIVED");
  }

  if (!row.isBought) {
    if (parts.size() != 1) Refuse("TEXT_SERVER_EVENT_NOT_FOR_SALE");
    // The term ties the missions to this showing of the event, by their type and its start and
    // end.
    const MissionEventTerm term{
        .missionType = row.missionType, .startsAt = showing->startsAt, .endsAt = showing->endsAt};
    if (!AreEventMissionsReceived(call, term)) Refuse("TEXT_SERVER_EVENT_NOT_EARNED");
  } else {
    if (parts.size() != 2) Refuse("TEXT_SERVER_EVENT_NOT_EARNED");
    const std::optional<TextPair> price = SplitPair(parts[1], ':');
    const std::optional<int> amount = price ? ParseNumber<int>(price->value) : std::nullopt;
    // The price sent must equal the row's, so one that has changed since the client read it is
    // refused rather than charged. For "EVTCOIN_1:100" the key must be the row's coin and 100 its
    // price. An amount that is no number stays empty and equals neither price.
    if (price && price->key == row.coin && amount == row.price) {
      if (progress.coins < row.price) Refuse("TEXT_SERVER_EVENT_NOT_ENOUGH_COINS");
      progress.coins -= row.price;
    } else if (price && price->key == "RUBY" && row.rubyPrice > 0 && amount == row.rubyPrice) {
      if (!purse.CanSpend("RUBY", row.rubyPrice)) Refuse("TEXT_SERVER_CANNOT_AFFORD");
      purse.Spend("RUBY", row.rubyPrice);
    } else {
      Refuse("TEXT_SERVER_EVENT_PRICE_CHANGED");
    }
  }

  const BoxInfoData* box = call.content.Shared().GetBoxInfoData(row.box);
  if (!box) {
    // A box without a row is an error in the content, not the player's, so it is logged and the
    // player reads only that the event is over.
    Log::Error("server: the event {} gives the box {}, which has no row", row.id, row.box);
    Refuse("TEXT_SERVER_EVENT_OVER");
  }
  ++progress.purchases;
  return OpenBox(call, *box, purse);
}

}  // namespace

// To be asked before ActOnCalendarEvent, which takes any id other than EVT_ATTENDANCE for a
// mission event.
bool IsCalendarEvent(std::string_view eventId) { return eventId == "EVT_ATTENDANCE" || eventId == "EVT_MISSIONREWARD"; }

// A refusal leaves everything as it was, and the answer's popup says why.
ToC_EVENT ActOnCalendarEvent(Call& call, const ToS_EVENT& request) {
  Events events = Events::Of(call);
  Purse purse(call);
  ToC_EVENT answer{.eventId = request.eventId, .eventVal = request.eventVal};
  // The list is present in the answer even for attendance, where it stays empty and the day's
  // reward shows through the purse.
  std::vector<std::string>& reward = answer.reward.emplace();
  if (request.eventId == "EVT_ATTENDANCE") {
    ReceiveAttendance(call, events, purse, request.eventVal);
  } else {
    reward = TakeMissionEventBox(call, events, purse, request.eventVal);
    Collection::Of(call).Report(call, answer);
    AddPriceSections(call, purse, answer);
  }
  events.Report(call, answer);
  purse.Settle(answer);
  return answer;
}

}  // namespace tambrel::server
