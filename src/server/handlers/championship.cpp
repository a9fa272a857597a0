/*
 * Runs the championship: opening a run, recording and paying its result, moving from one term to
 * the next, and redrawing the day's special objects. The saved career links the first two, because
 * opening stores the stage and time that finishing uses to limit the score. A run pays only while
 * its open flag is set, and finishing clears it. The term refresh also gathers what the lobby
 * shows beside the standings, such as guild, friends, top players and thema run.
 */
#include <utility>

#include "records/run_records.h"
#include "server/game/ad_offers.h"
#include "server/game/career.h"
#include "server/game/collection.h"
#include "server/game/events.h"
#include "server/game/friends.h"
#include "server/game/game_content.h"
#include "server/game/guild_experience.h"
#include "server/game/guilds.h"
#include "server/game/missions.h"
#include "server/game/offers.h"
#include "server/game/players.h"
#include "server/game/purse.h"
#include "server/game/thema_run.h"
#include "server/game/today_specials.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

ToC_PLAY_GAME PlayGame(Call& call, const ToS_PLAY_GAME& request) {
  if (!request.playSetting || request.stage < 1) throw MalformedRequest();
  Career career = call.account.Load<Career>();
  const ChampionshipData* stage = call.content.Shared().GetChampionshipData(std::to_string(request.stage));
  // Stage 1 needs no table row or league. A later stage must have a row, and its league must not
  // exceed the player's: one that requires league 3 is refused in league 2.
  if (request.stage > 1 && (!stage || stage->requireLeague > career.term.league)) {
    throw Refusal("TEXT_SERVER_STAGE_LOCKED", Refusal::Then::Restart);
  }

  Collection collection = Collection::Of(call);
  // The team sent with the start is stored and selected, since FinishGame describes the selected
  // team when it records the score.
  collection.SetTeam(request.selectPlaySetting, *request.playSetting);
  collection.SelectTeam(request.selectPlaySetting);
  call.account.Save(collection);

  // Opening replaces a run that is still open: its stage and start time are overwritten, and only
  // the new one can be finished.
  career.isRunOpen = true;
  career.runStage = request.stage;
  career.runOpenedAt = call.now;
  ++career.playCount;
  call.account.Save(career);
  return {.mode = request.mode,
          .playerSetting = request.playSetting,
          .selectPlaySetting = collection.selectedTeam,
          .playOptions = OfferScroll(call)};
}

// A run that has been paid already is answered all the same: the client is waiting to show its result. A score that
// no run of its stage could make in its time is turned down, and leaves the run open.
ToC_FINISH_GAME FinishGame(Call& call, const ToS_FINISH_GAME& request) {
  Career career = call.account.Load<Career>();
  // Checked only while a run is open, because stage and start time mean nothing for one already
  // paid. Throwing here, before the flag is cleared, is what leaves the run open.
  if (career.isRunOpen && request.playScore > MostRunScore(call, career.runStage, call.now - career.runOpenedAt)) {
    throw MalformedRequest();
  }
  Purse purse(call);
  // The records from before this run: the result screen counts up to them, and then past them.
  ToC_FINISH_GAME answer{
      .mode = request.mode.value_or(""),
      .playResult = TextMap<std::string>{{"TBTERMSCORE", std::to_string(career.term.score)},
                                         {"TBSEASONTERMSCORE", std::to_string(career.seasonBest)}},
  };

  // Tests and clears the flag in one step, so a second finish skips the whole block and pays
  // nothing. The cleared flag is stored by the save inside.
  if (std::exchange(career.isRunOpen, false)) {
    const Collection collection = Collection::Of(call);
    // Uses the team selected at this moment. PlayGame selected the run's team, so a change of
    // selection in between would be recorded instead.
    career.RecordRun(request.playScore, collection.Describe(collection.teams.at(collection.selectedTeam)));
    career.KeepRecords(OrEmpty(request.playData));
    call.account.Save(career);
    purse.AddRunGold(request.playGold);
    purse.AddRunGold(request.bonusGold);
    purse.Add("EXP", RunExperience(call, request.playScore));
    AddRunToGuild(call, OrEmpty(request.playData));
    AddRunEventCoins(call, OrEmpty(request.playData));
    CountChampionshipRun(call, OrEmpty(request.playData), answer);
  }
  ReportMissions(call, answer);

  // Read after the run's gold has been added, so today's total includes it.
  answer.todayGainGold = purse.GoldEarnedToday();
  answer.termLeagueDatas = career.Standings(call, purse, career.term);
  purse.Settle(answer);
  return answer;
}

// Terms end here and nowhere else, so that no result is decided without being shown.
Prewritten<ToC_REFRESH_TERMRECORD> RefreshTermRecord(Call& call, const ToS_REFRESH_TERMRECORD&) {
  Career career = call.account.Load<Career>();
  Purse purse(call);
  // Holds a verdict only when a term has ended. Advance gets the purse too, so the purse is
  // settled at the very end.
  const std::optional<Verdict> verdict = career.Advance(call, purse);
  call.account.Save(career);

  // Refers to the term after Advance, so when one has just ended this is the new one, and the
  // finished term is found in the verdict.
  const Term& term = career.term;
  ToC_REFRESH_TERMRECORD answer{
      .termScore = term.score,
      .termGrade = static_cast<ChampionShipGrade>(term.league),
      .expectTermGrade = static_cast<ChampionShipGrade>(call.content.Shared().GetChampionshipLeague(term.score)),
      .termLeagueDatas = career.Standings(call, purse, term),
      .challengeLeagueNum = term.number,
      .resetLeftsec = term.endsAt - call.now,
      .champBoxSec = career.boxFillsSince,
  };
  answer.advertisementDatas = AdOffers::Of(call).Listed();
  if (verdict) {
    answer.tierResult = verdict->tierResult;
    answer.lastTermScore = verdict->finished.score;
    answer.lastTermGrade = static_cast<ChampionShipGrade>(verdict->finished.league);
    // The same standings as above, but for the term that ended, so the result screen can show the
    // final places beside the new league.
    answer.lastTermLeagueDatas = career.Standings(call, purse, verdict->finished);
    // A new league may open league packages, which the result's screen offers straight away.
    Offers offers = Offers::Of(call);
    // Comes after the career has been saved with its new league.
    offers.Report(call, purse, answer);
  }

  // The guild, absent without one, and its members as the league's page shows them.
  if (const std::optional<Guild> guild = GuildOf(call, call.account)) {
    answer.guildInfo = GuildProgressInfo(call, *guild);
    // Copied from the guild info just filled, so this must stay below it.
    answer.termGuildMemberDatas = answer.guildInfo->guildMembers;
    answer.guildJoinDate = GuildJoinDate(call);
  }

  // Friends and the top 100.
  const Friends friends = Friends::Of(call.account, call.now);
  answer.myFriends = FriendCards(call, friends);
  answer.runningPartner = PartnerCard(call, friends);
  answer.addFriends = RequestsOf(call, friends);
  answer.recommendFriends = Recommendations(call, friends);
  answer.addRunningPartners = PartnerCandidates(call);
  answer.sendFriends = friends.giftedFriends;
  answer.presentToFriendCount = friends.GiftsLeft();
  const TopPlayers top = TopPlayers::Of(call);

  // The thema run's day.
  const ThemaRun themaRun = ThemaRun::Of(call);
  // Loading may have moved ended days into the history, and this save keeps them there. It comes
  // before the report, which only reads the run.
  call.account.Save(themaRun);
  ReportThemaRun(call, themaRun, answer);

  purse.Settle(answer);
  // The two top lists are already text, so they travel as named pieces beside the answer and not
  // as members of it.
  return {.answer = std::move(answer),
          .pieces = {{.field = "championWeek", .text = top.term}, {.field = "championSeason", .text = top.season}}};
}

ToC_REFRESH_TODAYSPECIAL RedrawSpecial(Call& call, const ToS_REFRESH_TODAYSPECIAL& request) {
  TodaySpecials specials = TodaySpecials::Of(call);
  // Keeps the number within the drawn sides, before it is used as an index and before gold is
  // spent.
  if (request.changeNum < 0 || request.changeNum >= std::ssize(specials.sides)) throw MalformedRequest();
  Purse purse(call);
  // Must be asked before Redraw, which raises the count. The first two redraws of a side each day
  // are free and the third costs 500 gold; each side has its own count.
  if (!specials.IsRedrawFree(request.changeNum)) purse.Spend("GOLD", TodaySpecials::kRedrawGold);
  specials.Redraw(call, request.changeNum);

  ToC_REFRESH_TODAYSPECIAL answer{.todaySpecials = specials.sides};
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddChampionshipCommands(CommandTable& commands) {
  commands.Add(PlayGame);
  commands.Add(FinishGame);
  commands.Add(RefreshTermRecord);
  commands.Add(RedrawSpecial);
}

}  // namespace tambrel::server
