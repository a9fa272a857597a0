/*
 * Checks how effects are lent out and taken back, with a manager made from the real Stage/Effects
 * template. Each test starts effects, moves the shared stage clock on by hand and refreshes the
 * manager, which switches off what has run out its time or lies behind the left limit. Getting the
 * same object from a later start shows that it went back to its pool.
 */
#include <gtest/gtest.h>

#include "core/app/game_options.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

class EffectPools : public testing::Test {
 protected:
  void SetUp() override { world.Step(); }

  // The clock moves first, so the refresh judges effects at the new time. The default limit lies
  // behind everything placed in these tests, which leaves time alone to end an effect.
  void Pass(float seconds, float leftLimitX = -100) {
    StageClock::Get().time += seconds;
    effects->Refresh(leftLimitX);
  }

  World world;
  Ref<GameGlobalEffectManager> effects = Templates::Instantiate<GameGlobalEffectManager>("Stage/Effects");
};

TEST_F(EffectPools, StopGrowingOnceWarm) {
  const auto playTwo = [&] {
    const auto first = effects->StartEffect(EffectKind::STAR, 0, 0, 1);
    EXPECT_NE(effects->StartEffect(EffectKind::STAR, 0, 0, 1), first);
    EXPECT_EQ(first->GetNode().Name(), "STAR");
    // The effect lasts one second: it is still on at 0.9 and off at 0.9 + 0.2 = 1.1.
    Pass(0.9f);
    EXPECT_TRUE(first->IsActiveSelf());
    Pass(0.2f);
    EXPECT_FALSE(first->IsActiveSelf());
  };
  playTwo();
  const int warmCount = effects->GetNode().ChildCount();
  // The second pair must be served by the two effects just taken back, so the number of children
  // stays the same.
  playTwo();
  EXPECT_EQ(effects->GetNode().ChildCount(), warmCount);
}

// A pool that has fallen idle is looked at again once an effect starts in it, on either side of the 64th kind.
TEST_F(EffectPools, TakeBackEffectsOfEveryKindAgainAfterAPauseWhenTheirTimeIsUp) {
  for (const EffectKind kind :
       {EffectKind::JUMP, EffectKind::CRYSTALBALLOON, EffectKind::STONE_HIT_1, EffectKind::EVTCOIN_5}) {
    SCOPED_TRACE(static_cast<int>(kind));
    for (int round = 0; round < 2; ++round) {
      const auto early = effects->StartEffect(kind, 0, 0, 1);
      const auto late = effects->StartEffect(EffectKind::STAR, 0, 0, 2);
      Pass(0.5f);
      EXPECT_TRUE(early->IsActiveSelf());
      Pass(0.6f);
      EXPECT_FALSE(early->IsActiveSelf());
      EXPECT_TRUE(late->IsActiveSelf());
      Pass(1);
      EXPECT_FALSE(late->IsActiveSelf());
      // By now 2.1 seconds have passed and both effects are off; this refresh finds nothing
      // running, so the second round starts from idle pools.
      Pass(1);
    }
  }
}

TEST_F(EffectPools, TakeBackWhatIsLeftBehindAndForgetHowItWasUsed) {
  const auto effect = effects->StartEffect(EffectKind::RELAYRUN, 9, 0, 100);
  effect->GetNode().SetLocalAngle(-45);
  effect->GetNode().SetLocalScale(-1, 1);
  // No time passes here. The effect at 9 goes back because the limit is 10, although nearly all of
  // its 100 seconds are left.
  Pass(0, 10);
  EXPECT_FALSE(effect->IsActiveSelf());

  ASSERT_EQ(effects->StartEffect(EffectKind::RELAYRUN, 20, 3, 1), effect);
  EXPECT_EQ(effect->GetNode().LocalPosition(), Vec3(20, 3, 0));
  EXPECT_EQ(effect->GetNode().LocalEuler(), Vec3(0));
  EXPECT_EQ(effect->GetNode().LocalScale(), Vec3(1));
}

TEST_F(EffectPools, LeaveAnAttachedEffectToItsOwner) {
  const Ref<Node> owner = Node::Create("owner");
  const auto effect = effects->StartEffect(EffectKind::GLASSITEM, 0, 0, 1, owner);
  // Five seconds outlast its one second and the limit of 50 is past its place, yet neither takes
  // back an effect that has a parent.
  Pass(5, 50);
  EXPECT_TRUE(effect->IsActiveSelf());
  EXPECT_EQ(effect->GetNode().Parent(), owner);

  // Given back twice, it must still be handed out only once.
  effects->RecycleEffectHaveParent(effect);
  effects->RecycleEffectHaveParent(effect);
  EXPECT_EQ(owner->ChildCount(), 0);
  EXPECT_EQ(effects->StartEffect(EffectKind::GLASSITEM, 0, 0, 1), effect);
  EXPECT_NE(effects->StartEffect(EffectKind::GLASSITEM, 0, 0, 1), effect);
}

TEST_F(EffectPools, ShowOnlyTheEssentialAtTheLowestLevel) {
  GameOptions::SetGamePerformanceLevel(0);
  // At level 0 a start can return an empty reference, so callers must check what they get.
  EXPECT_FALSE(effects->StartEffect(EffectKind::STAR, 0, 0, 1));
  const auto house = effects->StartEffect(EffectKind::PET_HOUSE, 0, 0, 1);
  ASSERT_TRUE(house);
  EXPECT_TRUE(house->spineEffect->IsExistAnimation("damage"));
}

}  // namespace
}  // namespace tambrel
