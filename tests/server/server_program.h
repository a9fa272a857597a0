#pragma once

#include <fmt/format.h>
#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace tambrel::server {

inline constexpr std::string_view kProgramSalt = "0123456789abcdef";

// The real program, on a port of its own choice.
class ServerProcess {
 public:
  struct Options {
    // The program's own limit of open files; the machine's when none.
    std::optional<int> fileLimit;
    // Where its log goes; the test's own when empty.
    Path log;
    // In megabytes, in a build that checks memory: how much freed memory it keeps back from reuse.
    std::optional<int> freedMemoryKept;
  };

  explicit ServerProcess(const Path& dataFolder) : ServerProcess(dataFolder, Options{}) {}
  ServerProcess(const Path& dataFolder, const Options& options) {
    const Path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tambrel-server");
    const std::string limit = options.fileLimit ? fmt::format("ulimit -n {}; ", *options.fileLimit) : "";
    const std::string log = options.log.empty() ? "" : fmt::format(" 2>'{}'", options.log.string());
    const std::string kept =
        options.freedMemoryKept
            ? fmt::format("ASAN_OPTIONS=\"quarantine_size_mb={}${{ASAN_OPTIONS:+:$ASAN_OPTIONS}}\" ",
                          *options.freedMemoryKept)
            : "";
    const std::string command = fmt::format("echo $$; {}{}exec '{}' --data-dir '{}' --port 0 --salt {}{}", limit, kept,
                                            program.string(), dataFolder.string(), kProgramSalt, log);
    output = popen(command.c_str(), "r");
    pid = ParseNumber<pid_t>(ReadLine()).value();
    address = ReadLine();
  }
  ~ServerProcess() {
    if (output) Stop(SIGKILL);
  }

  // Returns the wait status.
  int Stop(int signal) {
    kill(pid, signal);
    return pclose(std::exchange(output, nullptr));
  }

  int Port() const {
    const std::string_view afterColon = std::string_view(address).substr(address.rfind(':') + 1);
    return ParseNumber<int>(afterColon.substr(0, afterColon.find('/'))).value();
  }

  // A line of /proc/PID/status, such as "VmHWM", in megabytes.
  double Megabytes(std::string_view name) const {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(name) && line[name.size()] == ':') {
        const std::string kilobytes = line.substr(name.size() + 1, line.find("kB") - name.size() - 1);
        return static_cast<double>(ParseNumber<int64_t>(Trim(kilobytes)).value()) / 1024;
      }
    }
    return -1;
  }

  // The processor time that it has used so far, in seconds.
  double ProcessorSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string line;
    std::getline(stat, line);
    // The fields after the name, which is in brackets and may hold blanks: user time and system time are the 12th
    // and 13th of them, in clock ticks.
    const std::vector<std::string> fields = Split(Trim(line.substr(line.rfind(')') + 1)), ' ');
    const double ticks = static_cast<double>(ParseNumber<int64_t>(fields.at(11)).value_or(0) +
                                             ParseNumber<int64_t>(fields.at(12)).value_or(0));
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  std::string address;

 private:
  std::string ReadLine() {
    char line[128] = {};
    return std::string(Trim(std::fgets(line, sizeof line, output) ? line : ""));
  }

  FILE* output = nullptr;
  pid_t pid = 0;
};

}  // namespace tambrel::server
