/*
 * Checks the grey effect on the stage's sprites by reading back the shader values it writes, and a
 * flicker that switches on and off by the stage clock. No run is started: the grayer is put
 * together by hand in a bare world and refreshed by direct calls. The flicker is moved on by
 * writing the clock's time and asking it again.
 */
#include "run/objects/game_stage_grayer.h"

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "run/objects/game_time_flicker.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

class GameStageGrayerTest : public testing::Test {
 protected:
  void SetUp() override {
    grayer = Node::Create("background")->AddComponent<GameStageGrayer>();
    grayer->grayObj = Node::Create("centre");
    grayer->grayObj->SetLocalPosition(3, -2);
    for (const char* name : {"hills", "sky"}) {
      grayer->targetRenderers.push_back(Node::Create(name)->AddComponent<Sprite>());
    }
  }
  float Value(size_t renderer, std::string_view name) const {
    return grayer->targetRenderers.at(renderer)->shaderValues.GetFloat(name);
  }

  // Stands before grayer so that it is built first and destroyed last, after the reference has
  // been let go.
  World world;
  Ref<GameStageGrayer> grayer;
};

TEST_F(GameStageGrayerTest, GreysAroundItsCentreAndLeavesTheRestWhenSwitchedOff) {
  grayer->isGray = true;
  grayer->isColorReverse = true;
  grayer->RefreshShader();
  for (const size_t renderer : {0u, 1u}) {
    EXPECT_EQ(Value(renderer, "_IsCurveGray"), 1);
    EXPECT_EQ(Value(renderer, "_IsCurveGrayColorReverse"), 1);
    EXPECT_EQ(Value(renderer, "_CurveGrayWorldPosX"), 3);
    EXPECT_EQ(Value(renderer, "_CurveGrayWorldPosY"), -2);
    // The test sets neither this nor the weight below, so the two checks pin values that the
    // grayer brings itself.
    EXPECT_FLOAT_EQ(Value(renderer, "_CurveGrayValue"), 0.1f);
    EXPECT_FLOAT_EQ(Value(renderer, "_CurveGrayWeight"), 0.826f);
  }

  // One renderer has gone since it was listed; the other is still treated.
  grayer->targetRenderers[0]->GetNode().DestroyNow();
  grayer->isGray = false;
  grayer->RefreshShader();
  EXPECT_EQ(Value(1, "_IsCurveGray"), 0);
  // Switching off changes the flag, while the centre still reads 3 from the refresh before.
  EXPECT_EQ(Value(1, "_CurveGrayWorldPosX"), 3);
}

TEST_F(GameStageGrayerTest, WritesNothingWhileItsObjectIsHidden) {
  grayer->GetNode().SetActive(false);
  grayer->isGray = true;
  grayer->RefreshShader();
  // Even a flag written as 0 would fail this check.
  EXPECT_TRUE(grayer->targetRenderers[0]->shaderValues.Empty());
}

TEST(GameTimeFlickerTest, FlipsOnceEachPeriodAndTakesANewPeriodFromTheNextFlip) {
  World world;
  float& now = StageClock::Get().time;
  now = 5;
  GameTimeFlicker flicker;
  // A new flicker is due at once.
  EXPECT_TRUE(flicker.IsFlickedAndRefresh());
  flicker.Init(0.4f);
  // The answer is the present state, not whether a flip has just come. After Init it is false,
  // turns true once 0.4 s are over (seen at 5.45), is still true at 5.7 and has flipped back by
  // 5.85.
  const std::pair<float, bool> steps[] = {{5.2f, false}, {5.45f, true}, {5.7f, true}, {5.85f, false}};
  for (const auto& [time, isFlicked] : steps) {
    now = time;
    EXPECT_EQ(flicker.IsFlickedAndRefresh(), isFlicked) << time;
  }
  // The flip seen at 6.3 still comes from the 0.4 s period. The new second counts after it, so
  // true lasts through 7.2 and is over by 7.35.
  flicker.ChangeFlickSec(1);
  now = 6.1f;
  EXPECT_FALSE(flicker.IsFlickedAndRefresh()) << "the flip already due keeps its time";
  now = 6.3f;
  EXPECT_TRUE(flicker.IsFlickedAndRefresh());
  now = 7.2f;
  EXPECT_TRUE(flicker.IsFlickedAndRefresh());
  now = 7.35f;
  EXPECT_FALSE(flicker.IsFlickedAndRefresh());
}

}  // namespace
}  // namespace tambrel
