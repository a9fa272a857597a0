/*
 * Wires the championship page's controls, fills the page when it opens, and keeps its term up to
 * date. OnStart binds the callbacks, while Open rebuilds the page from GameData and can run again
 * on a page that is already open. When the application resumes, the page asks the server for the
 * term's record, and the answer either restarts the countdown or, if it tells a league result,
 * opens the page anew. GameData is the shared state: server answers are read from it, and the team
 * picked here is written back to it.
 */
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/scroll_bar.h"
#include "run/stage/launch/ui_global_championship_end.h"
#include "screens/championship/ui_champ_panel.h"
#include "screens/championship/ui_championship_setting.h"
#include "screens/championship/ui_championship_stage_warp.h"
#include "screens/championship/ui_content_championship_friend.h"
#include "screens/championship/ui_team_setting.h"
#include "screens/championship/ui_today_special_card.h"
#include "screens/lobby/lobby.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_toggle.h"
#include "ui/widgets/ui_recycle_scroll.h"
#include "ui/widgets/ui_split_timer.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {

DEFINE_COMPONENT(UIChampPanel) {
  FIELDS(lblTitle, uiChampionshipSetting, uiTeamSetting, uiStageWarp, lblLeftTime);
  FIELDS(tgLeague, tgFriend, tgGuild, lblLeague, lblFriend, lblGuild);
  FIELDS(objRewards, leagueReward, friendReward, objGuildReward, lblLeagueRewardText, lblLeagueRewardRuby,
         lblLeagueRewardExp, lblLeaugeRewardGCoin, lblLeaugeRewardGXp, lblGuildReward, lblFriendRewardText,
         lblFriendRewardGold);
  FIELDS(objRankingScroll, uiRecycleScroll, boxColliderScroll, uiScrollBar, uiChampFriends, lblEmptyList);
  FIELDS(objGuild, lblGuildDesc, lblGuildDesc2, lblGuildDesc3, lblGuildPaper, lblGuildSoul, lblGuildRanking, btnGuild);
  FIELDS(objUnRankRoot, lblUnRankLeauge1, lblUnRankLeauge2, lblTodaySpecialTitle, todayCards);
  FIELDS(btnRoom, btnSinglePlay, btnQuickPlay, lblSinglePlay, lblDailyGold, objCover);
  // The one field declared optional, which is why RefreshTermTimer tests it before use while the
  // other widgets are used without a test.
  OPTIONAL_FIELDS(uiSplitTimerChampionship);
}

void UIChampPanel::OnStart() {
  Base::OnStart();
  tgLeague->SetDelegateOnClick({this, [this] { OnClickTab(RankingType::League); }});
  tgFriend->SetDelegateOnClick({this, [this] { OnClickTab(RankingType::Friend); }});
  tgGuild->SetDelegateOnClick({this, [this] { OnClickTab(RankingType::Guild); }});
  btnGuild->SetDelegateOnClick([] { Lobby::Instance()->GoGuild(); });
  // The lambda takes side by value, so a card keeps asking for its own side after the loop has
  // ended: the first card sends 0, the second 1.
  for (int side = 0; side < std::ssize(todayCards); ++side) {
    todayCards[side]->onRefreshRequested = {this, [this, side] { RequestTodaySpecial(side); }};
  }
  btnRoom->SetDelegateOnClick({this, &UIChampPanel::OnClickRoom});
  btnQuickPlay->SetDelegateOnClick({this, &UIChampPanel::OnClickQuickPlay});
  // The start is handed over as a callback instead of being run here, so StartOrWarn stands
  // between the button and the run. PlayTutorialGameStart reaches StartSingleGame without it.
  btnSinglePlay->SetDelegateOnClick(
      {this, [this] { UIGlobalChampionshipEnd::StartOrWarn({this, &UIChampPanel::StartSingleGame}); }});
  btnQuickPlay->SetPlaySound("SFX_UI_START");
  btnSinglePlay->SetPlaySound("SFX_UI_START");
}

// The order matters. The setting is filled before RefreshTodaySpecial, which asks it whether a
// special is among the selected objects. OnTermRecord calls this on an open page too, so whatever
// a new league changes has to be set again here and not in OnStart.
void UIChampPanel::Open() {
  GameData& data = GameData::Get();
  Init();
  RefreshTermTimer();
  RefreshTexts();
  uiChampionshipSetting->Init(data.CurPlaySetting());
  uiTeamSetting->Init(data.curTeamIndex, {this, &UIChampPanel::OnClickTeam});
  uiStageWarp->Init();
  // Without a league or a score there is no list to show. SelectTab has to come before
  // ShowUnranked: it hides the unranked notice and turns the rewards on for the league tab, and
  // ShowUnranked then reverses both.
  if (data.championshipLeague < 1 || data.championshipScore < 1) {
    SelectTab(RankingType::League);
    ShowUnranked();
  } else {
    RefreshRankingList(RankingType::League);
  }
  RefreshTodaySpecial();
  lblDailyGold->SetText(data.GetDailyGoldText());
  objCover->SetActive(false);
}

void UIChampPanel::RefreshTexts() {
  // The league tab's caption comes from the player's current league, unlike the fixed keys below,
  // so it goes stale when the league changes unless this runs again. The two unranked captions are
  // set in ShowUnranked.
  lblLeague->SetText(UIUtil::GetChampionshipLeagueText(GameData::Get().championshipLeague));
  SetCaptions({{lblTitle, "UI_CHAMPIONSHIP_TITLE"},
               {lblFriend, "UI_CHAMPIONSHIP_FRIEND"},
               {lblGuild, "UI_CHAMPIONSHIP_GUILD"},
               {lblLeagueRewardText, "UI_CHAMPIONSHIP_LEAGUE_REWARD"},
               {lblFriendRewardText, "UI_CHAMPIONSHIP_FRIEND_REWARD"},
               {btnRoom->btnText, "UI_CHAMPIONSHIP_ROOM"},
               {lblSinglePlay, "UI_CHAMPIONSHIP_SINGLE_PLAY"},
               {btnQuickPlay->btnText, "UI_CHAMPIONSHIP_QUICK_PLAY"},
               {btnSinglePlay->btnText, "TEXT_COMMON_START"},
               {lblEmptyList, "UI_CHAMPIONSHIP_EMPTY_LIST"},
               {lblGuildDesc, "UI_CHAMPIONSHIP_GUILD_DESC"},
               {lblGuildDesc2, "UI_CHAMPIONSHIP_GUILD_DESC2"},
               {lblGuildDesc3, "UI_CHAMPIONSHIP_GUILD_DESC3"},
               {lblGuildReward, "UI_CHAMPIONSHIP_RANKING_DESC"},
               {lblGuildPaper, "UI_CHAMPIONSHIP_GUILD_PAPER"},
               {lblGuildSoul, "UI_CHAMPIONSHIP_GUILD_SOUL"},
               {lblGuildRanking, "UI_CHAMPIONSHIP_GUILD_RANKING"},
               {btnGuild->btnText, "UI_CHAMPIONSHIP_GUILD_JOIN"},
               {lblTodaySpecialTitle, "UI_CHAMPIONSHIP_TODAY_SPECIAL_TITLE"},
               {lblLeftTime, "TEXT_COMMON_LEFT_SEC"}});
}

void UIChampPanel::RefreshPanel() {
  RefreshTodaySpecial();
  uiChampionshipSetting->RefreshTabsChampionshipTodaySpecialBonusLevel();
  uiChampionshipSetting->RefreshButtonsChampionshipTodaySpecialBonusLevel();
}

// The index is stored before the play setting is read back, so that the setting panel is filled
// for the team just clicked. Nothing is sent to the server here.
void UIChampPanel::OnClickTeam(int team) {
  GameData::Get().curTeamIndex = team;
  uiChampionshipSetting->Init(GameData::Get().CurPlaySetting());
}

void UIChampPanel::RefreshTermTimer() {
  if (uiSplitTimerChampionship) uiSplitTimerChampionship->Init(GameData::Get().championshipResetLeftsec);
}

// Acts on the return to the foreground only; going to the background sends nothing.
void UIChampPanel::OnApplicationPause(bool paused) {
  if (!paused) RequestTermRecord();
}

// A failure opens a popup with the error's text and this same method as its callback, so the
// request can be repeated for as long as it fails.
void UIChampPanel::RequestTermRecord() {
  const auto offerRetry = [this](const P_Popup& error) {
    UISystemPopup::Instance()->Open(error.text, {this, &UIChampPanel::RequestTermRecord});
  };
  WebServer::Instance()->SendRefreshTermRecordData({this, &UIChampPanel::OnTermRecord}, {this, offerRetry});
}

void UIChampPanel::OnTermRecord() {
  // An empty last league type means that the answer told no result. The page's contents stay as
  // they are and just the countdown starts again from the seconds left.
  if (GameData::Get().championshipLastLeagueType.empty()) return RefreshTermTimer();
  // The answer told a term's result, that of a term that ended meanwhile or the first placement, which the server
  // tells only this once. Shown here, the player sees it now, on the panel opened again on the new league; left to
  // the lobby's own check, it would wait for the end of the next term or the lobby's next start, under a panel that
  // still shows the league that is over.
  Open();
  Lobby::Instance()->RefreshMenuDatas();
  Lobby::Instance()->StartCheckChamponshipReset();
}

}  // namespace tambrel
