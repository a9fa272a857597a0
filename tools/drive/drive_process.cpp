/*
 * Runs tambrel-drive as a child process, with a pipe as its standard input and a file in a
 * temporary folder for all it prints. Send writes steps to the pipe, and Finish closes it, which
 * the child sees as the end of its input. Waiting is done by polling that file and the child's
 * state. A pid of 0 means that no child is left to wait for or kill, and a script of -1 that the
 * pipe is closed.
 */
#include "drive/drive_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tambrel {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(100);

}  // namespace

DriveProcess::DriveProcess(const std::string& serverAddress, std::vector<std::string> options) {
  // A step sent to a process that has ended must not end the sender.
  std::signal(SIGPIPE, SIG_IGN);
  const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tambrel-drive";
  const std::string output = (folder.GetPath() / "output.txt").string();
  std::vector<std::string> words{program.string(), "--server", serverAddress, "--data-dir",
                                 (folder.GetPath() / "data").string()};
  words.insert(words.end(), options.begin(), options.end());
  words.push_back("-");
  std::vector<char*> arguments;
  // These pointers reach into the strings of `words`, which must not change until the spawn is
  // done.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int steps[2];
  // Close-on-exec keeps both ends out of other children: a stray copy of the write end would hold
  // the pipe open after Finish. The copy made onto standard input does not carry the flag.
  if (pipe2(steps, O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe to " + program.string());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, steps[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Comes after standard output is opened, so that errors land in the same file.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int failure = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(steps[0]);
  if (failure != 0) {
    // The destructor does not run when a constructor throws, so this end is closed by hand.
    close(steps[1]);
    pid = 0;
    throw std::runtime_error("cannot start " + program.string());
  }
  script = steps[1];
}

DriveProcess::~DriveProcess() {
  Finish();
  Kill();
}

void DriveProcess::Send(const std::string& steps) {
  if (script < 0) return;
  const std::string text = steps + '\n';
  // A pipe may take only part of the text at a time. On an error the rest is dropped without a
  // word.
  for (size_t sent = 0; sent < text.size();) {
    const ssize_t written = write(script, text.data() + sent, text.size() - sent);
    if (written <= 0) return;
    sent += static_cast<size_t>(written);
  }
}

void DriveProcess::Finish() {
  if (script >= 0) close(script);
  script = -1;
}

std::string DriveProcess::Output() const {
  std::ifstream file(folder.GetPath() / "output.txt");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool DriveProcess::HasEnded() {
  if (pid <= 0) return true;
  int ended = 0;
  if (waitpid(pid, &ended, WNOHANG) != pid) return false;
  // As a shell reports it: exit code 3 gives 3, and death by SIGKILL, signal 9, gives 137.
  status = WIFEXITED(ended) ? WEXITSTATUS(ended) : 128 + WTERMSIG(ended);
  // The child has been reaped and its number may be reused, so Kill must not signal it any more.
  pid = 0;
  return true;
}

bool DriveProcess::AwaitOutput(const std::string& text, std::chrono::seconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (Output().find(text) != std::string::npos) return true;
    // Looks once more, since the text may have been printed between the last look and the end.
    if (HasEnded()) return Output().find(text) != std::string::npos;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(kPoll);
  }
}

void DriveProcess::Kill() {
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = 0;
  status = 128 + SIGKILL;
}

int DriveProcess::Await(std::chrono::seconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!HasEnded()) {
    if (std::chrono::steady_clock::now() >= end) return -1;
    std::this_thread::sleep_for(kPoll);
  }
  return status;
}

}  // namespace tambrel
