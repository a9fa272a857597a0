/*
 * Lists the finished terms of the thema run and lets the player collect each one's reward. The
 * popup sorts the terms held in the game state and fills pooled rows from them in a task spread
 * over frames. A row sends its own claim; when that completes, it marks the term by its id, has
 * the panel and the popup refresh, and announces the reward. Rows and popup thus share the game
 * state's list, which must be updated before they redraw.
 */
#include "screens/modes/ui_popup_thema_history.h"

#include <algorithm>

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/thema_run_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_thema_panel.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

// This order is shared with TableAmounts and with the row's reward groups and labels, which are
// matched by index. The guild's two kinds must stay last, since players outside a guild are shown
// the first two only.
constexpr std::string_view kRewardKinds[] = {"EXP", "GOLD", "GXP", "GCOIN"};
// The x of the title's left edge. A title 200 wide puts the timer at 200 - 281.6 + 5 = -76.6.
constexpr float kTitleLeft = -281.6f;

struct RowLook {
  const char* background;
  const char* strip;
  const char* buttonText;
  const char* button;
  const char* amounts;
  bool isGrey;
  const char* caption;
};
// One look for a reward still to be collected and one for a reward already taken, so that the row
// changes as a whole.
constexpr RowLook kReceivable{"D6F4FF", "AAE4FA", "FFFFFF", "47B3FF", "468DA8", false, "POPUP_THEMA_HISTORY_REWARD"};
constexpr RowLook kReceived{"E9F0F7", "D5DCE3", "85919F", "A7B3C1", "94A0AE", true, "POPUP_THEMA_HISTORY_COMPLETED"};

std::vector<int> TableAmounts(const ThemaRunRankRewardData& row) {
  return {row.exp, row.gold, row.guildExp, row.guildCoin};
}

}  // namespace

DEFINE_COMPONENT(UIContentThemaHistory) {
  FIELDS(sprThemaIcon, sprBackground, sprRewardBackground, lblTitle, uiTimerAgo, lblMyRank, lblBestScore);
  FIELDS(rewardGroups, rewardLabels, rewardIcons, rewardGrid, btnReceive, sprReceive);
}

void UIContentThemaHistory::OnStart() {
  btnReceive->SetPlaySound("SFX_COMMON_RECEIVE");
  btnReceive->SetDelegateOnClick({this, &UIContentThemaHistory::OnClickReceive});
}

void UIContentThemaHistory::RefreshData(std::shared_ptr<ThemaRunHistoryData> history, int /*index*/) {
  historyData = std::move(history);
  // The id is kept apart from the record, so that the claim and its reply can find the term in the
  // game state's list.
  historyId = historyData->themaRunId;
  isReceptible = historyData->isReceptible;
  SetActive(true);
  lblTitle->SetText(historyData->GetTitle());
  uiTimerAgo->RefreshAgoTimeOnce(historyData->time);
  // It follows the end of the title.
  uiTimerAgo->GetNode().SetLocalPosition(lblTitle->Width() + kTitleLeft + 5, 30.9f);
  sprThemaIcon->SetSprite(historyData->GetThemaIconSpriteName());

  const RowLook& look = isReceptible ? kReceivable : kReceived;
  sprBackground->color = Util::HexToColor(look.background);
  sprRewardBackground->color = Util::HexToColor(look.strip);
  btnReceive->btnText->color = Util::HexToColor(look.buttonText);
  sprReceive->color = Util::HexToColor(look.button);
  for (const Ref<Label>& amount : rewardLabels) amount->color = Util::HexToColor(look.amounts);
  for (const Ref<Image>& icon : rewardIcons) icon->SetGrey(look.isGrey);
  btnReceive->btnText->SetText(TextDataManager::GetText(look.caption));
  btnReceive->SetButtonEnabled(isReceptible);

  lblBestScore->SetText(Util::GetCommaString(historyData->bestScore));
  lblMyRank->SetText(Util::GetCommaString(historyData->ranking));

  const bool inGuild = GameData::Get().guildData != nullptr;
  // All groups are switched on first, because a reused row may have hidden some for an earlier
  // term.
  for (const Ref<Node>& group : rewardGroups) group->SetActive(true);
  rewardGrid->GetNode().SetLocalPosition(inGuild ? -192 : 58, -32);
  sprRewardBackground->SetWidth(inGuild ? 810 : 510);
  // Groups 2 and 3 are the guild's experience and coins. Without a guild they go, and the strip
  // narrows from 810 to 510.
  if (!inGuild) {
    rewardGroups[2]->SetActive(false);
    rewardGroups[3]->SetActive(false);
  }

  std::vector<int> amounts;
  // A term still to be collected carries its own amounts. For a collected one they are looked up
  // by rank in the reward table, and a rank without an entry hides all the groups.
  if (isReceptible) {
    for (const std::string_view kind : kRewardKinds) amounts.push_back(historyData->GetRewardData(kind));
  } else if (const ThemaRunRankRewardData* row = Tables().GetThemaRunRankRewardData(historyData->ranking)) {
    amounts = TableAmounts(*row);
  } else {
    for (const Ref<Node>& group : rewardGroups) group->SetActive(false);
  }
  for (size_t kind = 0; kind < amounts.size() && kind < rewardLabels.size(); ++kind) {
    rewardLabels[kind]->SetText(Format("x{0}", amounts[kind]));
  }
  // Comes after the groups are switched, so that the grid lays out those that remain.
  rewardGrid->Reposition();
}

void UIContentThemaHistory::OnClickReceive() {
  // A term already collected sends no request.
  if (historyId.empty() || !isReceptible) return;
  WebServer::Instance()->SendReceiveThemaRuneward(historyId, {this, &UIContentThemaHistory::OnReceived});
}

void UIContentThemaHistory::OnReceived() {
  GameData& data = GameData::Get();
  if (historyId.empty() || data.themaRunHistoryDatas.empty()) return;
  Lobby::Instance()->RefreshMenuDatas();
  // Searched by id, since the list may have been sorted or replaced while the request was under
  // way.
  const auto term =
      std::ranges::find(data.themaRunHistoryDatas, historyId, [](const auto& history) { return history->themaRunId; });
  // The record is marked before the refreshes below, because the popup redraws its rows from these
  // same records.
  if (term != data.themaRunHistoryDatas.end()) (*term)->FinishReward();

  Lobby::Instance()->GetUIThemaPanel()->RefreshHistory();
  UIPopupThemaHistory::Instance()->RefreshHistory();

  const ThemaRunRankRewardData* row = historyData ? Tables().GetThemaRunRankRewardData(historyData->ranking) : nullptr;
  // Without a table entry for the rank nothing is announced, though the term is already marked and
  // the lists refreshed.
  if (!row) return;
  std::vector<std::string> rewards;
  const std::vector<int> amounts = TableAmounts(*row);
  // The server pays the guild's share to members only: announced to a player outside a guild, it would be a gain of
  // guild experience and coins that never came.
  const size_t paidKinds = data.guildData ? amounts.size() : 2;
  // Amounts of 100, 50, 20 and 10 become "EXP:100" and "GOLD:50" for a player outside a guild, and
  // all four entries for a member.
  for (size_t kind = 0; kind < paidKinds; ++kind) {
    rewards.push_back(std::string(kRewardKinds[kind]) + ":" + std::to_string(amounts[kind]));
  }
  UIGlobalCurrency::Instance()->OpenCustomReward({}, rewards);
}

DEFINE_COMPONENT(UIPopupThemaHistory) {
  FIELDS(lblTitle, lblDesc, lblNoContents, lblThemaRun, lblMyRank, lblBestScore, objNoContents, scrollView, grid,
         historySrc);
}

void UIPopupThemaHistory::OnDestroy() {
  histories.clear();
  Base::OnDestroy();
}

void UIPopupThemaHistory::Open() {
  Base::Open();
  // The source row serves only as a template for the clones and is never shown itself.
  historySrc->SetActive(false);
  SetCaptions({{lblTitle, "POPUP_THEMA_HISTORY_TITLE"},
               {lblDesc, "POPUP_THEMA_HISTORY_DESC"},
               {lblNoContents, "POPUP_THEMA_HISTORY_NO_CONTENTS"},
               {lblThemaRun, "LABEL_THEMA_RUN"},
               {lblMyRank, "POPUP_THEMA_HISTORY_MY_RANK"},
               {lblBestScore, "POPUP_THEMA_HISTORY_BEST_SCORE"}});
  RefreshHistory();
}

void UIPopupThemaHistory::RefreshHistory() {
  // Rows are hidden until the fill reaches them, so the old contents do not linger beside the new.
  for (const Ref<UIContentThemaHistory>& row : histories) row->Disable();
  auto& historyDatas = GameData::Get().themaRunHistoryDatas;
  if (historyDatas.empty()) {
    // With nothing to list, a fill still under way is dropped.
    filling.Stop();
    objNoContents->SetActive(true);
    return;
  }
  // Sorts the game state's own list in place; terms with equal times keep their order. Positions
  // can therefore change, and a term is better known by its id.
  std::ranges::stable_sort(historyDatas, {}, [](const auto& term) { return term->time; });
  objNoContents->SetActive(false);
  filling.Restart(FillProcess());
}

Task UIPopupThemaHistory::FillProcess() {
  const auto& historyDatas = GameData::Get().themaRunHistoryDatas;
  const int count = static_cast<int>(historyDatas.size());
  // The pool only grows: with three rows and five terms two more are cloned, and with fewer terms
  // the spare rows are hidden below.
  while (std::ssize(histories) < count) {
    const Ref<Node> copy = historySrc->GetNode().Clone(historySrc->GetNode().Parent(), false);
    copy->ResetLocalPose();
    copy->SetName("history");
    histories.push_back(copy->GetComponent<UIContentThemaHistory>());
  }
  co_await NextFrame();
  for (int i = 0; i < std::ssize(histories); ++i) {
    if (i < std::ssize(historyDatas)) {
      histories[i]->RefreshData(historyDatas[i], i);
    } else {
      histories[i]->Disable();
    }
  }
  co_await NextFrame();
  grid->Reposition();
  // Just the first completed fill moves the scroll to its start. A refresh after a claim leaves
  // the player at the same place in the list.
  if (isFirst) scrollView->ResetPosition();
  isFirst = false;
}

}  // namespace tambrel
