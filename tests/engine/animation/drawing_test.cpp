#include "engine/animation/skeleton.h"
#include "engine/render/pixel_fixture.h"

namespace tambrel {
namespace {

class AnimationPixels : public PixelTest {
 protected:
  AnimationPixels() {
    // The leg turns a quarter in half a second, and holds.
    Assets::Current().MountFiles({{"Kicker.rig.xml", R"(
      <rig sprites="Test">
        <bone name="root"><bone name="leg" at="8 0"/></bone>
        <slot name="leg" sprite="quarters"/>
        <animation name="kick" length="0.5" curve="linear"><leg rotate="0 90"/></animation>
      </rig>)"}});
  }

  // After the quarter turn the green corner is at the top left, and the red one at the bottom left.
  testing::AssertionResult ShowsTheKick() const {
    testing::AssertionResult top = Shows(4, 4, 0x00FF00);
    return top ? Shows(4, -4, 0xFF0000) : top;
  }
};

TEST_F(AnimationPixels, ARiderIsDrawnBetweenThePartsOfATintedSkeleton) {
  Assets::Current().MountFiles({{"Horse.rig.xml", R"(
    <rig sprites="Test">
      <bone name="root"><bone name="leg" at="8 0"/></bone>
      <slot name="back" bone="root" sprite="white" scale="3"/>
      <split/>
      <slot name="leg" sprite="quarters"/>
      <animation name="kick"><leg rotate="90"/></animation>
    </rig>)"}});
  Show(R"(<sprite collection="Test" sprite="white" color="FF00FF"/>
          <skeleton rig="Horse" animation="kick" sortingOrder="-1" color="FF8080"/>)");
  Draw();
  EXPECT_TRUE(Shows(-20, 0, 0xFF8080));
  EXPECT_TRUE(Shows(-4, 0, 0xFF00FF));
  // A quarter turn brings the green corner to the top left, and the red one to the bottom left.
  EXPECT_TRUE(Shows(4, 4, 0x008000));
  EXPECT_TRUE(Shows(4, -4, 0xFF0000));
}

TEST_F(AnimationPixels, ASkeletonOutOfViewGoesOnAndShowsItsPoseAsItComesIntoView) {
  const Ref<Skeleton> kicker =
      Show(R"(<skeleton rig="Kicker" animation="kick" loop="false"/>)")->GetComponentInChildren<Skeleton>();
  kicker->GetNode().SetLocalPosition(200, 0);
  int completed = 0;
  kicker->onComplete.Add([&](std::string_view) { ++completed; });
  for (int frame = 0; frame < 40; ++frame) Draw();
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(Shows(4, 4, 0));

  kicker->GetNode().SetLocalPosition(0, 0);
  Draw();
  EXPECT_TRUE(ShowsTheKick());
}

TEST_F(AnimationPixels, ACameraThatFindsASkeletonWithinItsRoughBoundsDrawsItAsPosed) {
  Show(R"(<skeleton rig="Kicker" animation="kick" loop="false"/>)");
  for (int frame = 0; frame < 40; ++frame) world.Step();
  // Bounds are asked for, with nothing in view, and then the camera turns to it within the same frame.
  camera->GetNode().SetLocalPosition(200, 0);
  Draw();
  EXPECT_TRUE(Shows(4, 4, 0));
  camera->GetNode().SetLocalPosition(0, 0);
  DrawFrame(&device);
  picture = device.Capture();
  EXPECT_TRUE(ShowsTheKick());
}

}  // namespace
}  // namespace tambrel
