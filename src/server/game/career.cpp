#include "server/game/career.h"

#include <algorithm>

#include "records/tables/championship_rows.h"
#include "server/game/friends.h"
#include "server/game/game_content.h"
#include "server/game/guild_experience.h"
#include "server/game/guilds.h"
#include "server/game/profile.h"
#include "server/game/rivals.h"
#include "server/game/tutorial_steps.h"

namespace tambrel::server {
namespace {

constexpr int kExpPerRun = 30;
constexpr int kExpPerLeague = 10;

// Far beyond any run: at the fastest stage's speed, 172,500 points a second. Runs autoplayed with a level-30 team make
// about 900 a second over ten minutes, and 9,100 a second in their richest 15 seconds.
constexpr double kMostPointsPerDistance = 5000;

// Until a newcomer is placed, the score so far decides whom they run against.
int LeagueOf(Call& call, const Term& term) {
  return term.league > 0 ? term.league : call.content.Shared().GetChampionshipLeague(term.score);
}

TextMap<P_LeagueData> RivalsIn(Call& call, const Term& term) {
  const double left = static_cast<double>(term.endsAt - call.now) / Term::kSeconds;
  const double progress = term.league > 0 ? std::clamp(1 - left, 0.0, 1.0) : 0;
  return RivalsOf(call, term.number, LeagueOf(call, term), progress);
}

void PayTerm(Call& call, const Term& term, Purse& purse) {
  const auto isAhead = [&term](const auto& rival) { return rival.second.termScore > term.score; };
  const int place = 1 + static_cast<int>(std::ranges::count_if(RivalsIn(call, term), isAhead));
  const StaticData& tables = call.content.Shared();
  for (const std::string_view currency : {"RUBY", "EXP"}) {
    purse.Add(currency, tables.GetChampionshipLeagueReward(term.league, currency, place));
  }
  AddTermToGuild(call, term.league, place);
  const FriendPlace among = PlaceAmongFriends(call, term.score);
  purse.Add("GOLD", tables.GetChampionshipFriendReward(among.count, "GOLD", among.place));
}

// Up as far as the score reaches, but down by one step at the most.
int NextLeague(Call& call, const Term& term) {
  return std::max({call.content.Shared().GetChampionshipLeague(term.score), term.league - 1, 1});
}

std::string TierResult(int from, int to) { return to > from ? "PROMOTION" : to < from ? "DEMOTION" : "KEEPING"; }

}  // namespace

TextMap<std::string> PlayRecords(const PlayRecordValues& values) {
  // Battles and bosses keep no records of their own yet.
  return {{"BSTSCR_S1", std::to_string(values.seasonBest)},
          {"BSTSTG_S1", std::to_string(values.bestStage)},
          {"CSPLAY", std::to_string(values.playCount)},
          {"MAXCOMBO", std::to_string(values.bestCombo)},
          {"MAXRSCUE", std::to_string(values.bestRescues)},
          {"GDPLAY", "0"},
          {"GDWON", "0"},
          {"BSCLEAR", "0"}};
}

int64_t MostRunScore(Call& call, int startStage, int64_t seconds) {
  const StaticData& tables = call.content.Shared();
  int64_t startScore = 0;
  float fastest = 0;
  for (const ChampionshipData& stage : tables.GetChampionshipDataList()) {
    const std::optional<int> number = ParseNumber<int>(stage.id);
    if (!number || *number < startStage) continue;
    if (*number == startStage) startScore = stage.startScore;
    fastest = std::max(fastest, stage.speed);
  }
  // Seconds as the server counted them, from the play to the finish; a finish within the second counts one.
  const double most = static_cast<double>(startScore) +
                      kMostPointsPerDistance * fastest * static_cast<double>(std::clamp<int64_t>(seconds, 1, kDay));
  return static_cast<int64_t>(std::min(most, 9.0e18));
}

int RunExperience(Call& call, int64_t score) {
  const int league = call.content.Shared().GetChampionshipLeague(score);
  return league > 0 ? kExpPerRun + kExpPerLeague * league : 0;
}

void Career::RecordRun(int64_t score, const std::string& team) {
  if (score > seasonBest) {
    seasonBest = score;
    seasonTeam = team;
  }
  if (score <= term.score) return;
  term.score = score;
  term.team = team;
}

void Career::KeepRecords(const TextMap<int64_t>& counters) {
  bestStage = std::max<int>(bestStage, static_cast<int>(std::clamp<int64_t>(counters.ValueOr("STAGE"), 0, 1'000)));
  bestCombo = std::max(bestCombo, counters.ValueOr("MONSTERCOMBO"));
  bestRescues = std::max(bestRescues, counters.ValueOr("PETRESCUEALL"));
}

std::optional<Verdict> Career::Advance(Call& call, Purse& purse) {
  const Term finished = term;
  const bool hasRun = finished.score > 0;

  if (hasRun && finished.league == 0) {
    // The placing runs count for the first term.
    term.league = NextLeague(call, finished);
    term.endsAt = call.now + Term::kSeconds;
    // A newcomer whom the lobby's tutorial has yet to show the box finds it ready to open.
    const bool isBoxShown = call.account.Load<Profile>().HasCompleted(kFirstBoxStep);
    boxFillsSince = call.now - (isBoxShown ? 0 : ChampionshipBoxData::MINIMUM_TIME);
    return Verdict{TierResult(0, term.league), finished};
  }
  if (call.now < finished.endsAt) return std::nullopt;

  term = {.number = finished.number + 1, .endsAt = call.now + Term::kSeconds, .league = finished.league};
  // Staying away costs nothing.
  if (!hasRun) return std::nullopt;
  PayTerm(call, finished, purse);
  term.league = NextLeague(call, finished);
  if (term.league > finished.league) TellPromotion(call, term.league);
  return Verdict{TierResult(finished.league, term.league), finished};
}

P_LeagueData Career::Entry(Call& call, const Purse& purse, const Term& of) const {
  const Profile profile = call.account.Load<Profile>();
  P_LeagueData entry{
      .nickname = profile.nickname,
      .picture = profile.picture,
      .termScore = of.score,
      .termOptions = of.team,
      .termClass = static_cast<ChampionShipGrade>(LeagueOf(call, of)),
      .rank = purse.Level(),
      .ext = PlayRecords({.seasonBest = seasonBest,
                          .bestStage = bestStage,
                          .playCount = playCount,
                          .bestCombo = bestCombo,
                          .bestRescues = bestRescues}),
  };
  AddGuildMarks(call, call.account, entry);
  return entry;
}

TextMap<P_LeagueData> Career::Standings(Call& call, const Purse& purse, const Term& of) const {
  if (LeagueOf(call, of) == 0) return {};
  // First, because the client's ranking keeps this order among equal scores, and a tie is paid as a win.
  TextMap<P_LeagueData> standings{{std::to_string(call.account.Id()), Entry(call, purse, of)}};
  for (const auto& [id, rival] : RivalsIn(call, of)) standings.Add(id, rival);
  return standings;
}

}  // namespace tambrel::server
