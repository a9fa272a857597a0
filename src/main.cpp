/*
 * Starts the game from the command line. main takes the options and hands them to Play, which
 * creates the application, installs the desktop services, starts the game and stays in the
 * application's loop. The exit code is 0 after a normal end or the help text, 2 for a usage error
 * and 1 for other standard exceptions.
 */
#include <fmt/format.h>

#include <csignal>
#include <random>

#include "engine/application.h"
#include "engine/base/command_line.h"
#include "engine/base/random.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/desktop_web_view.h"
#include "engine/platform/folders.h"
#include "shell/game.h"

namespace tambrel {
namespace {

constexpr char kUsage[] = R"(Usage: tambrel [OPTION]...

  --data-dir DIR  keep settings, downloads and saved games in DIR
  --server URL    play on that server instead of the local one
  --help          show this text
)";

void Play(const LaunchOptions& options) {
  Application application({.title = kGameTitle});
  Random::Seed(std::random_device()());
  // An empty folder option selects the standard folder. The choice is made before StartGame, so
  // the game starts with its folders already set.
  options.dataFolder.empty() ? Folders::UseStandard("tambrel") : Folders::Use(options.dataFolder);
  CredentialStore::UseKeyring();
  Device::Install<DesktopDevice>();
  WebView::Install<DesktopWebView>();
  StartGame(options);
  application.Run();
}

}  // namespace
}  // namespace tambrel

int main(int argc, char** argv) try {
  // A peer that hangs up is an error to handle, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);

  tambrel::CommandLine commandLine(argc, argv);
  // Help is answered before the other options are taken, so they are not examined when it is asked
  // for.
  if (commandLine.TakeFlag("--help")) {
    fmt::print("{}", tambrel::kUsage);
    return 0;
  }
  const auto options = tambrel::LaunchOptions::Take(commandLine);
  commandLine.Finish();
  tambrel::Play(options);
  return 0;
} catch (const tambrel::UsageError& error) {
  // The usage text is passed as an argument, not as the format string, so braces in it would be
  // printed as they are.
  fmt::print(stderr, "tambrel: {}\n\n{}", error.what(), tambrel::kUsage);
  return 2;
} catch (const std::exception& error) {
  fmt::print(stderr, "tambrel: {}\n", error.what());
  return 1;
}
