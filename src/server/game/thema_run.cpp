#include "server/game/thema_run.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "server/game/career.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"
#include "server/game/guild_experience.h"
#include "server/game/guilds.h"
#include "server/game/profile.h"
#include "server/game/purse.h"
#include "server/game/rivals.h"
#include "server/game/seed.h"

namespace tambrel::server {
namespace {

// By code, from 1; the client names them alike.
constexpr std::array<std::string_view, ThemaRunDay::kThemaCount> kThemaTypes = {
    "FOREST", "GHOST", "SKY", "TOY", "GLACIER", "SEA", "DESERT", "DESSERT"};
// Keeps the thema run's rivals apart from the championship's, which share their names.
constexpr std::string_view kRivalPrefix = "THEMA_RIVAL_";
constexpr uint32_t kThemaSeed = 0x7E3A;

std::string OwnId(Call& call) { return std::to_string(call.account.Id()); }

// The thema's own character and ride may run unowned, in the costume that they come in.
bool IsThemaOwn(const std::string& costume, char kind, int themaCode) {
  return (kind == 'C' || kind == 'R') && costume == fmt::format("{}{:03}_C1", kind, themaCode);
}

bool CanField(const Collection& collection, const P_PlaySetting& team, int themaCode) {
  return !team.character.empty() && std::ranges::all_of(kTeamPlaces, [&](const TeamPlace& place) {
    const std::string& costume = team.*place.member;
    const std::string object = ObjectOf(costume);
    if (costume.empty() || IsThemaOwn(costume, place.kind, themaCode)) return true;
    return object.starts_with(place.kind) && collection.holdings.ValueOr(object).level > 0 &&
           costume == BaseCostumeOf(object);
  });
}

std::string RewardFor(Call& call, int rank) {
  const ThemaRunRankRewardData* row = call.content.Shared().GetThemaRunRankRewardData(rank);
  if (!row) return "";
  // Guild experience and coin are paid to members only.
  if (!GuildOf(call, call.account)) return fmt::format("EXP:{},GOLD:{}", row->exp, row->gold);
  return fmt::format("EXP:{},GOLD:{},GXP:{},GCOIN:{}", row->exp, row->gold, row->guildExp, row->guildCoin);
}

}  // namespace

std::string ThemaRunDay::Type() const { return std::string(kThemaTypes.at(ThemaCode() - 1)); }

double ThemaRunDay::Progress(int64_t now) const {
  return std::clamp(static_cast<double>(now - StartsAt()) / kRunningSeconds, 0.0, 1.0);
}

ThemaRun ThemaRun::Of(Call& call) {
  ThemaRun run = call.account.Load<ThemaRun>();
  if (run.day != ThemaRunDay::Of(call.now).number) run.CloseDay(call);
  return run;
}

void ThemaRun::CloseDay(Call& call) {
  if (best > 0) AddFinishedDay(call, day, best, ThemaRunDay{day}.EndsAt());
  day = ThemaRunDay::Of(call.now).number;
  league = std::max(call.account.Load<Career>().term.league, 1);
  best = 0;
  team.clear();
}

void ThemaRun::AddFinishedDay(Call& call, int finishedDay, int64_t score, int64_t endedAt) {
  const int rank = PlaceOf(call, ThemaRunDay{finishedDay}, score);
  records.push_back(
      {.day = finishedDay, .score = score, .rank = rank, .reward = RewardFor(call, rank), .endedAt = endedAt});
}

void ThemaRun::Open(Call& call, int startStage, const P_PlaySetting& member) {
  const ThemaRunDay today{day};
  if (!today.IsRunning(call.now)) throw Refusal("TEXT_SERVER_THEMA_PREPARING", Refusal::Then::Continue);
  if (startStage < 1 || startStage > ThemaRunDay::kLastStartStage) {
    throw Refusal("TEXT_SERVER_STAGE_LOCKED", Refusal::Then::Continue);
  }
  const Collection collection = Collection::Of(call);
  if (!CanField(collection, member, today.ThemaCode())) throw Refusal("TEXT_SERVER_BAD_TEAM", Refusal::Then::Continue);
  // A run left from the pause sends no finish, so a new one simply replaces it.
  isRunOpen = true;
  runDay = day;
  runStage = startStage;
  runOpenedAt = call.now;
  team = collection.Describe(member);
}

bool ThemaRun::Finish(Call& call, int64_t score) {
  if (isRunOpen && score > MostRunScore(call, runStage, call.now - runOpenedAt)) throw MalformedRequest();
  if (!std::exchange(isRunOpen, false)) return false;
  // A run that began before the day turned, or that ends after runs stopped counting, is paid but not ranked.
  if (runDay == day && ThemaRunDay{day}.IsRunning(call.now)) best = std::max(best, std::max<int64_t>(score, 0));
  return true;
}

std::string ThemaRun::Receive(Call& call, Purse& purse, std::string_view themeRunId) {
  const auto record = std::ranges::find_if(
      records, [&](const ThemaRunRecord& entry) { return ThemaRunDay{entry.day}.Id() == themeRunId; });
  if (record == records.end()) throw Refusal("TEXT_SERVER_THEMA_NO_REWARD", Refusal::Then::Continue);
  if (record->isReceived || record->reward.empty()) {
    throw Refusal("TEXT_SERVER_THEMA_REWARD_TAKEN", Refusal::Then::Continue);
  }
  // The guild's part goes to the guild that the player is in now, if any.
  const SplitReward reward = SplitGuildGoods(record->reward);
  purse.AddReward(reward.own);
  if (std::optional<Guild> guild = GuildOf(call, call.account)) {
    AddGuildGoods(call, *guild, call.account.Id(), reward.guild);
    call.guilds.Save(*guild);
  }
  record->isReceived = true;
  return record->reward;
}

P_ThemeRunInfoData ThemaRun::Info(Call& call) const {
  const ThemaRunDay today{day};
  const bool isRunning = today.IsRunning(call.now);
  return {
      .themeRunId = today.Id(),
      .themeRunType = today.Type(),
      .themeRunState = std::string(isRunning ? ThemaRunDay::kProgress : ThemaRunDay::kPrepare),
      // At least 1: a client that is given a deadline already reached asks again without end.
      .themeRunLeftSec = std::max<int64_t>((isRunning ? today.RunsUntil() : today.EndsAt()) - call.now, 1),
  };
}

TextMap<P_LeagueData> ThemaRun::RivalsOn(Call& call, const ThemaRunDay& of, double progress) {
  const ThemaRun run = call.account.Load<ThemaRun>();
  const int rivalsLeague = run.day == of.number ? run.league : std::max(call.account.Load<Career>().term.league, 1);
  TextMap<P_LeagueData> rivals = RivalsOf(call, SeedOf(call.account.Id(), of.number, rivalsLeague, kThemaSeed),
                                          kRivalPrefix, ThemaRunDay::kRivalCount, rivalsLeague, progress);
  for (auto& [id, rival] : rivals) {
    rival.trTermScore = rival.termScore;
    rival.trTermOptions = rival.termOptions;
  }
  return rivals;
}

int ThemaRun::PlaceOf(Call& call, const ThemaRunDay& of, int64_t score) {
  const auto isAhead = [score](const auto& rival) { return rival.second.trTermScore > score; };
  // The day is over: its rivals have come as far as they go.
  return 1 + static_cast<int>(std::ranges::count_if(RivalsOn(call, of, 1), isAhead));
}

TextMap<P_TRLeagueData> ThemaRun::League(Call& call) const {
  const Profile profile = call.account.Load<Profile>();
  // First, because the client's ranking keeps this order among equal scores.
  TextMap<P_TRLeagueData> league{
      {OwnId(call),
       {.nickname = profile.nickname, .picture = profile.picture, .trTermScore = best, .trTermOptions = team}}};
  const ThemaRunDay today{day};
  for (const auto& [id, rival] : RivalsOn(call, today, today.Progress(call.now))) {
    league.Add(id, {.nickname = rival.nickname,
                    .picture = rival.picture,
                    .trTermScore = rival.trTermScore,
                    .trTermOptions = rival.trTermOptions});
  }
  return league;
}

std::vector<P_ThemeRunHistory> ThemaRun::History(Call& call) const {
  std::vector<P_ThemeRunHistory> listed;
  for (auto record = records.rbegin(); record != records.rend() && std::ssize(listed) < kListedRecords; ++record) {
    const ThemaRunDay of{record->day};
    listed.push_back({
        .themeRunId = of.Id(),
        .themeRunType = of.Type(),
        .score = record->score,
        .rank = record->rank,
        // The client takes a term with nothing to pay for one that has been paid.
        .reward = record->isReceived ? "" : record->reward,
        .themeRunPastSec = std::max<int64_t>(call.now - record->endedAt, 0),
    });
  }
  return listed;
}

}  // namespace tambrel::server
