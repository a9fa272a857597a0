/*
 * Fills the list of a term's final ranking and brings the player's own row into view.
 * RefreshRanking keeps the list and restarts RefreshProcess in a task slot, so a newer call
 * replaces a fill still in progress. That task grows a pool of rows, fills them, lays them out and
 * finally lets ScrollToRow choose the position.
 */
#include "screens/championship/season/ui_last_league_ranking.h"

#include <utility>

#include "core/app/util.h"
#include "core/web/state/game_user_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/text/markup.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "ui/grow_pool.h"
#include "ui/widgets/ui_custom_grid.h"

namespace tambrel {
namespace {

constexpr Color YELLOW_COLOR = Color::FromRgb(0xFFE143);
constexpr Color BLUE_COLOR = Color::FromRgb(0x6379AC);
constexpr Color kOwnBackground = Color::FromBytes(255, 255, 255, 0x14);
// The view holds five rows: the middle one, and this many on each side.
constexpr int kRowsBesideMiddle = 2;
constexpr float kSpringStrength = 1000;

}  // namespace

DEFINE_COMPONENT(UIContentChampionshipLastLeague) { FIELDS(lblRanking, lblUserName, lblScore, sprBackground); }

void UIContentChampionshipLastLeague::RefreshData(int index, const GameUserData& user, bool isMe) {
  SetActive(true);
  lblRanking->SetText(std::to_string(index + 1));
  // Nicknames are players' own text, so they are escaped to be shown as written and not read as
  // markup.
  lblUserName->SetText(EscapeMarkup(user.nickName));
  lblScore->SetText(Util::GetCommaString(user.score));
  lblRanking->color = lblUserName->color = lblScore->color = isMe ? YELLOW_COLOR : BLUE_COLOR;
  // Rows are reused, so the background is set both ways; other players get the same colour at zero
  // alpha.
  sprBackground->color = isMe ? kOwnBackground : kOwnBackground.WithAlpha(0);
}

DEFINE_COMPONENT(UILastLeagueRanking) { FIELDS(uiScrollView, uiCustomGrid, uilastLeagueSrc); }

void UILastLeagueRanking::RefreshRanking(SharedList<GameUserData> users) {
  SetActive(true);
  userDatas = std::move(users);
  refreshing.Restart(RefreshProcess());
}

Task UILastLeagueRanking::RefreshProcess() {
  uilastLeagueSrc->Disable();
  GrowPool(uiContents, uilastLeagueSrc, std::ssize(userDatas), "UIContentChampionshipLastLeague");
  co_await NextFrame();

  const std::string myId = WebServer::Instance()->UserID();
  int myIndex = -1;
  for (int i = 0; i < std::ssize(uiContents); ++i) {
    // The pool may hold more rows than this list needs, left from a longer one. The surplus is
    // hidden.
    if (i >= std::ssize(userDatas)) {
      uiContents[i]->Disable();
      continue;
    }
    // Only the first match counts, so one row at most is highlighted. Without a match myIndex
    // stays -1.
    if (myIndex < 0 && userDatas[i]->userID == myId) myIndex = i;
    uiContents[i]->RefreshData(i, *userDatas[i], i == myIndex);
  }
  // Must come before scrolling, which measures where the player's row stands.
  uiCustomGrid->Reposition();
  ScrollToRow(myIndex);
}

// Centres the row unless it is too near an end. Of 20 rows, indexes 0 and 1 rest at the top, 18
// and 19 at the bottom, and 2 to 17 are centred. Four rows or fewer, or an index of -1, stay at
// the top.
void UILastLeagueRanking::ScrollToRow(int myIndex) {
  const int count = std::ssize(userDatas);
  const bool isBelowTop = count > 2 * kRowsBesideMiddle && myIndex >= kRowsBesideMiddle;
  const bool isNearBottom = isBelowTop && myIndex >= count - kRowsBesideMiddle;
  uiScrollView->contentPivot = isNearBottom ? Pivot::Bottom : Pivot::Top;
  uiScrollView->ResetPosition();
  if (!isBelowTop || isNearBottom) return;
  const Vec3 row = uiScrollView->GetNode().WorldToLocal(uiContents[myIndex]->GetNode().WorldPosition());
  uiScrollView->SpringToCenter(Vec2(row), kSpringStrength);
}

}  // namespace tambrel
