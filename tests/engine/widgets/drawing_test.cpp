/*
 * Draws small widget trees and reads single pixels back to check sprites, gradients, effects,
 * clipping, fading and masks. Show builds nodes from markup, Draw renders them and Shows compares
 * the colour at a point measured from the centre, with y upwards. Several tests change a live
 * widget and draw again, so they also check that the change reaches the next picture. The
 * four-coloured "quarters" picture makes flips, fills and wrong parts visible.
 */
#include <functional>

#include "engine/render/pixel_fixture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/texture_image.h"

namespace tambrel {
namespace {

using WidgetDrawing = PixelTest;

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kNothing = 0;

TEST_F(WidgetDrawing, LaysASpriteOverItsArea) {
  // The radial cases fit a fill that starts at the top and runs clockwise. An amount of 0.7 covers
  // 252 degrees; the top left point lies at about 311, so it stays empty. Inverted, 0.25 covers
  // the last 90 degrees and reaches that point alone. A start of -90 with a sweep of 180 gives the
  // upper half.
  const struct {
    std::string_view settings;
    std::array<uint32_t, 4> colors;  // Top left, top right, bottom left, bottom right.
  } kCases[] = {
      {"", {kRed, kGreen, kBlue, kWhite}},
      {"flip='horizontal'", {kGreen, kRed, kWhite, kBlue}},
      {"flip='both' mode='simple'", {kWhite, kBlue, kGreen, kRed}},
      {"mode='tiled' borderScale='1.5'", {kWhite, kWhite, kWhite, kWhite}},
      {"fill='horizontal' fillAmount='0.5' flip='horizontal'", {kGreen, kNothing, kWhite, kNothing}},
      {"fill='vertical' fillAmount='0.5' fillInverted='true'", {kRed, kGreen, kNothing, kNothing}},
      {"fill='radial'", {kRed, kGreen, kBlue, kWhite}},
      {"fill='radial' fillAmount='0.7'", {kNothing, kGreen, kBlue, kWhite}},
      {"fill='radial' fillAmount='0.25' fillInverted='true'", {kRed, kNothing, kNothing, kNothing}},
      {"fill='radial' fillStart='-90' fillSweep='180'", {kRed, kGreen, kNothing, kNothing}},
  };
  for (const auto& [settings, colors] : kCases) {
    SCOPED_TRACE(settings);
    const auto shown = Show(fmt::format("<image collection='Test' sprite='quarters' size='48' {}/>", settings));
    Draw();
    // The four points are 24 units apart. With tiles 24 wide, as the tiled case expects, each lies
    // 17 across and 6 up in its tile, in the white bottom right quarter. Points at the middle of
    // the quarters would not tell tiling apart so plainly.
    EXPECT_TRUE(Shows(-7, 6, colors[0]));
    EXPECT_TRUE(Shows(17, 6, colors[1]));
    EXPECT_TRUE(Shows(-7, -18, colors[2]));
    EXPECT_TRUE(Shows(17, -18, colors[3]));
    // Without this the image would still be on screen under the next case.
    shown->DestroyNow();
  }
}

TEST_F(WidgetDrawing, AnImageShowsItsSpriteAfterEachWayOfNamingAnother) {
  // Its "quarters" is all white.
  Assets::Current().MountFiles(
      {{"Whites.atlas", "atlas 1 1\nsprite quarters 0 0.7 0.7 0.8 0.8 16 16 0.5 0.5 0 0 0 0\n"},
       {"Whites_HQ_0.png", Quarters().EncodePng()}});
  Image& image = *Show("<image collection='Test' sprite='quarters' size='48'/>")->GetComponentInChildren<Image>();
  // The steps share one image and build on each other: changing the collection tests something
  // because the step before put "quarters" back, a name both collections have. The order must
  // therefore stay.
  const struct {
    std::string_view change;
    std::function<void()> make;
    uint32_t topLeft;
  } kSteps[] = {
      {"as loaded", [] {}, kRed},
      {"another sprite", [&] { image.SetSprite("white"); }, kWhite},
      {"the field written",
       [&] {
         *image.FindField("sprite").As<std::string>() = "quarters";
         // Writing through the field's pointer bypasses SetSprite, so the image has to be told
         // before it looks the sprite up again.
         image.OnFieldsChanged();
       },
       kRed},
      {"no sprite", [&] { image.SetSprite(""); }, kNothing},
      {"a sprite again", [&] { image.SetSprite("quarters"); }, kRed},
      {"another collection", [&] { image.SetCollection("Whites"); }, kWhite},
      {"the collection again", [&] { image.SetCollection("Test"); }, kRed},
  };
  for (const auto& [change, make, topLeft] : kSteps) {
    SCOPED_TRACE(change);
    make();
    Draw();
    EXPECT_TRUE(Shows(-7, 6, topLeft));
  }
}

TEST_F(WidgetDrawing, GradientsRunAcrossAndDownAndMultiply) {
  Show(
      "<image collection='Test' sprite='white' size='48' gradientLeft='FF0000' gradientRight='0000FF' "
      "gradientBottom='000000'/>");
  Draw();
  // The points lie a unit or two inside the edges, where the other colours already mix in: 2 / 48
  // of the black is about 11 levels, hence the tolerance of 20. Halfway across, red and blue are
  // at 0x80 each, and the black bottom multiplies both away.
  EXPECT_TRUE(Shows(-23, 22, 0xFF0000, 20));
  EXPECT_TRUE(Shows(22, 22, 0x0000FF, 20));
  EXPECT_TRUE(Shows(-1, 22, 0x800080, 20));
  EXPECT_TRUE(Shows(-23, -23, 0x000000, 20));
  EXPECT_TRUE(Shows(22, -23, 0x000000, 20));
}

TEST_F(WidgetDrawing, AnEffectStaysBesideItsWidgetAsOthersComeAndGo) {
  const auto shown = Show(R"(<image name="early" collection="Test" sprite="white" size="8" active="false"/>
                             <image name="plate" collection="Test" sprite="white" size="60" color="FF0000"/>
                             <image collection="Test" sprite="white" size="10" color="0000FF"/>
                             <sprite collection="Test" sprite="white" scale="2" color="00FF00" beside="plate"/>)");
  // Activating "early" puts another widget ahead of the plate. The green sprite must still come
  // directly after the plate, above its red and below the blue image, although it is written last.
  for (const bool early : {false, true}) {
    shown->FindChild("early")->SetActive(early);
    Draw();
    EXPECT_TRUE(Shows(0, 0, kBlue));
    EXPECT_TRUE(Shows(10, 0, kGreen));
    EXPECT_TRUE(Shows(25, 0, kRed));
  }
}

TEST_F(WidgetDrawing, PanelsAndWidgetsFadeAndClipWhatIsBelowThem) {
  const auto shown = Show(R"(<panel clip="true" size="20 60" alpha="0.5"><panel clip="true" size="60 20">
                               <widget alpha="0.5"><image collection="Test" sprite="white" size="60"/></widget>
                               <image collection="Test" sprite="white" size="4" at="20 0"/>
                             </panel></panel>)");
  // The small image spans x 18 to 22, outside the outer clip at 10, so it adds no renderer. The
  // large one is drawn at 0.5 * 0.5 of white, 64 or 0x40, and the two clips together leave a
  // square of 20 units.
  EXPECT_EQ(Draw().renderers, 1);
  EXPECT_TRUE(Shows(0, 0, 0x404040));
  EXPECT_TRUE(Shows(14, 0, kNothing));
  EXPECT_TRUE(Shows(0, 14, kNothing));

  // Under the root the image has neither panel nor the fading widget above it, so it returns to
  // full white and full size.
  shown->GetComponentInChildren<Image>()->GetNode().SetParent(shown);
  Draw();
  EXPECT_TRUE(Shows(14, 14, kWhite));
}

TEST_F(WidgetDrawing, ATextureShowsItsChosenPartThroughItsMask) {
  const auto image = Show(R"(<picture size="60" uvRect="0 0 1 0.5"/>)")->GetComponentInChildren<TextureImage>();
  image->texture = Texture::FromPicture("quarters", Quarters());
  Picture leftHalf(16, 16);
  // The mask is opaque in its left 8 columns and transparent in the rest. The upper half of the
  // picture is stretched over the whole widget, so red reaches the lower left point.
  for (int i = 0; i < 256; ++i) leftHalf.At(i % 16, i / 16) = {255, 255, 255, uint8_t(i % 16 < 8 ? 255 : 0)};
  image->SetMask(Texture::FromPicture("mask", leftHalf));
  Draw();
  EXPECT_TRUE(Shows(-15, -15, kRed));
  EXPECT_TRUE(Shows(15, -15, kNothing));
}

}  // namespace
}  // namespace tambrel
