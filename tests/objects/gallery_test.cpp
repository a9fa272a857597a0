#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/files.h"
#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/objects/npc.h"
#include "run/objects/trigger.h"
#include "run/stage/game_object_manager.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

class Gallery : public RunTest {
 protected:
  // One lap of the course; the second lap is the same.
  static constexpr int kLapColumns = 840;

  template <class T>
  static size_t Made() {
    return GameObjectManager::Instance()->GetNode().GetComponentsInChildren<T>(Search::IncludeInactive).size();
  }
  // Every object that the field has made so far, in use or waiting in its pool.
  static std::map<std::string, size_t> CountMade() {
    return {{"items", Made<Item>()},
            {"monsters", Made<Monster>()},
            {"hurdles", Made<Hurdle>()},
            {"triggers", Made<GameTrigger>()},
            {"npcs", Made<Npc>()}};
  }
};

// A fault or a missing asset fails it at once.
TEST_F(Gallery, EveryCodeIsPlacedPassedAndReused) {
  const auto course = ReadFile(ShareFolder().parent_path() / "courses" / "gallery.txt");
  ASSERT_TRUE(course);
  Start({.course = *course});
  RunTo(kLapColumns);
  const auto afterFirstLap = CountMade();
  RunTo(2 * kLapColumns);
  EXPECT_EQ(CountMade(), afterFirstLap) << "the second lap should reuse what the first one made";
  driver->Until([] { return Stage().IsGameEndProcessing(); }, "the end of the gallery", 200);
  EXPECT_FALSE(Runner().IsDying());
  EXPECT_EQ(Counters().scoreTicketCount, 2 * 5);
}

}  // namespace
}  // namespace tambrel
