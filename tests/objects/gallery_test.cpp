#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

using Gallery = RunTest;

// A fault or a missing asset fails it at once.
TEST_F(Gallery, EveryCodeIsPlacedPassedAndReused) {
  const auto course = ReadFile(ShareFolder().parent_path() / "courses" / "gallery.txt");
  ASSERT_TRUE(course);
  Start({.course = *course});
  driver->Until([] { return Stage().IsGameEndProcessing(); }, "the end of the gallery", 200);
  EXPECT_FALSE(Runner().IsDying());
  EXPECT_EQ(Counters().scoreTicketCount, 2 * 5);
}

}  // namespace
}  // namespace tambrel
