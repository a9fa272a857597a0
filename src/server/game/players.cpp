/*
 * Makes a fixed set of players for the server to run itself, and shows them and real accounts to
 * others through the same functions. A made player is an ordinary account with a ServerPlayer
 * document, and that document decides which way the card, season and score functions go: from its
 * stored figures and the clock, or from the account's Career. Three results are kept in the
 * database object beside its write counter: single cards, the server players' term scores and the
 * finished rankings. Each is used again only while nothing it was made from has been written
 * since. TopPlayers::Of draws on all three, scoring the server's players first, then reading the
 * boards, then making cards.
 */
#include "server/game/players.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/json_text.h"
#include "engine/base/strings.h"
#include "server/game/career.h"
#include "server/game/collection.h"
#include "server/game/deletion.h"
#include "server/game/game_content.h"
#include "server/game/guilds.h"
#include "server/game/profile.h"
#include "server/game/purse.h"
#include "server/game/rivals.h"
#include "server/game/seed.h"
#include "server/game/standings.h"

namespace tambrel::server {
namespace {

// Fixed, so that every new server makes the same players.
constexpr uint32_t kPlayersSeed = 0x7A3B'1C05;
constexpr int kLowestLevel = 2;
constexpr int kHighestLevel = 60;
// The cap is reached from level 36 on, as level / 12 is then 3 or more; at level 30 the limit is
// 2.
constexpr int kMostAwakenings = 3;
// As in the rivals' table, the first league's line is a token one.
constexpr int kLowestRealLine = 2;

// A member of each kind, each at a level near the player's own.
std::string DrawTeam(const ServerTables& tables, int level, RandomSource& random) {
  // Entries are joined by commas as costume:level:awakenings. Every draw comes from the caller's
  // one random source, so adding, dropping or reordering a draw changes all that is drawn after
  // it, and with it the players that a new server makes.
  std::string team;
  for (const TeamPlace& place : kTeamPlaces) {
    std::vector<std::string> kinds;
    for (const ObjectRow& object : tables.objects) {
      if (object.id.starts_with(place.kind)) kinds.push_back(object.id);
    }
    // A place for which the table has no object is left out of the team, and takes nothing from
    // the random source.
    if (kinds.empty()) continue;
    // At level 30 this is 10 plus the draw. The clamp keeps the highest players within level 25.
    const int objectLevel = std::clamp(level / 3 + random.Range(1, 6), 1, 25);
    const int awakenings = random.Range(0, std::min(kMostAwakenings, level / 12) + 1);
    if (!team.empty()) team += ',';
    team += fmt::format("{}:{}:{}", BaseCostumeOf(PickOne(kinds, random)), objectLevel, awakenings);
  }
  return team;
}

void MakePlayer(Call& call, int number) {
  const ServerTables& tables = call.content.Own();
  const StaticData& shared = call.content.Shared();
  // Seeded by the player's number alone, so a player comes out the same whichever others are made
  // in the same call.
  RandomSource random(SeedOf(kPlayersSeed, number));

  // The account table may have fewer levels than kHighestLevel; the smaller of the two bounds the
  // draw.
  const int highest = std::min(kHighestLevel, static_cast<int>(shared.GetAccountDatas().size()));
  const int level = random.Range(kLowestLevel, highest + 1);
  const int highestLeague = static_cast<int>(shared.GetChampionshipCutLineScores().size()) - 1;
  // Braced initialisers are evaluated from left to right, so league, strength and team take their
  // draws in this order. The inner max keeps the clamp's upper bound from falling below its lower
  // one when the table of cut lines is nearly empty.
  ServerPlayer player{.number = number,
                      .league = std::clamp(level / 2 + random.Range(-2, 3), 1, std::max(highestLeague, 1)),
                      .strength = random.Value(),
                      .team = DrawTeam(tables, level, random)};
  const int64_t cutLine = shared.GetChampionshipCutLineScore(std::max(player.league, kLowestRealLine));
  // A multiple of the league's cut line: for a line of 100000, between about 110000 and 260000. A
  // player of league 1 is measured by the line of league 2.
  player.seasonBest = std::llround(static_cast<double>(cutLine) * random.Range(1.1f, 2.6f));
  player.bestStage = random.Range(1, 2 + player.league / 4);
  player.playCount = level * random.Range(3, 9);
  player.bestCombo = random.Range(20, 60 + level * 8);
  player.bestRescues = random.Range(0, 5 + level / 2);

  std::vector<std::string> faces;
  for (const ObjectRow& object : tables.objects) {
    if (object.id.starts_with('C')) faces.push_back(BaseCostumeOf(object.id));
  }
  const std::vector<std::string>& names = tables.playerNames;
  // Names are given in turn and start again when they run out: with 50 names, player 51 has the
  // name of player 1. The check for an empty list also keeps the remainder from dividing by zero.
  Profile profile{.nickname = names.empty() ? fmt::format("Runner{}", number) : names[(number - 1) % names.size()],
                  .picture = faces.empty() ? std::string() : PickOne(faces, random)};

  // No password: nobody signs in as it.
  Account account = call.accounts.Create("");
  account.Save(profile);
  account.Save(player);
  Purse::Wallet wallet;
  // The purse is given the least experience of the drawn level, since cards and LevelOf take the
  // level from the purse and not from the ServerPlayer document.
  if (const AccountData* row = shared.GetAccountData(level)) wallet.balances["EXP"] = row->minExp;
  account.Save(wallet);
}

// Among equal scores, the older account first.
bool IsAhead(const AccountStore::Standing& a, const AccountStore::Standing& b) {
  // Account ids differ, so no two standings tie and the sorted order is fully settled.
  // TopPlayers::Of relies on this when it compares a new order with the kept one, as the sort
  // itself is not stable.
  return a.score != b.score ? a.score > b.score : a.account < b.account;
}

// The map is keyed by account id as text. The finished JSON is shared by pointer, so handing out
// kept rankings does not copy it.
std::shared_ptr<const std::string> CardsOf(Call& call, const std::vector<AccountStore::Standing>& best) {
  TextMap<P_LeagueData> cards;
  for (const AccountStore::Standing& standing : best) {
    cards.Add(std::to_string(standing.account), CardOf(call, call.accounts.Known(standing.account)));
  }
  auto text = std::make_shared<std::string>();
  AppendJson(*text, cards);
  return text;
}

}  // namespace

// The rankings as last made. Kept until a board's order, a server player's score or anything that a card shows has
// changed: the cards are most of what the rankings cost, and they change far more rarely than they are asked for.
struct KeptRankings {
  std::vector<AccountStore::Standing> term;
  std::vector<AccountStore::Standing> season;
  // Holds all the server's players, also those outside the term's best hundred: one may stand in
  // the season's ranking alone, and its card there still shows a term score that moves without any
  // write.
  std::vector<int64_t> serverScores;
  uint64_t writes = 0;
  TopPlayers top;
};

namespace {

// The server's own players' term scores, 0 for one being deleted. They follow the clock, by the second: kept for the
// second that they were scored in, while none of those players has changed.
struct KeptServerScores {
  int64_t now = 0;
  uint64_t writes = 0;
  std::vector<AccountStore::Standing> scores;
};

std::vector<AccountStore::Standing> ServerTermScores(Call& call) {
  Database& records = call.accounts.Records();
  const Database::Key key{"server_term_scores", 0, {}};
  if (const auto kept = records.Kept<KeptServerScores>(key)) {
    // Both tests are needed: the clock moves the scores without a write, and a deletion request
    // changes them within the same second.
    if (kept->now == call.now && !call.accounts.IsWrittenSince(kept->scores, kept->writes)) return kept->scores;
  }
  KeptServerScores made{.now = call.now};
  for (const Account& player : ServerPlayers(call)) {
    made.scores.push_back({player.Id(), IsDeletionRequested(player) ? 0 : CurrentTermScore(call, player)});
  }
  // Read after ServerPlayers, which may have just created accounts; an earlier count would make
  // those accounts look changed at the next call.
  made.writes = records.Writes();
  records.Keep(key, made);
  return made.scores;
}

}  // namespace

// Read from the boards: the real players' term scores stand there until their terms end, and the server's own
// players, whose scores follow the clock, are few enough to score each second.
TopPlayers TopPlayers::Of(Call& call) {
  // Comes before the boards are read because it may create the server's players.
  const std::vector<AccountStore::Standing> serverStandings = ServerTermScores(call);
  KeepStandings(call);
  const auto count = static_cast<int64_t>(kCount);
  // A hundred from the board are enough: a real player below them has a hundred ahead already, and
  // adding the server's players can only push it further down.
  std::vector<AccountStore::Standing> term = call.accounts.Leaders(Boards::kTerm, call.now, count);
  std::vector<int64_t> serverScores;
  for (const AccountStore::Standing& player : serverStandings) {
    serverScores.push_back(player.score);
    // A score of 0 stays in serverScores for the comparison below but earns no place in the
    // ranking.
    if (player.score > 0) term.push_back(player);
  }
  std::ranges::sort(term, IsAhead);
  if (term.size() > kCount) term.resize(kCount);
  std::vector<AccountStore::Standing> season = call.accounts.Leaders(Boards::kSeason, call.now, count);

  Database& records = call.accounts.Records();
  const Database::Key key{"rankings", 0, {}};
  if (const auto kept = records.Kept<KeptRankings>(key)) {
    // Equal standings do not prove equal cards, since a new picture or nickname moves nobody.
    // Hence the checks for writes to the listed accounts, and to any guild, because cards carry
    // guild marks.
    const bool isUnchanged = kept->term == term && kept->season == season && kept->serverScores == serverScores &&
                             !call.accounts.IsWrittenSince(term, kept->writes) &&
                             !call.accounts.IsWrittenSince(season, kept->writes) &&
                             !call.guilds.IsAnyWrittenSince(kept->writes);
    if (isUnchanged) return kept->top;
  }
  KeptRankings made{.term = std::move(term),
                    .season = std::move(season),
                    .serverScores = std::move(serverScores),
                    .writes = records.Writes()};
  // Reads the vectors from `made`, as the local ones have been moved from.
  made.top = {.term = CardsOf(call, made.term), .season = CardsOf(call, made.season)};
  records.Keep(key, made);
  return made.top;
}

// The source is seeded anew from player and term at each call, so the draws stay the same
// throughout a term and only `progress` moves the score. At three and a half terms on the clock,
// termNumber is 3 and progress 0.5. Keeping a RandomSource between calls would make the score
// jump.
int64_t ServerPlayer::TermScore(Call& call) const {
  const int64_t termNumber = call.now / Term::kSeconds;
  const double progress = static_cast<double>(call.now % Term::kSeconds) / Term::kSeconds;
  RandomSource random(SeedOf(kPlayersSeed, number, termNumber));
  const int64_t cutLine = call.content.Shared().GetChampionshipCutLineScore(std::max(league, kLowestRealLine));
  return DrawTermScore(cutLine, strength, progress, random);
}

// Works on a copy, so the sender's own call keeps its account. It serves code such as Purse, which
// takes its account from the call.
Call CallAs(const Call& call, const Account& account) {
  Call as = call;
  as.account = account;
  return as;
}

std::vector<Account> ServerPlayers(Call& call) {
  std::vector<Account> players = call.accounts.Holding(ServerPlayer::kDocumentName);
  // Numbering goes on from the count already held: with 118 in the store, players 119 and 120 are
  // made.
  for (int number = static_cast<int>(players.size()) + 1; number <= ServerPlayer::kCount; ++number) {
    MakePlayer(call, number);
  }
  // The first list was read before the new accounts existed, so it is read again, but only if it
  // was short.
  if (std::ssize(players) < ServerPlayer::kCount) players = call.accounts.Holding(ServerPlayer::kDocumentName);
  return players;
}

bool IsServerPlayer(const Account& account) { return account.Find<ServerPlayer>().has_value(); }

std::optional<Account> FindPlayer(Call& call, std::string_view userId) {
  const std::optional<int64_t> id = ParseNumber<int64_t>(userId);
  // The id must print back as the very text given: "007" is refused even if it parses as 7, so an
  // account answers to one spelling only.
  if (!id || std::to_string(*id) != userId) return std::nullopt;
  std::optional<Account> account = call.accounts.Find(*id);
  if (!account || !account->Find<Profile>() || IsDeletionRequested(*account)) return std::nullopt;
  return account;
}

namespace {

// A player's card as last made, kept while neither the account's documents nor its guild have been written since:
// friend lists and recommendations show the same players again and again.
struct KeptCard {
  uint64_t writes = 0;
  // 0 when the account was in no guild; CardOf then has no guild to check.
  int64_t guild = 0;
  P_LeagueData card;
};

// Purse reads the account of its call, so it is given the call made over to `account`; with the
// plain `call` the card would show the asker's level.
P_LeagueData MakeCard(Call& call, const Account& account) {
  Call as = CallAs(call, account);
  const Purse purse(as);
  if (const std::optional<ServerPlayer> player = account.Find<ServerPlayer>()) {
    const Profile profile = account.Load<Profile>();
    P_LeagueData card{.nickname = profile.nickname,
                      .picture = profile.picture,
                      .termScore = player->TermScore(call),
                      .termOptions = player->team,
                      .termClass = static_cast<ChampionShipGrade>(player->league),
                      .rank = purse.Level(),
                      .ext = PlayRecords({.seasonBest = player->seasonBest,
                                          .bestStage = player->bestStage,
                                          .playCount = player->playCount,
                                          .bestCombo = player->bestCombo,
                                          .bestRescues = player->bestRescues})};
    AddGuildMarks(call, account, card);
    return card;
  }
  const Career career = account.Load<Career>();
  return career.Entry(as, purse, career.term);
}

}  // namespace

P_LeagueData CardOf(Call& call, const Account& account) {
  Database& records = call.accounts.Records();
  const Database::Key key{"cards", account.Id(), {}};
  const auto kept = records.Kept<KeptCard>(key);
  // Joining or leaving a guild is caught by the first test, since the membership is a document of
  // the account. The second catches changes to the guild itself.
  const bool isKept = kept && records.LastWritten(Account::kTable, account.Id()) <= kept->writes &&
                      (kept->guild == 0 || !call.guilds.IsWrittenSince(kept->guild, kept->writes));
  P_LeagueData card = isKept ? kept->card : MakeCard(call, account);
  if (!isKept) {
    records.Keep(key,
                 KeptCard{.writes = records.Writes(), .guild = account.Load<GuildMembership>().guild, .card = card});
  }
  // The server's own players score by the clock.
  if (const std::optional<ServerPlayer> player = account.Find<ServerPlayer>()) card.termScore = player->TermScore(call);
  return card;
}

std::vector<P_BeforeSeasnoData> SeasonsOf(Call&, const Account& account) {
  if (const std::optional<ServerPlayer> player = account.Find<ServerPlayer>()) {
    return {{.season = "S1", .bestScore = player->seasonBest, .termOptions = player->team}};
  }
  const Career career = account.Load<Career>();
  return {{.season = "S1", .bestScore = career.seasonBest, .termOptions = career.seasonTeam}};
}

int LevelOf(Call& call, const Account& account) {
  Call as = CallAs(call, account);
  return Purse(as).Level();
}

int64_t CurrentTermScore(Call& call, const Account& account) {
  if (const std::optional<ServerPlayer> player = account.Find<ServerPlayer>()) return player->TermScore(call);
  const Term term = account.Load<Career>().term;
  // A newcomer's placing runs count until the first term starts.
  const bool isUnderWay = term.league == 0 || call.now < term.endsAt;
  return isUnderWay ? term.score : 0;
}

int64_t SeasonBestOf(const Account& account) {
  if (const std::optional<ServerPlayer> player = account.Find<ServerPlayer>()) return player->seasonBest;
  return account.Load<Career>().seasonBest;
}

}  // namespace tambrel::server
