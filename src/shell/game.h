#pragma once

#include <string>

#include "engine/base/files.h"

namespace tambrel {

class CommandLine;

inline constexpr char kGameTitle[] = "Tambrel";

// What is chosen on the command line.
struct LaunchOptions {
  // Takes "--data-dir" and "--server". Throws UsageError.
  static LaunchOptions Take(CommandLine& commandLine);

  // Empty for the usual place.
  Path dataFolder;
  // Where to sign in. Empty for the addresses of the Deployment.
  std::string serverAddress;
};

// Starts the game in the current world, whose folders have been chosen. The first scene loads after the next frame.
void StartGame(const LaunchOptions& options);

}  // namespace tambrel
