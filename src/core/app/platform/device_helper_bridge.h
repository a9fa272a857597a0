#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/world_state.h"

namespace tambrel {

// What the platform tells of this device, and what the game leaves with it: notifications and the clipboard.
class DeviceHelperBridge {
 public:
  static DeviceHelperBridge* Instance() { return &WorldState<DeviceHelperBridge>(); }

  // Each of these asks for a value below, which is empty until the platform answers.
  void Init();
  void InitNotificationService();

  const std::string& GetDeviceToken() const { return deviceToken; }
  const std::string& GetAdvertisingId() const { return adid; }
  bool GetTrackingEnabled() const { return isTrackingEnabled; }

  void SetClipboardData(const std::string& data);

  // Local notifications. SetAlarm answers with the id.
  int SetAlarm(int64_t msec, const std::string& title, const std::string& message, int notificationId);
  void CancelAlarm(int alarmId);
  void ClearAlarm();

 private:
  std::string deviceToken;
  std::string adid;
  bool isTrackingEnabled = false;
};

}  // namespace tambrel
