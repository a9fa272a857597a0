#include "server/sockets/chat_text.h"

#include <string>
#include <utility>

#include "engine/base/utf8.h"

namespace tambrel::server {
namespace {

// The C0 set with DEL, and the C1 set; the line break is the one that a room keeps.
bool IsControl(char32_t character) {
  return character != U'\n' && (character < 0x20 || (character >= 0x7F && character <= 0x9F));
}

// What shows as empty room on a line: the spaces of every width, the line and paragraph separators, and the
// characters of no width at all.
bool IsBlank(char32_t character) {
  switch (character) {
    case U' ':
    case U'\u00A0':
    case U'\u1680':
    case U'\u2028':
    case U'\u2029':
    case U'\u202F':
    case U'\u205F':
    case U'\u2060':
    case U'\u3000':
    case U'\uFEFF': return true;
    default: return character >= 0x2000 && character <= 0x200D;
  }
}

}  // namespace

bool IsSayable(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  // A byte that is no part of a character reads as U+FFFD, and does not come back the same.
  if (EncodeUtf8(characters) != text) return false;
  bool isLineBlank = true;
  for (const char32_t character : characters) {
    if (IsControl(character)) return false;
    if (character == U'\n') {
      if (std::exchange(isLineBlank, true)) return false;
      continue;
    }
    if (!IsBlank(character)) isLineBlank = false;
  }
  return !isLineBlank;
}

}  // namespace tambrel::server
