#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "records/wire_types.h"

namespace tambrel::server {

// Asks an outside service whether the sender owns the account with this id there. `token` is what the client holds
// from the service for that account; a sign-in carries none.
using OutsideVerifier = std::function<bool(std::string_view platformUserId, std::string_view token)>;

// One for each service that this server can ask. An account of any other service is taken on nobody's word.
using OutsideVerifiers = std::map<ePlatformType, OutsideVerifier>;

inline bool IsOwnedBySender(const OutsideVerifiers& verifiers, ePlatformType platform, std::string_view platformUserId,
                            std::string_view token) {
  const auto verifier = verifiers.find(platform);
  return verifier != verifiers.end() && verifier->second(platformUserId, token);
}

}  // namespace tambrel::server
