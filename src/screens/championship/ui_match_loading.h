#pragma once

#include "engine/scene/component.h"

namespace tambrel {

// Shows while opponents are being found.
class UIMatchLoading : public Component {
 public:
  // PENDING: multiplayer matching
  bool IsMatched() const { return false; }
  void CancelMatch() {}
};

}  // namespace tambrel
