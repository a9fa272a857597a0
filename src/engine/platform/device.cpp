/*
 * Keeps one Device per world and funnels whatever is to be opened into its private Browse.
 * OpenAddress lets only web addresses through, while OpenFile builds a file address itself and
 * skips that check.
 */
#include "engine/platform/device.h"

#include "engine/base/hash.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/untrusted.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

struct InstalledDevice {
  std::unique_ptr<Device> device = std::make_unique<SimulatedDevice>();
};

}  // namespace

Device& Device::Current() { return *WorldState<InstalledDevice>().device; }

// Destroys the former device, so references from an earlier Current() must not be used afterwards.
Device& Device::Replace(std::unique_ptr<Device> device) {
  WorldState<InstalledDevice>().device = std::move(device);
  return Current();
}

void Device::OpenAddress(const std::string& address, Callback<bool> onOpened) {
  if (IsWebAddress(address)) return Browse(address, std::move(onOpened));
  Log::Warning("Refused to open something that is not a web address");
  onOpened(false);
}

void Device::OpenFile(const Path& file, Callback<bool> onOpened) {
  std::string address = "file://";
  // These characters have a meaning in an address or may not stand in one: "a b#1" becomes
  // "a%20b%231".
  for (const char c : file.native()) address += Contains(" %#?", {&c, 1}) ? '%' + ToHex({&c, 1}) : std::string(1, c);
  Browse(address, std::move(onOpened));
}

void SimulatedDevice::Browse(const std::string& address, Callback<bool> onOpened) {
  openedAddresses.push_back(address);
  onOpened(hasBrowser);
}

}  // namespace tambrel
