/*
 * Gives PelvaneManager's callers the device's ids, system version and clipboard, mostly by way of
 * DeviceHelperBridge. The two Init methods each ask the platform once, and the getters return
 * empty text until it has answered.
 */
#include "engine/platform/device.h"

#include <utility>

#include "core/app/platform/device_helper_bridge.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/app/window_front_end.h"
#include "engine/base/strings.h"

namespace tambrel {

void PelvaneManager::InitDeviceHelper() {
  // The flag is set as the request goes out, so it says that the id was asked for, not that it has
  // come.
  if (!std::exchange(isDeviceInitialized, true)) DeviceHelperBridge::Instance()->Init();
}

void PelvaneManager::InitNotification() {
  if (!std::exchange(isDeviceNotiInitialized, true)) DeviceHelperBridge::Instance()->InitNotificationService();
}

std::string PelvaneManager::GetAdvertisingId() const { return DeviceHelperBridge::Instance()->GetAdvertisingId(); }

std::string PelvaneManager::GetDeviceToken() const { return DeviceHelperBridge::Instance()->GetDeviceToken(); }

// A phone may describe itself at length, as in "Android OS 9 / API-28".
std::string PelvaneManager::GetOsVersion() const {
  // "Android OS 9 / API-28" is cut to "Android OS 9 ", then to "OS 9 ", and ends as "9". With no
  // "OS" before the first slash the whole description is returned.
  const std::string& description = Device::Current().facts.osVersion;
  const std::string firstPiece = Split(description, '/').front();
  const size_t mark = firstPiece.find("OS");
  if (mark == std::string::npos) return description;
  return std::string(Trim(ReplaceAll(firstPiece.substr(mark), "OS", "")));
}

void PelvaneManager::CopyClipboardUserId(const std::string& usrtId, const std::string& msg) {
  WindowFrontEnd::Current().OpenNotice(msg);
  DeviceHelperBridge::Instance()->SetClipboardData(usrtId);
}

}  // namespace tambrel
