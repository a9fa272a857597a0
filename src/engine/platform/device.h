#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  // Shows an http or https address in the browser, and refuses anything else.
  bool OpenAddress(const std::string& address);

  DeviceFacts facts;

 private:
  static Device& Replace(std::unique_ptr<Device> device);
  virtual bool Browse(const std::string& address) = 0;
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

 private:
  bool Browse(const std::string& address) override;
};

}  // namespace tambrel
