#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "engine/platform/temporary_folder.h"
#include "server/store/database.h"

namespace tambrel::server {
namespace {

// Commits that never pause still let the log start over, so that it stays far shorter than all that they wrote; and
// every one of them is in the file once it is closed.
TEST(LogCheckpointsTest, TheLogStartsOverUnderCommitsWithoutPauseAndLosesNothing) {
  TemporaryFolder folder;
  const Path file = folder.GetPath() / "accounts.sqlite";
  constexpr int kCommits = 10'000;
  // Some seven pages of the log each: without starting over, the log would reach nearly 300 MB.
  const std::string row(12'000, 'x');
  {
    std::mutex turn;
    Database database(file);
    const LogCheckpoints checkpoints(database, file, [&](const std::function<void()>& work) {
      const std::scoped_lock lock(turn);
      work();
    });
    database.Run("CREATE TABLE rows (id INTEGER PRIMARY KEY, text TEXT NOT NULL)");
    for (int64_t id = 0; id < kCommits; ++id) {
      const std::scoped_lock lock(turn);
      Transaction transaction(database);
      database.Run("INSERT OR REPLACE INTO rows (id, text) VALUES (?, ?)", {id % 100, row});
      database.Run("INSERT OR REPLACE INTO rows (id, text) VALUES (?, ?)", {1'000 + id, "kept"});
      transaction.Commit();
    }
    Path log = file;
    log += "-wal";
    EXPECT_LT(std::filesystem::file_size(log), 150u << 20);
  }
  Database database(file);
  EXPECT_EQ(database.Run("SELECT COUNT(*) FROM rows WHERE text = 'kept'").at(0).Integer(0), kCommits);
}

}  // namespace
}  // namespace tambrel::server
