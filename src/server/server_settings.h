#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/base/files.h"
#include "records/signature.h"
#include "server/outside_accounts.h"

namespace tambrel::server {

// How one server is set up.
struct ServerSettings {
  Path dataFolder;
  int port = 0;  // 0 takes any free port.
  std::string salt{kLocalSalt};
  Path bundleFolder = ShareFolder() / "bundles";
  Path ownContent = ShareFolder() / "server.zip";
  // Called on the server's threads, as are the verifiers. The server goes by the latest time that this has told it.
  std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
  // This machine has no outside service to ask.
  OutsideVerifiers outsideVerifiers;
};

}  // namespace tambrel::server
