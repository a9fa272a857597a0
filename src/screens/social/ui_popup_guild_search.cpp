/*
 * Lists guilds from the shared search results and lets the player search by text or go on to found
 * a guild. Open clears the input and shows the results already held, and a search reply runs the
 * same RefreshGuilds again. That method tidies and sorts the shared list, takes a copy for display
 * and restarts the task that sets up the scroll list, whose rows then read from the copy.
 */
#include "screens/social/ui_popup_guild_search.h"

#include <algorithm>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "screens/social/guild_search_text.h"
#include "screens/social/ui_content_guild.h"
#include "screens/social/ui_popup_guild_setting.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_recycle_scroll.h"

namespace tambrel {
namespace {

constexpr int kPoolRows = 10;

}  // namespace

DEFINE_COMPONENT(UIPopupGuildSearch) {
  FIELDS(lblTitleText, lblSearchGuideText, lblFoundationText, inputSearch, btnCancelSearch, btnSearch, btnFoundation,
         uiRecycleScroll, uiGuilds);
}

void UIPopupGuildSearch::OnStart() {
  Base::OnStart();
  btnCancelSearch->SetDelegateOnClick({this, &UIPopupGuildSearch::ClearSearch});
  btnSearch->SetDelegateOnClick({this, &UIPopupGuildSearch::OnClickSearch});
  btnFoundation->SetDelegateOnClick({this, &UIPopupGuildSearch::OnClickFoundation});
  // Typing only updates the guide text. The search itself runs on the button or on submit, both
  // through OnClickSearch.
  inputSearch->onChange.Add({this, &UIPopupGuildSearch::OnChangeInput});
  inputSearch->onSubmit.Add({this, &UIPopupGuildSearch::OnClickSearch});
}

void UIPopupGuildSearch::OnDestroy() {
  Base::OnDestroy();
  uiGuilds.clear();
}

void UIPopupGuildSearch::Open() {
  Base::Open();
  SetCaptions({{lblTitleText, "POPUP_GUILD_SEARCH_GUILD_TITLE"},
               {lblSearchGuideText, "POPUP_GUILD_SEARCH_SEARCH_GUIDE"},
               {lblFoundationText, "POPUP_GUILD_SEARCH_FOUNDATION"}});
  ClearSearch();
  RefreshGuilds();
}

// Puts larger guilds first. The comparison must stay strict, since a sort needs equal guilds to
// compare false both ways, and neither pointer may be null.
bool UIPopupGuildSearch::SortGuildByCount(const std::shared_ptr<GuildData>& a, const std::shared_ptr<GuildData>& b) {
  return a->guildMemberCount > b->guildMemberCount;
}

void UIPopupGuildSearch::RefreshGuilds() {
  // Taken by reference, so the clean-up and the new order also apply to the list in the game
  // state.
  auto& found = GameData::Get().guildSearchList;
  // Has to come before the sort, whose comparison dereferences both pointers.
  std::erase(found, nullptr);
  // Stable, so ties keep the order they came in: counts of 12, 30, 12 become 30, 12, 12 with the
  // first 12 still ahead of the second.
  std::ranges::stable_sort(found, &UIPopupGuildSearch::SortGuildByCount);
  // The rows index this copy, so replacing the shared list later cannot shift the guilds under a
  // list already on screen. The guild objects themselves are shared.
  guildDatas = found;
  listing.Restart(RefreshGuildListProcess());
}

Task UIPopupGuildSearch::RefreshGuildListProcess() {
  GrowPool(uiGuilds, kPoolRows);
  co_await NextFrame();
  uiRecycleScroll->Init(static_cast<int>(guildDatas.size()), {this, &UIPopupGuildSearch::OnRefreshContent});
}

void UIPopupGuildSearch::OnRefreshContent(int uiIndex, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= std::ssize(guildDatas)) return;
  uiRecycleScroll->GetContent<UIContentGuild>(uiIndex)->RefreshData(guildDatas[dataIndex], 0);
}

void UIPopupGuildSearch::ClearSearch() {
  inputSearch->characterLimit = Util::GUILD_NAME_LENGTH_LIMIT;
  inputSearch->maxLines = 1;
  inputSearch->SetValue("");
  // Set directly, so the guide returns whether or not emptying the input reports a change.
  lblSearchGuideText->GetNode().SetActive(true);
}

void UIPopupGuildSearch::OnChangeInput() { lblSearchGuideText->GetNode().SetActive(inputSearch->Value().empty()); }

void UIPopupGuildSearch::OnClickSearch() {
  const std::string text = inputSearch->Value();
  if (text.empty()) return;
  // A false result ends the search before anything is sent. ClearSearch goes along as the callback
  // for emptying the input.
  if (!AcceptGuildSearchText(text, {this, &UIPopupGuildSearch::ClearSearch})) return;
  // RefreshGuilds takes no data from the reply; it reads the results from GameData.
  WebServer::Instance()->SendRequestGuildSearch(Util::ConvertSafeString(text),
                                                {this, &UIPopupGuildSearch::RefreshGuilds});
}

void UIPopupGuildSearch::OnClickFoundation() { UIPopupGuildSetting::instance()->OpenGuildFoundation(); }

}  // namespace tambrel
