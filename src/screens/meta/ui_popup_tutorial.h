#pragma once

namespace tambrel {

// The overlay that guides a new player through the lobby.
class UIPopupTutorial {
 public:
  // PENDING: guided tutorials
  static bool IsOpen() { return false; }
};

}  // namespace tambrel
