/*
 * Runs the part of the popup that looks back on the last league: its score, then its ranking, then
 * the rewards. The steps are chained by callbacks, each page's arrival starting the next step.
 * Next is offered only once the reward display calls back, and HideLastLeagueRanking takes it away
 * again before going on to the season or league update.
 */
#include "core/app/audio/audio_manager.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/ui_util.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "screens/championship/season/pages.h"
#include "screens/championship/season/ui_last_league_ranking.h"
#include "screens/championship/ui_league_emblem.h"
#include "screens/championship/ui_popup_last_league.h"
#include "screens/lobby/lobby.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/widgets/ui_moving_panel.h"

namespace tambrel {
namespace {

using namespace SeasonPages;

// Gives both pages the same timing and easing, so that one leaves as the other arrives.
void Slide(UIMovingPanel& page, Vec3 from, Vec3 to, Callback<> onArrival = {}) {
  page.Move(from, to, 1, MathDatas::EASING::OUT, 1, std::move(onArrival));
}

}  // namespace

// A coroutine: the score stays in view for one second before the ranking pushes it out.
Task UIPopupLastLeague::UpdateLeague() {
  ShowLastLeagueScore();
  co_await Seconds(1);
  ShowLastLeagueRanking();
}

void UIPopupLastLeague::ShowLastLeagueScore() {
  lastEmblem->Show(lastLeague);
  currentEmblem->Show(currentLeague);
  ShowLeagueEffect(currentLeague, currentLeagueEffRoot);
  lblLastLeague->SetText(UIUtil::GetChampionshipLeagueText(lastLeague));
  lblBestScore->SetText(Util::GetCommaString(lastLeagueScore));
  leagueIconAnimator->SetActive(true);
  leagueIconAnimator->Play("UIPopupLastLeague_UpdateLeague_LeagueIcons_Appear");
  lastLeagueAnimator->SetActive(true);
  lastLeagueAnimator->Play("UIPopupLastLeague_UpdateLeague_LastLeague_Appear");
}

int UIPopupLastLeague::LastLeagueReward(std::string_view type) const {
  return Tables().GetChampionshipLeagueReward(lastLeague, type, lastLeagueRanking);
}

// 0 for a player without a guild, so the labels and the reward list both show 0.
int UIPopupLastLeague::LastLeagueGuildReward(std::string_view type) const {
  return GameData::Get().guildData ? LastLeagueReward(type) : 0;
}

void UIPopupLastLeague::ShowLastLeagueRanking() {
  const GameData& data = GameData::Get();
  // Lists and labels are filled before the slide, so the page is complete when it comes into view.
  uiRankingLastLeague->RefreshRanking(lastLeagueUserDatas);
  uiRankingFriend->RefreshRanking(lastLeagueFriendDatas);
  lblLeague->SetText(UIUtil::GetChampionshipLeagueText(lastLeague));
  lblLeagueRuby->SetText(Util::GetCommaString(LastLeagueReward("RUBY")));
  lblLeagueExp->SetText(Util::GetCommaString(LastLeagueReward("EXP")));
  lblLeagueGxp->SetText(Util::GetCommaString(LastLeagueGuildReward("GXP")));
  lblLeagueGcoin->SetText(Util::GetCommaString(LastLeagueGuildReward("GCOIN")));
  lblFriendGold->SetText(Util::GetCommaString(Tables().GetChampionshipFriendReward(
      data.GetChampionshipLastLeagueFriendCount(), "GOLD", data.myChampionshipLastLeagueFriendRanking)));
  Slide(*uiLeague, kInView, kOffLeft);
  // Only this slide carries the callback, so rewards open once and after the ranking has arrived.
  Slide(*uiLastRanking, kOffRight, kInView, {this, &UIPopupLastLeague::GetLastLeagueRewards});
}

void UIPopupLastLeague::GetLastLeagueRewards() {
  const auto offerNext = [this] {
    canNext = true;
    btnNext->SetActive(true);
  };
  // Each entry is a type and an amount, as in "EXP:150". Entries of 0 are passed too, such as
  // "GXP:0" without a guild.
  UIGlobalCurrency::Instance()->OpenCustomReward(
      {this, offerNext},
      {Format("EXP:{0}", LastLeagueReward("EXP")), Format("RUBY:{0}", LastLeagueReward("RUBY")),
       Format("GXP:{0}", LastLeagueGuildReward("GXP")), Format("GCOIN:{0}", LastLeagueGuildReward("GCOIN"))});
  Lobby::Instance()->audioManager->PlaySound("SFX_EFFECT_LEAGUE_REWARD");
}

void UIPopupLastLeague::HideLastLeagueRanking() {
  // Withdrawn before the slides begin, so Next is not on offer while the pages move.
  canNext = false;
  btnNext->SetActive(false);
  // The update type is read when the ranking has slid out, not when this is called. "SEASONUPDATE"
  // leads to UpdateSeason, everything else to RefreshLeague.
  const auto showResult = [this] { StartTask(leagueUpdateType == "SEASONUPDATE" ? UpdateSeason() : RefreshLeague()); };
  Slide(*uiLeague, kOffLeft, kInView);
  Slide(*uiLastRanking, kInView, kOffRight, {this, showResult});
}

}  // namespace tambrel
