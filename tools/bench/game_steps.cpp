#include "bench/game_steps.h"

#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "drive/driver.h"
#include "engine/platform/frame_pacer.h"

namespace tambrel {
namespace {

constexpr float kResultPatience = 60;

}  // namespace

ServerProcess::ServerProcess() {
  std::string folderTemplate = (std::filesystem::temp_directory_path() / "tambrel-bench-XXXXXX").string();
  if (!mkdtemp(folderTemplate.data())) throw StepFailure("cannot make a folder for the server");
  folder = folderTemplate;
  const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tambrel-server");
  int pipe[2];
  if (::pipe(pipe) != 0) throw StepFailure("cannot open a pipe to the server");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  std::string dataFolder = folder.string();
  std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>("--data-dir"), dataFolder.data(),
                               const_cast<char*>("--port"),        const_cast<char*>("0"),          nullptr};
  const int failure = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe[1]);
  if (failure != 0) {
    close(pipe[0]);
    throw StepFailure("cannot start " + program);
  }
  FILE* output = fdopen(pipe[0], "r");
  char line[256] = {};
  if (!std::fgets(line, sizeof line, output)) line[0] = 0;
  std::fclose(output);
  address = line;
  while (!address.empty() && std::isspace(static_cast<unsigned char>(address.back()))) address.pop_back();
  if (address.empty()) {
    Stop();
    throw StepFailure("the server did not say where it listens");
  }
}

void ServerProcess::Stop() {
  if (pid > 0) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

std::optional<double> MemoryLine(std::string_view name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') continue;
    std::istringstream fields(line.substr(name.size() + 1));
    double kilobytes = 0;
    if (fields >> kilobytes) return kilobytes / 1024;
  }
  return std::nullopt;
}

void Print(std::string_view name, std::optional<double> value) {
  value ? fmt::print("{} {:.4g}\n", name, *value) : fmt::print("{} none\n", name);
}

void BackToLobby(Driver& driver) {
  driver.Until("UIResultChampionship", kResultPatience);
  // Rewards and ranks come up over the result, some only after its buttons have come clear.
  const auto collectUntilClear = [&] {
    for (int frame = 0; !driver.CanTap("UIResultChampionship/btnClose"); ++frame) {
      if (frame > kResultPatience * kFramesPerSecond) throw StepFailure("the result's buttons never came clear");
      if (driver.CanTap("btnCollect")) {
        driver.Tap("btnCollect");
      } else {
        driver.Step();
      }
    }
  };
  collectUntilClear();
  driver.Wait(2);
  collectUntilClear();
  driver.Tap("UIResultChampionship/btnClose");
  driver.Until("Lobby");
}

}  // namespace tambrel
