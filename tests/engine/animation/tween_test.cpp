/*
 * Steps tweens by known frame times and checks where they leave a node or quad, when they finish,
 * and what a new tween takes over from a running one.
 */
#include "engine/animation/tween.h"

#include "engine/animation/animation_fixture.h"
#include "engine/render/quad.h"
#include "engine/scene/time.h"

namespace tambrel {
namespace {

using Tweens = AnimationFixture;

TEST_F(Tweens, WaitOutTheirDelayFinishOnceAndCanBeTurnedRoundByTheCallback) {
  const auto node = Load(R"(<tweenPosition from="0 0" to="10 0" duration="0.2" delay="0.1" curve="linear"/>)");
  const auto tween = node->GetComponent<TweenPosition>();
  int finishes = 0;
  tween->onFinished = [&] {
    if (++finishes == 1) tween->PlayReverse();
  };
  world.Step(0.15f);
  // Of the 0.15 seconds 0.1 is delay, so 0.05 of 0.2 have run, a quarter of the way.
  EXPECT_NEAR(node->LocalPosition().x, 2.5, 1e-4);
  world.Step(0.2f);
  // The step goes 0.05 past the end, yet the value lands exactly on 10 and the reverse run has not
  // moved it yet.
  EXPECT_EQ(node->LocalPosition().x, 10);
  world.Run(2);
  EXPECT_EQ(node->LocalPosition().x, 0);
  EXPECT_EQ(finishes, 2);
  EXPECT_FALSE(tween->IsEnabled());
}

TEST_F(Tweens, RepeatWhileTheGameIsPaused) {
  Time::SetScale(0);
  for (const auto& [repeat, expected] : {std::pair{"loop", 0.25f}, {"pingpong", 0.75f}}) {
    const auto node =
        Load(std::string(R"(<quad with="tweenAlpha" duration="0.2" curve="linear" repeat=")") + repeat + "\"/>");
    // 0.25 seconds are one and a quarter runs: a loop has started over and is at 0.25, a pingpong
    // is on its way back at 0.75.
    world.Step(0.25f);
    EXPECT_NEAR(node->GetComponent<Quad>()->alpha, expected, 1e-4) << repeat;
  }
}

TEST_F(Tweens, ANewScaleTweenGoesOnFromThePresentScale) {
  const auto node = Node::Create("button");
  node->SetLocalScale(Vec3(3));
  TweenScale::Begin(*node, 0.2f, Vec3(1));
  world.Step(0.1f);
  TweenScale::Begin(*node, 0.2f, Vec3(4));
  EXPECT_NEAR(node->LocalScale().x, 2, 1e-4);
  world.Run(1);
  EXPECT_EQ(node->LocalScale().x, 4);
  EXPECT_EQ(node->Components().size(), 1);
}

}  // namespace
}  // namespace tambrel
