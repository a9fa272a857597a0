// The text of a label, with its colour mark-up, as texts files and players write it.

#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "fuzz_target.h"

namespace tambrel {
namespace {

std::vector<char32_t> Codes(std::string_view text, bool markup) {
  std::vector<MarkedCharacter> characters;
  ReadCharacters(text, markup, characters);
  std::vector<char32_t> codes;
  for (const MarkedCharacter& character : characters) codes.push_back(character.code);
  return codes;
}

void Fail(const char* problem) {
  std::fprintf(stderr, "%s\n", problem);
  std::abort();
}

// A player's text, escaped and set between tags, shows as written and in the colour around it, and the tags around it
// still work.
void ExpectEscapedAsWritten(std::string_view text) {
  const Color around = *Color::FromHex("123456");
  std::vector<char32_t> written = Codes(text, false);
  const std::string label = "[123456]" + EscapeMarkup(text) + "[-]x";
  std::vector<MarkedCharacter> shown;
  ReadCharacters(label, true, shown);
  written.push_back('x');
  if (shown.size() != written.size()) Fail("an escaped text does not show as written");
  for (size_t i = 0; i < shown.size(); ++i) {
    const std::optional<Color> expected = i + 1 < shown.size() ? std::optional(around) : std::nullopt;
    if (shown[i].code != written[i]) Fail("an escaped text does not show as written");
    if (shown[i].color != expected) Fail("an escaped text changes the colour around it");
  }
}

}  // namespace
}  // namespace tambrel

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tambrel::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tambrel;
  static Typefaces typefaces;
  static TextLayout layout;
  const std::string_view text = InputText(data, size);
  StripMarkup(text);
  ExpectEscapedAsWritten(text);
  for (const Overflow overflow : {Overflow::Resize, Overflow::ResizeHeight, Overflow::Shrink, Overflow::Clamp}) {
    layout.Arrange(typefaces, text, {.size = 22, .overflow = overflow, .box = {240, 60}, .alignment = 0.5f});
  }
  AbortOnFaults();
  return 0;
}
