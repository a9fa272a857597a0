/*
 * Judges single code points against two tables of inclusive ranges. A nickname character must fall
 * in the first table, while a chat character may fall in either, so chat accepts whatever a
 * nickname does.
 */
#include "records/player_text.h"

#include <algorithm>
#include <span>
#include <utility>

namespace tambrel {
namespace {

using CharacterRange = std::pair<char32_t, char32_t>;

// The gaps do the refusing: < and > lie on either side of =, the brackets and the backslash
// between Z and ^, and the space just below the first range.
constexpr CharacterRange kNicknameRanges[] = {
    {'!', ';'},                    // marks and digits
    {'=', '='},       {'?', 'Z'},  // capitals
    {'^', '~'},                    // small letters
    {0x3040, 0x30FC},              // kana
    {0x4E00, 0x9FFF},              // ideographs
    {0xAC00, 0xD7A3},              // Hangul syllables
};

constexpr CharacterRange kChatOnlyRanges[] = {
    {'<', '>'},       {'[', ']'},       {0x3131, 0x3163},  // Hangul letters; white space from here on
    {'\t', '\r'},     {' ', ' '},       {0x85, 0x85},     {0xA0, 0xA0},     {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

// The search is linear, so ranges need no order and may overlap, as the one from < to > does with
// =.
bool IsIn(std::span<const CharacterRange> ranges, char32_t c) {
  return std::ranges::any_of(ranges, [c](CharacterRange range) { return c >= range.first && c <= range.second; });
}

}  // namespace

bool IsNicknameCharacter(char32_t c) { return IsIn(kNicknameRanges, c); }
bool IsChatCharacter(char32_t c) { return IsNicknameCharacter(c) || IsIn(kChatOnlyRanges, c); }

}  // namespace tambrel
