/*
 * Runs particle emitters and trails for known times and checks particle counts and bounds.
 * Emitters are moved by the world's steps or directly through Advance, and the counts must not
 * depend on the size of the step. The fixture mounts the one sprite, dot, that they show.
 */
#include "engine/animation/animation_fixture.h"
#include "engine/base/random.h"
#include "engine/effects/particle_emitter.h"
#include "engine/effects/trail.h"
#include "engine/scene/time.h"

namespace tambrel {
namespace {

class Effects : public AnimationFixture {
 protected:
  Effects() { MountCollection("Effects", {{"dot", 8}}); }

  static Ref<ParticleEmitter> Emitter(const std::string& attributes) {
    return Load("<particles sprite='dot' " + attributes + "/>")->GetComponent<ParticleEmitter>();
  }
};

TEST_F(Effects, TheCountOfParticlesDoesNotDependOnTheStep) {
  // After 2.25 seconds, a rate of 10 for 0.55 seconds has made 5 whole particles, and with a life
  // of 1 only the 10 of the last second remain. Prewarming fills the whole life of 4 seconds, so
  // 40 are alive instead of the 22 made since the start.
  const std::pair<const char*, int> cases[] = {
      {R"(burst="5" life="9")", 5},
      {R"(burst="5" life="2")", 0},
      {R"(burst="5" life="9" loop="true" delay="0.3")", 10},
      {R"(rate="10" life="9" duration="0.55")", 5},
      {R"(rate="10" life="1" loop="true")", 10},
      {R"(rate="10" life="4" loop="true" prewarm="true")", 40},
  };
  for (const auto& [attributes, expected] : cases) {
    for (const int steps : {1, 135}) {
      const auto emitter = Emitter(attributes);
      for (int i = 0; i < steps; ++i) emitter->Advance(2.25f / static_cast<float>(steps));
      EXPECT_EQ(emitter->ParticleCount(), expected) << attributes << " in " << steps;
    }
  }
}

TEST_F(Effects, AnEmitterPausesIsSteppedByHandAndRestartsWhenShown) {
  const auto emitter = Emitter(R"(burst="3" life="0.5" duration="0.1")");
  world.Run(0.2f);
  emitter->Pause();
  world.Run(1);
  emitter->Play();
  world.Step();
  EXPECT_EQ(emitter->ParticleCount(), 3);

  Time::SetScale(0);
  world.Run(1);
  EXPECT_EQ(emitter->ParticleCount(), 3);
  // World steps age nothing at scale 0, while Advance called by hand still takes the particles
  // past their life.
  emitter->Advance(1);
  EXPECT_EQ(emitter->ParticleCount(), 0);

  emitter->SetActive(false);
  emitter->SetActive(true);
  emitter->Advance(0.01f);
  EXPECT_EQ(emitter->ParticleCount(), 3);
}

TEST_F(Effects, WorldParticlesStayBehindAndKeepTheScaleOfTheirBirth) {
  for (const bool worldSpace : {false, true}) {
    const auto emitter = Emitter(std::string(R"(burst="1" speed="2" direction="0" spread="0" scale="3" worldSpace=")") +
                                 (worldSpace ? "true\"" : "false\""));
    emitter->Advance(0.5f);
    emitter->GetNode().SetLocalX(100);
    // The particle has gone 2 x 0.5 x 3 = 3 along x, the scale applying to its path too. Only a
    // local one follows the node to 103.
    EXPECT_NEAR(emitter->WorldBounds()->center.x, worldSpace ? 3 : 103, 1e-3);
    EXPECT_NEAR(emitter->WorldBounds()->extents.x, 3, 1e-3);
  }
}

TEST_F(Effects, ParticlesLeaveTheGamesRandomSequenceAlone) {
  Random::Seed(5);
  const float expected = Random::Value();
  Random::Seed(5);
  Emitter(R"(burst="20" speed="1 5")")->Advance(0.1f);
  EXPECT_EQ(Random::Value(), expected);
}

TEST_F(Effects, ATrailCoversItsLifetimeOfTravelAndDoesNotBridgeAJumpOnceCleared) {
  const auto node = Load(R"(<trail sprite="dot" life="0.25"/>)");
  const auto trail = node->GetComponent<Trail>();
  for (int frame = 1; frame <= 20; ++frame) {
    node->SetLocalX(static_cast<float>(frame));
    world.Step(0.1f);
  }
  // The node moves 10 a second, so 0.25 seconds cover 2.5 back from 20. The end at 17.5 lies
  // between two frames and must be interpolated.
  EXPECT_NEAR(trail->WorldBounds()->Min().x, 17.5, 1e-3);
  EXPECT_NEAR(trail->WorldBounds()->Max().x, 20, 1e-3);

  node->SetLocalX(500);
  // Clear must come after the move: called before it, the jump from 20 to 500 would still count as
  // travel.
  trail->Clear();
  world.Run(1);
  EXPECT_FALSE(trail->WorldBounds());
}

}  // namespace
}  // namespace tambrel
