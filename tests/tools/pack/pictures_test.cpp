/*
 * Plans SVG sheets and checks the atlases and textures that come out of them. Layout is read from
 * the planned `.atlas` text through `AtlasOf`, while pixels exist only once `Draw` calls the
 * asset's `make` and decodes the result. `Block` fills its symbol beyond the edges, so one corner
 * pixel or `IsFilled` is enough to tell which drawing landed where. Sizes follow from two pixels
 * to a unit unless `data-scale` says otherwise, and the last test wants a single error for each
 * broken sheet.
 */
#include "engine/assets/picture.h"
#include "engine/render/atlas.h"
#include "tools/pack/planning.h"

namespace tambrel::pack {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

Picture Draw(const Plan& plan, const std::string& name) { return Picture::Decode(plan.assets.at(name).make()).value(); }
Pixel Corner(const Plan& plan, const std::string& name) { return Draw(plan, name).At(0, 0); }
Atlas AtlasOf(const Plan& plan, const std::string& name) {
  return ReadAtlas(name, plan.assets.at(name + ".atlas").bytes);
}

// Whether a sprite and `margin` pixels around it have one colour.
bool IsFilled(const Picture& page, const SpriteFrame& sprite, int margin, Pixel color) {
  const Vec2 size(page.Width(), page.Height());
  // The frame's coordinates are fractions of the page, so the same sprite can be checked on pages
  // of either quality. Rounding removes the float error left by the multiplication.
  const glm::ivec2 min = glm::round(sprite.uv.min * size), max = glm::round(sprite.uv.max * size);
  // The upper bounds are exclusive and the margin is added on both sides, so the sprite must lie
  // at least `margin` pixels inside the page.
  for (int y = min.y - margin; y < max.y + margin; ++y) {
    for (int x = min.x - margin; x < max.x + margin; ++x) {
      if (page.At(x, y) != color) return false;
    }
  }
  return true;
}

// One feature gives the collection as a single file and another as a folder, and both end in one
// atlas. The box `-5 -15 20 20` puts the origin 5 of 20 units from the left and 15 of 20 from the
// top, which is the pivot 0.25, 0.25 counted from the bottom. The clip in the second file names a
// sprite of the first.
TEST(PackPictures, FeaturesShareACollectionWhosePagesArePaddedInBothQualities) {
  const Plan plan = SoundPlanOf({
      {"a/art.bundle/Land/Tiles.atlas.svg",
       Svg(Block("red", "#F00", "-5 -15 20 20"), "data-units='20' data-slice='1 2 3 4'")},
      {"b/c/art.bundle/Land/Tiles.atlas/more.svg",
       Svg(Block("blue", "#00F", "0 0 7.3 3") + "<clip name='blink' fps='4' frames='red blue'/>", "data-units='20'")},
  });
  const Atlas atlas = AtlasOf(plan, "Land/Tiles");
  ASSERT_EQ(atlas.sprites.size(), 2u);
  EXPECT_EQ(atlas.artUnitsPerUnit, 20);
  EXPECT_EQ(atlas.sprites[0].pivot, Vec2(0.25f, 0.25f));
  EXPECT_EQ(atlas.sprites[0].border, (SpriteBorder{1, 2, 3, 4}));
  EXPECT_THAT(atlas.clips.at(0).frames, testing::ElementsAre("red", "blue"));

  const Picture high = Draw(plan, "Land/Tiles_HQ_0.png"), low = Draw(plan, "Land/Tiles_LQ_0.png");
  EXPECT_EQ(high.Width(), 2 * low.Width());
  // Padding repeats the sprite's own colour, 4 pixels in high quality and 2 in low, so that
  // filtering at its edge does not pick up a neighbour. The blue box is 7.3 units wide, which is
  // no whole number of pixels, and must still be filled to its edge.
  EXPECT_TRUE(IsFilled(high, atlas.sprites[0], 4, kRed) && IsFilled(high, atlas.sprites[1], 4, kBlue));
  EXPECT_TRUE(IsFilled(low, atlas.sprites[0], 2, kRed) && IsFilled(low, atlas.sprites[1], 2, kBlue));
  EXPECT_EQ(plan.assets.at("Land/Tiles.atlas").destination.bundle, "art");
  EXPECT_EQ(plan.assets.at("Land/Tiles_LQ_0.png").destination.bundle, "art_lq");
}

// `data-also` adds the names c and d to b without drawing it again. They follow it in order, so
// index 3 is d and shares the place of index 1.
TEST(PackPictures, FurtherNamesShareTheirSpritesPixels) {
  const Plan plan = SoundPlanOf({{"a/builtin/UI.atlas/a.svg", Svg(Block("a", "red"))},
                                 {"a/builtin/UI.atlas/b.svg", Svg(Block("b", "blue"), "data-also='c d'")}});
  const Atlas atlas = AtlasOf(plan, "UI");
  ASSERT_EQ(atlas.sprites.size(), 4u);
  EXPECT_EQ(atlas.sprites[3].name, "d");
  EXPECT_EQ(atlas.sprites[3].uv.min, atlas.sprites[1].uv.min);
}

TEST(PackPictures, WhatDoesNotFitGoesOnFurtherPages) {
  const std::string box = "0 0 700 700";
  // Each box takes 2 * 700 + 2 * 4 = 1408 pixels with padding. Side by side they would need 2816,
  // and the plan opens a second page instead.
  const Plan plan = SoundPlanOf({{"a/builtin/UI.atlas.svg", Svg(Block("a", "red", box) + Block("b", "red", box))},
                                 {"a/builtin/Long.atlas.svg", Svg(Block("a", "red", "0 0 2044 1"))}});
  const Atlas atlas = AtlasOf(plan, "UI");
  EXPECT_EQ(atlas.pageCount, 2);
  EXPECT_NE(atlas.sprites[0].page, atlas.sprites[1].page);
  EXPECT_TRUE(plan.Has("UI_HQ_1.png") && !plan.Has("UI_LQ_1.png"));
  EXPECT_EQ(Draw(plan, "Long_HQ_0.png").Width(), 4096);
}

// Lists for the same page name are joined across files, and a further name stands for its sprite:
// `shortcut` moves `dial` to the page `Run`. What no list names stays on page 0.
TEST(PackPictures, NamedPagesHoldOnlyTheirOwnSprites) {
  const std::string box = "0 0 300 300";
  const Plan plan = SoundPlanOf({
      {"a/builtin/UI.atlas/kit.svg", Svg(Block("bar", "red", box) + Block("button", "red", box) + Block("icon"))},
      {"b/builtin/UI.atlas/run.svg",
       Svg("<pages name='Run' sprites='bar'/>" + Block("dial", "red", box), "data-also='shortcut'")},
      {"c/builtin/UI.atlas/more.svg", Svg("<pages name='Run' sprites='shortcut'/>")},
  });
  const Atlas atlas = AtlasOf(plan, "UI");
  const auto pageOf = [&](const std::string& name) {
    // The name must exist in the atlas, since the result of the search is used without a check for
    // its end.
    return std::ranges::find(atlas.sprites, name, &SpriteFrame::name)->page;
  };
  EXPECT_EQ(atlas.pageCount, 2);
  EXPECT_EQ(pageOf("button"), 0);
  EXPECT_EQ(pageOf("icon"), 0);
  EXPECT_EQ(pageOf("bar"), 1);
  EXPECT_EQ(pageOf("dial"), 1);
  // Only as large as its own two sprites, with their padding, need.
  const Picture run = Draw(plan, "UI_HQ_1.png");
  // Each box takes 2 * 300 + 2 * 4 = 608 pixels a side. The area is compared because the two may
  // lie side by side or one above the other.
  EXPECT_EQ(run.Width() * run.Height(), 2 * 608 * 608);
}

TEST(PackPictures, TexturesAreNamedByPlaceAndQualityAndKeepTheirColourWhenTranslucent) {
  const Plan plan = SoundPlanOf({{"a/builtin/Faces/x.textures.svg", Svg(Block("Icon", "#00FF0040"))},
                                 {"a/bg.bundle/x.textures.svg", Svg(Block("BG_0"), "data-scale='1'")},
                                 {"a/bg.bundle/y.textures.svg", Svg(Block("Loading"), "data-quality='single'")}});
  // Hex alpha 40 is 64. Green stays at 255 because the stored colour is not multiplied by alpha,
  // which would also have made it 64.
  EXPECT_EQ(Corner(plan, "Faces/Icon.png"), (Pixel{0, 255, 0, 64}));
  EXPECT_EQ(Draw(plan, "BG_0_HQ.png").Width(), 4);
  EXPECT_EQ(Draw(plan, "BG_0_LQ.png").Width(), 2);
  // A texture of single quality gets no suffix and stays in the plain bundle instead of a quality
  // bundle.
  EXPECT_EQ(plan.assets.at("Loading.png").destination.bundle, "bg");
}

// An attribute on an include outranks the palette of the included file, and so does the palette of
// the including file, which is how `blue_body` gets its colour. Each copy must also point to its
// own gradient, or `green_body` would come out red. An href with a leading slash starts at the
// content root, others at the file that holds them.
TEST(PackPictures, VariantsRecolourOneDrawing) {
  const Plan plan = SoundPlanOf({
      {"palette.svg", Svg("<palette leaf='#00FF00' night='#0000FF'/>")},
      {"a/body.svg",
       Svg("<palette skin='#FF0000'/><linearGradient id='paint'><stop stop-color='${skin}'/></linearGradient>" +
           Block("body", "url(#paint)") + Block("hat"))},
      {"a/builtin/x.textures.svg",
       Svg("<include href='../body.svg'/>"
           "<include href='/a/body.svg' prefix='green_' skin='${leaf}'/>"
           "<include href='/a/body.svg' suffix='_dusk' tint='night 50'/>" +
           Block("green_hat", "${night}") + Block("shade", "${skin|mix leaf 100|darken 50}"))},
      {"a/builtin/y.textures.svg", Svg("<palette skin='${night}'/><include href='../body.svg' prefix='blue_'/>")},
  });
  EXPECT_EQ(Corner(plan, "body.png"), kRed);
  EXPECT_EQ(Corner(plan, "green_body.png"), kGreen);
  EXPECT_EQ(Corner(plan, "blue_body.png"), kBlue);
  // Half red and half blue: 127.5 in each channel is rounded up to 128.
  EXPECT_EQ(Corner(plan, "body_dusk.png"), (Pixel{128, 0, 128, 255}));
  EXPECT_EQ(Corner(plan, "green_hat.png"), kBlue);
  EXPECT_EQ(Corner(plan, "shade.png"), (Pixel{0, 128, 0, 255}));
}

// `dot` covers units 2 to 4. Used without a size it keeps that place, so `plain` is filled only in
// its lower right quarter, pixels 4 to 7 of 8. With a width and height, its view box is stretched
// over the box and reaches the corner. Symbols included inside `defs` can be used but make no
// picture of their own.
TEST(PackPictures, AUsedSymbolDrawsInItsOwnCoordinatesUnlessGivenABox) {
  const Plan plan = SoundPlanOf({
      {"a/parts.svg",
       Svg("<style>.paint{fill:#00F}</style>"
           "<symbol id='dot' viewBox='2 2 2 2'><rect x='2' y='2' width='2' height='2' class='paint'/></symbol>")},
      {"a/builtin/x.textures.svg",
       Svg("<defs><include href='../parts.svg'/></defs>"
           "<symbol id='plain' viewBox='0 0 4 4'><use href='#dot'/></symbol>"
           "<symbol id='boxed' viewBox='0 0 4 4'><use href='#dot' width='4' height='4'/></symbol>")},
  });
  EXPECT_FALSE(plan.Has("dot.png"));
  EXPECT_EQ(Corner(plan, "plain.png"), Pixel{});
  EXPECT_EQ(Draw(plan, "plain.png").At(7, 7), kBlue);
  EXPECT_EQ(Corner(plan, "boxed.png"), kBlue);
}

TEST(PackPictures, RefusesBrokenSheetsWithFileAndLine) {
  const auto sheet = [](const std::string& secondLine, const std::string& words) {
    return Refusal{
        {{"a/builtin/UI.atlas.svg", Svg(Block("first") + "\n" + secondLine)}}, "a/builtin/UI.atlas.svg:2", words};
  };
  // Wraps a shape in a sound symbol, so that the shape is the only thing to refuse.
  const auto drawing = [&](const std::string& shape, const std::string& words) {
    return sheet("<symbol id='s' viewBox='0 0 1 1'>" + shape + "</symbol>", words);
  };
  // Each case must break one rule only, since a second error would fail the match. In the slice
  // case, 3 and 3 do not fit in 4 units. Where two files clash, the error falls on the later one
  // and names the earlier. The last case includes one drawing twice with different colours under
  // the same name, which a prefix would keep apart.
  ExpectRefusals({
      drawing("<g>", "mismatch"),
      drawing("<cirle/>", "<cirle>"),
      drawing("<text>Hi</text>", "<text>"),
      drawing("<use href='#nobody'/>", "nobody"),
      drawing("<use href='other.svg#a'/>", "<include>"),
      drawing("<rect fill='url(#nobody)'/>", "nobody"),
      drawing("<rect fill='#12345'/>", "#12345"),
      drawing("<rect fill='${skye}'/>", "skye"),
      drawing("<rect fill='${#FFF|darken lots}'/>", "lots"),
      drawing("<path d='M0 0C1 1 2 2 3'/>", "cannot be drawn"),
      drawing("<g id='first'/>", "also used"),
      sheet("<g id='g'/><symbol id='s' viewBox='0 0 1 1'><use href='#g' width='1'/></symbol>", "only a symbol"),
      sheet(Block("first"), "also used"),
      sheet(Block("s", "red", "0 0 1"), "four numbers"),
      sheet(Block("s", "red", "0 0 9000 1"), "data-scale"),
      sheet("<symbol id='s' viewBox='0 0 4 4' data-slice='3 0 3 0'/>", "do not fit"),
      sheet("<symbol id='s' viewBox='0 0 4 4' data-units='20'/>", "data-units"),
      sheet("<clip name='c' frames='first second'/>", "second"),
      sheet("<pages name='Run' sprites='first second'/>", "second"),
      sheet("<pages name='Run' sprites=''/>", "needs"),
      sheet("<pages name='Run' sprites='first'/><pages name='Menu' sprites='first'/>", "already"),
      sheet("<include href='gone.svg'/>", "gone.svg"),
      sheet("<include href='UI.atlas.svg'/>", "includes itself"),
      {{{"a/builtin/UI.atlas.svg", Svg(Block("s"))}, {"b/builtin/UI.atlas.svg", Svg(Block("s"))}},
       "b/builtin/UI.atlas.svg:1",
       "a/builtin"},
      {{{"a/builtin/UI.atlas.svg", Svg("")}, {"b/x.bundle/UI.atlas.svg", Svg("")}},
       "b/x.bundle/UI.atlas.svg",
       "elsewhere"},
      {{{"a/p.svg", Svg(Block("s", "${c}"))},
        {"a/builtin/UI.atlas.svg", Svg("<include href='../p.svg' c='red'/><include href='../p.svg' c='blue'/>")}},
       "a/p.svg:1",
       "prefix"},
  });
}

}  // namespace
}  // namespace tambrel::pack
