#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/fault.h"
#include "engine/base/log.h"

// What every fuzz target shares. A bad input must end in an error that the game handles: a fault means that one got
// through to where it was not expected, so it counts as a find, like a crash.

namespace tambrel {

inline std::string_view InputText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void QuietLog() { Log::SetLevel(Log::Level::Off); }

inline void AbortOnFaults() {
  bool isFaulty = false;
  for (const std::string& fault : TakeFaults()) {
    std::fprintf(stderr, "fault: %s\n", fault.c_str());
    isFaulty = true;
  }
  if (isFaulty) std::abort();
}

}  // namespace tambrel
