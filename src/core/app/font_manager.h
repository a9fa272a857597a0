#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string_view>

namespace tambrel {

// Points the fonts that the UI's labels name at the real fonts of the current language. Labels that name a reference
// font change at once.
class FontManager {
 public:
  // The reference fonts that labels name, by the names that templates use.
  enum class eRefFont { AvenAndB, AvenAndEB, NumberAndEng, LangB, LangEB, LangL, LangM };
  BOOST_DESCRIBE_NESTED_ENUM(eRefFont, AvenAndB, AvenAndEB, NumberAndEng, LangB, LangEB, LangL, LangM)
  // The real fonts.
  enum class eDefaultFont {
    Aven,
    T3NOWGBP,
    T3NOWGEP,
    T3NOWGMP,
    T3NOWGUP,
    RixHeadGulim_B,
    RixHeadGulim_EB,
    RixHeadGulim_L,
    RixHeadGulim_M,
  };

  // The one of this world. Every reference font starts with a font of its own, as it has before the title starts.
  static FontManager& Get();
  FontManager();

  // For the current text language.
  void Init();
  void ChangeFont(eRefFont src, eDefaultFont dst);
  // The name to give a label's `fontReference`; none for an index past the reference fonts.
  static std::optional<std::string_view> GetReferenceFont(int font);
  static std::string_view GetReferenceFont(eRefFont font) { return *GetReferenceFont(static_cast<int>(font)); }
};

}  // namespace tambrel
