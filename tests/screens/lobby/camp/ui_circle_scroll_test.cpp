// The camp's ring: where items stand, and how a finger turns it, flings it and lets it settle.

#include <cmath>
#include <vector>

#include "engine/scene/screen.h"
#include "screens/lobby/camp/ui_circle_scroll.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

constexpr UICircleScrollOption kRing{
    .radiusX = 200, .radiusY = 240, .pivotY = -200, .minScale = 14, .maxScale = 36, .addMaxScale = 6};

class CircleScroll : public EssentialsTest {
 protected:
  // A ring of so many items, at page 0, that counts what it tells its host.
  void Build(int count, int page = 0) {
    const Ref<Node> root = Node::Create("ring");
    ring = root->AddComponent<UICircleScrollCamp>();
    items.clear();
    starts = steps = completions = fronts = 0;
    for (int i = 0; i < count; ++i) items.push_back(Node::Create("item", root)->AddComponent<UICircleScrollContent>());
    ring->Init(page, {ring.Get(), [this] { ++starts; }}, {ring.Get(), [this] { ++steps; }},
               {ring.Get(), [this] { ++completions; }}, {ring.Get(), [this] { ++fronts; }}, &kRing);
  }

  // The finger, in fractions of the screen's width.
  void Press(float x) {
    ring->SetLastEventX(x * static_cast<float>(Screen::Width()));
    ring->Press(true);
  }
  void Move(float x) {
    ring->SetLastEventX(x * static_cast<float>(Screen::Width()));
    ring->Drag(false);
  }
  void Lift() { ring->Press(false); }
  // Frames until the ring stands still, at most so many.
  int Settle(int most = 600) {
    int frames = 0;
    while (ring->IsScrolling() && frames < most) {
      driver->Step();
      ++frames;
    }
    return frames;
  }
  float AngleOf(int item) const { return items[item]->GetAngle(); }
  // Every item exactly on its place for that page.
  void ExpectOnPage(int page) {
    const int count = static_cast<int>(items.size());
    EXPECT_EQ(ring->GetNowPage(), page);
    for (int i = 0; i < count; ++i) {
      const int index = i >= page ? i - page : i + count - page;
      EXPECT_FLOAT_EQ(AngleOf(i), 360.0f / count * index) << "item " << i;
    }
  }

  Ref<UICircleScrollCamp> ring;
  std::vector<Ref<UICircleScrollContent>> items;
  int starts = 0, steps = 0, completions = 0, fronts = 0;
};

TEST_F(CircleScroll, ThePageStandsAtTheFrontAndItsNeighboursToEitherSide) {
  Build(3, 2);
  // Content 0 one arc to the right of the front, content 1 one to the left.
  EXPECT_FLOAT_EQ(AngleOf(2), 0);
  EXPECT_FLOAT_EQ(AngleOf(0), 120);
  EXPECT_FLOAT_EQ(AngleOf(1), 240);
  EXPECT_EQ(completions, 0) << "placing the items is no scroll";

  const Node& front = items[2]->GetNode();
  EXPECT_NEAR(front.LocalPosition().x, 0, 1e-3);
  EXPECT_NEAR(front.LocalPosition().y, kRing.pivotY, 1e-3);
  EXPECT_NEAR(front.LocalScale().x, kRing.maxScale + kRing.addMaxScale, 1e-3);
  EXPECT_GT(items[0]->GetNode().LocalPosition().x, 0);
  EXPECT_LT(items[1]->GetNode().LocalPosition().x, 0);
  EXPECT_GT(items[0]->GetNode().LocalPosition().y, kRing.pivotY);
  EXPECT_LT(items[0]->GetNode().LocalScale().x, front.LocalScale().x);

  // The host's blur reads -90 at the front, and nothing past the last item.
  EXPECT_FLOAT_EQ(ring->GetAngle(2), -90);
  EXPECT_FLOAT_EQ(ring->GetAngle(0), 30);
  EXPECT_FLOAT_EQ(ring->GetAngle(3), 0);
  EXPECT_FLOAT_EQ(ring->GetAngle(-1), 0);
}

TEST_F(CircleScroll, ATapKeepsThePageAndCompletesOnce) {
  Build(8, 3);
  Press(0.5f);
  Lift();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(ring->IsScrolling());
  ExpectOnPage(3);
}

TEST_F(CircleScroll, AFingerTurnsTheRingBy150DegreesAScreen) {
  Build(8);
  Press(0.5f);
  Move(0.48f);  // 3 degrees to the left
  EXPECT_NEAR(AngleOf(0), 357, 1e-3);
  EXPECT_NEAR(AngleOf(1), 42, 1e-3);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(ring->IsScrolling()) << "a finger's turn is not the ring's own";
}

// Releases at a step just below the spin's threshold snap at 5 degrees a frame; at the threshold they spin first, and
// a faster one is carried further before its snap.
TEST_F(CircleScroll, AReleaseBelowFiveDegreesSnapsAndAtFiveSpins) {
  struct Case {
    float step;  // degrees of the last finger event, leftwards
    bool spins;
    int page;  // where the ring of eight comes to rest
  };
  // At 12 the spin slows to 10 in two frames, to 5 in eleven more and then hands over, some 109 degrees on.
  for (const Case each : {Case{4.99f, false, 1}, Case{5.0f, true, 1}, Case{12.0f, true, 3}}) {
    SCOPED_TRACE(each.step);
    Build(8);
    Press(0.5f);
    Move(0.5f - each.step / 150);
    const float before = AngleOf(1);
    Lift();
    EXPECT_EQ(ring->IsScrolling(), true);
    if (!each.spins) {
      // The snap's first step has been taken at once, by a whole 5 degrees.
      EXPECT_NEAR(AngleOf(1), before - 5, 1e-3);
    }
    Settle();
    EXPECT_FALSE(ring->IsScrolling());
    // A leftward motion settles on an item to the right of the old front.
    ExpectOnPage(each.page);
    EXPECT_EQ(completions, 1);
    EXPECT_GE(fronts, 1);
  }
}

TEST_F(CircleScroll, AFlingSpinsPastSeveralItemsAndSlowsDown) {
  Build(15);
  Press(0.9f);
  Move(0.8f);  // 15 degrees in one event
  Lift();
  ASSERT_TRUE(ring->IsScrolling());
  // Each frame's step is smaller than the one before.
  std::vector<float> angles{AngleOf(0)};
  for (int frame = 0; frame < 3; ++frame) {
    driver->Step();
    angles.push_back(AngleOf(0));
  }
  for (int i = 1; i + 1 < static_cast<int>(angles.size()); ++i) {
    EXPECT_LT(angles[i] - angles[i + 1], angles[i - 1] - angles[i]) << "frame " << i;
    EXPECT_GT(angles[i] - angles[i + 1], 5) << "frame " << i;
  }
  const int frames = Settle();
  EXPECT_GT(frames, 10);
  EXPECT_FALSE(ring->IsScrolling());
  // Some 170 degrees from the old front: seven items on.
  ExpectOnPage(7);
  EXPECT_GE(fronts, 6) << "each item that passed the front was told";
}

// The camp closes in the middle of a spin, which stops the ring's tasks; opened again, the ring stands still at once
// and answers the finger, and a one-item ring left behind a larger one keeps its only page.
TEST_F(CircleScroll, AClosingCutsASpinShortAndTheNextOpeningStandsStill) {
  Build(15);
  Press(0.9f);
  Move(0.8f);
  Lift();
  driver->Step();
  ASSERT_TRUE(ring->IsScrolling());
  ring->GetNode().SetActive(false);
  driver->Step();
  ring->GetNode().SetActive(true);
  ring->Init(3, {}, {}, {}, {}, nullptr);
  EXPECT_FALSE(ring->IsScrolling());
  ExpectOnPage(3);

  for (int i = 14; i > 0; --i) items[i]->GetNode().Destroy();
  items.resize(1);
  driver->Step();
  ring->Init(0, {}, {}, {}, {}, nullptr);
  Press(0.5f);
  Move(0.45f);
  Lift();
  Settle();
  EXPECT_EQ(ring->GetNowPage(), 0);
}

TEST_F(CircleScroll, ASlowDragLeftSettlesOnTheItemToTheRightEvenWithTheFrontSlightlyLeft) {
  Build(8);
  Press(0.5f);
  Move(0.5f - 2.0f / 150);  // the old front now stands slightly left of centre
  ASSERT_LT(items[0]->GetX(), 0);
  Lift();
  Settle();
  ExpectOnPage(1);
}

TEST_F(CircleScroll, APressDuringASpinStopsItWhereItStands) {
  Build(12);
  Press(0.9f);
  Move(0.7f);
  Lift();
  driver->Step();
  const float standing = AngleOf(0);
  Press(0.5f);
  driver->Step();
  EXPECT_FLOAT_EQ(AngleOf(0), standing);
  Lift();
  EXPECT_FALSE(ring->IsScrolling());
  ExpectOnPage(ring->GetNowPage());
}

// A single item stepping 5 degrees from 4 would pass 0 without ever standing within 3 of it by a plain difference.
TEST_F(CircleScroll, ARingOfOneSettlesAndAnEmptyRingDoesNothing) {
  Build(1);
  Press(0.5f);
  Move(0.5f + 4.0f / 150);
  Lift();
  EXPECT_LT(Settle(), 100) << "the snap never found its stop";
  EXPECT_FALSE(ring->IsScrolling());
  ExpectOnPage(0);

  Build(0);
  Press(0.5f);
  Move(0.2f);
  Lift();
  ring->ScrollToPage(3);
  ring->ForcedSnapping();
  EXPECT_FALSE(ring->IsScrolling());
  EXPECT_EQ(starts + completions, 0);
  EXPECT_FLOAT_EQ(ring->GetAngle(0), 0);
}

TEST_F(CircleScroll, ScrollingToAPageTurnsTowardsIt) {
  Build(8);
  completions = 0;
  ring->ScrollToPage(2);
  EXPECT_TRUE(ring->IsScrolling());
  Settle();
  ExpectOnPage(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(CircleScroll, TheOptionRecordReadsItsNumbersInOrder) {
  UICircleScrollOption option;
  ASSERT_TRUE(ParseField("200 240 -200 14 36 6", option));
  EXPECT_EQ(option.radiusX, 200);
  EXPECT_EQ(option.pivotY, -200);
  EXPECT_EQ(option.addMaxScale, 6);
  EXPECT_EQ(option.centerAngle, 0);
  ASSERT_TRUE(ParseField("1 2 3 4 5 6 7 8", option));
  EXPECT_EQ(option.subContentMaxAngle, 8);
  EXPECT_FALSE(ParseField("1 2 3", option));
}

}  // namespace
}  // namespace tambrel
