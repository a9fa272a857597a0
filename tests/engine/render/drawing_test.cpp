/*
 * Builds small scenes from markup, draws them and compares single pixels, counted from the middle
 * of the screen with y up. Show adds nodes, Draw renders a frame and returns its counts, and Shows
 * checks one pixel of the picture read back. Beside colours, the tests watch draw calls, cameras
 * and, with textures that count their decodes, how long pixels are kept. That state passes from
 * frame to frame, so the number and order of Draw calls matter: a Draw with no check after it
 * often prepares what the next one must show.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/base/fault.h"
#include "engine/render/camera_effect.h"
#include "engine/render/frame.h"
#include "engine/render/gl/textures.h"
#include "engine/render/pixel_fixture.h"
#include "engine/render/quad.h"
#include "engine/render/sprite.h"
#include "engine/render/uploads.h"
#include "engine/scene/scenes.h"

namespace tambrel {
namespace {

using Drawing = PixelTest;

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

TEST_F(Drawing, OrderIsSortingOrderThenQueueThenNearnessThenAge) {
  // In each pair the green one must win.
  const std::pair<const char*, const char*> kGreenAndRed[] = {
      {R"(sortingOrder="1" queue="1" at="0 0 9")", R"(queue="9000" at="0 0 -9")"},
      {R"(queue="3001" at="0 0 9")", R"(at="0 0 -9")"},
      {R"(at="0 0 -0.01")", ""}};
  // Sorting order 1 wins over queue 9000 and a nearer place; queue 3001 wins over the default
  // queue although it lies farther off; and being nearer by 0.01 wins over being younger, as the
  // red quad comes later in the markup.
  for (const auto& [green, red] : kGreenAndRed) {
    const Ref<Node> shown = Show(fmt::format(R"(<sprite collection="Test" sprite="white" color="00FF00" {}/>
                                                <quad size="16" color="FF0000" {}/>)",
                                             green, red));
    Draw();
    EXPECT_TRUE(Shows(0, 0, kGreen)) << green;
    // Removed at once, or this pair would still be on the screen when the next one is drawn.
    shown->DestroyNow();
  }

  const Ref<Node> equals = Show(R"(<quad name="older" size="16" color="FF0000" active="false"/>
                                   <quad size="16" color="00FF00"/>)");
  Draw();
  // The older quad joins the drawing a frame later than the younger one and must still lie under
  // it: being switched on does not make it younger.
  equals->FindChild("older")->SetActive(true);
  Draw();
  EXPECT_TRUE(Shows(0, 0, kGreen));
}

TEST_F(Drawing, CamerasStackByDepthAndKeepToTheirLayersAndViewports) {
  Show(R"(<quad size="64" color="FF0000" sortingOrder="99"/>
          <camera depth="2" layers="Top" viewport="0.5 0.5 0.5 0.5" clears="true" background="0000FF"/>
          <camera depth="1" layers="Middle" orthographicSize="32"/>
          <quad layer="Middle" size="16" color="00FF00"/>
          <quad layer="Top" size="1"/>
          <quad layer="Top" size="9" at="0 0 2000"/>)");
  // Four quads are in view of some camera's layers, but the one at a depth of 2000 is too far away
  // to be drawn.
  EXPECT_EQ(Draw().renderers, 3);
  // The red quad's sorting order of 99 counts within its own camera alone, so the cameras of
  // greater depth still draw over it.
  EXPECT_TRUE(Shows(-20, -20, kRed));
  EXPECT_TRUE(Shows(-4, -4, kGreen));
  EXPECT_TRUE(Shows(4, 4, kBlue));
  // The top camera's viewport is the upper right quarter of the screen, whose middle is at (16,
  // 16); its small quad appears there and its blue background around it.
  EXPECT_TRUE(Shows(16, 16, kWhite));
}

TEST_F(Drawing, SpritesStandUprightFlipSliceAndTile) {
  Show(R"(<sprite collection="Test" sprite="quarters" at="-20 20"/>
          <sprite collection="Test" sprite="quarters" at="0 20" flipX="true"/>
          <sprite collection="Test" sprite="quarters" at="20 20" scale="1 -1"/>
          <sprite collection="Test" sprite="quarters" at="0 0" size="60 16" fill="sliced"/>
          <sprite collection="Test" sprite="quarters" at="0 -20" size="40 20" fill="tiled"/>)");
  // All five use the same page, so flipping, slicing and tiling must not split them into several
  // batches.
  EXPECT_EQ(Draw().drawCalls, 1);
  EXPECT_TRUE(Shows(-24, 24, kRed));
  EXPECT_TRUE(Shows(-4, 24, kGreen));
  EXPECT_TRUE(Shows(16, 24, kBlue));
  EXPECT_TRUE(Shows(-30, 7, kRed));
  EXPECT_TRUE(Shows(29, -8, kWhite));
  // The middle 8 texels span 52 pixels, so the colours mix over 6.5 pixels; stretched whole, over 3.75.
  EXPECT_TRUE(Shows(-3, 4, 0xE11E00, 6));
  EXPECT_TRUE(Shows(-8, -12, kGreen));
  // Tiles of 16 pixels run from the top left corner at (-20, -10). This pixel is 39 across and 19
  // down, so 7 and 3 into its tile, which is the red quarter; one pixel further right the sprite
  // ends.
  EXPECT_TRUE(Shows(19, -30, kRed));
  EXPECT_TRUE(Shows(20, -30, kBlack));
}

TEST_F(Drawing, ToneAndBlendChangeThePixelsWithinOneDrawCall) {
  const std::pair<const char*, uint32_t> kCases[] = {
      {"", kRed},
      {R"(shaderValues="_Alpha=0.5")", 0x800040},
      {R"(blend="add")", 0xFF0080},
      {R"(blend="add" shaderValues="_WhiteRate=1 _Alpha=0.25")", 0x4040C0},
      {R"(shaderValues="_WhiteRate=0.5")", 0xFF8080},
      {R"(shaderValues="_BlackAndWhite=1")", 0x4C4C4C},
      {R"(shaderValues="_BlackAndWhite=1 _Brightness=2")", 0x989898},
      {R"(shaderValues="_HueShift=120")", kGreen},
      {R"(shaderValues="_HueShift=-120 _Sat=0.5")", 0x2626A6},
      {R"(shaderValues="_Color=#800000")", 0x800000}};
  // The dark blue below takes part in the sums. At half alpha, red gives 0x80 and the blue 0x80
  // drops to 0x40. Added white at a quarter alpha puts 0x40 on every channel, which makes
  // 0x4040C0. Pure red in grey is 0.299 * 255, or 0x4C, and a brightness of 2 doubles that to
  // 0x98.
  Show(R"(<quad size="64" color="000080"/>)");
  for (int x = -30; const auto& [attributes, color] : kCases) {
    Show(fmt::format(R"(<quad size="4" at="{} 0" color="FF0000" {}/>)", x += 5, attributes));
  }
  // The ten quads differ in their values and in how they blend and still share one call with the
  // background, so neither may break a batch.
  EXPECT_EQ(Draw().drawCalls, 1);
  for (int x = -30; const auto& [attributes, color] : kCases) EXPECT_TRUE(Shows(x += 5, 0, color)) << attributes;
}

TEST_F(Drawing, AShapeJoinsAnEarlierBatchOnlyOverPixelsThatNothingBetweenCovers) {
  // A white sprite, then a red plain quad over the middle, then a green sprite of the same page as the first.
  const struct {
    int greenX;
    int drawCalls;
  } kCases[] = {{20, 2}, {4, 3}};
  // The red quad covers -8 to 8. At 20 the green sprite is clear of it and can be drawn together
  // with the white one, which saves a call. At 4 it overlaps, and drawn that early it would vanish
  // under the red, so it needs a third call.
  for (const auto& [greenX, drawCalls] : kCases) {
    const Ref<Node> shown = Show(fmt::format(R"(<sprite collection="Test" sprite="white" at="-20 0" sortingOrder="1"/>
                                                <quad size="16" color="FF0000" sortingOrder="2"/>
                                                <sprite collection="Test" sprite="white" color="00FF00" at="{} 0"
                                                        sortingOrder="3"/>)",
                                             greenX));
    EXPECT_EQ(Draw().drawCalls, drawCalls) << greenX;
    EXPECT_TRUE(Shows(-20, 0, kWhite));
    EXPECT_TRUE(Shows(-6, 0, kRed));
    EXPECT_TRUE(Shows(greenX, 0, kGreen)) << greenX;
    shown->DestroyNow();
  }

  // The sprites between lie left and right of the middle, so the green quad joins the red one under them.
  Show(R"(<quad size="16" color="FF0000" sortingOrder="1"/>
          <sprite collection="Test" sprite="white" at="-20 0" sortingOrder="2"/>
          <sprite collection="Test" sprite="white" at="20 0" sortingOrder="2"/>
          <quad size="8" color="00FF00" sortingOrder="3"/>)");
  EXPECT_EQ(Draw().drawCalls, 2);
  EXPECT_TRUE(Shows(0, 0, kGreen));
  EXPECT_TRUE(Shows(-6, 0, kRed));
  EXPECT_TRUE(Shows(20, 0, kWhite));
}

TEST_F(Drawing, OnlyWhollyOpaqueShapesHideWhatIsBehindThem) {
  Picture halfSeen(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) halfSeen.At(x, y) = {255, 255, 255, 128};
  }
  const Ref<Node> shown = Show(R"(<quad size="64" color="FF0000"/>
                                  <quad size="8" at="-24 0" texture="Test_HQ_0" sortingOrder="1"/>
                                  <quad size="8" at="-8 0" texture="Test_HQ_0" sortingOrder="1" shaderValues="_Alpha=0.5"/>
                                  <quad size="8" at="8 0" texture="Test_HQ_0" sortingOrder="1" blend="add"/>
                                  <quad name="halfSeen" size="8" at="24 0" sortingOrder="1"/>)");
  shown->FindChild("halfSeen")->GetComponent<Quad>()->texture = Texture::FromPicture("halfSeen", halfSeen);
  Draw();
  // The top right quarter of each picture is green.
  EXPECT_TRUE(Shows(-22, 2, kGreen));
  // The remaining three let the red through: half green over red is 0x808000, green added to red
  // is yellow, and white at 128 of 255 over red is 0xFF8080. If any of them counted as opaque and
  // the red were left out beneath it, its colour would mix with black instead.
  EXPECT_TRUE(Shows(-6, 2, 0x808000));
  EXPECT_TRUE(Shows(10, 2, 0xFFFF00));
  EXPECT_TRUE(Shows(24, 0, 0xFF8080));
}

TEST_F(Drawing, ClipLinesReflectionBlurSkewAndScrollFollowTheirValues) {
  Show(R"(<quad size="16" at="-20 20" shaderValues="_IsUseClipPosX=1 _ClipPosX=-20 _IsUseClipPosY=1 _ClipPosY=20"/>
          <quad size="16" at="20 0" shaderValues="_IsUseReflect=1 _ReflectWorldPosYTop=4.5 _ReflectWorldPosYBottom=-3.5"/>
          <quad size="4 16" at="0 20" shaderValues="_HorizontalSkew=1"/>
          <quad size="16" at="-20 -20" texture="Test_HQ_0" shaderValues="_Blur=4"/>
          <quad size="16" at="0 -20" texture="Test_HQ_0" repeats="true" shaderValues="_MainTex_ST=1,1,-0.5,0"/>)");
  Draw();
  // Both clip lines pass through the middle of the quad and leave its upper left part: column -21
  // and row 20 are the last ones inside.
  EXPECT_TRUE(Shows(-21, 20, kWhite));
  EXPECT_TRUE(Shows(-20, 20, kBlack));
  EXPECT_TRUE(Shows(-21, 19, kBlack));
  EXPECT_TRUE(Shows(20, 5, kWhite));
  // The fade runs from 4.5 down to -3.5. The middle of pixel row 0 is at 0.5, halfway between
  // them, so white shows at half strength.
  EXPECT_TRUE(Shows(20, 0, 0x808080));
  EXPECT_TRUE(Shows(20, -5, kBlack));
  // This is where the four quarters meet. Red, green, blue and white average to half in every
  // channel, and the wide tolerance allows for the blur's uneven weights.
  EXPECT_TRUE(Shows(-21, -20, 0x808080, 20));
  // With a skew of 1, a row moves sideways as far as it lies above the middle: row 26 is 6.5 above
  // 20, so the strip of four pixels is centred at 6.5 there.
  EXPECT_TRUE(Shows(6, 26, kWhite));
  // Unscrolled, this pixel would be red; half a picture of scrolling brings the green quarter
  // here, and repeating fills what has moved in from the side.
  EXPECT_TRUE(Shows(-4, -16, kGreen));
}

TEST_F(Drawing, APictureShownSmallIsAveragedAndDoesNotSparkle) {
  Picture stripes(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; x += 4) stripes.At(x, y) = {255, 255, 255, 255};
  }
  // Shown whole first, so that its smaller sizes are made only when it shrinks.
  const Ref<Quad> quad = Show(R"(<quad size="64"/>)")->GetComponentInChildren<Quad>();
  quad->texture = Texture::FromPicture("stripes", stripes);
  Draw();
  // At this size a texel covers one pixel, so column -32 shows the white texel 0 and column -31
  // the black texel 1.
  EXPECT_TRUE(Shows(-32, 0, kWhite));
  EXPECT_TRUE(Shows(-31, 0, kBlack));
  quad->size = Vec2(12);
  Draw();
  // Now more than five texels fall on each pixel. One in four is white, so a proper average is 255
  // / 4, or 0x40, at any place, where picking single texels would give white or black.
  EXPECT_TRUE(Shows(0, 0, 0x404040));
}

// White stripes one texel in four wide, on black.
Picture Stripes() {
  Picture stripes(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; x += 4) stripes.At(x, y) = {255, 255, 255, 255};
  }
  return stripes;
}

// Shown small first, it is held only at the sizes that needs, and the first frame that shows it whole has it whole.
TEST_F(Drawing, APictureShownSmallThenWholeShowsEveryTexelInThatFrame) {
  const Ref<Quad> quad = Show(R"(<quad size="12"/>)")->GetComponentInChildren<Quad>();
  quad->texture = Texture::FromPicture("stripes", Stripes());
  Draw();
  EXPECT_TRUE(Shows(0, 0, 0x404040));
  quad->size = Vec2(64);
  Draw();
  EXPECT_TRUE(Shows(-32, 0, kWhite));
  EXPECT_TRUE(Shows(-31, 0, kBlack));
  EXPECT_TRUE(Shows(0, 20, kWhite));
  quad->size = Vec2(12);
  Draw();
  EXPECT_TRUE(Shows(0, 0, 0x404040));
}

// A blur of a texel or less reads only the whole size: shown whole, the picture is held without its smaller sizes, and
// it looks the same whether it holds them or not. A wider blur reads the smaller sizes too.
TEST_F(Drawing, ABlurOfATexelHoldsOnlyTheWholeSizeAndLooksTheSameWithTheOthers) {
  // How many sizes of the picture named "stripes" are held for drawing, or 0 when it is not held
  // at all.
  const auto heldLevels = [] {
    for (const GlTextures::Held& held : GlTextures::AllHeld()) {
      if (held.name == "stripes") return held.levels;
    }
    return 0;
  };
  const Ref<Quad> quad = Show(R"(<quad size="64" shaderValues="_Blur=1"/>)")->GetComponentInChildren<Quad>();
  quad->texture = Texture::FromPicture("stripes", Stripes());
  Draw();
  EXPECT_EQ(heldLevels(), 1);
  // A copy, because the next Draw overwrites the fixture's picture.
  const Picture alone = picture;
  // The blur mixes the white stripe with its black neighbours, so neither pure colour may remain;
  // this shows that the blur was really at work.
  EXPECT_FALSE(Shows(-32, 0, kWhite));
  EXPECT_FALSE(Shows(-32, 0, kBlack));

  quad->size = Vec2(12);
  Draw();
  EXPECT_GT(heldLevels(), 1);
  quad->size = Vec2(64);
  Draw();
  // By now the smaller sizes are held too, and every pixel must still equal the frame drawn
  // without them.
  EXPECT_TRUE(std::equal(picture.Data(), picture.Data() + kSide * kSide, alone.Data()));

  quad->shaderValues.SetFloat("_Blur", 4);
  // A new texture, because the first one already holds its smaller sizes and would pass whatever
  // the blur needs.
  quad->texture = Texture::FromPicture("stripes", Stripes());
  Draw();
  EXPECT_GT(heldLevels(), 1);
}

// The same stripes, which count how often they are decoded.
TexturePtr CountedStripes(int& decodes) {
  // The counter is captured by reference, so it has to outlive the texture; the tests declare it
  // first.
  return std::make_shared<Texture>("counted", 64, 64, Texture::Kind::Fixed, Texture::Format::Rgba,
                                   [&decodes](int, const Picture::BandTaker& take) {
                                     ++decodes;
                                     Picture stripes = Stripes();
                                     take(0, stripes);
                                     return true;
                                   });
}

// Shown small by one batch and whole by a later one of the same pass, a page is decoded once, with all it needs.
TEST_F(Drawing, APageThatOnePassShowsSmallAndWholeIsDecodedOnce) {
  int decodes = 0;
  const TexturePtr texture = CountedStripes(decodes);
  const Ref<Node> shown = Show(R"(<quad size="12"/>
                                  <quad size="64" sortingOrder="1" shaderValues="_DissolveAmount=0.001"/>)");
  // Both quads get the same texture object; with one each, two decodes would be right.
  for (const Ref<Quad>& quad : shown->GetComponentsInChildren<Quad>()) quad->texture = texture;
  Draw();
  EXPECT_EQ(decodes, 1);
  EXPECT_TRUE(Shows(-32, 20, kWhite));
  EXPECT_TRUE(Shows(-31, 20, kBlack));
}

// Prepared, it is decoded on the next frame although nothing shows it, and never again, small or whole.
TEST_F(Drawing, APreparedPictureIsDecodedOnceBeforeItsFirstDrawAtAnySize) {
  int decodes = 0;
  const TexturePtr texture = CountedStripes(decodes);
  Uploads::Prepare(texture, Uploads::Sizes::WholeAndSmaller);
  Draw();
  EXPECT_EQ(decodes, 1);
  const Ref<Quad> quad = Show(R"(<quad size="12"/>)")->GetComponentInChildren<Quad>();
  quad->texture = texture;
  Draw();
  EXPECT_TRUE(Shows(0, 0, 0x404040));
  quad->size = Vec2(64);
  Draw();
  EXPECT_TRUE(Shows(-32, 0, kWhite));
  EXPECT_TRUE(Shows(-31, 0, kBlack));
  EXPECT_EQ(decodes, 1);

  // Prepared at its quarter size, it is decoded again only once something shows it larger.
  int smallDecodes = 0;
  const TexturePtr small = CountedStripes(smallDecodes);
  Uploads::Prepare(small, Uploads::Sizes::Quarter);
  Draw();
  quad->texture = small;
  // The quarter size has 16 texels a side, enough for 12 pixels, so this draw must manage with
  // what was prepared.
  quad->size = Vec2(12);
  Draw();
  EXPECT_TRUE(Shows(0, 0, 0x404040));
  EXPECT_EQ(smallDecodes, 1);
  quad->size = Vec2(64);
  Draw();
  EXPECT_TRUE(Shows(-32, 0, kWhite));
  EXPECT_EQ(smallDecodes, 2);
  // Read again whole, it keeps the smaller sizes that it was shown at, so shrinking again decodes nothing.
  quad->size = Vec2(12);
  Draw();
  EXPECT_TRUE(Shows(0, 0, 0x404040));
  EXPECT_EQ(smallDecodes, 2);

  // One that is gone before its turn is passed over.
  int unusedDecodes = 0;
  // The texture is a temporary and the request does not keep it alive, so it is gone by the next
  // frame.
  Uploads::Prepare(CountedStripes(unusedDecodes), Uploads::Sizes::Whole);
  Draw();
  EXPECT_EQ(unusedDecodes, 0);

  // One asked for before a frame that is not rasterised is forgotten.
  int forgottenDecodes = 0;
  // Held here through both frames, so that a count of 0 cannot come from the texture being gone.
  const TexturePtr forgotten = CountedStripes(forgottenDecodes);
  Uploads::Prepare(forgotten, Uploads::Sizes::Whole);
  DrawFrame(nullptr);
  Draw();
  EXPECT_EQ(forgottenDecodes, 0);
}

// The pages of a lobby's screens are not held on through a run: what a scene never drew gives back its copy when the
// next one begins, and what it drew is kept.
TEST_F(Drawing, APictureThatAWholeSceneLeftUndrawnIsDecodedAgainWhenShownLater) {
  Assets::Current().MountFiles({{"Scenes/One.prefab", "<node/>"}, {"Scenes/Two.prefab", "<node/>"}});
  // The camera and, below, the quad have to outlast the loads, as they show the textures in both
  // scenes.
  camera->GetNode().KeepAcrossScenes();
  int leftDecodes = 0;
  int keptDecodes = 0;
  const TexturePtr left = CountedStripes(leftDecodes);
  const TexturePtr kept = CountedStripes(keptDecodes);
  const Ref<Node> shown = Show(R"(<quad size="64"/>)");
  shown->KeepAcrossScenes();
  const Ref<Quad> quad = shown->GetComponentInChildren<Quad>();
  quad->texture = left;
  Draw();
  // The first texture was drawn before this load and not once while scene One ran, so the load of
  // Two is what takes its copy. The other is drawn in One and must come through that same load.
  Scenes::Load("One");
  quad->texture = kept;
  Draw();
  Draw();
  Scenes::Load("Two");
  Draw();
  EXPECT_TRUE(Shows(-32, 0, kWhite));
  EXPECT_EQ(keptDecodes, 1);
  quad->texture = left;
  Draw();
  EXPECT_TRUE(Shows(-32, 0, kWhite));
  EXPECT_TRUE(Shows(-31, 0, kBlack));
  EXPECT_EQ(leftDecodes, 2);
  EXPECT_EQ(keptDecodes, 1);
}

// Within a scene, a picture left undrawn for two seconds makes room for the next one decoded; one prepared for a later
// draw, even after an earlier screen drew it, or drawn of late, keeps its pixels.
TEST_F(Drawing, APictureLeftUndrawnForAWhileGivesWayToTheNextDecoded) {
  int idleDecodes = 0;
  int recentDecodes = 0;
  int preparedDecodes = 0;
  int repreparedDecodes = 0;
  int newDecodes = 0;
  const TexturePtr idle = CountedStripes(idleDecodes);
  const TexturePtr recent = CountedStripes(recentDecodes);
  const TexturePtr prepared = CountedStripes(preparedDecodes);
  const TexturePtr reprepared = CountedStripes(repreparedDecodes);
  const Ref<Quad> quad = Show(R"(<quad size="64"/>)")->GetComponentInChildren<Quad>();
  quad->texture = reprepared;
  Draw();
  quad->texture = idle;
  Draw();
  Uploads::Prepare(prepared, Uploads::Sizes::Whole);
  // This one was drawn even before the idle one, so its age alone would cost it its pixels; being
  // prepared again is what keeps them.
  Uploads::Prepare(reprepared, Uploads::Sizes::Whole);
  quad->texture = nullptr;
  for (int frame = 0; frame < 100; ++frame) Draw();
  // With the 100 empty frames these 30 bring the idle picture past its limit, while this one is
  // drawn right up to the frame before the new picture arrives.
  quad->texture = recent;
  for (int frame = 0; frame < 30; ++frame) Draw();
  quad->texture = CountedStripes(newDecodes);
  Draw();
  // Drawing each of them again reveals which lost its pixels: it is decoded a second time, while
  // the counts of the others stay at 1.
  for (const TexturePtr& texture : {idle, recent, prepared, reprepared}) {
    quad->texture = texture;
    Draw();
    EXPECT_TRUE(Shows(-32, 0, kWhite));
    EXPECT_TRUE(Shows(-31, 0, kBlack));
  }
  EXPECT_EQ(newDecodes, 1);
  EXPECT_EQ(idleDecodes, 2);
  EXPECT_EQ(recentDecodes, 1);
  EXPECT_EQ(preparedDecodes, 1);
  EXPECT_EQ(repreparedDecodes, 1);

  // One that the same frame draws after the new one is left be.
  quad->texture = recent;
  // Long enough for the idle picture, last drawn in the loop above, to be overdue once more.
  for (int frame = 0; frame < 125; ++frame) Draw();
  int laterDecodes = 0;
  const Ref<Quad> later = Show(R"(<quad size="64" sortingOrder="1"/>)")->GetComponentInChildren<Quad>();
  later->texture = idle;
  // The lower quad is drawn first and has its new picture decoded while the idle one still waits
  // for its turn in the same frame. Taking that one's pixels now would only force another decode,
  // so its count must stay at 2.
  quad->texture = CountedStripes(laterDecodes);
  Draw();
  EXPECT_EQ(laterDecodes, 1);
  EXPECT_EQ(idleDecodes, 2);
}

// Wide enough that its first rows are sent to the driver before the cut-off ones are read.
TEST_F(Drawing, APictureThatBreaksOffIsDrawnTransparentThroughout) {
  Picture picture(4096, 128);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // The noise packs far worse than the plain white above it, so it takes up the larger part of
      // the file, and half of the bytes reach past the white rows before they break off.
      const auto noise = static_cast<uint8_t>((x * 37 + y * y * 91) % 251);
      picture.At(x, y) = y < 64 ? Pixel{255, 255, 255, 255} : Pixel{noise, 0, noise, 255};
    }
  }
  const std::string bytes = picture.EncodePng();
  const Ref<Quad> quad = Show(R"(<quad size="64 32"/>)")->GetComponentInChildren<Quad>();
  quad->texture = Texture::FromFile("broken", bytes.substr(0, bytes.size() / 2));
  // The start of the file is intact, so the texture can be made; the damage is met only when the
  // pixels are read for drawing.
  ASSERT_TRUE(quad->texture);
  Draw();
  // This spot lies in the white rows, which were read without trouble. It must be clear all the
  // same, as a picture is shown whole or not at all.
  EXPECT_TRUE(Shows(0, 8, kBlack));
  EXPECT_TRUE(Shows(0, -8, kBlack));
}

// Its file is read again from the archive that it came from, not from one mounted since that shadows the name.
TEST_F(Drawing, APageThatGaveBackItsCopyComesBackWithItsOwnPixels) {
  Show(R"(<sprite collection="Test" sprite="quarters"/>)");
  Draw();
  ASSERT_TRUE(Shows(-4, 4, kRed));
  Picture green(16, 16);
  std::ranges::fill(std::span(green.Data(), size_t{16} * 16), Pixel{0, 255, 0, 255});
  // The same name now leads to an all-green picture, so green at the pixels below would mean that
  // the file was looked up anew by name.
  Assets::Current().MountFiles({{"Test_HQ_0.png", green.EncodePng()}});
  SpriteCollection::Load("Test")->Page(0)->ReleaseDeviceCopy();
  Draw();
  EXPECT_TRUE(Shows(-4, 4, kRed));
  EXPECT_TRUE(Shows(4, -4, kWhite));
}

TEST_F(Drawing, DissolvingTakesEverMorePixelsAndFinallyAll) {
  const Ref<Quad> quad = Show(R"(<quad size="64"/>)")->GetComponentInChildren<Quad>();
  const auto pixelsLeft = [&](float amount) {
    quad->shaderValues.SetFloat("_DissolveAmount", amount);
    Draw();
    // The quad is white on black and covers the whole screen, so any red in a pixel means that the
    // quad is still there.
    return std::count_if(picture.Data(), picture.Data() + ptrdiff_t{kSide} * kSide,
                         [](Pixel pixel) { return pixel.r > 0; });
  };
  EXPECT_EQ(pixelsLeft(0.0005f), kSide * kSide);
  // Which pixels go first follows a pattern, so the half is met only roughly, within 400 pixels;
  // the two ends must be exact.
  EXPECT_NEAR(pixelsLeft(0.5f), kSide * kSide / 2.0, 400);
  EXPECT_EQ(pixelsLeft(1), 0);
}

TEST_F(Drawing, AClipAreaTurnsWithItsNodeAndFadesAtSoftEdges) {
  // The scale of 0 in z leaves the node's matrix without an inverse, and the clip area has to be
  // worked out from it all the same.
  const Ref<Node> shown = Show(R"(<quad size="64"/><node name="frame" rotate="90" scale="2 2 0"/>)");
  const Mat4 frame = shown->FindChild("frame")->WorldMatrix();
  shown->GetComponentInChildren<Quad>()->SetClipArea(ClipArea::FromRect({{0, -2}, {10, 2}}, frame, {2.5f, 0}));
  Draw();
  // Turned by 90 degrees and doubled, the area's 0 to 10 in x becomes 0 to 20 upwards, and its -2
  // to 2 in y becomes -4 to 4 across. Column 3 is therefore the last one inside.
  EXPECT_TRUE(Shows(3, 10, kWhite));
  EXPECT_TRUE(Shows(4, 10, kBlack));
  // The softness of 2.5 is doubled as well and fades over 5 pixels. The middle of this row is at
  // 17.5, halfway through the fade below the edge at 20, which gives half white.
  EXPECT_TRUE(Shows(0, 17, 0x808080));
  EXPECT_TRUE(Shows(0, -2, kBlack));
}

TEST_F(Drawing, ATargetIsShownUprightAndTransparentInTheSameFrame) {
  const Ref<Node> shown = Show(R"(<camera depth="5" layers="Card" orthographicSize="16" clears="true"/>
                                  <sprite layer="Card" collection="Test" sprite="quarters"/>
                                  <quad size="64" color="404040"/><quad name="view" size="32"/>)");
  // Camera and quad share the target. By depth this camera would come after the main one, yet its
  // target must be filled before the main camera draws the quad that shows it.
  shown->FindChild("view")->GetComponent<Quad>()->texture = shown->GetComponentInChildren<Camera>()->target =
      Texture::Target(32, 32);
  Draw();
  EXPECT_TRUE(Shows(-4, 4, kRed));
  EXPECT_TRUE(Shows(-4, -4, kBlue));
  // Inside the shown target but beside its sprite: the target was cleared to transparent, so the
  // grey quad behind it shows through.
  EXPECT_TRUE(Shows(12, 12, 0x404040));
}

TEST_F(Drawing, ATargetThatDrawsOnlyWhenShownWaitsForTheFrameThatShowsIt) {
  const Ref<Node> shown = Show(R"(<camera depth="5" layers="Card" orthographicSize="16" clears="true"/>
                                  <sprite layer="Card" collection="Test" sprite="quarters"/>
                                  <quad size="64" color="404040"/><quad name="view" size="32" active="false"/>)");
  const Ref<Camera> preview = shown->GetComponentInChildren<Camera>();
  preview->drawsOnlyWhenShown = true;
  shown->FindChild("view")->GetComponent<Quad>()->texture = preview->target = Texture::Target(32, 32);
  // The quad that shows the target is switched off, so the preview camera is passed over and the
  // main camera alone counts.
  EXPECT_EQ(Draw().cameras, 1);
  EXPECT_TRUE(Shows(-4, 4, 0x404040));

  shown->FindChild("view")->SetActive(true);
  EXPECT_EQ(Draw().cameras, 2);
  EXPECT_TRUE(Shows(-4, 4, kRed));
  EXPECT_TRUE(Shows(-4, -4, kBlue));
}

TEST_F(Drawing, ACameraThatStillsThoseBehindPutsBackTheirPictureUntilItStops) {
  const Ref<Node> shown = Show(R"(<quad name="behind" size="64" color="FF0000"/>
                                  <camera depth="5" layers="Card" orthographicSize="32"/>
                                  <quad layer="Card" size="16" color="00FF00"/>)");
  const Ref<Camera> cover = shown->GetComponentInChildren<Camera>();
  const Ref<Quad> behind = shown->FindChild("behind")->GetComponent<Quad>();
  cover->stillsBehind = true;
  // The first frame still draws both cameras, as there is no picture yet to put back.
  EXPECT_EQ(Draw().cameras, 2);
  // This change must stay unseen as long as the picture is stilled, and appear in the first frame
  // after that.
  behind->color = Color::FromHex("0000FF").value();
  // The cover alone is drawn, over the picture of the frame before.
  EXPECT_EQ(Draw().cameras, 1);
  EXPECT_TRUE(Shows(20, 20, kRed));
  EXPECT_TRUE(Shows(0, 0, kGreen));

  // A frame that is not rasterised keeps the still.
  DrawFrame(nullptr);
  EXPECT_EQ(Draw().cameras, 1);
  EXPECT_TRUE(Shows(20, 20, kRed));
  cover->stillsBehind = false;
  EXPECT_EQ(Draw().cameras, 2);
  EXPECT_TRUE(Shows(20, 20, kBlue));
  EXPECT_TRUE(Shows(0, 0, kGreen));
}

TEST_F(Drawing, AnUpdatedBlockOfADistanceFieldShowsNextFrame) {
  const Ref<Quad> quad = Show(R"(<quad size="48" color="00FF00"/>)")->GetComponentInChildren<Quad>();
  quad->texture = Texture::Updatable("glyphs", 3, 3, Texture::Format::Distance);
  Draw();
  EXPECT_TRUE(Shows(16, -16, kBlack));
  quad->texture->Update(2, 2, 1, 1, std::vector<uint8_t>{255});
  Draw();
  // Each texel spans 16 pixels, with centres at -16, 0 and 16. Between the 0 in the middle and the
  // 255 at the right the value passes one half at 8, which is the edge of the shape: 10 is inside
  // and 5 outside.
  EXPECT_TRUE(Shows(10, -17, kGreen));
  EXPECT_TRUE(Shows(5, -17, kBlack));
  // Two columns starting at column 2 would reach past the width of 3, so the update is refused.
  EXPECT_THROW(quad->texture->Update(2, 2, 2, 1, std::vector<uint8_t>(2)), std::invalid_argument);

  // Only the top row was written, so only it is held; on a new copy the rows below come up clear.
  quad->texture = Texture::Updatable("glyphs", 3, 3, Texture::Format::Distance);
  quad->texture->Update(0, 0, 1, 1, std::vector<uint8_t>{255});
  for (int copy = 0; copy < 2; ++copy) {
    // With the copy given back before each draw, the pixels must come from what the texture itself
    // has kept, the second time as well as the first.
    quad->texture->ReleaseDeviceCopy();
    Draw();
    EXPECT_TRUE(Shows(-10, 17, kGreen));
    EXPECT_TRUE(Shows(-16, -16, kBlack));
    EXPECT_TRUE(Shows(16, -16, kBlack));
  }
}

TEST_F(Drawing, AContentShaderReadsOwnValuesOverTheMaterialsAndRestsWhenIdle) {
  Assets::Current().MountFiles({{"Shaders/Fade.glsl", R"(#pragma idle _Fade=0
      uniform float _Fade;
      uniform sampler2D _FadeTex;
      vec4 Shade(vec2 uv) { return mix(Texel(uv), texture(_FadeTex, uv), _Fade); })"}});
  const auto material =
      std::make_shared<Material>(Material{Shader::Load("Fade"), ShaderValues::Parse("_FadeTex=@Test_HQ_0")});
  const Ref<Node> shown = Show(R"(<quad size="16" at="-20 0"/><quad size="16"/>
                                  <quad size="16" at="20 0" shaderValues="_Fade=0.5"/>)");
  for (const Ref<Quad>& quad : shown->GetComponentsInChildren<Quad>()) quad->material = material;
  Draw();
  // _Fade is 0 here, its idle value, so the quad looks as it would without the shader.
  EXPECT_TRUE(Shows(-4, 4, kWhite));
  material->values.SetFloat("_Fade", 1);
  // The quads at -20 and 0 take all their values from the material and share a call; the third has
  // a _Fade of its own and needs another.
  EXPECT_EQ(Draw().drawCalls, 2);
  EXPECT_TRUE(Shows(-4, 4, kRed));
  // Its own 0.5 wins over the material's 1: halfway from white to the red quarter is 0xFF8080.
  EXPECT_TRUE(Shows(16, 4, 0xFF8080));
}

TEST_F(Drawing, AShaderSwitchCompilesItsPartInOnlyWhileItIsOn) {
  Assets::Current().MountFiles({{"Shaders/Redden.glsl", R"(#pragma switch _Redden
      uniform float _Redden;
      vec4 Shade(vec2 uv) {
        vec4 colour = Texel(uv);
      #if _Redden_ON
        colour.gb *= 1.0 - _Redden;
      #endif
        return colour;
      })"}});
  const Ref<Node> shown = Show(R"(<quad size="16" at="-20 0" shader="Redden"/>
                                  <quad size="16" shader="Redden" shaderValues="_Redden=1"/>
                                  <quad size="16" at="20 0" shader="Redden" shaderValues="_Redden=0.5"/>)");
  Draw();
  // No _Redden is set on this quad, so its switch is off and the shader's guarded part is not
  // compiled in.
  EXPECT_TRUE(Shows(-20, 0, kWhite));
  EXPECT_TRUE(Shows(0, 0, kRed));
  EXPECT_TRUE(Shows(20, 0, 0xFF8080));
  // This finds the first quad, the one at -20, whose switch now goes on after it has already been
  // drawn with the switch off.
  shown->GetComponentInChildren<Quad>()->shaderValues.SetFloat("_Redden", 1);
  Draw();
  EXPECT_TRUE(Shows(-20, 0, kRed));

  // A name that starts with a digit cannot be a macro in GLSL, and the second line lists nine
  // names. Both must be refused as soon as the shader object is made, not at its first draw.
  for (const char* line : {"#pragma switch _A 2B", "#pragma switch a b c d e f g h i"}) {
    EXPECT_THROW(Shader("Shaders/Bad.glsl", fmt::format("\n{}\nvec4 Shade(vec2 uv) {{ return Texel(uv); }}", line)),
                 ContentError)
        << line;
  }
}

TEST_F(Drawing, AnOpaqueLayerDrawnWithoutBlendingStaysUnderWhatFollows) {
  Assets::Current().MountFiles({{"Shaders/Plain.glsl", "#pragma opaque\nvec4 Shade(vec2 uv) { return Texel(uv); }"}});
  Show(R"(<quad size="64" color="FF0000"/>
          <quad size="32" texture="Test_HQ_0" shader="Plain" sortingOrder="1"/>
          <quad size="16" at="8 8" sortingOrder="2" shaderValues="_Alpha=0.5"/>
          <quad size="16" at="-8 -8" sortingOrder="2" texture="Test_HQ_0" blend="add"/>)");
  // The white quad is a plain one like the red, but it overlaps the layer drawn between them.
  // Joined to the red quad's batch it would end up under the layer, so no two of the four quads
  // can share a call.
  EXPECT_EQ(Draw().drawCalls, 4);
  EXPECT_TRUE(Shows(-24, 0, kRed));
  // The layer's top right quarter is green, half covered by white; its bottom left is blue, with the picture added.
  EXPECT_TRUE(Shows(4, 4, 0x80FF80));
  EXPECT_TRUE(Shows(12, -12, kWhite));
  EXPECT_TRUE(Shows(-12, -4, kRed + kBlue));
  EXPECT_TRUE(Shows(-4, -12, kWhite));
}

TEST_F(Drawing, AnEffectSeesTheFrameAndWhatWasBehindItsCamera) {
  Assets::Current().MountFiles({{"Shaders/Wipe.glsl", R"(#pragma idle _Rate=0
      uniform float _Rate;
      uniform vec4 _Tint;
      vec4 Shade(vec2 uv) { return uv.y < _Rate ? Behind(uv) : Frame(uv) * _Tint; })"}});
  const Ref<Node> shown = Show(R"(<quad size="64" texture="Test_HQ_0"/>
      <camera depth="1" layers="Top" clears="true" background="FFFFFF"
              with="cameraEffect" shader="Wipe" shaderValues="_Tint=#00FFFF"/>)");
  const Ref<CameraEffect> effect = shown->GetComponentInChildren<CameraEffect>();
  // _Rate is at its idle value, so the effect is not run at all.
  EXPECT_EQ(Draw().effects, 0);
  effect->shaderValues.SetFloat("_Rate", 0.5f);
  Draw();
  // At a rate of 0.5 the lower half shows what the main camera drew, here its blue quarter, and
  // the upper half shows this camera's white background times the cyan tint.
  EXPECT_TRUE(Shows(-16, -16, kBlue));
  EXPECT_TRUE(Shows(-16, 16, 0x00FFFF));
  effect->SetEnabled(false);
  Draw();
  // With the effect off, the camera's own white background covers the whole screen.
  EXPECT_TRUE(Shows(-16, -16, kWhite));
  // Long after, its copies of the screen are given back, and made anew when it is on again.
  for (int frame = 0; frame < 90; ++frame) Draw();
  effect->SetEnabled(true);
  Draw();
  EXPECT_TRUE(Shows(-16, -16, kBlue));
  EXPECT_TRUE(Shows(-16, 16, 0x00FFFF));
}

TEST_F(Drawing, ABrokenShaderIsReportedOnceWithItsLineAndTheRestIsDrawn) {
  // The leading line break puts the mistake on the second line, which is the 2 that the report
  // must name.
  Assets::Current().MountFiles({{"Shaders/Broken.glsl", "\nvec4 Shade(vec2 uv) { return nonsense; }"}});
  Show(R"(<quad size="8" at="20 0" shader="Broken"/><quad size="8"/>)");
  Draw();
  // Drawn twice, so that a report made on every frame would show up as a second fault.
  Draw();
  EXPECT_TRUE(Shows(0, 0, kWhite));
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::ContainsRegex("Shaders/Broken.glsl.*0:2")));
}

TEST_F(Drawing, APerspectiveCameraDrawsAPointWhereItsConversionsSay) {
  camera->projection = Projection::Perspective;
  camera->GetNode().SetLocalPosition(3, -2, -50);
  // Turned about all three axes, so that an order of rotation that differs between drawing and
  // conversion would move the point to another pixel.
  camera->GetNode().SetLocalEuler({5, -8, 30});
  camera->GetNode().SetLocalScale(Vec3(0.003f));
  const Vec3 point(-9, 6, 20);
  // The large red quad is behind the camera, which stands at -50 and looks towards greater z. No
  // part of it may be mirrored into view, so the corner checked below stays black.
  Show(R"(<quad size="5" at="-9 6 20"/><quad size="500" at="0 0 -200" color="FF0000"/>)");
  Draw();

  const Vec3 onScreen = camera->WorldToScreen(point);
  // Screen positions count from the corner and Shows from the middle, hence half a side less;
  // rounding down picks the pixel that contains the point.
  EXPECT_TRUE(Shows(FloorToInt(onScreen.x) - kSide / 2, FloorToInt(onScreen.y) - kSide / 2, kWhite));
  EXPECT_TRUE(Shows(-30, -30, kBlack));
  // The screen position carries the depth in its z, so the way back leads to the very point and
  // not just to its line of sight.
  EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 1e-3f);
  // The ray is given no depth, so the point must be reached by going its distance along the
  // direction, which also requires the direction to have length 1.
  const Ray ray = camera->ScreenToRay(Vec2(onScreen));
  EXPECT_LT(glm::distance(ray.origin + ray.direction * glm::distance(ray.origin, point), point), 1e-3f);
}

}  // namespace
}  // namespace tambrel
