#pragma once

#include <cstdint>
#include <string>

#include "engine/base/date_time.h"
#include "engine/platform/services/service.h"

namespace tambrel {

// A group of notifications that the player can switch off as one. It shows its id as its name.
struct ChannelData {
  // Both are numbered as the platform numbers them.
  enum class Importance { Unspecified = -1000, Min = 1, Low, Default, High, Max };
  enum class Visibility { Secret = -1, Private, Public };

  std::string id = "default";
  std::string description = "default channel";
  Importance importance = Importance::Default;
  Visibility lockScreenVisibility = Visibility::Public;
  bool isVibration = true;
};

// One notification.
struct NotificationData {
  enum class BadgeIcon { None, Small, Large };
  enum class Priority { Low = -1, Default, High };

  int id = 1;
  std::string title;
  std::string text;
  std::string ticker;
  std::string smallIcon = "notify_icon";
  std::string largeIcon = "app_icon";
  uint32_t color = 0;  // 0xRRGGBB
  BadgeIcon badgeIconType = BadgeIcon::None;
  Priority priority = Priority::Default;
  TimeSpan delay{};
  bool isAutoCancel = false;
  ChannelData channelData;
};

// Notifications that the system shows later, while the game is not running. A desktop shows none.
class LocalNotifications : public Service<LocalNotifications> {
 public:
  virtual void SetLocalNotification(const NotificationData&) {}
  virtual void CancelScheduleNotification(int /*id*/) {}
  virtual void CancelAllScheduleNotifications() {}
  // Removes those that show already.
  virtual void ClearAllLocalNotifications() {}
};

}  // namespace tambrel
