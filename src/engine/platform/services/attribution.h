#pragma once

#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "engine/platform/services/service.h"
#include "engine/scene/callback.h"

namespace tambrel {

// Install attribution: named events, and the links that open the game. On a desktop the events go to the debug log and
// no further, and no link arrives.
class Attribution : public Service<Attribution> {
 public:
  using Values = OrderedMap<std::string, std::string>;

  struct Settings {
    std::string developerKey;
    std::string appId;
    std::string receiverName;  // Whom the service tells of a conversion.
    bool logsForDebugging = false;
    Values additionalData;
  };

  virtual void Start(const Settings&) {}
  virtual void SetCustomerId(std::string_view) {}
  virtual void SetUninstallToken(std::string_view) {}
  virtual void SendEvent(std::string_view name, const Values& values);
  // The id is empty where the platform has none.
  virtual void RequestAdvertisingId(Callback<const std::string&, bool> onIdAndTracking) { onIdAndTracking({}, false); }

  // Raised with the query of each link that opens the game.
  Signal<const Values&> onDeepLink;
};

}  // namespace tambrel
