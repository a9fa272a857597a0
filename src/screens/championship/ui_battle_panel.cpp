/*
 * Runs the battle panel: it draws today's slots, the current battle and its rewards, counts down,
 * and starts matching. TakeBattle sets battleInfoData and battleData as a pair, and the drawing
 * methods use both unchecked, so they may run only after it has returned true. When a countdown
 * ends or the app comes back from a pause, the panel asks the server again, and OnRequestBattle
 * takes the battle anew and redraws. StartGame goes through two stages, first finding a server and
 * then asking for quick play over the socket.
 */
#include "screens/championship/ui_battle_panel.h"

#include <algorithm>
#include <string>

#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/battle_info_data.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/battle_data.h"
#include "records/tables/static_data.h"
#include "run/stage/launch/ui_start_ticket.h"
#include "screens/championship/ui_battle_setting.h"
#include "screens/championship/ui_content_battle_info.h"
#include "screens/championship/ui_match_loading.h"
#include "screens/lobby/lobby.h"
#include "socket/socket_manager.h"
#include "ui/overlays/ui_global_web_view.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_split_timer.h"
#include "ui/widgets/ui_widget_align_helper.h"

namespace tambrel {
namespace {

// The rows stand this far apart, the first at the list's origin.
constexpr float kRowStep = 90;
// The difficulty's badge is this much wider than its word.
constexpr float kDifficultyPadding = 13;
constexpr float kMaxTitleWidth = 200;

std::string Text(std::string_view key) { return TextDataManager::GetText(key); }

// Text that can't be read as a colour gives white.
Color Hex(std::string_view hex) { return Color::FromHex(hex).value_or(Color::White()); }

// The guide of each play type that has one.
const char* GuideKeyOf(BattleData::BattlePlayType type) {
  switch (type) {
    case BattleData::BattlePlayType::Speedrun: return "GUIDEURL_GUILD_1";
    case BattleData::BattlePlayType::Survival: return "GUIDEURL_GUILD_2";
    case BattleData::BattlePlayType::Hunting: return "GUIDEURL_GUILD_3";
    default: return nullptr;
  }
}

// There may be no matching window at the moment, and then there is nothing to cancel.
void CancelMatching() {
  if (const Ref<UIMatchLoading> matching = UIMatchLoading::Instance()) matching->CancelMatch();
}

}  // namespace

DEFINE_COMPONENT(UIBattlePanel) {
  FIELDS(lblTitle, lblBattleToday, lblBattleStartEnd, lblBattleType, lblBattleNowInfo, lblBattleRewardInfo,
         lblStartLeftTime, lblReadyLefTime, lblEndTime, uiBattleSetting, uiBattleInfoList, uiNowBattleInfo,
         sprNowBattleIcon, sprNowBattleSubIcon, lblBattleTitle, lblBattleSubTitle, lblBattleInfo,
         lblNowBattleDifficulty, sprDifficultBackground, uiAlign, btnBattleHelp, lblRewardExp, lblRewardGold,
         lblRewardGuildExp, lblRewardGuildCoin, objStartInfo, uiTimerBattleStart, objReadyInfo, uiTimerBattleReady);
  // The ticket may be absent from a layout, so each use of it has to test for null.
  OPTIONAL_FIELDS(uiStartTicket);
}

void UIBattlePanel::OnStart() {
  Base::OnStart();
  btnBattleHelp->SetDelegateOnClick({this, &UIBattlePanel::OnClickHelp});
}

// Without a battle the panel stops after Init, and captions, rewards and slots stay untouched.
void UIBattlePanel::Open() {
  Init();
  if (!TakeBattle()) return;
  SetCaptions({{lblTitle, "LABEL_BATTLE"},
               {lblBattleToday, "UI_BATTLE_TODAY"},
               {lblBattleStartEnd, "UI_BATTLE_START_END"},
               {lblBattleType, "UI_BATTLE_TYPE"},
               {lblBattleNowInfo, "UI_BATTLE_NOW_INFO"},
               {lblBattleRewardInfo, "UI_BATTLE_REWARD_INFO"},
               {lblStartLeftTime, "UI_THEMA_LEFT_TIME"},
               {lblReadyLefTime, "UI_THEMA_LEFT_TIME"},
               {lblEndTime, "UI_THEMA_CALCULATE"}});
  RefreshRewards();
  RefreshDatas();
}

void UIBattlePanel::RefreshPanel() {
  Base::RefreshPanel();
  if (uiStartTicket) uiStartTicket->RefreshData();
}

// Both members are overwritten even when the result is false, so battleData may be null
// afterwards; OnClickHelp checks for that. The shared pointer keeps the info alive if the store
// later replaces its own.
bool UIBattlePanel::TakeBattle() {
  battleInfoData = GameData::Get().battleInfoData;
  battleData = battleInfoData ? Tables().GetBattleData(battleInfoData->type) : nullptr;
  return battleInfoData && battleData;
}

void UIBattlePanel::RefreshRewards() {
  // A server that lists no rewards, or an empty list, pays as the defaults say; the result screen reads them too.
  SharedList<BattleRewardData>& rewards = GameData::Get().battleRewardDatas;
  if (rewards.empty()) {
    for (const BattleRewardData& reward : kDefaultBattleRewards) {
      rewards.push_back(std::make_shared<BattleRewardData>(reward));
    }
  }
  // Rewards are looked up by their rank, not by position, so the server's order doesn't matter,
  // and null entries are passed over. A rank with no entry leaves its labels as they were.
  for (int rank = 1; rank <= kRewardRanks; ++rank) {
    const auto found = std::ranges::find_if(rewards, [rank](const auto& row) { return row && row->rank == rank; });
    if (found == rewards.end()) continue;
    const BattleRewardData& reward = **found;
    const auto show = [rank](const std::vector<Ref<Label>>& labels, int value) {
      // Ranks count from 1 and labels from 0: rank 2 with a value of 50 writes "x50" into
      // labels[1]. A list with fewer labels than ranks just shows fewer.
      if (rank <= std::ssize(labels)) labels[static_cast<size_t>(rank - 1)]->SetText(Format("x{0}", value));
    };
    show(lblRewardExp, reward.exp);
    show(lblRewardGold, reward.gold);
    show(lblRewardGuildExp, reward.guildExp);
    show(lblRewardGuildCoin, reward.guildCoin);
  }
}

void UIBattlePanel::RefreshDatas() {
  RefreshTodayBattle();
  RefreshNowBattle();
}

// ---- Today's slots

void UIBattlePanel::RefreshTodayBattle() {
  uiBattleSetting->Init(battleData);
  // Hidden first, so the highlighted row stays away when no slot is the running one.
  uiNowBattleInfo->SetActive(false);
  for (int i = 0; i < std::ssize(uiBattleInfoList); ++i) {
    UIcontentBattleInfo& row = *uiBattleInfoList[static_cast<size_t>(i)];
    // Init comes before the question below, since it tells the row which slot it stands for.
    row.Init(i);
    row.SetActive(true);
    if (!row.IsNowBattleInfo()) continue;
    // The highlighted row takes the place of the running slot's.
    uiNowBattleInfo->Init(i, true);
    // Matches the spacing of the plain rows: slot 3 lies at -270.
    uiNowBattleInfo->GetNode().SetLocalPosition(0, -kRowStep * static_cast<float>(i));
    uiNowBattleInfo->SetActive(true);
    row.SetActive(false);
  }
}

// ---- The battle of now

void UIBattlePanel::RefreshNowBattle() {
  const BattleData& battle = *battleData;
  sprNowBattleIcon->SetSprite(battle.typeIcon);
  sprNowBattleSubIcon->SetSprite(battle.icon);
  lblBattleTitle->SetText(battle.iconText);
  // The row is laid out by the words' own width, up to what the panel leaves beside the picture.
  lblBattleTitle->SetWidth(std::min(lblBattleTitle->NaturalSize().x, kMaxTitleWidth));
  lblBattleInfo->SetText(Text(battle.desc));
  lblNowBattleDifficulty->SetText(battle.difficulty);
  // Measured after the word is set: a word 47 wide gets a badge of 60. Both widths must be final
  // before the aligner runs.
  sprDifficultBackground->SetWidth(lblNowBattleDifficulty->Size().x + kDifficultyPadding);
  sprDifficultBackground->color = Hex(BattleData::GetHexColorByDifficulty(battle.difficulty));
  uiAlign->Reposition();
  // The aligner pins the badge by its left edge; its word stays in its middle.
  lblNowBattleDifficulty->GetNode().SetLocalPosition(sprDifficultBackground->Width() / 2, 0);
  lblBattleSubTitle->SetText(BattleTitleText(battle.title));

  // Both callbacks are cleared before one timer is armed again, so the timer of the state just
  // left can't fire a stale request.
  uiTimerBattleReady->SetComplete({});
  uiTimerBattleStart->SetComplete({});
  // Any state other than PROGRESS counts as waiting for the start.
  const bool isProgress = battleInfoData->state == "PROGRESS";
  objReadyInfo->SetActive(!isProgress);
  objStartInfo->SetActive(isProgress);
  if (!isProgress) {
    // The ticket is given its start action only further down, once the battle is running.
    uiTimerBattleReady->Init(battleInfoData->leftSec, {this, &UIBattlePanel::OnCompleteReadyTimer});
    return;
  }
  uiTimerBattleStart->Init(battleInfoData->leftSec, {this, &UIBattlePanel::OnCompleteStartTimer});
  if (uiStartTicket) uiStartTicket->Init({}, {this, &UIBattlePanel::StartGame});
}

// The panel doesn't switch to the running state by itself; it asks the server and draws what comes
// back.
void UIBattlePanel::OnCompleteReadyTimer() { RequestBattle(); }

// The battle's time is up, so a search for opponents in it is dropped before the next battle is
// requested.
void UIBattlePanel::OnCompleteStartTimer() {
  CancelMatching();
  RequestBattle();
}

void UIBattlePanel::RequestBattle() {
  WebServer::Instance()->SendRequestSpecialData({this, &UIBattlePanel::OnRequestBattle}, {});
}

void UIBattlePanel::OnRequestBattle() {
  // The reply may arrive after the lobby is gone, and then nothing is drawn. The battle is taken
  // again because the store may now hold another one.
  if (!Lobby::Instance() || !TakeBattle()) return;
  RefreshDatas();
}

void UIBattlePanel::OnApplicationPause(bool paused) {
  // Acts on the return only. The countdown shown before the pause may be out of date, so the time
  // left is fetched again.
  if (paused) return;
  CancelMatching();
  RequestBattle();
}

// ---- The start

void UIBattlePanel::StartGame() {
  const auto onFound = [this] {
    // The choice of play is read when a server has been found, not at the press, so it is the
    // latest one. It is stored before quick play is requested.
    GameData::Get().battlePlaySetting = uiBattleSetting->GetPlaySetting();
    if (const auto sockets = SocketManager::Instance()) {
      sockets->RequestQuickPlay(SocketManager::GAME_MODE::BATTLE, {this, &UIBattlePanel::OnCancelMatch});
    }
  };
  const auto onError = [this](const P_Popup& popup) {
    // The ticket is refreshed on failure, as it is in OnCancelMatch, so it doesn't keep the look
    // of a start that never happened.
    if (uiStartTicket) uiStartTicket->RefreshData();
    WebServer::Instance()->OpenServerPopup(popup);
  };
  WebServer::Instance()->SendFindLobbyServer("BATTLE", "-1", {this, onFound}, {this, onError});
}

void UIBattlePanel::OnCancelMatch() {
  // A cancellation may also come in after the lobby has gone.
  if (Lobby::Instance() && uiStartTicket) uiStartTicket->RefreshData();
}

void UIBattlePanel::OnClickHelp() {
  if (!battleData) return;
  // Play types without a guide give a null key, and the press then does nothing.
  if (const char* key = GuideKeyOf(battleData->battlePlayType)) {
    UIGlobalWebView::Instance()->Open(GameData::Get().GetGuideUrl(key));
  }
}

}  // namespace tambrel
