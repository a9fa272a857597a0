#include "bench/friends_popup.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "bench/frame_log.h"
#include "bench/game_steps.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "drive/account.h"
#include "drive/driver.h"
#include "drive/run.h"
#include "drive/sign_in.h"
#include "engine/scene/single_instance.h"
#include "engine/widgets/label.h"
#include "screens/social/ui_popup_friend.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

// Thirty friends of the server's own, the five NPC friends, and the player: more than three times the pooled rows.
constexpr std::string_view kAccount[] = {"level=30", "friends=30", "npcfriends=1,2,3,4,5"};
constexpr int kEntries = 36;
constexpr int kPooledRows = 10;
constexpr int kMostFrames = 60 * 10;
// Each drag moves the list by about three rows of its 36: this many reach the end from the top, and as many come back.
constexpr int kDragsEachWay = 10;
constexpr float kDragPixels = 300;
constexpr float kRowMargin = 30;
constexpr float kDragSeconds = 0.4f;

Ref<Node> RankingList() {
  // Looked for without making it, so that the lobby makes it as it opens it.
  const Ref<UIPopupFriend> popup = InstanceSlot<UIPopupFriend>();
  if (!popup || !popup->IsActiveInHierarchy()) return nullptr;
  return popup->GetNode().FindDescendant("uiRecycleScroll");
}

// The ranking has as many entries as the account was given, and each pooled row shows one of them by name.
bool AreRowsShown() {
  const Ref<Node> list = RankingList();
  if (!list) return false;
  const auto ranking = GameData::Get().GetChampionshipFriendRankingList();
  if (std::ssize(ranking) != kEntries) return false;
  std::set<std::string> names;
  for (const auto& user : ranking) names.insert(user->nickName);
  int shown = 0;
  for (const Ref<Node>& row : list->Children()) {
    const Ref<Node> name = row->FindDescendant("lblName");
    if (row->IsActiveInHierarchy() && name && names.contains(name->GetComponent<Label>()->Text())) ++shown;
  }
  return shown == kPooledRows;
}

void MeasureFriendsPopup() {
  FrameLog log;
  Driver game(log.Timing());
  log.driver = &game;
  AccountPreset account;
  for (const std::string_view setting : kAccount) account.Set(setting);
  game.StartGame();
  game.FurnishAccount(account);
  SignInToLobby(game);
  // The own entry joins the ranking once a run has placed the player in a league.
  StartRun(game, {.course = kShortCourse});
  BackToLobby(game);
  ClearLobby(game);

  game.Tap("btnMenu");
  const Vec2 button = game.Aim("btnFriend");
  ResetPeakMemory();
  const auto tapped = Clock::now();
  game.Tap(button);
  for (int frame = 0; frame < kMostFrames && !AreRowsShown(); ++frame) game.Step();
  const double opening = std::chrono::duration<double, std::milli>(Clock::now() - tapped).count();
  const bool isShown = AreRowsShown();
  Print("friends_popup_open_ms", isShown ? std::optional(opening) : std::nullopt);

  // Down to the last entry and back up to the first, a row recycled every few frames. The rows cover the list, so the
  // finger goes down on them: from near the view's foot to just above the first row, and back.
  const Vec2 firstRow = game.Aim("UIPopupFriend/UIContent: 0");
  const Vec2 high = firstRow - Vec2{0, kRowMargin};
  const Vec2 low = high + Vec2{0, kDragPixels};
  game.Wait(0.5f);
  log.Clear();
  log.isRecording = true;
  for (int drag = 0; drag < kDragsEachWay; ++drag) game.Drag(low, high, kDragSeconds);
  for (int drag = 0; drag < kDragsEachWay; ++drag) game.Drag(high, low, kDragSeconds);
  game.Wait(0.5f);
  log.isRecording = false;
  const bool isSound = isShown && AreRowsShown();
  const auto worst = [&]() -> std::optional<double> {
    if (log.milliseconds.empty()) return std::nullopt;
    return std::ranges::max(log.milliseconds);
  };
  Print("friends_scroll_frame_cpu_ms_median", isSound ? Median(log.milliseconds) : std::nullopt);
  Print("friends_scroll_frame_cpu_ms_p99", isSound ? Percentile99(log.milliseconds) : std::nullopt);
  Print("friends_scroll_frame_cpu_ms_max", isSound ? worst() : std::nullopt);
  Print("friends_scroll_allocations_per_frame_median", isSound ? Median(log.allocations) : std::nullopt);
  Print("friends_popup_peak_rss_mb", isSound ? MemoryLine("VmHWM") : std::nullopt);
}

}  // namespace

bool MeasureFriendsPopupApart() { return MeasureApart("friends", MeasureFriendsPopup); }

}  // namespace tambrel
