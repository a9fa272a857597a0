/*
 * Checks which font each reference of FontManager stands for in each language, and how references
 * are found by index. GetReferenceFont turns a reference into a name, and Drawn looks up the font
 * that the world's state holds under that name.
 */
#include "core/app/font_manager.h"

#include <gtest/gtest.h>

#include "core/app/game_options.h"
#include "engine/scene/world.h"
#include "engine/scene/world_state.h"
#include "engine/text/font.h"

namespace tambrel {
namespace {

using eRefFont = FontManager::eRefFont;
using eDefaultFont = FontManager::eDefaultFont;

class Fonts : public testing::Test {
 protected:
  static Font Drawn(eRefFont reference) {
    return WorldState<FontReferences>().Find(FontManager::GetReferenceFont(reference)).value();
  }

  World world;
};

TEST_F(Fonts, EachLanguageHasItsOwnFontsAndNumbersKeepTheirs) {
  struct Case {
    eRefFont reference;
    Font japanese;
    Font other;
  };
  const Case cases[] = {
      {eRefFont::AvenAndB, Font::ExtraBold, Font::Black}, {eRefFont::AvenAndEB, Font::Black, Font::Black},
      {eRefFont::NumberAndEng, Font::Black, Font::Black}, {eRefFont::LangB, Font::ExtraBold, Font::Bold},
      {eRefFont::LangEB, Font::Black, Font::Black},       {eRefFont::LangL, Font::Bold, Font::Bold},
      {eRefFont::LangM, Font::Bold, Font::Bold},
  };
  FontManager& fonts = FontManager::Get();
  // Going back to 0 shows that a repeated Init replaces what the language before had set, as
  // AvenAndB and LangB differ between the two.
  for (const int languageOption : {0, 1, 0}) {
    GameOptions::SetLanguageOption(languageOption);
    fonts.Init();
    for (const Case& test : cases) {
      EXPECT_EQ(Drawn(test.reference), languageOption == 0 ? test.japanese : test.other)
          << FontManager::GetReferenceFont(test.reference) << " in language " << languageOption;
    }
  }

  // The last round left LangM and LangL both at Bold, so changing one shows that the other is not
  // touched.
  fonts.ChangeFont(eRefFont::LangM, eDefaultFont::T3NOWGEP);
  EXPECT_EQ(Drawn(eRefFont::LangM), Font::ExtraBold);
  EXPECT_EQ(Drawn(eRefFont::LangL), Font::Bold);
}

TEST_F(Fonts, ReferenceFontsAreFoundByTheirIndex) {
  EXPECT_EQ(FontManager::GetReferenceFont(0), "AvenAndB");
  EXPECT_EQ(FontManager::GetReferenceFont(6), "LangM");
  // Index 6 is the last one; beyond either end there is no name.
  EXPECT_EQ(FontManager::GetReferenceFont(7), std::nullopt);
  EXPECT_EQ(FontManager::GetReferenceFont(-1), std::nullopt);
}

}  // namespace
}  // namespace tambrel
