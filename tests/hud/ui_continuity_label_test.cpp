#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "hud/ui_continuity_label.h"
#include "stage/stage_clock.h"

namespace tambrel {
namespace {

TEST(RollingCounter, TakesANewTargetOnlyAfterATenthOfASecondAndKeepsLargeScoresExact) {
  World world;
  const Ref<Node> node = Node::Create("counter");
  const Ref<UIContinuityLabel> counter = node->AddComponent<UIContinuityLabel>();
  counter->continuityLabel = node->AddComponent<Label>();
  counter->Init();
  const auto shownAt = [&](float time) {
    StageClock::Get().time = time;
    counter->RefreshToScoreProcess();
    return counter->continuityLabel->Text();
  };

  counter->SetToScore(210);
  EXPECT_EQ(shownAt(1), "0");
  counter->SetToScore(5'000'000'001);
  EXPECT_EQ(shownAt(1.05f), "50");
  EXPECT_EQ(shownAt(1.11f), "50");
  EXPECT_EQ(shownAt(1.4f), "5,000,000,001");
}

// A value shown at once is written again after each thing that changed the text: Init, or another label.
TEST(RollingCounter, ShowsEachValueOnItsPresentLabel) {
  World world;
  const Ref<Node> node = Node::Create("counter");
  const Ref<UIContinuityLabel> counter = node->AddComponent<UIContinuityLabel>();
  counter->continuityLabel = node->AddComponent<Label>();
  counter->Init();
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

}  // namespace

}  // namespace tambrel
