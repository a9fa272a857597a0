#pragma once

#include <sys/types.h>

#include <chrono>
#include <vector>

#include "engine/platform/device.h"

namespace tambrel {

// The computer that the player sits at. Its clipboard works while a Window is open.
class DesktopDevice final : public Device {
 public:
  DesktopDevice();

  bool CanReach(std::string_view address) override;
  std::string Clipboard() override;
  void SetClipboard(const std::string& text) override;
  void Poll() override;

 private:
  // The desktop's opener, under way. It ends once the browser has the page, or fails at once without one.
  struct Opening {
    pid_t opener = 0;
    std::chrono::steady_clock::time_point since;
    Callback<bool> onOpened;
  };

  void Browse(const std::string& address, Callback<bool> onOpened) override;

  std::vector<Opening> openings;
};

}  // namespace tambrel
