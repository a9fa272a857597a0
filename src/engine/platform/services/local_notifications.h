#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/platform/services/service.h"

namespace tambrel {

// Notifications that the system shows later, while the game is not running. A desktop shows none.
class LocalNotifications : public Service<LocalNotifications> {
 public:
  virtual void Schedule(int /*id*/, TimeSpan /*delay*/, const std::string& /*title*/, const std::string& /*text*/) {}
  virtual void Cancel(int /*id*/) {}
  // Those that show as well as those that wait.
  virtual void ClearAll() {}
};

}  // namespace tambrel
