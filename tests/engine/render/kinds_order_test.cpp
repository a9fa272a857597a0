/*
 * Checks that seven kinds of renderer obey one shared sortingOrder. All of them cover the middle
 * of the screen, and each in turn is painted green and raised above the rest, which are red.
 */
#include <vector>

#include "engine/render/pixel_fixture.h"
#include "engine/render/renderer.h"

namespace tambrel {
namespace {

using RendererKinds = PixelTest;

TEST_F(RendererKinds, ShareOneDrawOrder) {
  Assets::Current().MountFiles(
      {{"Block.rig.xml", R"(<rig sprites="Test" unit="1"><bone name="white"/><slot name="white"/></rig>)"}});
  const Ref<Node> shown = Show(R"(
      <sprite collection="Test" sprite="white"/>
      <quad size="16"/>
      <image collection="Test" sprite="white"/>
      <skeleton rig="Block"/>
      <particles collection="Test" sprite="white" burst="1" life="99" size="16"/>
      <worldText text="■" fontSize="40"/>
      <trail collection="Test" sprite="white" life="99" width="16" at="-20 0"/>)");
  // A first draw with the trail at -20 gives it a starting point, so the move to 20 stretches its
  // strip across the middle pixel.
  Draw();
  shown->FindChild("trail")->SetLocalX(20);
  const std::vector<Ref<Renderer>> kinds = shown->GetComponentsInChildren<Renderer>();
  ASSERT_EQ(kinds.size(), 7u);

  // Each in turn is lifted over all the others, and must hide them.
  for (const Ref<Renderer>& lifted : kinds) {
    for (const Ref<Renderer>& kind : kinds) {
      kind->shaderValues.SetColor("_Color", Color::FromRgb(kind == lifted ? 0x00FF00 : 0xFF0000));
    }
    lifted->sortingOrder = 1;
    EXPECT_EQ(Draw().renderers, 7);
    EXPECT_TRUE(Shows(0, 0, 0x00FF00)) << lifted->GetNode().Name();
    // Back to 0, so that the next one raised is alone on top.
    lifted->sortingOrder = 0;
  }
}

}  // namespace
}  // namespace tambrel
