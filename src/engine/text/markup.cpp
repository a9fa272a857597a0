/*
 * Reads colour tags out of a text and protects other texts from being read that way.
 * ReadCharacters asks LeadingTag at each position and keeps the open colours on a stack, whose top
 * colours the next character. EscapeMarkup uses the same LeadingTag to find what would count as a
 * tag, and breaks it with a character that ReadCharacters later drops.
 */
#include "engine/text/markup.h"

#include "engine/base/utf8.h"

namespace tambrel {
namespace {

constexpr size_t kLongestTag = std::string_view("[RRGGBBAA]").size();
// Has no look, and spoils any tag that it stands in.
constexpr std::string_view kWordJoiner = "\u2060";

// A tag without a colour closes the latest one.
struct Tag {
  size_t length = 0;
  std::optional<Color> color;
};

std::optional<Tag> LeadingTag(std::string_view text) {
  if (!text.starts_with('[')) return std::nullopt;
  // A closing bracket beyond the longest tag is not seen, so the opening one is then plain text.
  const size_t close = text.substr(0, kLongestTag).find(']');
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view inside = text.substr(1, close - 1);
  // A leading '#' is refused before FromHex is asked, so "[#RRGGBB]" is shown as text.
  const std::optional<Color> color = inside.starts_with('#') ? std::nullopt : Color::FromHex(inside);
  if (!color && inside != "-") return std::nullopt;
  return Tag{close + 1, color};
}

bool HasNoLook(char32_t c) {
  const bool control = (c < ' ' && c != '\n') || (c >= 0x7F && c < 0xA0);
  const bool joinerOrDirection = (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || c == 0x2060;
  const bool variationSelector = c >= 0xFE00 && c <= 0xFE0F;
  return control || joinerOrDirection || variationSelector || c == 0xFEFF;
}

}  // namespace

void ReadCharacters(std::string_view text, bool markup, std::vector<MarkedCharacter>& characters) {
  characters.clear();
  std::vector<Color> open;
  while (!text.empty()) {
    if (const std::optional<Tag> tag = markup ? LeadingTag(text) : std::nullopt) {
      text.remove_prefix(tag->length);
      if (tag->color) {
        open.push_back(*tag->color);
      } else if (!open.empty()) {
        // A "[-]" with no colour open is still taken out of the text, but changes nothing.
        open.pop_back();
      }
      continue;
    }
    char32_t code = TakeCharacter(text);
    // Must come before the check below, which would drop a tab as a control character.
    if (code == '\t') code = ' ';
    if (!HasNoLook(code)) characters.push_back({code, open.empty() ? std::nullopt : std::optional(open.back())});
  }
}

std::string StripMarkup(std::string_view text) {
  std::vector<MarkedCharacter> characters;
  ReadCharacters(text, true, characters);
  std::string plain;
  for (const MarkedCharacter& character : characters) AppendUtf8(plain, character.code);
  return plain;
}

std::string EscapeMarkup(std::string_view text) {
  // The text may be put between brackets, so what would become a tag there is spoilt too.
  const auto couldCompleteTag = [](std::string_view rest) {
    return LeadingTag('[' + std::string(rest.substr(0, kLongestTag)) + ']').has_value();
  };
  // Guards against a bracket placed before the text: "-" between "[" and "]" would otherwise close
  // a colour.
  std::string escaped(couldCompleteTag(text) ? kWordJoiner : "");
  for (size_t i = 0; i < text.size(); ++i) {
    escaped += text[i];
    const std::string_view rest = text.substr(i + 1);
    // "[-]" gets the joiner right after its '['. A '[' that ends the text gets one too, because
    // what follows the text might complete a tag.
    if (text[i] == '[' && (rest.empty() || couldCompleteTag(rest))) escaped += kWordJoiner;
  }
  return escaped;
}

}  // namespace tambrel
