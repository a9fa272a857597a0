// The cube of blocks under a perspective camera: far faces are drawn first, and the materials can be swapped.

#include "engine/render/block_renderer.h"

#include "engine/render/pixel_fixture.h"

namespace tambrel {
namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0;

class Blocks : public PixelTest {
 protected:
  Blocks() {
    camera->projection = Projection::Perspective;
    camera->fieldOfView = 90;
  }

  // A small block straight ahead, and a large one far behind it whose left edge passes through the middle of the
  // screen. The far one is written last, so that drawing in the written order would put its edge over the near one.
  Ref<BlockRenderer> ShowTwoBlocks(std::string_view look) {
    const Ref<Node> shown = Show(fmt::format(R"(<BlockRenderer name="cube" edgeWidth="0.25" {}>
                                                  <block name="near" at="0 0 20" size="2"/>
                                                  <block name="far" at="20 0 80" size="40"/>
                                                </BlockRenderer>)",
                                             look));
    return shown->FindChild("cube")->GetComponent<BlockRenderer>();
  }
};

TEST_F(Blocks, TheNearestFaceOfTheNearestBlockIsDrawnLast) {
  // Lit from the camera with no shade beside: a face turned away is black.
  const Ref<BlockRenderer> cube = ShowTwoBlocks(
      R"(faceMaterial="_Color=#00FF00" edgeMaterial="_Color=#FF0000" lightDirection="0 0 -1" shadow="0")");
  Draw();
  EXPECT_TRUE(Shows(0, 0, kGreen));
  // Beside the near block, the far block's edge and then its face.
  EXPECT_TRUE(Shows(3, 0, kRed));
  EXPECT_TRUE(Shows(9, 0, kGreen));

  // Turned half round, the near block shows the same colours from its other side.
  cube->GetNode().FindChild("near")->SetLocalEuler(Vec3(0, 180, 0));
  Draw();
  EXPECT_TRUE(Shows(0, 0, kGreen));

  // A hidden block is not drawn at all.
  cube->GetNode().FindChild("near")->SetActive(false);
  Draw();
  EXPECT_TRUE(Shows(0, 0, kRed));
  EXPECT_TRUE(Shows(-4, 0, kBlack));
}

TEST_F(Blocks, MaterialsTakeEveryPropertyOfAnother) {
  const Ref<BlockRenderer> cube =
      ShowTwoBlocks(R"(faceMaterial="_Color=#00FF00" edgeMaterial="_Color=#FF0000" shadow="1")");
  const Material blue{.shader = nullptr, .values = ShaderValues::Parse("_Color=#0000FF")};
  const Material green{.shader = nullptr, .values = ShaderValues::Parse("_Color=#00FF00")};
  cube->faceMaterial->CopyPropertiesFrom(blue);
  cube->edgeMaterial->CopyPropertiesFrom(green);
  Draw();
  EXPECT_TRUE(Shows(0, 0, kBlue));
  EXPECT_TRUE(Shows(3, 0, kGreen));
  EXPECT_TRUE(Shows(9, 0, kBlue));
}

// Three blocks in a row, touching, straight ahead: from the middle only their fronts and the outer sides turned to the
// camera could show, and the outer sides are turned away. Face and edge are the two halves of one picture ("quarters":
// red and blue on the left, green and white on the right), so the whole row is one batch.
TEST_F(Blocks, OnlyFacesThatCanBeSeenAreDrawnAndOnePictureIsOneBatch) {
  const Ref<Node> shown =
      Show(R"(<BlockRenderer name="cube" edgeWidth="0.25" shadow="1" faceMaterial="_MainTex=@Test_HQ_0"
                                                 faceArea="0 0 0.5 1" edgeArea="0.5 0 1 1">
                                    <block name="left" at="-8 0 20" size="8"/>
                                    <block name="middle" at="0 0 20" size="8"/>
                                    <block name="right" at="8 0 20" size="8"/>
                                  </BlockRenderer>)");
  const Ref<BlockRenderer> cube = shown->FindChild("cube")->GetComponent<BlockRenderer>();
  cube->edgeMaterial->values.SetTexture("_MainTex", cube->faceMaterial->values.Find("_MainTex")->texture);
  FrameStats stats = Draw();
  EXPECT_EQ(stats.drawCalls, 1);
  // Three fronts, each an edge and a face of two triangles.
  EXPECT_EQ(stats.triangles, 3 * 2 * 2);
  EXPECT_TRUE(Shows(0, 3, kRed));
  EXPECT_TRUE(Shows(0, -3, kBlue));
  EXPECT_TRUE(Shows(0, 7, kGreen));
  EXPECT_TRUE(Shows(0, -7, 0xFFFFFF));

  // Apart, the right block's side facing the middle shows through the gap and is drawn.
  shown->FindChild("cube")->FindChild("right")->SetLocalPosition(Vec3(9, 0, 20));
  stats = Draw();
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(stats.triangles, 4 * 2 * 2);

  // A face and an edge of two pictures take turns, and are still drawn far to near.
  cube->edgeMaterial->CopyPropertiesFrom(Material{.shader = nullptr, .values = ShaderValues::Parse("_Color=#00FF00")});
  stats = Draw();
  EXPECT_EQ(stats.triangles, 4 * 2 * 2);
  EXPECT_GT(stats.drawCalls, 1);
  EXPECT_TRUE(Shows(0, 3, kRed));
  EXPECT_TRUE(Shows(0, 7, kGreen));
}

}  // namespace
}  // namespace tambrel
