#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/temporary_folder.h"
#include "server/store/account_store.h"
#include "server/store/database.h"

namespace tambrel::server {
namespace {

constexpr std::string_view kBoard = "term";
constexpr int64_t kCount = 3;
constexpr int64_t kNow = 1'000;

// The board as the file holds it, read without anything kept.
std::vector<AccountStore::Standing> ReadLeaders(Database& database, int64_t now) {
  std::vector<AccountStore::Standing> leaders;
  for (const Database::Row& row : database.Run(R"(SELECT account, score FROM standings
        WHERE board = ? AND until > ? ORDER BY score DESC, account LIMIT ?)",
                                               {kBoard, now, kCount})) {
    leaders.push_back({.account = row.Integer(0), .score = row.Integer(1)});
  }
  return leaders;
}

struct Change {
  const char* name;
  int64_t readAt;  // When the leaders are read again.
  std::function<void(AccountStore&, std::vector<Account>&)> write;
};

// Each change is made after the leaders have been read (and kept) once; the leaders read next are the file's, whether
// the change reaches the top or not.
TEST(LeadersTest, LeadersReadAgainAfterAnyWriteAreTheFilesOwn) {
  const Change changes[] = {
      {"nothing", kNow, [](AccountStore&, std::vector<Account>&) {}},
      {"a score below the top rises into it", kNow, [](auto&, auto& players) { players[5].Stand(kBoard, 500); }},
      {"a score below the top rises but stays below", kNow, [](auto&, auto& players) { players[5].Stand(kBoard, 25); }},
      // The oldest account: on a tie it goes ahead of the leader, whom it pushes out.
      {"a score ties the lowest leader", kNow, [](auto&, auto& players) { players[0].Stand(kBoard, 80); }},
      {"a leader falls out", kNow, [](auto&, auto& players) { players[9].Stand(kBoard, 1); }},
      {"a leader rises", kNow, [](auto&, auto& players) { players[7].Stand(kBoard, 900); }},
      {"a leader leaves the board", kNow, [](auto&, auto& players) { players[8].Stand(kBoard, std::nullopt); }},
      {"a player below the top leaves", kNow, [](auto&, auto& players) { players[1].Stand(kBoard, std::nullopt); }},
      {"a newcomer joins at the top", kNow,
       [](AccountStore& store, auto& players) {
         players.push_back(store.Create("hash"));
         players.back().Stand(kBoard, 2'000);
       }},
      {"a leader's time runs out", kNow + 100, [](auto&, auto&) {}},
      {"the leaders are read at an earlier time", kNow - 500, [](auto&, auto&) {}},
      {"a rise read inside a transaction that is rolled back", kNow,
       [](AccountStore& store, auto& players) {
         const Transaction transaction(store.Records());
         players[5].Stand(kBoard, 500);
         EXPECT_EQ(store.Leaders(kBoard, kNow, kCount).front().score, 500);
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    TemporaryFolder folder;
    Database database(folder.GetPath() / "accounts.sqlite");
    AccountStore store(database);
    std::vector<Account> players;
    // Scores 10, 20, ... 100: the leaders are the last three, the one of 90 until a little after now. The one of
    // 1,000 has left the board before now.
    for (int64_t score = 10; score <= 100; score += 10) {
      players.push_back(store.Create("hash"));
      players.back().Stand(kBoard, score, score == 90 ? kNow + 50 : INT64_MAX);
    }
    players.push_back(store.Create("hash"));
    players.back().Stand(kBoard, 1'000, kNow - 200);
    ASSERT_EQ(store.Leaders(kBoard, kNow, kCount), ReadLeaders(database, kNow));

    change.write(store, players);
    EXPECT_EQ(store.Leaders(kBoard, change.readAt, kCount), ReadLeaders(database, change.readAt));
  }
}

}  // namespace
}  // namespace tambrel::server
