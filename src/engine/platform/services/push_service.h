#pragma once

#include <string>

#include "engine/platform/services/service.h"
#include "engine/scene/callback.h"

namespace tambrel {

// Push messages. A desktop receives none, and so never has a token.
class PushService : public Service<PushService> {
 public:
  virtual void SilenceLog() {}
  // Mends what it can of the service's dependencies, and tells whether the service is usable then.
  virtual void CheckDependencies(Callback<bool> onChecked) { onChecked(false); }

  // Raised with each new token of this device.
  Signal<const std::string&> onToken;
};

}  // namespace tambrel
