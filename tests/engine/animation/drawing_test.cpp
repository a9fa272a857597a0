#include "engine/animation/skeleton.h"
#include "engine/render/pixel_fixture.h"

namespace tambrel {
namespace {

using AnimationPixels = PixelTest;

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

}  // namespace
}  // namespace tambrel
