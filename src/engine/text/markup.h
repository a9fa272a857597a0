#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

// Colour mark-up: "[RRGGBB]" or "[RRGGBBAA]" opens a colour and "[-]" returns to the one before it. Any other use of
// brackets is ordinary text.
namespace tambrel {

// A character to be shown, with the colour that mark-up gave it, if any.
struct MarkedCharacter {
  char32_t code = 0;
  std::optional<Color> color;
};

// Replaces `characters` with those of the text. Tabs become spaces; other characters that have no look, except the
// line break, are left out.
void ReadCharacters(std::string_view text, bool markup, std::vector<MarkedCharacter>& characters);

// The text as a reader sees it.
std::string StripMarkup(std::string_view text);

// Makes a nickname, a chat line or any other text from a player show exactly as written inside a label that reads
// mark-up, whatever stands around it. The result is for labels only: it may hold invisible characters.
std::string EscapeMarkup(std::string_view text);

}  // namespace tambrel
