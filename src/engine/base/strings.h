#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tambrel {

// Splits at every separator and keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
// Splits at runs of white space. The pieces point into `text`.
std::vector<std::string_view> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// These two change only the letters A to Z.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The number that the whole text spells, in any locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// A hash map that can be searched with a view, without allocating.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace tambrel
