/*
 * Takes screenshots at two window widths, but only when the environment names a folder for them.
 */
#include "support/width_shots.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

#include "core/app/game_options.h"

namespace tambrel {

void WidthShots::UseLanguage() const {
  const char* language = std::getenv(languageVariable);
  // Another value leaves the game's language alone, though Take still writes that value into the
  // file names.
  if (language && std::string_view(language) == "ja") GameOptions::SetLanguageOption(0);
}

bool WidthShots::Take(Driver& driver, const std::string& name) const {
  const char* folder = std::getenv(folderVariable);
  if (!folder) return false;
  const char* language = std::getenv(languageVariable);
  for (const int width : {1280, 1560}) {
    driver.Resize({width, 720});
    // Runs a frame at the new size before the picture is taken.
    driver.Step();
    driver.Shot(Path(folder) / fmt::format("{}_{}_{}.png", name, language ? language : "en", width));
  }
  return true;
}

}  // namespace tambrel
