#pragma once

#include "engine/platform/device.h"

namespace tambrel {

// The computer that the player sits at. Its clipboard works while a Window is open.
class DesktopDevice final : public Device {
 public:
  DesktopDevice();

  bool CanReach(std::string_view address) override;
  std::string Clipboard() override;
  void SetClipboard(const std::string& text) override;

 private:
  bool Browse(const std::string& address) override;
};

}  // namespace tambrel
