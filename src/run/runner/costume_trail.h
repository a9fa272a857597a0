#pragma once

#include <string>
#include <string_view>

namespace tambrel {

// The ribbon that a character's costume draws behind it.
struct CostumeTrail {
  static CostumeTrail Of(std::string_view costumeCode);

  // Of its template.
  std::string path;
  // The bone that it follows; empty for none.
  std::string_view boneName;
};

}  // namespace tambrel
