/*
 * Takes the launch options off the command line, keeps them in shared world state and loads the
 * first scene.
 */
#include "app/game.h"

#include "engine/base/command_line.h"
#include "engine/base/untrusted.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world_state.h"

namespace tambrel {

LaunchOptions LaunchOptions::Take(CommandLine& commandLine) {
  LaunchOptions options{.dataFolder = commandLine.TakeOption("--data-dir").value_or("")};
  if (const auto address = commandLine.TakeOption("--server")) {
    if (!IsWebAddress(*address)) throw UsageError("--server needs an address that begins with http:// or https://");
    // A missing final slash is added, so the stored address ends in one either way.
    options.serverAddress = address->ends_with('/') ? *address : *address + '/';
  }
  return options;
}

void StartGame(const LaunchOptions& options) {
  // Stored before the load, so that the scene can already read them.
  WorldState<LaunchOptions>() = options;
  Scenes::Load("Splash");
}

const LaunchOptions& GetLaunchOptions() { return WorldState<LaunchOptions>(); }

}  // namespace tambrel
