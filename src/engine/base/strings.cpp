#include "engine/base/strings.h"

#include <fmt/format.h>

namespace tambrel {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr size_t kNotFound = std::string_view::npos;

std::string ShiftLetters(std::string_view text, char fromFirst, char toFirst) {
  std::string result(text);
  for (char& c : result) {
    if (c >= fromFirst && c < fromFirst + 26) c = static_cast<char>(c - fromFirst + toFirst);
  }
  return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != kNotFound; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(kWhiteSpace); start != kNotFound;) {
    const size_t end = text.find_first_of(kWhiteSpace, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kWhiteSpace, end);
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == kNotFound) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t at; !from.empty() && (at = text.find(from)) != kNotFound; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

}  // namespace tambrel
