#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8. Any bytes are accepted: each one that is no part of a valid character reads as U+FFFD.
namespace tambrel {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Removes the first character from a text that is not empty, and returns it.
char32_t TakeCharacter(std::string_view& text);
void AppendUtf8(std::string& text, char32_t character);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

// Lengths that a player or a server sees are counted in UTF-16 units: two for a character above U+FFFF, else one.
constexpr int Utf16Length(char32_t character) { return character > 0xFFFF ? 2 : 1; }
int Utf16Length(std::string_view text);
// The longest run of whole characters at the start of the text that takes no more than `units`.
std::string_view TruncateUtf16(std::string_view text, int units);

}  // namespace tambrel
