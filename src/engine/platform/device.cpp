#include "engine/platform/device.h"

#include "engine/base/log.h"
#include "engine/base/untrusted.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

struct InstalledDevice {
  std::unique_ptr<Device> device = std::make_unique<SimulatedDevice>();
};

}  // namespace

Device& Device::Current() { return *WorldState<InstalledDevice>().device; }

Device& Device::Replace(std::unique_ptr<Device> device) {
  WorldState<InstalledDevice>().device = std::move(device);
  return Current();
}

bool Device::OpenAddress(const std::string& address) {
  if (IsWebAddress(address)) return Browse(address);
  Log::Warning("Refused to open something that is not a web address");
  return false;
}

bool SimulatedDevice::Browse(const std::string& address) {
  openedAddresses.push_back(address);
  return true;
}

}  // namespace tambrel
