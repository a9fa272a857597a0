#include "server/store/held_clock.h"

#include <gtest/gtest.h>

#include "engine/platform/temporary_folder.h"

namespace tambrel::server {
namespace {

// What the server acts on never runs backwards: not when the clock is set back, not over work that was undone, and
// not across a restart.
TEST(HeldClockTest, TheTimeActedOnNeverRunsBackwards) {
  TemporaryFolder folder;
  const Path file = folder.GetPath() / "accounts.sqlite";
  struct Step {
    int64_t clock;
    bool isCommitted;
    int64_t actedOn;
  };
  const Step steps[] = {
      {100, true, 100},
      {50, true, 100},    // Set back.
      {300, false, 300},  // Undone: nothing was done at that time.
      {200, true, 200},
  };
  {
    Database database(file);
    HeldClock clock(database);
    for (const Step& step : steps) {
      Transaction transaction(database);
      EXPECT_EQ(clock.Hold(step.clock), step.actedOn) << "at " << step.clock;
      if (step.isCommitted) transaction.Commit();
    }
  }
  Database database(file);
  HeldClock clock(database);
  Transaction transaction(database);
  EXPECT_EQ(clock.Hold(150), 200) << "after a restart";
}

}  // namespace
}  // namespace tambrel::server
