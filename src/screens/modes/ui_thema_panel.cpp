/*
 * Shows the current thema run term and starts a game in it. RefreshThema takes the term from
 * GameData and drives the rewards, the timer, the ranking list and the team settings; when the
 * timer ends, the records are fetched and the same refresh runs again. The ranking is filled by a
 * task that grows a pool of rows and hands them to a recycling scroll. A start goes from the tap
 * through the cube transition to the server request, with the cover over the panel until the game
 * starts or the start fails.
 */
#include "screens/modes/ui_thema_panel.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/scene_manager.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "core/web/state/thema_run_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture_widget.h"
#include "engine/widgets/scroll_bar.h"
#include "run/stage/game_start_manager.h"
#include "screens/championship/ui_content_championship_friend.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_popup_thema_history.h"
#include "screens/modes/ui_thema_setting.h"
#include "screens/modes/ui_thema_stage_warp.h"
#include "ui/grow_pool.h"
#include "ui/overlays/ui_global_web_view.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_recycle_scroll.h"
#include "ui/widgets/ui_split_timer.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// The number of row objects kept for the ranking; longer lists reuse them while scrolling.
constexpr int kPooledRows = 15;
constexpr float kListWidth = 490;
constexpr float kListHeight = 425;
constexpr float kListY = -89;
constexpr char kGuideUrl[] = "GUIDEURL_THEMERUN_1";

// A player without a score sees "0" even when the table row for the rank holds an amount.
std::string RewardText(int amount, bool hasScore) { return hasScore ? Util::GetCommaString(amount) : "0"; }

void OpenGuide() { UIGlobalWebView::Instance()->Open(GameData::Get().GetGuideUrl(kGuideUrl)); }

}  // namespace

DEFINE_COMPONENT(UIThemaPanel) {
  FIELDS(uiThemaSetting, uiStageWarp, btnWarpInfo);
  FIELDS(objGuildReward, lblGuildRewardExp, lblGuildRewardGold, lblGuildRewardGExp, lblGuildRewardGCoin, objReward,
         lblRewardExp, lblRewardGold);
  FIELDS(sprThemaIcon, lblThemaName, lblThemaDesc, lblBestScore);
  FIELDS(objNoScore, lblNoScore1, lblNoScore2, objRankingScroll, uiRecycleScroll, boxColliderScroll, uiScrollBar,
         uiChampFriends);
  FIELDS(btnHelp, btnHistory, objHistoryBadge, lblHistoryCount);
  FIELDS(objProgress, objPrepare, uiTimerBattleStart, uiTimerBattleReady, btnStart, objCover);
  FIELDS(lblTitle, lblGroupInfo, lblTodayThema, lblTodayBestScore, lblHistory, lblLeftTime, lblLeftTimeReady,
         lblCalculate, lblGuildInfo);
}

void UIThemaPanel::OnStart() {
  Base::OnStart();
  btnWarpInfo->SetDelegateOnClick(OpenGuide);
  btnHelp->SetDelegateOnClick(OpenGuide);
  btnHistory->SetDelegateOnClick([] { UIPopupThemaHistory::Instance()->Open(); });
  btnStart->SetPlaySound("SFX_UI_START");
  btnStart->SetDelegateOnClick({this, &UIThemaPanel::OnClickStart});
}

void UIThemaPanel::OnDestroy() {
  // The fill must stop before the rows are cleared, as it copies the first row and would find an
  // empty vector.
  fillingRows.Stop();
  uiChampFriends.clear();
  Base::OnDestroy();
}

void UIThemaPanel::Open() {
  Init();
  RefreshThema();
  RefreshHistory();
  RefreshTextDatas();
  objCover->SetActive(false);
}

// Works from the top down: without a term it hides everything that depends on one and returns, so
// all the code below may use themaInfoData freely. Running it again is fine at any time, since
// each branch sets both the groups it shows and those it hides.
void UIThemaPanel::RefreshThema() {
  const GameData& data = GameData::Get();
  themaInfoData = data.themaRunInfoData;
  uiStageWarp->Init();
  // Without a term there is nothing to run: no score, no start. A start would need the term's thema and crash.
  objProgress->SetActive(themaInfoData != nullptr);
  objPrepare->SetActive(false);
  if (!themaInfoData) {
    uiTimerBattleStart->SetComplete({});
    objReward->SetActive(false);
    objGuildReward->SetActive(false);
    objRankingScroll->SetActive(false);
    objNoScore->SetActive(true);
    btnStart->SetActive(false);
    return;
  }
  btnStart->SetActive(true);

  const ThemaRunRankRewardData* row = Tables().GetThemaRunRankRewardData(themaInfoData->ranking);
  // A rank without a table row falls back to a default row, so the labels below need no null
  // check.
  const ThemaRunRankRewardData reward = row ? *row : ThemaRunRankRewardData{};
  // A score below 1 counts as no score, the same limit that RefreshRankingList uses to hide the
  // list.
  const bool hasScore = themaInfoData->bestScore >= 1;
  const bool inGuild = data.guildData != nullptr;
  objGuildReward->SetActive(inGuild);
  objReward->SetActive(!inGuild);
  if (inGuild) {
    lblGuildRewardExp->SetText(RewardText(reward.exp, hasScore));
    lblGuildRewardGold->SetText(RewardText(reward.gold, hasScore));
    lblGuildRewardGExp->SetText(RewardText(reward.guildExp, hasScore));
    lblGuildRewardGCoin->SetText(RewardText(reward.guildCoin, hasScore));
  } else {
    lblRewardExp->SetText(RewardText(reward.exp, hasScore));
    lblRewardGold->SetText(RewardText(reward.gold, hasScore));
  }

  sprThemaIcon->SetSprite(themaInfoData->GetThemaIconSpriteName());
  lblThemaName->SetText(themaInfoData->GetTitle());
  lblThemaDesc->SetText(themaInfoData->GetDesc());
  lblBestScore->SetText(hasScore ? Util::GetCommaString(themaInfoData->bestScore)
                                 : TextDataManager::GetText("UI_CHAMPIONSHIP_NO_SCORE"));

  // An earlier refresh may have started either timer, so both go through SetComplete with no
  // callback before the one that fits the state is started.
  uiTimerBattleStart->SetComplete({});
  uiTimerBattleReady->SetComplete({});
  // Any state other than "PROGRESS" is shown as preparing, and leftSec then feeds the other timer.
  const bool isRunning = themaInfoData->state == "PROGRESS";
  objProgress->SetActive(isRunning);
  objPrepare->SetActive(!isRunning);
  const Ref<UISplitTimer> timer = isRunning ? uiTimerBattleStart : uiTimerBattleReady;
  timer->Init(themaInfoData->leftSec, {this, &UIThemaPanel::OnCompleteTimer});

  RefreshRankingList();
  RefreshQuickSettings();
}

// Closes the loop of terms: the end of one countdown fetches the records, and the refresh that
// follows starts the next countdown.
void UIThemaPanel::OnCompleteTimer() {
  uiTimerBattleStart->SetComplete({});
  uiTimerBattleReady->SetComplete({});
  WebServer::Instance()->SendRefreshTermRecordData({this,
                                                    [this] {
                                                      // The answer comes later, when the lobby may already
                                                      // be gone, so it is checked before the panel is
                                                      // redrawn.
                                                      if (Lobby::Instance()) RefreshThema();
                                                    }},
                                                   {});
}

void UIThemaPanel::RefreshRankingList() {
  // A fill still waiting for its frame would set up the scroll for the old list, so it is stopped
  // before anything changes, also when the list is about to be hidden.
  fillingRows.Stop();
  if (!themaInfoData || themaInfoData->bestScore < 1) {
    objNoScore->SetActive(true);
    objRankingScroll->SetActive(false);
    return;
  }
  objNoScore->SetActive(false);
  objRankingScroll->SetActive(true);
  objRankingScroll->SetLocalPosition(0, kListY);
  uiRecycleScroll->RefreshClippingSize(kListWidth, kListHeight);
  boxColliderScroll->SetSize({kListWidth, kListHeight});
  uiScrollBar->foreground->SetHeight(kListHeight);

  rankingListDatas.clear();
  for (const auto& user : GameData::Get().themaRunLeagueUserDatas) {
    // The index is the list's size before the new entry is added, so the users are numbered 0, 1,
    // 2 in the order GameData holds them.
    rankingListDatas.emplace_back(static_cast<int>(rankingListDatas.size()), *user);
  }
  fillingRows.Restart(RefreshRankingContentsProcess());
}

// Needs at least one row in uiChampFriends, because the first one is the pattern for the others.
// The scroll is set up one frame after the pool has grown to size.
Task UIThemaPanel::RefreshRankingContentsProcess() {
  GrowPool(uiChampFriends, uiChampFriends.front(), kPooledRows, "UIContent");
  co_await NextFrame();
  uiRecycleScroll->Init(std::ssize(rankingListDatas), {this, &UIThemaPanel::OnRefreshContent});
}

// The scroll asks for a row of the pool to show an entry of the list: itemIndex 3 with dataIndex
// 18 puts entry 18 into row 3. Requests past the end of either are ignored.
void UIThemaPanel::OnRefreshContent(int itemIndex, int dataIndex) {
  if (itemIndex >= std::ssize(uiChampFriends) || dataIndex >= std::ssize(rankingListDatas)) return;
  uiChampFriends[itemIndex]->RefreshData(rankingListDatas[dataIndex], false);
}

// Needs a term, as it reads themaInfoData without a check; RefreshThema calls it only after its
// own check.
void UIThemaPanel::RefreshQuickSettings() { uiThemaSetting->Init(themaInfoData->themaCode); }

// Counts the past terms marked receptible and shows the number on the badge. The badge is hidden
// first, so a count of zero simply returns.
void UIThemaPanel::RefreshHistory() {
  objHistoryBadge->SetActive(false);
  int waiting = 0;
  for (const auto& term : GameData::Get().themaRunHistoryDatas) waiting += term->isReceptible ? 1 : 0;
  if (waiting < 1) return;
  objHistoryBadge->SetActive(true);
  lblHistoryCount->SetText(std::to_string(waiting));
}

void UIThemaPanel::RefreshTextDatas() {
  SetCaptions({{lblTitle, "LABEL_THEMA_RUN"},
               {lblGroupInfo, "UI_THEMA_GROUP_INFO"},
               {lblTodayThema, "UI_THEMA_TODAY_THEMA"},
               {lblTodayBestScore, "UI_THEMA_TODAY_BEST_SCORE"},
               {lblHistory, "UI_THEMA_HISTORY"},
               {lblLeftTime, "UI_THEMA_LEFT_TIME"},
               {lblLeftTimeReady, "UI_THEMA_LEFT_TIME"},
               {lblCalculate, "UI_THEMA_CALCULATE"},
               {btnStart->btnText, "UI_THEMA_START"},
               {lblNoScore1, "UI_THEMA_NO_SCORE2"},
               {lblNoScore2, "UI_THEMA_NO_SCORE1"},
               {lblGuildInfo, "UI_THEMA_GUILD_INFO"}});
}

void UIThemaPanel::OnClickStart() {
  // The cover goes up before anything else, so a second tap cannot begin another start. The
  // request itself waits for the transition's callback.
  objCover->SetActive(true);
  SceneManager& scenes = *SceneManager::Instance();
  scenes.SetLoadingTipKeys(SceneManager::LOADING_TIP_CHAMP, SceneManager::LOADING_TIP_CHAMP_SINGLE);
  AudioManager& music = *Lobby::Instance()->audioManager;
  scenes.ShowCubeTransition({this, &UIThemaPanel::OnCompleteChampionshipCubeTransition}, TransitionColorType::BLUE);
  music.StopBgm();
}

void UIThemaPanel::OnCompleteChampionshipCubeTransition() {
  // The server gets the stage counted from one higher than the game does: a selected stage of 4 is
  // sent as 5, while StartThemaRunGame receives 4.
  WebServer::Instance()->SendPlayGameThemaRun(uiStageWarp->selectedStage() + 1, uiThemaSetting->GetPlaySetting(),
                                              {this, &UIThemaPanel::OnCompleteSendPlayGame},
                                              {this, &UIThemaPanel::OnErrorSendPlayGame});
  // The watch for a refusal begins with the request, and both of the request's callbacks stop it.
  awaitingRefusal.Restart(UncoverAfterRefusal());
}

// The server's refusal comes as its own popup, without the error callback: once that has been closed, the panel takes
// taps again. Any other popup, such as the retry of a lost answer, leaves it covered while the request goes on.
Task UIThemaPanel::UncoverAfterRefusal() {
  // The count is noted before waiting, so refusals from earlier requests do not matter: after two
  // of them, the wait ends when the count is no longer 2.
  const int refusals = WebServer::Instance()->RefusalCount();
  co_await Until([refusals] { return WebServer::Instance()->RefusalCount() != refusals; });
  // Waits for the popup to be closed, so the transition stays up behind the message until the
  // player has dismissed it.
  co_await Until([] { return !UISystemPopup::Instance()->IsActiveInHierarchy(); });
  HideLoading();
}

void UIThemaPanel::OnCompleteSendPlayGame() {
  // Once the request is answered the watch must end, or a later refusal of some other request
  // would hide the transition.
  awaitingRefusal.Stop();
  GameStartManager::Instance()->StartThemaRunGame(uiStageWarp->selectedStage(), themaInfoData->themaCode,
                                                  uiThemaSetting->GetPlaySetting());
}

void UIThemaPanel::OnErrorSendPlayGame(const P_Popup& error) {
  awaitingRefusal.Stop();
  // HideLoading is the popup's callback, so the panel stays covered while the error is on show.
  UISystemPopup::Instance()->Open(error.text, {this, &UIThemaPanel::HideLoading});
}

// The cover goes with the transition: without it a refused start would leave the panel covered, taking no tap.
void UIThemaPanel::HideLoading() {
  SceneManager::Instance()->HideCubeTransition();
  objCover->SetActive(false);
}

}  // namespace tambrel
