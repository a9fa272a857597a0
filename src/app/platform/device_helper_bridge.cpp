/*
 * Collects the advertising id and the push token through callbacks, and passes text to the
 * clipboard. Both fields keep their earlier values until an answer arrives.
 */
#include "app/platform/device_helper_bridge.h"

#include "engine/platform/device.h"
#include "engine/platform/services/attribution.h"
#include "engine/platform/services/push_service.h"

namespace tambrel {

void DeviceHelperBridge::Init() {
  Attribution::Current().RequestAdvertisingId([this](const std::string& id, bool isTracking) {
    adid = id;
    isTrackingEnabled = isTracking;
  });
}

void DeviceHelperBridge::InitNotificationService() {
  // The callback holds this object's address, so the bridge must outlive it.
  PushService::Current().onToken.Add([this](const std::string& token) { deviceToken = token; });
}

void DeviceHelperBridge::SetClipboardData(const std::string& data) { Device::Current().SetClipboard(data); }

}  // namespace tambrel
