/*
 * Switches the board between the league, friend and guild rankings and fills it with rows. A tab
 * click goes through RefreshRankingList, which clears the board with SelectTab and then shows
 * either a notice or a list built from GameData. Lists end in ShowList, which sizes the scroll
 * area and starts a task that hands the entries to the recycling scroll on the next frame. The
 * scroll calls back into rankingListDatas for its rows, so that vector must stay in step with what
 * is on the board.
 */
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/scroll_bar.h"
#include "screens/championship/league_dividers.h"
#include "screens/championship/ui_champ_panel.h"
#include "screens/championship/ui_content_championship_friend.h"
#include "ui/grow_pool.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_toggle.h"
#include "ui/widgets/ui_recycle_scroll.h"

namespace tambrel {
namespace {

// The size the row pool is grown to. The scroll reuses these rows for a list of whatever length,
// so a row's place in the pool is not its place in the ranking.
constexpr int kPooledRows = 10;
constexpr float kListWidth = 490;

template <class User>
std::vector<ChampionshipRankingListData> RowsOf(const SharedList<User>& users) {
  std::vector<ChampionshipRankingListData> rows;
  // The row's number is the size before the append, so the users are numbered from 0 in list
  // order: the third gets 2. The pointers are followed without a test, so the list must hold no
  // null.
  for (const auto& user : users) rows.emplace_back(static_cast<int>(rows.size()), *user);
  return rows;
}

void RefreshTab(UICustomToggle& tab, Label& caption, bool isShown) {
  tab.SetToggle(isShown);
  caption.fontSize = isShown ? 25 : 23;
  caption.color = isShown ? Color::White() : Color::FromRgb(0x798FD1);
}

}  // namespace

void UIChampPanel::OnClickTab(RankingType type) {
  // A click on the tab already shown does nothing, which spares a rebuild and keeps the scroll
  // where it is.
  if (type != rankingType) RefreshRankingList(type);
}

void UIChampPanel::RefreshRankingList(RankingType type) {
  GameData& data = GameData::Get();
  SelectTab(type);
  switch (type) {
    case RankingType::League: return data.championshipScore == 0 ? ShowUnranked() : ShowLeagueList();
    case RankingType::Friend:
      rankingListDatas = RowsOf(data.GetChampionshipFriendRankingList());
      return ShowList(kBelowRewards);
    case RankingType::Guild:
      // Without a guild the join notice takes the list's place and rankingListDatas keeps its
      // former rows, unseen because SelectTab has hidden the scroll.
      if (!data.guildData) return objGuild->SetActive(true);
      rankingListDatas = RowsOf(data.GetChampionshipGuildMemberRankingList());
      return ShowList(kWholeBoard);
  }
}

void UIChampPanel::SelectTab(RankingType type) {
  rankingType = type;
  RefreshTabs();
  RefreshReward();
  // A fill may still be waiting for its frame. Left running, it would set up the scroll for a tab
  // that has been left, perhaps one whose place a notice has taken.
  fillingRows.Stop();
  objRankingScroll->SetActive(false);
  objGuild->SetActive(false);
  objUnRankRoot->SetActive(false);
}

void UIChampPanel::RefreshTabs() {
  RefreshTab(*tgLeague, *lblLeague, rankingType == RankingType::League);
  RefreshTab(*tgFriend, *lblFriend, rankingType == RankingType::Friend);
  RefreshTab(*tgGuild, *lblGuild, rankingType == RankingType::Guild);
}

void UIChampPanel::RefreshReward() {
  const GameData& data = GameData::Get();
  // The guild tab has no rewards, which leaves its list the taller kWholeBoard area. ShowUnranked
  // hides this node again after SelectTab has come through here.
  objRewards->SetActive(rankingType != RankingType::Guild);
  leagueReward->SetActive(rankingType == RankingType::League);
  friendReward->SetActive(rankingType == RankingType::Friend);

  const auto leagueRewardOf = [&](std::string_view type) {
    return Util::GetCommaString(
        Tables().GetChampionshipLeagueReward(data.championshipLeague, type, data.myChampionshipLeagueRanking));
  };
  lblLeagueRewardRuby->SetText(leagueRewardOf("RUBY"));
  lblLeagueRewardExp->SetText(leagueRewardOf("EXP"));
  lblLeaugeRewardGCoin->SetText(leagueRewardOf("GCOIN"));
  lblLeaugeRewardGXp->SetText(leagueRewardOf("GXP"));
  lblFriendRewardGold->SetText(Util::GetCommaString(Tables().GetChampionshipFriendReward(
      data.GetChampionshipFriendCount(), "GOLD", data.myChampionshipLeagueFriendRanking)));
}

void UIChampPanel::ShowUnranked() {
  objRewards->SetActive(false);
  objUnRankRoot->SetActive(true);
  SetCaptions({{lblUnRankLeauge1, "UI_CHAMPIONSHIP_UNRANK1"}, {lblUnRankLeauge2, "UI_CHAMPIONSHIP_UNRANK2"}});
}

void UIChampPanel::ShowLeagueList() {
  const GameData& data = GameData::Get();
  rankingListDatas = RowsOf(data.GetChampionshipRankingList());
  // The dividers go in before ShowList, because both the empty test and the scroll's entry count
  // are taken from this vector.
  InsertLeagueDividers(rankingListDatas, data.championshipLeague, data.championshipExpectedLeague,
                       Tables().GetChampionshipCutLineScores());
  objGuildReward->SetActive(data.guildData != nullptr);
  lblGuildReward->SetActive(data.guildData == nullptr);
  ShowList(kBelowRewards);
}

void UIChampPanel::ShowList(const ListArea& area) {
  objRankingScroll->SetActive(true);
  objRankingScroll->SetLocalPosition(0, area.y);
  lblEmptyList->SetActive(rankingListDatas.empty());
  uiRecycleScroll->RefreshClippingSize(kListWidth, area.height);
  boxColliderScroll->SetSize({kListWidth, area.height});
  // Inactive parts are included so that a scroll bar hidden at this moment has the right height
  // when it appears.
  for (const Ref<Widget>& part : uiScrollBar->GetNode().GetComponentsInChildren<Widget>(Search::IncludeInactive)) {
    part->SetHeight(area.barHeight);
  }
  fillingRows.Restart(RefreshRankingContentsProcess());
}

Task UIChampPanel::RefreshRankingContentsProcess() {
  // The first row serves as the model for the others, so the layout must supply at least one;
  // front() on an empty vector is undefined.
  GrowPool(uiChampFriends, uiChampFriends.front(), kPooledRows, "UIContent");
  co_await NextFrame();
  uiRecycleScroll->Init(std::ssize(rankingListDatas), {this, &UIChampPanel::OnRefreshContent});
}

// itemIndex picks the pooled row and dataIndex the entry it now shows: after scrolling, row 2 may
// show entry 12. at() throws on an index outside either vector.
void UIChampPanel::OnRefreshContent(int itemIndex, int dataIndex) {
  uiChampFriends.at(itemIndex)->RefreshData(rankingListDatas.at(dataIndex), rankingType == RankingType::Friend);
}

void UIChampPanel::RefreshRankingFriendStatus(std::string_view friendId, UserStatus status) {
  if (rankingType != RankingType::Friend) return;
  // The entry is changed as well as the visible row, since a row scrolled back into view is filled
  // from the entry and would otherwise show the old status.
  for (ChampionshipRankingListData& entry : rankingListDatas) {
    if (entry.userID == friendId) entry.status = status;
  }
  for (const Ref<UIContentChampionshipFriend>& row : uiChampFriends) {
    if (row->IsActiveSelf() && row->GetUserID() == friendId) row->RefreshStatus(true, status);
  }
}

}  // namespace tambrel
