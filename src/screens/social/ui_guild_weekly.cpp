/*
 * Lists guilds by weekly rank from the search results in game data, with the player's own guild
 * drawn apart from them. A search goes to the server, and its answer leads back to
 * RefreshGuildDatas, which sorts the shared list, copies it and restarts the task that fills the
 * scroll. The scroll then asks for rows by index through OnRefreshContent, which reads that copy.
 */
#include "screens/social/ui_guild_weekly.h"

#include <algorithm>

#include "core/app/util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "screens/social/guild_search_text.h"
#include "screens/social/ui_content_guild.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_recycle_scroll.h"

namespace tambrel {
namespace {

// The pool stays this size for a list of any length, since the scroll reuses its rows.
constexpr int kPoolRows = 10;

// Ranked guilds by their place, then the unranked (rank 0) in any order.
bool IsRankedBefore(const std::shared_ptr<GuildData>& x, const std::shared_ptr<GuildData>& y) {
  // Ranks 3, 0, 1, 0, 2 sort to 1, 2, 3, 0, 0. Equal ranks must compare false both ways, two zeros
  // included, or the sort would lack a valid ordering.
  const int a = x->weeklyRanking;
  const int b = y->weeklyRanking;
  if (a == b) return false;
  if (a == 0) return false;
  if (b == 0) return true;
  return a < b;
}

}  // namespace

DEFINE_COMPONENT(UIGuildWeekly) {
  FIELDS(lblSearchText, lblGuideText, uiInputSearch, btnCancelSearch, btnSearch, uiGuild_Me, uiRecycleScroll, uiGuilds,
         lblDesc);
}

DEFINE_COMPONENT(UIContentGuildBattleReward) { FIELDS(sprBackground, sprTrophy, lblTrophyCount, sprReward, lblReward); }

void UIGuildWeekly::OnStart() {
  btnCancelSearch->SetDelegateOnClick({this, &UIGuildWeekly::OnClickCancelSearch});
  btnSearch->SetDelegateOnClick({this, &UIGuildWeekly::OnClickSearch});
  uiInputSearch->onChange.Add({this, &UIGuildWeekly::OnChangeInput});
  uiInputSearch->onSubmit.Add({this, &UIGuildWeekly::OnSubmitInput});
}

void UIGuildWeekly::OnDestroy() { uiGuilds.clear(); }

void UIGuildWeekly::RefreshData() {
  // The guild panel runs these same three steps itself when it shows the page.
  RefreshTextDatas();
  ClearSearchGuild();
  RefreshGuildDatas();
}

void UIGuildWeekly::RefreshTextDatas() {
  SetCaptions({{lblSearchText, "UI_GUILD_WEEKLY_SEARCH"},
               {lblGuideText, "POPUP_GUILD_SEARCH_SEARCH_GUIDE"},
               {lblDesc, "UI_GUILD_WEEKLY_DESC"}});
}

void UIGuildWeekly::ClearSearchGuild() {
  uiInputSearch->characterLimit = Util::GUILD_NAME_LENGTH_LIMIT;
  uiInputSearch->maxLines = 1;
  uiInputSearch->SetValue("");
  // Shown directly, so the guide does not depend on SetValue raising the change event.
  lblGuideText->GetNode().SetActive(true);
}

void UIGuildWeekly::RefreshGuildDatas() {
  const GameData& data = GameData::Get();
  myGuildData = data.guildData;
  auto& found = GameData::Get().guildSearchList;
  // Nulls go first because the comparison reads both guilds. The erase and the sort change the
  // list in game data itself, and the stable sort keeps guilds of equal rank in the order they
  // came.
  std::erase(found, nullptr);
  std::ranges::stable_sort(found, IsRankedBefore);
  guildInfoDatas = found;
  uiGuild_Me->RefreshWeeklyMyGuildData(myGuildData);
  listing.Restart(RefreshGuildListProcess());
}

Task UIGuildWeekly::RefreshGuildListProcess() {
  GrowPool(uiGuilds, kPoolRows);
  co_await NextFrame();
  uiRecycleScroll->Init(static_cast<int>(guildInfoDatas.size()), {this, &UIGuildWeekly::OnRefreshContent});
}

void UIGuildWeekly::OnRefreshContent(int uiIndex, int dataIndex) {
  // uiIndex is a row of the pool and dataIndex a place in the sorted copy; an index outside the
  // copy leaves the row untouched.
  if (dataIndex < 0 || dataIndex >= std::ssize(guildInfoDatas)) return;
  uiRecycleScroll->GetContent<UIContentGuild>(uiIndex)->RefreshWeelkyGuildData(guildInfoDatas[dataIndex]);
}

void UIGuildWeekly::OnChangeInput() { lblGuideText->GetNode().SetActive(uiInputSearch->Value().empty()); }

void UIGuildWeekly::OnClickSearch() {
  const std::string text = uiInputSearch->Value();
  if (text.empty()) return;
  // The text is checked as typed, and only an accepted one is converted and sent.
  if (!AcceptGuildSearchText(text, {this, &UIGuildWeekly::ClearSearchGuild})) return;
  WebServer::Instance()->SendRequestWeeklyGuildDatas(Util::ConvertSafeString(text),
                                                     {this, &UIGuildWeekly::RefreshGuildDatas});
}

}  // namespace tambrel
