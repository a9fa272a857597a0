#pragma once

#include <string>
#include <string_view>

namespace tambrel {

// The texts of the current language, by key.
class TextDataManager {
 public:
  // PENDING: localised texts
  static std::string GetSystemText(std::string_view textId) { return "SYSTEM ID : " + std::string(textId); }
};

}  // namespace tambrel
