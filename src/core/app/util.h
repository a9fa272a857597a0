#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "records/tables/parsing.h"

// Numbers as the player reads them, the characters that the player may type, and a few small tools. The lenient
// parsers and the option dictionary are in parsing.h.
namespace tambrel::Util {

inline constexpr int NICKNAME_LENGTH_LIMIT = 12;
inline constexpr int GUILD_NAME_LENGTH_LIMIT = 10;
inline constexpr int GUILD_DESC_LENGTH_LIMIT = 50;

// "1,234"
inline std::string GetCommaString(const FormatArgument& value) { return ToText(value, "N0"); }
// A float as it would print by default, up to six decimals, with its thousands separated: "7,000", "1,234.5".
inline std::string GetCommaFloatString(float value) { return ToText(value, "#,0.######"); }
// With two decimals when the text has a decimal point.
std::string GetCommaCashString(std::string_view text);
// In Japanese, scores above a hundred million are written with their own units.
std::string ScoreToString(int64_t score);
// "1.5k", "2m"
std::string GetSimpleIntString(int64_t value);
inline std::string IntToString(int value) { return std::to_string(value); }
// `limit` counts UTF-16 units.
std::string GetShortString(std::string_view value, int limit, std::string_view addStr);

// "RRGGBB" or "RRGGBBAA", with any '#' dropped. Anything else gives magenta.
Color HexToColor(std::string_view hex);

// How much wider, or taller, than 16:9 the screen is. Never below 1.
float GetScreenWidthRateFromDefault();
float GetScreenHeightRateFromDefault();

// Whatever is not a character becomes U+FFFD.
std::string ConvertSafeString(std::string_view text);
// Drops the one character at which the name passes its limit. Characters above U+0100 count double.
std::string GetNicknameString(std::string_view text);
bool IsValidNickname(std::string_view text);
// The characters that a nickname or a chat line may hold, and those that it may not.
std::string GetValidNickname(std::string_view text);
std::string GetInvalidNickname(std::string_view text);
inline bool IsValidChatInput(std::string_view) { return true; }
std::string GetValidChatInput(std::string_view text);
std::string GetInvalidChatInput(std::string_view text);
// Without anything in square brackets.
std::string RemoveBBCodeString(std::string_view text);
// Only the digits.
std::string RemoveStringName(std::string_view text);

// A member of a described enumeration, from the position `startIdx` on.
template <class Enum>
Enum GetRandomEnum(int startIdx) {
  std::vector<Enum> members;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
      [&](auto member) { members.push_back(member.value); });
  std::ranges::sort(members);
  return members.at(Random::Range(startIdx, static_cast<int>(members.size())));
}

template <class T>
void ShuffleList(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int round = 0; round < count; ++round) {
    const int first = Random::Range(0, count);
    std::swap(list[first], list[Random::Range(0, count)]);
  }
}

}  // namespace tambrel::Util
