#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tambrel {

// The two halves of a text such as "GOLD:500" or "LEFTSEC=60", of which tables and answers are full.
struct TextPair {
  std::string key;
  std::string value;
};

// Nothing for a text without the separator. The value ends at a second separator.
std::optional<TextPair> SplitPair(std::string_view text, char separator);
// The value alone; empty for a text without the separator.
std::string ValueAfter(std::string_view text, char separator);
// Every pair of a list, in order. Items that are no pair are left out.
std::vector<TextPair> SplitPairs(std::string_view text, char betweenItems, char separator);

}  // namespace tambrel
