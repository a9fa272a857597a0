/*
 * Checks label sizes, overflow, font references, the typewriter and the pixels of drawn text.
 * Size, font and layout are read directly after a change, without running a frame, so a label must
 * bring them up to date when asked. The typewriter drives the number of revealed characters of the
 * label on its node, and Run advances it. The pixel tests draw real glyphs to check the order of
 * fill, outline and shadow.
 */
#include "engine/widgets/label.h"

#include "engine/render/pixel_fixture.h"
#include "engine/scene/time.h"
#include "engine/scene/world_state.h"
#include "engine/widgets/typewriter.h"
#include "engine/widgets/widget_fixture.h"

namespace tambrel {
namespace {

using LabelTest = WidgetTest;
using LabelPixels = PixelTest;

// Kana are one em wide, which keeps the sizes below round.
TEST_F(LabelTest, SizeFollowsTextAndSettingsAtOnceWhileHidden) {
  Show(R"(<node name="hidden" active="false"><label name="a" fontSize="20"/></node>)");
  Label& label = Find<Label>("a");
  label.SetText("[FF0000]あいう[-]");
  EXPECT_EQ(label.Size(), Vec2(60, 20));
  label.fontSize = 40;
  EXPECT_EQ(label.Size(), Vec2(120, 40));
  label.SetWidth(90);
  // Two kana of 40 fit in 90, so the third wraps, and two lines take 40 + 50 units.
  EXPECT_EQ(label.Size(), Vec2(90, 90));
  EXPECT_EQ(label.GetNode().Clone(Find("hidden"))->GetComponent<Label>()->Size(), Vec2(90, 90));
}

TEST_F(LabelTest, SizeAndOverflowChooseHowTheTextFits) {
  Show(R"(
    <label name="hugs" text="あいうえ" fontSize="20" maxWidth="70"/>
    <label name="oneLine" text="あいうえ" fontSize="20" size="40 -1" maxLines="1"/>
    <label name="shrinks" text="あいうえ" fontSize="20" size="40 20"/>
    <label name="resizes" text="あいうえ" fontSize="20" size="40 10" overflow="resize"/>)");
  // Three kana fit in 70, and the label narrows to their 60.
  EXPECT_EQ(Find<Label>("hugs").Size(), Vec2(60, 45));
  EXPECT_NEAR(Find<Label>("oneLine").Height(), 10, 0.5f);
  EXPECT_EQ(Find<Label>("shrinks").Size(), Vec2(40, 20));
  EXPECT_NEAR(Find<Label>("shrinks").NaturalSize().x, 39, 1);
  // Resizing outgrows the given box in both directions instead of wrapping or shrinking.
  EXPECT_EQ(Find<Label>("resizes").Size(), Vec2(80, 20));
}

TEST_F(LabelTest, AReferencedFontIsFollowedAtOnce) {
  Show(R"(<label name="named" text="Ab" font="Black" fontReference="Heading"/><label name="plain" text="Ab"/>)");
  Label& named = Find<Label>("named");
  EXPECT_EQ(named.DrawnFont(), Font::Black) << "its own slot until the reference points anywhere";

  FontReferences& references = WorldState<FontReferences>();
  for (const Font font : {Font::Round, Font::Gothic, Font::Bold}) {
    references.Point("Heading", font);
    EXPECT_EQ(named.DrawnFont(), font);
    // The face index equals the font's number here, and it comes from the laid out glyphs, so a
    // stale layout would show.
    EXPECT_EQ(named.Layout().Characters()[0].glyph.face, static_cast<int>(font));
  }
  // Pointing another name must leave labels that follow "Heading" as they are.
  references.Point("Other", Font::Round);
  EXPECT_EQ(named.DrawnFont(), Font::Bold);
  EXPECT_EQ(Find<Label>("plain").DrawnFont(), Font::Bold);
  named.fontReference = "Other";
  EXPECT_EQ(named.DrawnFont(), Font::Round) << "another name is looked up";
  named.fontReference = "Unnamed";
  EXPECT_EQ(named.DrawnFont(), Font::Black);
  named.fontReference.clear();
  EXPECT_EQ(named.DrawnFont(), Font::Black);
}

TEST_F(LabelTest, TypewriterRevealsEvenlyAndReportsItsEndOnce) {
  Show(R"(<label name="a" with="typewriter" active="false"/>)");
  Label& label = Find<Label>("a");
  Typewriter& typewriter = Find<Typewriter>("a");
  int ends = 0;
  typewriter.onFinished = [&] { ++ends; };
  // The typing has to go on while scaled time stands still.
  Time::SetScale(0);
  typewriter.Start("[FF0000]あいうえお[-]12345", 1);
  Run(30);
  // Frames that pass while the label is inactive do not count towards the one second.
  EXPECT_EQ(label.RevealedCharacters(), 0);
  label.SetActive(true);
  Run(28);
  // The tags are not counted, which leaves ten characters, half of them out after 28 frames.
  EXPECT_EQ(label.RevealedCharacters(), 5);
  Run(40);
  // At that pace the 40 further frames have already reached the end, so Finish must not report it
  // again.
  typewriter.Finish();
  EXPECT_EQ(label.RevealedCharacters(), 10);
  EXPECT_EQ(ends, 1);

  typewriter.Start("again", 1);
  typewriter.SetEnabled(false);
  // Disabling midway shows the text whole but does not call onFinished, so the count stays at 1.
  EXPECT_EQ(label.RevealedCharacters(), 5);
  EXPECT_EQ(ends, 1);
  // The same text set again is shown whole, too.
  label.RevealUpTo(2);
  // A shortcut for unchanged text must not skip resetting the reveal.
  label.SetText("again");
  EXPECT_EQ(label.RevealedCharacters(), 5);
}

TEST_F(LabelPixels, ShadowOutlineAndFillOfManyLabelsShareOneBatch) {
  Show(R"(<label text="[00FF00]I" font="Black" fontSize="40" outlineWidth="4" outlineColor="FF0000"
                 shadowOffset="0 -6" shadowColor="0000FF"/>
          <label text="あ한" fontSize="8" at="-22 22"/>)");
  // The labels differ in font, size and effects and still have to go out in a single draw call.
  EXPECT_EQ(Draw().drawCalls, 1);
  EXPECT_TRUE(Shows(0, 0, 0x00FF00));
  EXPECT_TRUE(Shows(0, 16, 0xFF0000));
  EXPECT_TRUE(Shows(0, -17, 0xFF0000));
  // The shadow is cast by the outlined shape: the outline at -17, moved down by 6, shows at -23.
  // Above the letter, at 20, there is neither.
  EXPECT_TRUE(Shows(0, -23, 0x0000FF));
  EXPECT_TRUE(Shows(0, 20, 0x000000));
}

TEST_F(LabelPixels, WorldTextTakesItsColoursFromTheGradientShader) {
  Show(R"(<worldText text="I" fontSize="6" scale="10" shader="GradientText"
                     shaderValues="_Top=16 _Bottom=-48 _Dir=1 _MaxNum=2 _Color0=#FF0000 _Color1=#0000FF"/>)");
  Draw();
  // The expected colours fit red at 16 and blue 32 units lower, half the span from _Top to
  // _Bottom. One unit below the top the mix is 1 / 32, about 8 levels, which is the tolerance.
  EXPECT_TRUE(Shows(0, 15, 0xFF0000, 8));
  EXPECT_TRUE(Shows(0, -16, 0x0000FF, 8));
}

}  // namespace
}  // namespace tambrel
