/*
 * Keeps the account's attendance calendar and mission events in step with the day, and tells the
 * client when they change. The code goes through Events::Of first, which loads the document, turns
 * the day, drops the progress of ended showings and saves what changed. Which showings run is
 * never stored: it is worked out from the content's rows and the account's firstDay. Report writes
 * the events into an answer and remembers their State in told, and ReportChanges compares the two
 * to decide whether to send them again.
 */
#include "server/game/events.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "server/asset_files.h"
#include "server/game/calendar.h"
#include "server/game/game_content.h"
#include "server/game/profile.h"

namespace tambrel::server {
namespace {

// Both words serve twice: as the KIND that the content table must hold and as the PACKAGETYPE that
// the client is sent.
constexpr std::string_view kEarned = "EARN";
constexpr std::string_view kBought = "BUY";

// Takes the zone's offset off, so that the result can be compared with call.now.
int64_t StartOfDay(int day) { return int64_t{day} * kDay - kZoneOffset; }

std::string PictureAddress(const Call& call, std::string_view picture) {
  return std::string(call.address).append(kPictureFolder).append(picture);
}

// The showing of one kind's rows that runs on `day`.
std::optional<MissionEventShowing> ShowingOf(const std::vector<MissionEventRow>& rows, bool isBought, int firstDay,
                                             int day) {
  int cycle = 0;
  for (const MissionEventRow& row : rows) {
    if (row.isBought == isBought) cycle += row.days;
  }
  // No rows of this kind; leaving here also keeps the divisions below from dividing by 0.
  if (cycle == 0) return std::nullopt;
  // A day before firstDay counts as the first, since a negative remainder would point before the
  // first row.
  const int since = std::max(day - firstDay, 0);
  // Dividing and multiplying drops the part of the cycle already run. With rows of 7 and 5 days,
  // firstDay 100 and day 120, since is 20, the cycle began on day 112 and offset is 8. The loop
  // passes the first row, which leaves offset 1, and finds the second, which began on day 119.
  const int cycleStart = firstDay + since / cycle * cycle;
  int offset = since % cycle;
  int rowStart = cycleStart;
  for (const MissionEventRow& row : rows) {
    if (row.isBought != isBought) continue;
    if (offset < row.days) {
      const int64_t startsAt = StartOfDay(rowStart);
      return MissionEventShowing{.row = &row,
                                 .startsAt = startsAt,
                                 .opensAt = startsAt + row.opensAfter * kDay,
                                 .endsAt = startsAt + row.days * kDay};
    }
    offset -= row.days;
    rowStart += row.days;
  }
  return std::nullopt;
}

// The day's turn reaches the next day of the calendar; a calendar whose every day has been received starts afresh.
void TurnDay(Events& events, int today, int calendarDays) {
  // A day turns once, however many commands it brings.
  if (events.lastDay == today) return;
  // A lastDay of 0 means that no day has been seen. After day 41, day 42 lengthens the streak and
  // day 43 starts it again at 1.
  events.streak = events.lastDay != 0 && today == events.lastDay + 1 ? events.streak + 1 : 1;
  events.lastDay = today;
  // Must come before the step below, so that the fresh calendar has its first day reached at once:
  // 7 of 7 received becomes 1 reached and 0 received.
  if (calendarDays > 0 && events.receivedDays >= calendarDays) events.reachedDays = events.receivedDays = 0;
  // A calendar with days still to receive waits at its last day, while an empty one stays at 0.
  events.reachedDays = std::min(events.reachedDays + 1, calendarDays);
}

std::string AttendanceRewards(const std::vector<AttendanceDayRow>& days) {
  std::vector<std::string> pieces;
  // Days are numbered from 1, as in "1=GOLD:1000&2=RUBY:10,GOLD:500". The rewards themselves hold
  // colons and commas, so other signs part the days.
  for (size_t day = 0; day < days.size(); ++day) pieces.push_back(fmt::format("{}={}", day + 1, days[day].reward));
  return Join(pieces, "&");
}

std::string MissionEventText(const Call& call, const MissionEventShowing& showing,
                             const MissionEventProgress& progress) {
  const MissionEventRow& row = *showing.row;
  // At the very second of opensAt the countdown is already -1, which agrees with the test in
  // State.
  std::vector<std::string> pieces{
      fmt::format("ID={}", row.missionType),
      fmt::format("PACKAGE={}", row.box),
      fmt::format("PACKAGETYPE={}", row.isBought ? kBought : kEarned),
      fmt::format("ORDER={}", row.order),
      // Closed until the box may be taken, and below 0 from then on; the event's own end always lies ahead.
      fmt::format("PURCHASEABLELEFTSEC={}", showing.opensAt > call.now ? showing.opensAt - call.now : -1),
      fmt::format("LEFTSEC={}", showing.endsAt - call.now),
      fmt::format("PURCHASECOUNT={}", std::max(row.purchases - progress.purchases, 0)),
  };
  if (!row.picture.empty()) pieces.push_back(fmt::format("IMAGEURL={}", PictureAddress(call, row.picture)));
  if (row.isBought) {
    pieces.push_back(fmt::format("PRICE={}:{}", row.coin, row.price));
    pieces.push_back(fmt::format("RUBYPRICE=RUBY:{}", row.rubyPrice));
    pieces.push_back(fmt::format("RUBYPURCHASECOUNT={}", std::max(row.purchases - progress.purchases, 0)));
    pieces.push_back(fmt::format("SPECIALOBJ={}", row.coin));
    pieces.push_back(fmt::format("SPECIALOBJCNT={}", progress.coins));
  }
  if (!row.dialogue.empty()) pieces.push_back(fmt::format("TEXTSCRIPT={}", row.dialogue));
  return Join(pieces, "|");
}

std::vector<P_NoticeData> ImageNotices(const Call& call, std::string_view language) {
  const bool isJapanese = language == "ja";
  const auto inLanguage = [&](const std::string& english, const std::string& japanese) {
    // Chosen field by field, so a notice translated only in part shows English for the rest.
    return isJapanese && !japanese.empty() ? japanese : english;
  };
  std::vector<P_NoticeData> notices;
  for (const NoticeRow& row : call.content.Own().notices) {
    if (row.picture.empty()) continue;
    notices.push_back({.id = row.name,
                       .order = std::to_string(row.order),
                       .name = inLanguage(row.text, row.textJapanese),
                       .title = inLanguage(row.title, row.titleJapanese),
                       .image = PictureAddress(call, inLanguage(row.picture, row.pictureJapanese)),
                       .link = row.link,
                       .button = row.button});
  }
  return notices;
}

}  // namespace

MissionEventRow MissionEventRow::Read(TableRow& row) {
  MissionEventRow event{.id = row.Text("ID"), .missionType = row.Text("MISSION")};
  const std::string& kind = row.Text("KIND");
  if (kind != kEarned && kind != kBought) throw TableError(event.id + ": a kind other than EARN or BUY");
  event.isBought = kind == kBought;
  event.box = row.Text("BOX");
  event.coin = row.Text("COIN");
  event.price = row.StrictInt("PRICE");
  event.rubyPrice = row.StrictInt("RUBYPRICE");
  event.purchases = row.StrictInt("PURCHASES");
  event.days = row.StrictInt("DAYS");
  event.opensAfter = row.StrictInt("OPENS");
  event.dialogue = row.Text("DIALOGUE");
  event.picture = row.Text("PICTURE");
  event.order = row.StrictInt("ORDER");
  if (!Contains(event.id, "EVT_MISSIONREWARD")) throw TableError(event.id + ": not named as a mission event");
  // The box must open while the event still runs: with 7 days, 6 opens it on the last day and 7 is
  // refused. At least one day for each row also keeps the cycle in ShowingOf above 0.
  if (event.days < 1 || event.opensAfter < 0 || event.opensAfter >= event.days) {
    throw TableError(event.id + ": its box opens outside its days");
  }
  // MissionEventText counts what is left as purchases less those made, so exactly 1 makes an
  // earned box a single one.
  if (event.purchases < 1 || (!event.isBought && event.purchases != 1)) {
    throw TableError(event.id + ": an earned box is received once, and a bought one sold at least once");
  }
  if (event.isBought && (event.coin.empty() || event.price < 1 || event.rubyPrice < 0)) {
    throw TableError(event.id + ": a bought box without its coin and price");
  }
  return event;
}

AttendanceDayRow AttendanceDayRow::Read(TableRow& row) {
  AttendanceDayRow day{row.Text("REWARD")};
  if (day.reward.empty()) throw TableError("an attendance day without a reward");
  return day;
}

Events Events::Of(Call& call) {
  Events events = call.account.Load<Events>();
  // Kept for the comparison at the end, so that a command which changes nothing writes nothing.
  const Events before = events;
  const int today = DayOf(call.now);
  // Must be set before Running is called, which counts the showings from it. It is set once, as
  // moving it would shift every showing.
  if (events.firstDay == 0) events.firstDay = today;
  TurnDay(events, today, static_cast<int>(call.content.Own().attendance.size()));

  // Successors start with nothing gathered.
  std::vector<MissionEventProgress> current;
  for (const MissionEventShowing& showing : events.Running(call)) {
    // The start is compared as well as the id, because a row comes round again in the next cycle
    // and must then begin without its old coins and purchases.
    const auto kept = std::ranges::find_if(events.progress, [&](const MissionEventProgress& progress) {
      return progress.id == showing.row->id && progress.startsAt == showing.startsAt;
    });
    current.push_back(kept != events.progress.end()
                          ? *kept
                          : MissionEventProgress{.id = showing.row->id, .startsAt = showing.startsAt});
  }
  // Replaced only after the loop, which still copies from the old list. Progress without a running
  // showing is dropped here.
  events.progress = std::move(current);

  if (ToJson(events) != ToJson(before)) call.account.Save(events);
  return events;
}

std::vector<MissionEventShowing> Events::Running(Call& call) const {
  const std::vector<MissionEventRow>& rows = call.content.Own().missionEvents;
  std::vector<MissionEventShowing> running;
  // At most one showing of each kind, the earned one first; a kind without rows adds none.
  for (const bool isBought : {false, true}) {
    if (auto showing = ShowingOf(rows, isBought, firstDay, DayOf(call.now))) running.push_back(*showing);
  }
  return running;
}

// The reference points into progress, so it holds only until an entry is added or the list is
// replaced.
MissionEventProgress& Events::ProgressOf(const MissionEventShowing& showing) {
  const auto found = std::ranges::find_if(progress, [&](const MissionEventProgress& kept) {
    return kept.id == showing.row->id && kept.startsAt == showing.startsAt;
  });
  if (found != progress.end()) return *found;
  return progress.emplace_back(MissionEventProgress{.id = showing.row->id, .startsAt = showing.startsAt});
}

// The first day pays nothing: a streak of 3 gives 2000, and from 6 on it stays at 5000. The lower
// bound covers a streak of 0.
int Events::StreakGold() const { return std::clamp((streak - 1) * kStreakGold, 0, kMostStreakGold); }

// A text of what matters to the client, for comparing with told. It leaves out the seconds left,
// which would make every answer differ.
std::string Events::State(Call& call) const {
  std::string state = fmt::format("A{}/{}/{}", reachedDays, receivedDays, streak);
  for (const MissionEventShowing& showing : Running(call)) {
    const auto kept = std::ranges::find_if(progress, [&](const MissionEventProgress& progress) {
      return progress.id == showing.row->id && progress.startsAt == showing.startsAt;
    });
    const int coins = kept == progress.end() ? 0 : kept->coins;
    const int purchases = kept == progress.end() ? 0 : kept->purchases;
    // The 1 or 0 after the start flips when the box opens, so the passing of that moment alone
    // causes a new report.
    state += fmt::format("|{}@{}:{}/{}/{}", showing.row->id, showing.startsAt, call.now >= showing.opensAt ? 1 : 0,
                         coins, purchases);
  }
  return state;
}

void Events::Report(Call& call, ToC_PACKETBASE& answer) {
  // Adds to event data that the answer may already carry, instead of replacing it.
  TextMap<std::optional<P_Event>>& events = answer.C_EventDatas ? *answer.C_EventDatas : answer.C_EventDatas.emplace();
  const std::vector<AttendanceDayRow>& days = call.content.Own().attendance;
  if (!days.empty()) {
    events["EVT_ATTENDANCE"] = P_Event{{"DAYS", std::to_string(reachedDays)},
                                       {"RCVD", std::to_string(receivedDays)},
                                       {"REWARDS", AttendanceRewards(days)}};
  }
  // The group replaces every mission event that the client holds, so an ended one goes with the answer that brings
  // its successor.
  P_Event missionEvents;
  for (const MissionEventShowing& showing : Running(call)) {
    missionEvents.Add(showing.row->id, MissionEventText(call, showing, ProgressOf(showing)));
  }
  events["EVT_MISSIONREWARD"] = std::move(missionEvents);
  // Taken after the events are written and then saved, or the next command would send them all
  // again.
  told = State(call);
  call.account.Save(*this);
}

void Events::ReportSignIn(Call& call, ToC_INIT& answer) {
  // Sent without looking at told, since a client that signs in needs the events even when nothing
  // has changed.
  Report(call, answer);
  answer.continuousAttendance = streak;
  answer.eventNotices = ImageNotices(call, call.account.Load<Profile>().language);
}

void Events::ReportChanges(Call& call, ToC_PACKETBASE& answer) {
  if (State(call) != told) Report(call, answer);
}

void AddMissionEventCoins(Call& call, std::string_view coin, int64_t amount) {
  if (amount <= 0) return;
  Events events = Events::Of(call);
  for (const MissionEventShowing& showing : events.Running(call)) {
    if (showing.row->coin != coin) continue;
    int& coins = events.ProgressOf(showing).coins;
    // The sum is cut to nine digits before it goes back into an int: 999,999,990 and 50 more give
    // 999,999,999.
    coins = static_cast<int>(std::min<int64_t>(coins + amount, 999'999'999));
    call.account.Save(events);
    return;
  }
}

void AddRunEventCoins(Call& call, const TextMap<int64_t>& playData) {
  // Serves only to list the showings. AddMissionEventCoins loads and saves a copy of its own, so
  // saving this one afterwards would undo the coins.
  const Events events = Events::Of(call);
  for (const MissionEventShowing& showing : events.Running(call)) {
    if (!showing.row->coin.empty()) AddMissionEventCoins(call, showing.row->coin, playData.ValueOr(showing.row->coin));
  }
}

void ReportEventChanges(Call& call, ToC_PACKETBASE& answer) { Events::Of(call).ReportChanges(call, answer); }

}  // namespace tambrel::server
