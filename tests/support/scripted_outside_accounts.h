#pragma once

#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "server/outside_accounts.h"

namespace tambrel {

// The outside services' side of a test: they vouch that the sender owns the accounts that the test has given it, and
// no others. The server asks from its own threads.
class ScriptedOutsideAccounts {
 public:
  void Give(ePlatformType platform, const std::string& id) {
    const std::scoped_lock lock(mutex);
    owned.emplace(platform, id);
  }
  void TakeAll() {
    const std::scoped_lock lock(mutex);
    owned.clear();
  }

  // For the server's settings; this must outlive the server.
  server::OutsideVerifiers Verifiers() {
    server::OutsideVerifiers verifiers;
    for (const ePlatformType platform :
         {ePlatformType::FaceBook, ePlatformType::Twitter, ePlatformType::Gpgs, ePlatformType::GameCenter}) {
      verifiers[platform] = [this, platform](std::string_view id, std::string_view) {
        const std::scoped_lock lock(mutex);
        return owned.contains({platform, std::string(id)});
      };
    }
    return verifiers;
  }

 private:
  std::mutex mutex;
  std::set<std::pair<ePlatformType, std::string>> owned;
};

}  // namespace tambrel
