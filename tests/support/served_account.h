#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/temporary_folder.h"
#include "server/game/calendar.h"
#include "server/local_server.h"
#include "server/store/account_store.h"
#include "server/store/database.h"
#include "support/faulty_wire.h"
#include "web/scripted_session.h"

namespace tambrel::server {

// The real client, signed in as a new player, against the real local server on a clock that the test moves. The
// server's answers may come through a wire that the test breaks.
//
//   class ShopTest : public ServedAccount {
//    protected:
//     ShopTest() { Connect(); }
//   };
//   TEST_F(ShopTest, ...) { Furnish("ruby=100"); web().SendPurchaseProduct(...); client->Settle(); }
class ServedAccount : public testing::Test {
 protected:
  // Starts the server, with the tables of `ownContent` when it names any, and signs in.
  void Connect(bool isBehindAWire = false);
  ServerSettings Settings(int port);
  void SignIn();

  // Sets up the stored account as the driver's `account` step does ("level=25 ruby=40"), while the server is down,
  // and signs in again.
  void Furnish(std::string_view settings);
  // Changes the stored account while the server is down, as a long game would have left it, and signs in again.
  void Furnish(const std::function<void(Account&)>& edit);

  // The popups shown since the last call.
  std::vector<std::string> Popups() { return client->screen.TakeShown(); }
  WebServer& web() { return *client->web; }
  GameData& state() { return client->state; }

  std::atomic<int64_t> now = 20'000 * kDay + 3 * kHour;
  TemporaryFolder folder;
  Path ownContent;
  std::optional<LocalServer> server;
  std::optional<FaultyWire> wire;
  std::optional<BareClient> client;

  // Runs `edit` on the store while the server is down, then starts it on the same port and signs in again. Other
  // clients' sessions last across it.
  void WhileDown(const std::function<void(Database&, int port)>& edit);
};

}  // namespace tambrel::server
