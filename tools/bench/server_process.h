#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace tambrel {

// The local server in a process of its own, so that the client's memory is the client's alone. It stops, and its data
// folder goes, with the object. Throws StepFailure when it cannot start.
class ServerProcess {
 public:
  ServerProcess();
  ~ServerProcess() { Stop(); }

  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  std::string address;

 private:
  void Stop();

  std::filesystem::path folder;
  pid_t pid = 0;
};

}  // namespace tambrel
