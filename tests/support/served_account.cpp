/*
 * Keeps a real client signed in to a real local server, and lets a test rewrite the stored
 * accounts between two runs of that server. Both forms of Furnish go through WhileDown, which
 * stops the server, edits its database, starts it again and signs in anew. Connect has to come
 * first, since the edits need the server's port and the client's user ID.
 */
#include "support/served_account.h"

#include "drive/account.h"
#include "engine/base/strings.h"
#include "server/game/game_content.h"
#include "server/game/guilds.h"
#include "support/start_again.h"

namespace tambrel::server {

void ServedAccount::Connect(bool isBehindAWire) {
  server.emplace(Settings(0));
  if (isBehindAWire) wire.emplace(server->Address());
  client.emplace(wire ? wire->Address() : server->Address());
  SignIn();
}

ServerSettings ServedAccount::Settings(int port) {
  ServerSettings settings{.dataFolder = folder.GetPath(), .port = port, .clock = [this] {
                            // Reads `now` at each call, so a test that moves it moves the running
                            // server's time too.
                            return std::chrono::system_clock::from_time_t(now);
                          }};
  if (!ownContent.empty()) settings.ownContent = ownContent;
  return settings;
}

void ServedAccount::SignIn() {
  state().InitDatas();
  web().ResetLogin();
  web().SendAuth([&] { web().SendInit({}, {}, {}); }, {});
  client->Settle(2);
}

void ServedAccount::Furnish(std::string_view settings) {
  AccountPreset preset;
  for (const std::string& setting : Split(settings, ' ')) preset.Set(setting);
  WhileDown([&](Database& database, int port) {
    AccountStore accounts(database);
    GuildStore guilds(database);
    GameContent content(Settings(port));
    const OutsideVerifiers verifiers;
    Call call{Account(database, std::stoll(web().UserID())), accounts, guilds, content, now, "", verifiers};
    preset.WriteInto(call);
  });
}

void ServedAccount::Furnish(const std::function<void(Account&)>& edit) {
  WhileDown([&](Database& database, int) {
    Account account(database, std::stoll(web().UserID()));
    edit(account);
  });
}

void ServedAccount::WhileDown(const std::function<void(Database&, int port)>& edit) {
  // Read before the reset, while there is still a server to ask.
  const int port = server->Port();
  server.reset();
  {
    // The inner scope closes this database before the server starts again on the same folder.
    Database database(folder.GetPath() / "accounts.sqlite");
    edit(database, port);
  }
  StartAgainOnItsPort(server, Settings(port));
  SignIn();
}

}  // namespace tambrel::server
