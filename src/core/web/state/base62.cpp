#include "core/web/state/base62.h"

namespace tambrel::Base62 {

int64_t FromBase62(std::string_view key) {
  constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // In unsigned arithmetic, adding npos for an unknown character is adding -1.
  uint64_t value = 0;
  for (const char digit : key) value = value * kDigits.size() + kDigits.find(digit);
  return static_cast<int64_t>(value);
}

}  // namespace tambrel::Base62
