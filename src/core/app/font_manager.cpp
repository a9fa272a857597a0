#include "core/app/font_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "engine/scene/world_state.h"
#include "engine/text/font.h"

namespace tambrel {
namespace {

using eRefFont = FontManager::eRefFont;
using eDefaultFont = FontManager::eDefaultFont;

constexpr int kRefFontCount = 7;

// The face that stands for each real font, by eDefaultFont. The Japanese weights rise from GMP through GBP and GEP
// to GUP. The other languages keep the kit's own M PLUS weights, which draw Latin in the look of the whole UI and
// take Hangul from the Nanum faces.
constexpr Font kRealFonts[] = {
    Font::Black,      // Aven
    Font::Bold,       // T3NOWGBP
    Font::ExtraBold,  // T3NOWGEP
    Font::Bold,       // T3NOWGMP
    Font::Black,      // T3NOWGUP
    Font::Bold,       // RixHeadGulim_B
    Font::Black,      // RixHeadGulim_EB
    Font::Bold,       // RixHeadGulim_L
    Font::Bold,       // RixHeadGulim_M
};

struct LanguageFonts {
  eRefFont reference;
  eDefaultFont japanese;
  eDefaultFont other;
};

// NumberAndEng keeps its own font in every language.
constexpr LanguageFonts kLanguageFonts[] = {
    {eRefFont::AvenAndB, eDefaultFont::T3NOWGEP, eDefaultFont::Aven},
    {eRefFont::AvenAndEB, eDefaultFont::T3NOWGUP, eDefaultFont::Aven},
    {eRefFont::LangB, eDefaultFont::T3NOWGEP, eDefaultFont::RixHeadGulim_B},
    {eRefFont::LangEB, eDefaultFont::T3NOWGUP, eDefaultFont::RixHeadGulim_EB},
    {eRefFont::LangL, eDefaultFont::T3NOWGMP, eDefaultFont::RixHeadGulim_L},
    {eRefFont::LangM, eDefaultFont::T3NOWGBP, eDefaultFont::RixHeadGulim_M},
};

// What each reference font shows before the title picks the language's, by eRefFont.
constexpr Font kOwnFonts[kRefFontCount] = {Font::Bold,  Font::Black, Font::Black, Font::Bold,
                                           Font::Black, Font::Bold,  Font::Bold};

}  // namespace

FontManager& FontManager::Get() { return WorldState<FontManager>(); }

FontManager::FontManager() {
  for (int font = 0; font < kRefFontCount; ++font)
    WorldState<FontReferences>().Point(*GetReferenceFont(font), kOwnFonts[font]);
}

void FontManager::Init() {
  const bool isJapanese = TextDataManager::GetNowLanguage() == GameOptions::kJapanese;
  for (const auto& [reference, japanese, other] : kLanguageFonts) ChangeFont(reference, isJapanese ? japanese : other);
}

void FontManager::ChangeFont(eRefFont src, eDefaultFont dst) {
  WorldState<FontReferences>().Point(GetReferenceFont(src), kRealFonts[static_cast<int>(dst)]);
}

std::optional<std::string_view> FontManager::GetReferenceFont(int font) {
  if (font < 0 || font >= kRefFontCount) return std::nullopt;
  return boost::describe::enum_to_string(static_cast<eRefFont>(font), "");
}

}  // namespace tambrel
