#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/local_server.h"
#include "support/journey.h"
#include "support/scripted_outside_accounts.h"

namespace tambrel {

// A journey through the title against a server that outlives the game, and whose files the test may change.
class TitleJourney : public Journey {
 protected:
  TitleJourney();

  // Launches the game and waits for the title's buttons, accepting the agreement on the way.
  void LaunchToButtons();
  // Taps on until the node shows.
  void PressOnUntil(std::string_view node);
  // Taps on until the system popup says something that holds this text.
  void PressOnUntilMessage(std::string_view part);
  // The next Launch is on a device that has never run the game.
  void ChangeDevice(const std::string& name);
  static std::string TextOf(std::string_view node);
  static bool Shows(std::string_view node);

  // Whose word the server takes on the accounts of the scripted services.
  ScriptedOutsideAccounts outsideAccounts;
  TemporaryFolder serverFolder;
  const Path servedBundles = serverFolder.GetPath() / "bundles";
  std::optional<server::LocalServer> server;
};

}  // namespace tambrel
