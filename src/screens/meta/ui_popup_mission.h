#pragma once

namespace tambrel {

// Lists the daily missions, scrolls and achievements, and claims their rewards.
class UIPopupMission {
 public:
  // PENDING: mission screens
  static bool IsOpen() { return false; }
};

}  // namespace tambrel
