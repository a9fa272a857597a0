/*
 * Runs a second game as a child process, feeding it steps through one pipe and reading what it
 * prints from another. Each batch ends with a print of a numbered mark, and reading up to that
 * mark tells that the batch is done. The child's error output goes to a temporary file, whose end
 * is quoted when a step fails.
 */
#include "support/second_client.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

#include "drive/driver.h"

namespace tambrel {
namespace {

// The driver program must lie in the same folder as the test's own executable.
Path OwnFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace

SecondClient::SecondClient(const std::string& serverAddress) {
  // Writing to a child that has ended then returns an error, which PlayNow reports, instead of
  // ending the test. This holds for the whole process.
  std::signal(SIGPIPE, SIG_IGN);
  int toChild[2];
  int fromChild[2];
  if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) throw StepFailure("cannot open pipes to the other game");
  // The process id and the pipe's number keep apart the files of clients that are alive together.
  errors = std::filesystem::temp_directory_path() / fmt::format("tambrel-second-{}-{}.log", getpid(), toChild[0]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Closed in the child after the dup2 steps, which run first. Were it to keep toChild[1], it
  // would hold its own input open and never see the end of it.
  for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
    posix_spawn_file_actions_addclose(&actions, end);
  }
  const std::string program = (OwnFolder() / "tambrel-drive").string();
  std::string address = serverAddress;
  std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>("--server"), address.data(),
                               const_cast<char*>("-"), nullptr};
  const int failure = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops the child's ends; with fromChild[1] still open here, reading would not end
  // when the child does.
  close(toChild[0]);
  close(fromChild[1]);
  steps = fdopen(toChild[1], "w");
  output = fdopen(fromChild[0], "r");
  if (failure != 0) {
    pid = 0;
    throw StepFailure("cannot start " + program);
  }
}

SecondClient::~SecondClient() {
  // The end of its steps ends the program, as the end of a script does.
  if (steps) std::fclose(steps);
  if (pid > 0) {
    int status = 0;
    // WNOHANG gives 0 while the child still runs. It gets two seconds to finish before SIGKILL,
    // and the last wait collects it.
    if (waitpid(pid, &status, WNOHANG) == 0) {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
      }
    }
  }
  if (output) std::fclose(output);
  std::error_code ignored;
  std::filesystem::remove(errors, ignored);
}

std::string SecondClient::Play(const std::string& steps, const std::function<void()>& meanwhile) {
  if (!meanwhile) return PlayNow(steps);
  // The steps play on another thread while meanwhile runs again and again on the caller's. get()
  // passes on a StepFailure thrown there.
  std::future<std::string> played = std::async(std::launch::async, [&] { return PlayNow(steps); });
  while (played.wait_for(std::chrono::seconds(0)) != std::future_status::ready) meanwhile();
  return played.get();
}

std::string SecondClient::PlayNow(const std::string& steps) {
  // The first batch ends with "-- steps 1 done --", the second with 2, so no batch stops at
  // another's mark.
  const std::string mark = fmt::format("-- steps {} done --", ++played);
  if (std::fprintf(this->steps, "%s\nprint %s\n", steps.c_str(), mark.c_str()) < 0 || std::fflush(this->steps) != 0) {
    throw StepFailure("the other game takes no more steps: " + Errors());
  }
  std::string printed;
  char line[4096];
  // A line longer than the buffer arrives in pieces, which are joined again in printed. Running
  // out of output before the mark means that the child has ended.
  while (std::fgets(line, sizeof line, output)) {
    const std::string_view text(line);
    if (text.substr(0, text.find('\n')) == mark) return printed;
    printed += text;
  }
  throw StepFailure("the other game ended: " + Errors());
}

void SecondClient::Shot(const char* folderVariable, const std::string& name) {
  const char* folder = std::getenv(folderVariable);
  // Without the variable no shots are taken. With it, the name "lobby" gives lobby_1280.png and
  // lobby_1560.png in that folder.
  if (!folder) return;
  std::string script;
  for (const int width : {1280, 1560}) {
    script += fmt::format("resize {}x720\n wait 0.1\n shot {}\n", width,
                          (Path(folder) / fmt::format("{}_{}.png", name, width)).string());
  }
  Play(script + "resize 1280x720");
}

std::string SecondClient::Errors() const {
  // A moment for the program to write its last words.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::ifstream file(errors);
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  constexpr size_t kLast = 3000;
  // Keeps the end, where the latest messages are: of 5000 bytes, the first 2000 are dropped.
  return all.size() > kLast ? all.substr(all.size() - kLast) : all;
}

}  // namespace tambrel
