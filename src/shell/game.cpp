/*
 * Takes the launch options from the command line and starts the game with them by loading the
 * Splash scene.
 */
#include "shell/game.h"

#include "core/app/deployment.h"
#include "engine/base/command_line.h"
#include "engine/base/untrusted.h"
#include "engine/scene/scenes.h"

namespace tambrel {
namespace {

constexpr char kBadServer[] = "--server needs an address that begins with http:// or https://";

}  // namespace

LaunchOptions LaunchOptions::Take(CommandLine& commandLine) {
  const LaunchOptions options{.dataFolder = commandLine.TakeOption("--data-dir").value_or(""),
                              .serverAddress = commandLine.TakeOption("--server").value_or("")};
  if (!options.serverAddress.empty() && !IsWebAddress(options.serverAddress)) throw UsageError(kBadServer);
  return options;
}

void StartGame(const LaunchOptions& options) {
  // The address is handed over before the first scene is asked for; one that the deployment
  // refuses ends the start with the same message as above.
  if (!options.serverAddress.empty() && !Deployment::UseServer(options.serverAddress)) throw UsageError(kBadServer);
  Scenes::Load("Splash");
}

}  // namespace tambrel
