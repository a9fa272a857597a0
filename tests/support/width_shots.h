#pragma once

#include <string>

#include "drive/driver.h"

namespace tambrel {

// Where a journey keeps its screenshots at both widths that screens are judged at, 1280 and 1560 by 720: the folder
// that one variable of the environment names, in the language that another names ("ja", or "en" by default).
struct WidthShots {
  const char* folderVariable;
  const char* languageVariable;

  // Switches the game to the shots' language.
  void UseLanguage() const;
  // Keeps the screen as "{name}_{language}_1280.png" and "…_1560.png", and says so, when the folder is named; the
  // window stays at the last width.
  bool Take(Driver& driver, const std::string& name) const;
};

inline constexpr WidthShots kHudShots{"TAMBREL_HUD_SHOTS", "TAMBREL_HUD_LANGUAGE"};
inline constexpr WidthShots kArtShots{"TAMBREL_ART_SHOTS", "TAMBREL_ART_LANGUAGE"};

}  // namespace tambrel
