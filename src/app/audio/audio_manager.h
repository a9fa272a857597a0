#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tambrel {

// Plays music and sound effects by name.
class AudioManager : public Component {
 public:
  // PENDING: audio manager
  bool HasSound(std::string_view /*name*/) const { return false; }
  void PlaySound(std::string_view /*name*/) {}
};

}  // namespace tambrel
