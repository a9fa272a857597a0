#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/social_payloads.h"
#include "server/command_table.h"

namespace tambrel::server {

// A player whom the server makes and plays for itself, so that others are found on a server of one: an account like
// any other but without a password, whose term runs by the clock as the league rivals' do.
struct ServerPlayer {
  static constexpr std::string_view kDocumentName = "serverplayer";
  static constexpr int kCount = 120;

  int number = 0;  // From 1, in the order made.
  int league = 0;
  double strength = 0;  // 0 is the weakest of its league, 1 the strongest.
  std::string team;     // As profiles show it: "C001_C1:12:1,R002_C1:8:0,…"
  int64_t seasonBest = 0;
  int bestStage = 0;
  int playCount = 0;
  int64_t bestCombo = 0;
  int64_t bestRescues = 0;
  JSON_FIELDS(number, league, strength, team, seasonBest, bestStage, playCount, bestCombo, bestRescues);

  // Its score in the term that the clock is in.
  int64_t TermScore(Call& call) const;
};

// The same call, as though `account` had sent it.
Call CallAs(const Call& call, const Account& account);

// The server's own players, made first where the store lacks them.
std::vector<Account> ServerPlayers(Call& call);
bool IsServerPlayer(const Account& account);

// An account that others may see: one that exists, has come into the game and is not being deleted. Empty for anything
// else, a text that is no id among them.
std::optional<Account> FindPlayer(Call& call, std::string_view userId);

// A player as rankings, friend lists and profiles show one, with the play records among the extension values.
P_LeagueData CardOf(Call& call, const Account& account);
// The profile's list of seasons: the first, with the team of its best run.
std::vector<P_BeforeSeasnoData> SeasonsOf(Call& call, const Account& account);
int LevelOf(Call& call, const Account& account);
// The score of the term under way, 0 when there is none; and the season's best.
int64_t CurrentTermScore(Call& call, const Account& account);
int64_t SeasonBestOf(const Account& account);

// The best hundred of all accounts, by the score of the term under way and by the season's best; none without a score.
// Each as the JSON text of its map of cards, written once for as long as it stands: the rankings' answers are mostly
// these cards, and they change far more rarely than they are asked for.
struct TopPlayers {
  static constexpr size_t kCount = 100;
  static TopPlayers Of(Call& call);

  std::shared_ptr<const std::string> term;
  std::shared_ptr<const std::string> season;
};

}  // namespace tambrel::server
