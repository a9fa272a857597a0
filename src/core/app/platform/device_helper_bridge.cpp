/*
 * Holds what the platform says of the device and hands alarms and clipboard text over to it. The
 * advertising id and the push token arrive through callbacks that write into this object, so the
 * getters only read the last answer. Notifications are not recorded here; the caller keeps their
 * ids.
 */
#include "core/app/platform/device_helper_bridge.h"

#include "engine/platform/device.h"
#include "engine/platform/services/attribution.h"
#include "engine/platform/services/local_notifications.h"
#include "engine/platform/services/push_service.h"

namespace tambrel {

void DeviceHelperBridge::Init() {
  // The id and the tracking flag come in the same answer and are stored together.
  Attribution::Current().RequestAdvertisingId([this](const std::string& id, bool isTracking) {
    adid = id;
    isTrackingEnabled = isTracking;
  });
}

// Each call adds another listener, so it is meant to be called once; PelvaneManager guards it with
// a flag. A later token replaces the earlier one.
void DeviceHelperBridge::InitNotificationService() {
  PushService::Current().onToken.Add([this](const std::string& token) { deviceToken = token; });
}

void DeviceHelperBridge::SetClipboardData(const std::string& data) { Device::Current().SetClipboard(data); }

int DeviceHelperBridge::SetAlarm(int64_t msec, const std::string& title, const std::string& message,
                                 int notificationId) {
  LocalNotifications::Current().SetLocalNotification({.id = notificationId,
                                                      .title = title,
                                                      .text = message,
                                                      .smallIcon = "noti_icon_small",
                                                      .delay = TimeSpan(msec),
                                                      .isAutoCancel = true});
  // This is the caller's own id, not a new one, and it is what CancelAlarm takes.
  return notificationId;
}

void DeviceHelperBridge::CancelAlarm(int alarmId) { LocalNotifications::Current().CancelScheduleNotification(alarmId); }

void DeviceHelperBridge::ClearAlarm() {
  LocalNotifications::Current().ClearAllLocalNotifications();
  LocalNotifications::Current().CancelAllScheduleNotifications();
}

}  // namespace tambrel
