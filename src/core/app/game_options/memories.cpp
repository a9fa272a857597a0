// What the player has seen or confirmed, and the counts of a day.

#include <set>

#include "core/app/game_options.h"
#include "core/app/game_options/setting.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "engine/scene/world_state.h"

namespace tambrel::GameOptions {
namespace {

using std::chrono::days;
using std::chrono::seconds;

// The names under which the values are stored. Where a name has {0} or {1}, For fills in the id
// first, so each id has a value of its own. Changing a name loses what players have stored under
// it.
const Setting kTodayProductDay{"GAME_OPTION_TODAY_PRODUCT_CHECK_DAY"};
const Setting kTodayProduct{"GAME_OPTION_TODAY_PRODUCT_{0}"};
const Setting kEventConfirmed{"GAME_OPTION_EVENT_CONFIRM_{0}"};
// Holds when ResetEventConfirmDate last ran for the event, a time in the past. The curtain's reset
// date below lies ahead when it is set.
const Setting kEventLastSeen{"GAME_OPTION_EVENT_RESET_DATE_{0}"};
const Setting kCurtainResetDate{"GAME_OPTION_MISSION_EVENT_CURTAIN_RESET_DATE_{0}"};
const Setting kCurtainShown{"GAME_OPTION_MISSION_EVENT_SHOW_CURTAIN_{0}"};
const Setting kDailyNoticeDay{"GAME_OPTION_DAILY_NOTICE_POPUP_DAY"};
const Setting kNoticeConfirmed{"GAME_OPTION_CHECK_EVENT_NOTICE_{0}"};
const Setting kAwakenGuideDate{"GUIDEPOPUP_DATE_AWAKE"};
const Setting kLevelUpGuideDate{"GUIDEPOPUP_DATE_LEVEL"};
const Setting kChampInfo{"GAME_OPTION_CHAMP_INFO_{0}_{1}"};
const Setting kSystemMessage{"GAME_OPTION_SYSTEM_MESSAGE_CONFIRM_{0}"};
const Setting kUnlockAnimation{"GAME_OPTION_SPECIAL_UNLOCK_ANIMATION_CONFIRM_{0}"};
const Setting kBeginnerGuide{"GAME_OPTION_BEGINNER_GUIDE_EPISODE"};
const Setting kReviewCount{"GAME_OPTION_REVIEW_COUNT_{0}"};
const Setting kEpisodeRestarts{"GAME_OPTION_EPISODE_RESTART"};
// Ids joined by commas, with the day on which the list was begun kept beside it.
const Setting kInvalidFriends{"GAME_OPTION_INVALID_FRIENDS"};
const Setting kInvalidFriendsDay{"GAME_OPTION_INVALID_FRIENDS_DAY"};
const Setting kLoginDay{"GAME_OPTION_TODAY_LOGIN_DAY"};
const Setting kLoginCount{"GAME_OPTION_TODAY_LOGIN_COUNT"};

// A set, so that signing in again does not count a notice twice.
struct UnconfirmedNotices {
  std::set<std::string> ids;
};

// Dates are stored as the local clock's seconds since 1970.
int64_t LocalSeconds() { return std::chrono::floor<seconds>(Time::LocalNow()).time_since_epoch().count(); }

// None where the stored text is not a number, in which case the callers skip their comparison.
std::optional<int64_t> StoredDate(const Setting& setting) { return ParseNumber<int64_t>(setting.Text()); }

std::string TodayText() { return ToText(Time::LocalNow(), "yyyy-MM-dd"); }

// From 1 to 31, with no month or year.
int DayOfMonth() {
  return static_cast<int>(
      static_cast<unsigned>(std::chrono::year_month_day(std::chrono::floor<days>(Time::LocalNow())).day()));
}

}  // namespace

// The -1 stands for no day stored yet, as no calendar day equals it.
int GetTodayProductCheckDay() { return kTodayProductDay.Int(-1); }

void SetTodayProductCheckDay(int day) {
  kTodayProductDay.Set(day);
  ResetTodayProductConfirm();
}

void ResetTodayProductConfirm() {
  // The indexes in use are 0 to 7 and 100. A card with another index must be added here, or its
  // flag outlives the day.
  for (const int index : {0, 1, 2, 3, 4, 5, 6, 7, 100}) SetTodayProductConfirm(index, false);
}

bool IsConfirmedTodayProduct(int index) { return kTodayProduct.For(index).Flag(); }
void SetTodayProductConfirm(int index, bool isConfirmed) { kTodayProduct.For(index).Set(isConfirmed); }

bool IsConfirmedEvent(const FormatArgument& id) { return kEventConfirmed.For(id).Flag(); }
void ConfirmEvent(const FormatArgument& id) { kEventConfirmed.For(id).Set(true); }

// Each call renews the last-seen time, so only a gap between two calls counts, not the event's
// whole age. The comparison must come before the renewal, or the gap would always be zero. Eleven
// days are 950400 seconds: last seen at 1000000, the confirmation is dropped from 1950400 on and
// still stands at 1950399.
void ResetEventConfirmDate(const FormatArgument& id) {
  constexpr seconds kForgottenAfter = days(11);
  const auto lastSeen = StoredDate(kEventLastSeen.For(id));
  if (lastSeen && *lastSeen <= LocalSeconds() - kForgottenAfter.count()) kEventConfirmed.For(id).Set(false);
  kEventLastSeen.For(id).Set(std::to_string(LocalSeconds()));
}

// With nothing stored the default of 1 applies, so a new event starts with its curtain shown.
bool IsShowMissionEventCurtain(const FormatArgument& id) { return kCurtainShown.For(id).Int(1) > 0; }
void SetMissionEventCurtainValue(const FormatArgument& id, bool isConfirmed) {
  // Stored inverted: confirming writes false, which hides the curtain.
  kCurtainShown.For(id).Set(!isConfirmed);
}

void SetMissionEventCurtainResetDate(const FormatArgument& id, int64_t leftSec) {
  // Turns the time left into a fixed moment, so that it keeps running while the game is closed.
  kCurtainResetDate.For(id).Set(std::to_string(LocalSeconds() + Saturate(leftSec)));
}

void CheckMissionEventCurtain(const FormatArgument& id) {
  const auto resetDate = StoredDate(kCurtainResetDate.For(id));
  // The date itself stays stored. Once it has passed, each call shows the curtain again until a
  // later date is set.
  if (resetDate && LocalSeconds() > *resetDate) SetMissionEventCurtainValue(id, false);
}

int GetDailyNoticePopupDay() { return kDailyNoticeDay.Int(-1); }
void SetDailyNoticePopupDay(int day) { kDailyNoticeDay.Set(day); }
// Asks only whether a value exists, so whatever is stored under the id counts as confirmed.
bool IsConfirmNotice(const FormatArgument& id) { return kNoticeConfirmed.For(id).Exists(); }

void SetConfirmNotice(const FormatArgument& id) {
  kNoticeConfirmed.For(id).Set(true);
  // The confirmation is stored on the device, but the tally lives only in this world's state.
  // Erasing an id that was never counted changes nothing.
  WorldState<UnconfirmedNotices>().ids.erase(ToText(id));
}

void AddUnconfirmedNotice(const FormatArgument& id) { WorldState<UnconfirmedNotices>().ids.insert(ToText(id)); }
int GetUnconfrimedNoticeCount() { return static_cast<int>(WorldState<UnconfirmedNotices>().ids.size()); }

// Opens unless the stored text is today's local date, so it also opens when nothing has been
// stored. Showing the guide does not close it for the day: the caller must set the date.
bool IsGuidePopupOpen_Awaken() { return kAwakenGuideDate.Text() != TodayText(); }
void SetGuidePopupDate_Awaken() { kAwakenGuideDate.Set(TodayText()); }
bool IsGuidePopupOpen_LevelUp() { return kLevelUpGuideDate.Text() != TodayText(); }
void SetGuidePopupDate_LevelUp() { kLevelUpGuideDate.Set(TodayText()); }

std::string GetChampInfoPopupData(const FormatArgument& championshipId, std::string_view objectCode) {
  return kChampInfo.For(championshipId, objectCode).Text();
}

void SetChampInfoPopupData(const FormatArgument& championshipId, std::string_view objectCode) {
  kChampInfo.For(championshipId, objectCode).Set("Y");
}

bool IsConfirmedSystemMessage(const FormatArgument& id) { return kSystemMessage.For(id).Flag(); }
void ConfirmSystemMessage(const FormatArgument& id) { kSystemMessage.For(id).Set(true); }
bool IsConfirmedSpecialUlockAnimation(const FormatArgument& mode) { return kUnlockAnimation.For(mode).Flag(); }
void SetConfirmSpecialUnlockAnimation(const FormatArgument& mode) { kUnlockAnimation.For(mode).Set(true); }
// The stored flag means that the guide has been seen, so the answer is its opposite.
bool IsShowBeginnerGuideEpisode() { return !kBeginnerGuide.Flag(); }
void SetBeginnerGuideEpisode() { kBeginnerGuide.Set(true); }

int GetReviewPopupCount(std::string_view id) { return kReviewCount.For(id).Int(); }
void AddReviewPopupCount(std::string_view id) { kReviewCount.For(id).Increment(); }

int GetEpisodeRestartCount() { return kEpisodeRestarts.Int(); }
void AddEpisodeRestartCount() { kEpisodeRestarts.Increment(); }
void ResetEpisodeRestartCount() { kEpisodeRestarts.Set(0); }
// The first two restarts earn nothing: counts up to 2 give 0, then 3 gives 1, 4 gives 2, and 5 or
// more give 3.
int GetEpisodeRestartBonusShield(int count) { return std::clamp(count, 2, 5) - 2; }

bool IsInvalidFriend(const FormatArgument& id) {
  // Compares whole entries between commas, so that friend 12 is not found in a list that holds
  // only 123.
  return kInvalidFriends.Exists() && std::ranges::count(Split(kInvalidFriends.Text(), ','), ToText(id)) > 0;
}

void SetInvalidFriend(const FormatArgument& id) {
  const std::string listed = kInvalidFriends.Text();
  // Only the first friend of a list sets the day, so later ones do not put off the reset. Adding 7
  // and then 12 stores "7" and then "7,12". An id added twice is listed twice, which the lookup
  // does not mind.
  if (listed.empty()) kInvalidFriendsDay.Set(DayOfMonth());
  kInvalidFriends.Set(listed.empty() ? ToText(id) : listed + "," + ToText(id));
}

void CheckInvalidFriendReset() {
  // Without a stored day the default is today, so there is nothing to reset.
  if (kInvalidFriendsDay.Int(DayOfMonth()) == DayOfMonth()) return;
  // Both go together: the empty list makes the next SetInvalidFriend store a new day.
  kInvalidFriends.Delete();
  kInvalidFriendsDay.Delete();
}

int GetTodayLoginCount() { return kLoginCount.Int(); }

void CheckLoginCount() {
  // On a new day the count returns to 0 before the increment below, so the first call of the day
  // leaves 1 and the second 2. Each call counts as a login, so it belongs once in each sign-in.
  if (kLoginDay.Int() != DayOfMonth()) {
    kLoginDay.Set(DayOfMonth());
    kLoginCount.Set(0);
  }
  kLoginCount.Increment();
}

}  // namespace tambrel::GameOptions
