// The small parts that keep a stage's pictures moving on the engine's own clock.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/quad.h"
#include "engine/scene/world.h"
#include "run/stage/visuals/shader_value_animation.h"
#include "run/stage/visuals/simple_rotator.h"
#include "run/stage/visuals/simple_sequence_animator.h"

namespace tambrel {
namespace {

class StageVisuals : public testing::Test {
 protected:
  // Sixty steps make a second. The count is rounded, so 1.25 s is 75 steps.
  void Run(float seconds) {
    for (int frame = static_cast<int>(std::lround(seconds * 60)); frame > 0; --frame) world.Step();
  }
  // Folds the angle into -180 to 180, so that 276 reads as -84 and a swing ending at 359 reads as
  // -1, close to zero.
  static float Angle(const Node& node) { return std::remainder(node.LocalEuler().z, 360.0f); }

  World world;
};

TEST_F(StageVisuals, AShaderValueWrapsAtItsLimitAndNeverStaysAboveOne) {
  const Ref<Node> node = Node::Create("wave");
  const Ref<Quad> quad = node->AddComponent<Quad>();
  const Ref<ShaderValueAnimation> wave = node->AddComponent<ShaderValueAnimation>();
  wave->speed = 1;
  wave->limit = 1;
  wave->targetShaderProperty = "_Wave";
  wave->isShareMaterial = false;
  float highest = 0;
  bool hasWrapped = false;
  float last = 0;
  // At a speed of 1, 150 frames are 2.5 seconds, enough to pass the limit of 1 more than once.
  for (int frame = 0; frame < 150; ++frame) {
    world.Step();
    const float value = quad->shaderValues.GetFloat("_Wave");
    highest = std::max(highest, value);
    // The value only rises between wraps, so a fall from one frame to the next marks a wrap.
    hasWrapped |= value < last;
    last = value;
  }
  EXPECT_TRUE(hasWrapped);
  EXPECT_LE(highest, 1.0f);
  // Guards against a wave that wraps too early: a step is about 0.017, so the peak must come close
  // to 1.
  EXPECT_GT(highest, 0.95f);
}

TEST_F(StageVisuals, ARotatorSwingsThereAndBackOrSpinsWholeTurns) {
  const Ref<Node> node = Node::Create("swing");
  const Ref<SimpleRotator> swing = node->AddComponent<SimpleRotator>();
  swing->SetEnabled(false);
  swing->SetEnabled(true);
  // The untouched settings are expected to swing from 0 to 90 degrees in one second and back in
  // the next.
  Run(0.5f);
  EXPECT_NEAR(Angle(*node), 45, 2);
  Run(0.5f);
  EXPECT_NEAR(Angle(*node), 90, 2);
  Run(0.5f);
  EXPECT_NEAR(Angle(*node), 45, 2);
  Run(0.5f);
  EXPECT_NEAR(Angle(*node), 0, 2);

  // A whole turn each second: one way only, or the other way every other turn.
  for (const bool isRoundTrip : {false, true}) {
    SCOPED_TRACE(isRoundTrip);
    const Ref<Node> wheel = Node::Create("wheel");
    const Ref<SimpleRotator> spin = wheel->AddComponent<SimpleRotator>();
    spin->endAngle = 360;
    spin->isRoundTrip = isRoundTrip;
    // Switched off and on only after the fields are set, so that the restart sees the new angle
    // and direction.
    spin->SetEnabled(false);
    spin->SetEnabled(true);
    // 75 frames at 6 degrees each are a turn and 90 degrees; one frame held still leaves 84. On a
    // round trip the second turn runs backwards.
    Run(1.25f);
    // Less the frame that begins the second turn, which holds the wheel still.
    EXPECT_NEAR(Angle(*wheel), isRoundTrip ? -84 : 84, 3);
  }
}

TEST_F(StageVisuals, ASequenceShowsOneFrameAfterAnotherAndStartsAgainWhenItsRateChanges) {
  const Ref<SimpleSequenceAnimator> sequence = Node::Create("sequence")->AddComponent<SimpleSequenceAnimator>();
  for (int i = 0; i < 4; ++i) sequence->objs.push_back(Node::Create("frame"));
  sequence->fps = 10;
  // Gives the index of the one active picture, or -1 when none is active, and fails the test if
  // two are.
  const auto shown = [&] {
    int index = -1;
    for (int i = 0; i < 4; ++i) {
      if (sequence->objs[i]->IsActiveSelf()) {
        EXPECT_EQ(index, -1) << "two frames at once";
        index = i;
      }
    }
    return index;
  };
  std::vector<int> order;
  // Six steps over four pictures, so that the sequence has to pass its end and begin again.
  for (int step = 0; step < 6; ++step) {
    Run(0.1f);
    order.push_back(shown());
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 0, 1})) << "one frame each tenth of a second";
  // Picture 1 is showing, so simply going on would give 1 or 2; only a restart gives 0.
  sequence->fps = 20;
  world.Step();
  EXPECT_EQ(shown(), 0);
}

}  // namespace
}  // namespace tambrel
