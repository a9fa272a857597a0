/*
 * Checks how Pool hands out copies of a source object and takes them back, and how PoolsByCode
 * keeps one such pool for each code. Objects move between an active and a ready list, and the
 * callback counts the returns. Walks must also hold up when their own callback spawns objects or
 * empties the pool.
 */
#include "run/stage/game_object_manager/pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "run/runner/field_object.h"

namespace tambrel {
namespace {

class Pools : public testing::Test {
 protected:
  static FieldObject& Spawn(Pool<FieldObject>& from, float x) {
    FieldObject& object = from.Take();
    object.SetX(x);
    object.SetActive(true);
    return object;
  }

  // The world comes first because the nodes below are created in it, and the pool comes last
  // because it needs the source and counts into returns.
  World world;
  Ref<Node> home = Node::Create("home");
  Ref<FieldObject> source = Node::Create("source", home)->AddComponent<FieldObject>();
  int returns = 0;
  Pool<FieldObject> pool{source, [this](FieldObject&) { ++returns; }};
};

TEST_F(Pools, StopGrowingOnceWarmAndReuseTheLongestWaiting) {
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 3; ++i) Spawn(pool, static_cast<float>(i));
    pool.ReturnAll();
  }
  // The source and three copies: later rounds reuse what the first one made, while the 15 returns
  // count all five rounds.
  EXPECT_EQ(home->ChildCount(), 4);
  EXPECT_EQ(returns, 15);
  EXPECT_FALSE(pool.Ready()[0]->IsActiveSelf());
  EXPECT_EQ(pool.Take().GetX(), 0);
  // The objects at 1 and 2 are still waiting. The condition passes over the first of them, and
  // when nothing fits, as below, a new copy is made.
  EXPECT_EQ(pool.Take([](FieldObject& object) { return object.GetX() == 2; }).GetX(), 2);

  pool.Take([](FieldObject&) { return false; });
  EXPECT_EQ(home->ChildCount(), 5);
}

TEST_F(Pools, TakeBackOnlyWhatIsSwitchedOffAndKeepTheOrder) {
  for (int i = 0; i < 4; ++i) Spawn(pool, static_cast<float>(i)).SetActive(i % 2 == 1);
  pool.ReturnInactive();
  ASSERT_EQ(pool.Active().size(), 2u);
  EXPECT_EQ(pool.Active()[0]->GetX(), 1);
  EXPECT_EQ(pool.Active()[1]->GetX(), 3);
}

TEST_F(Pools, AWalkReachesWhatItSpawnsAndSurvivesBeingEmptied) {
  Spawn(pool, 0);
  int visits = 0;
  pool.ForEach([&](FieldObject&) {
    // Each visit adds one object, so the walk would not end by itself. At the 40th visit 41
    // objects are out, and emptying the pool stops it.
    Spawn(pool, 0);
    if (++visits == 40) pool.ReturnAll();
  });
  EXPECT_EQ(visits, 40);

  for (int i = 0; i < 3; ++i) Spawn(pool, 0);
  pool.ReturnIf([&](FieldObject&) {
    // The callback returns the object before its own answer does. The 41 ready objects show that
    // none was put back twice.
    pool.ReturnAll();
    return true;
  });
  EXPECT_EQ(pool.Ready().size(), 41u);
}

TEST_F(Pools, ByCodeShareNothingAndAnswerInTheOrderOfTheirCodes) {
  PoolsByCode<FieldObject> byCode(source);
  const Ref<FieldObject> zebra = byCode.Take("zebra");
  byCode.ReturnAll();
  EXPECT_NE(Ref(byCode.Take("ant")), zebra);
  EXPECT_EQ(Ref(byCode.Take("zebra")), zebra);
  // "zebra" was used first and is found first, so the order is that of first use, not of the
  // alphabet.
  EXPECT_EQ(byCode.Find([](FieldObject&) { return true; }), zebra);
}

TEST_F(Pools, ByCodeWalkACodeAgainOnceItHasObjectsOutAgain) {
  PoolsByCode<FieldObject> byCode(source, [this](FieldObject&) { ++returns; });
  const auto take = [&](const std::string& code, float x) -> FieldObject& {
    FieldObject& object = byCode.Take(code);
    object.SetX(x);
    object.SetActive(true);
    return object;
  };
  const auto walk = [&] {
    std::vector<float> xs;
    byCode.ForEach([&](FieldObject& object) { xs.push_back(object.GetX()); });
    return xs;
  };
  take("a", 1);
  take("b", 2).SetActive(false);
  take("c", 3);
  byCode.ReturnInactive();
  EXPECT_EQ(walk(), (std::vector<float>{1, 3}));

  // A code that was emptied, and one that is new, are both reached by the walk that spawns in them.
  std::vector<float> visited;
  byCode.ForEach([&](FieldObject& object) {
    visited.push_back(object.GetX());
    // Code "b" keeps its place between "a" and "c" although it was empty when the walk began, and
    // "d" joins at the end.
    if (object.GetX() == 1) {
      take("b", 4);
      take("d", 5);
    }
  });
  EXPECT_EQ(visited, (std::vector<float>{1, 4, 3, 5}));
  EXPECT_EQ(byCode.Find([](FieldObject& object) { return object.GetX() == 4; })->GetX(), 4);

  byCode.ReturnAll();
  // One return came from the inactive "b" and four from ReturnAll.
  EXPECT_EQ(returns, 5);
  EXPECT_TRUE(walk().empty());
  take("b", 6);
  EXPECT_EQ(walk(), (std::vector<float>{6}));
}

}  // namespace
}  // namespace tambrel
