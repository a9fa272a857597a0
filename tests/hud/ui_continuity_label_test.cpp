#include <gtest/gtest.h>

#include <string>

#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "run/hud/results/ui_result_continuity_label.h"
#include "run/hud/ui_continuity_label.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// A counter on a label of its own, in a world of its own.
class RollingCounter : public testing::Test {
 protected:
  RollingCounter() {
    counter->continuityLabel = node->AddComponent<Label>();
    counter->Init();
  }

  // What the counter shows once the stage clock has come to `time`.
  std::string ShownAt(float time) {
    StageClock::Get().time = time;
    counter->RefreshToScoreProcess();
    return counter->continuityLabel->Text();
  }

  World world;
  const Ref<Node> node = Node::Create("counter");
  const Ref<UIContinuityLabel> counter = node->AddComponent<UIContinuityLabel>();
};

TEST_F(RollingCounter, TakesANewTargetOnlyAfterATenthOfASecondAndKeepsLargeScoresExact) {
  counter->SetToScore(210);
  EXPECT_EQ(ShownAt(1), "0");
  counter->SetToScore(5'000'000'001);
  EXPECT_EQ(ShownAt(1.05f), "50");
  EXPECT_EQ(ShownAt(1.11f), "50");
  EXPECT_EQ(ShownAt(1.4f), "5,000,000,001");
}

// Init ends a roll that is running: the count settles at zero, and the next roll starts there.
TEST_F(RollingCounter, InitInTheMiddleOfARollSettlesAtZero) {
  counter->SetToScore(2100);
  ShownAt(1);
  EXPECT_EQ(ShownAt(1.1f), "1,000");
  counter->Init();
  EXPECT_EQ(ShownAt(1.12f), "0");
  counter->SetToScore(2100);
  EXPECT_EQ(ShownAt(1.3f), "0");
  EXPECT_EQ(ShownAt(1.405f), "1,050");
}

// A value shown at once is written again after each thing that changed the text: Init, or another label.
TEST_F(RollingCounter, ShowsEachValueOnItsPresentLabel) {
  const auto shows = [&](double value) {
    counter->RefreshToSocre(value);
    return counter->continuityLabel->Text();
  };

  EXPECT_EQ(shows(0.4), "0");
  EXPECT_EQ(shows(1234), "1,234");
  counter->Init();
  EXPECT_EQ(counter->continuityLabel->Text(), "0");
  EXPECT_EQ(shows(1234), "1,234");
  counter->continuityLabel = Node::Create("other")->AddComponent<Label>();
  EXPECT_EQ(shows(1234), "1,234");
}

// The result's count shows its target at the end, but the value it goes on from is the last one counted: the next count
// begins there, a frame's worth below the target.
TEST(ResultCounter, ShowsTheTargetAtTheEndAndCountsOnFromTheLastValueCounted) {
  World world;
  const Ref<Node> node = Node::Create("count");
  const Ref<UIResultContinuityLabel> count = node->AddComponent<UIResultContinuityLabel>();
  count->continuityLabel = node->AddComponent<Label>();
  const auto shown = [&] { return std::stod(ReplaceAll(count->continuityLabel->Text(), ",", "")); };
  count->Init(0);
  bool ended = false;
  count->StartScoring(1000, 0.99f, [&] { ended = true; });
  for (int frame = 0; frame < 120 && !ended; ++frame) world.Step();
  ASSERT_TRUE(ended);
  EXPECT_EQ(count->continuityLabel->Text(), "1,000");

  count->StartScoring(2000, 10);
  world.Step();
  EXPECT_LT(shown(), 1000);
  EXPECT_GT(shown(), 900);

  // Init puts the value where it shows it.
  count->Init(500);
  count->StartScoring(1500, 10);
  world.Step();
  EXPECT_NEAR(shown(), 500, 3);
}

}  // namespace

}  // namespace tambrel
