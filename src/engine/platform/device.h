#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"
#include "engine/scene/callback.h"

namespace tambrel {

enum class Platform { Desktop, Android, Ios };

struct DeviceFacts {
  Platform platform = Platform::Desktop;
  std::string model;
  std::string osName;
  std::string osVersion;  // numbers only, such as "6.1.0"
  std::string language;   // ISO 639, such as "ja"
  std::string country;    // ISO 3166, such as "JP"; empty when unknown
};

// The machine around the game.
class Device {
 public:
  virtual ~Device() = default;

  // A SimulatedDevice, until another is installed.
  static Device& Current();
  template <class Kind>
  static Kind& Install() {
    return static_cast<Kind&>(Replace(std::make_unique<Kind>()));
  }

  // Whether it is worth trying to reach this web address or host. This machine itself needs no network.
  virtual bool CanReach(std::string_view address) = 0;
  virtual std::string Clipboard() = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  // Shows an http or https address in the browser, and refuses anything else. The callback hears once, on the
  // main thread, whether the browser took it.
  void OpenAddress(const std::string& address, Callback<bool> onOpened = {});
  // Shows a file of this machine in the program that the desktop keeps for its kind.
  void OpenFile(const Path& file, Callback<bool> onOpened);
  // Once a frame: answers the openings that have ended meanwhile.
  virtual void Poll() {}

  DeviceFacts facts;

 private:
  static Device& Replace(std::unique_ptr<Device> device);
  virtual void Browse(const std::string& address, Callback<bool> onOpened) = 0;
};

// A device that touches nothing outside the process, and is the same on every machine.
class SimulatedDevice final : public Device {
 public:
  SimulatedDevice() { facts = {Platform::Desktop, "Simulator", "Linux", "1.0", "en", "US"}; }

  bool CanReach(std::string_view) override { return online; }
  std::string Clipboard() override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }

  bool online = true;
  std::string clipboard;
  std::vector<std::string> openedAddresses;
  // Whether a browser takes what is opened; a machine without one does not.
  bool hasBrowser = true;

 private:
  void Browse(const std::string& address, Callback<bool> onOpened) override;
};

}  // namespace tambrel
