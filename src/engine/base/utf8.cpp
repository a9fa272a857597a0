/*
 * Converts between UTF-8 bytes and code points, and measures text in UTF-16 units. Decoding,
 * measuring and truncating all loop over TakeCharacter, which shortens the view by at least one
 * byte per call, so the loops end on any input. AppendUtf8 is the reverse step.
 */
#include "engine/base/utf8.h"

#include <bit>

namespace tambrel {
namespace {

// Indexed by the number of bytes. A character written with more bytes than it needs is invalid.
constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // Only the lead byte is gone when a later check fails, so the next call resumes at the byte
  // right after it.
  text.remove_prefix(1);
  const size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

  char32_t character = lead & (0x7F >> length);
  for (const unsigned char byte : text.substr(0, length - 1)) {
    if (std::countl_one(byte) != 1) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  // The bytes C0 80 would decode to 0, which is below the 0x80 that two bytes must reach.
  if (character < kLowestOfLength[length] || !IsCharacter(character)) return kReplacementCharacter;
  text.remove_prefix(length - 1);
  return character;
}

void AppendUtf8(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacementCharacter;
  int length = 1;
  while (length < 4 && character >= kLowestOfLength[length + 1]) ++length;

  // The cast keeps the low byte: for U+20AC the length is 3, 0xFF00 >> 3 ends in E0, and the bytes
  // become E2 82 AC.
  const unsigned lengthMark = length == 1 ? 0 : 0xFF00 >> length;
  text += static_cast<char>(lengthMark | character >> 6 * (length - 1));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
    text += static_cast<char>(0x80 | (character >> shift & 0x3F));
  }
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendUtf8(text, character);
  return text;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  while (!text.empty()) units += Utf16Length(TakeCharacter(text));
  return units;
}

std::string_view TruncateUtf16(std::string_view text, int units) {
  for (std::string_view rest = text; !rest.empty();) {
    const size_t kept = text.size() - rest.size();
    const int needed = Utf16Length(TakeCharacter(rest));
    // Cuts before the character that does not fit, so a surrogate pair is never halved: one unit
    // of room for U+1F600 gives an empty text.
    if (needed > units) return text.substr(0, kept);
    units -= needed;
  }
  return text;
}

}  // namespace tambrel
