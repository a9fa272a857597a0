/*
 * These checks only answer yes or no and change nothing, and a path is judged by cutting it at '/'
 * and putting each piece through the file name check.
 */
#include "engine/base/untrusted.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace tambrel {
namespace {

// Takes an unsigned char, because bytes of non-ASCII UTF-8 can be negative as char and would then
// count as below a space.
bool IsControl(unsigned char c) { return c < ' ' || c == 0x7F; }

bool IsIdCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  const size_t schemeEnd = address.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  const std::string scheme = ToLower(address.substr(0, schemeEnd));
  const std::string_view rest = address.substr(schemeEnd + 3);
  return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/?#") != 0 &&
         !Contains(rest, " ") && std::ranges::none_of(rest, IsControl);
}

// Split keeps empty pieces and an empty name fails, so "", "/a", "a//b" and "a/" are all refused.
bool IsSafeRelativePath(std::string_view path) { return std::ranges::all_of(Split(path, '/'), IsSafeFileName); }

bool IsSafeFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string_view::npos &&
         std::ranges::none_of(name, IsControl);
}

bool IsPlainId(std::string_view id) { return !id.empty() && std::ranges::all_of(id, IsIdCharacter); }

}  // namespace tambrel
