#pragma once

#include <string>

#include "engine/platform/key_value_store.h"

namespace tambrel {

// The settings and small memories of this device.
class GameOptions {
 public:
  enum class eServerType { JA = 0, EN = 1, NONE = 999 };

  // PENDING: local settings store
  static eServerType GetServerType() {
    return static_cast<eServerType>(KeyValueStore::GetInt("SERVER_TYPE_1", static_cast<int>(eServerType::NONE)));
  }
  static std::string GetReviewId() { return "-1"; }
};

}  // namespace tambrel
