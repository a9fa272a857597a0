#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/temporary_folder.h"

namespace tambrel {

// Another player: a tambrel-drive process of its own, on a server that the test names, playing a script. What it
// prints is kept, so that a test can wait for a step to be reached. It is killed, if it still runs, with the object.
class DriveProcess {
 public:
  DriveProcess(const std::string& serverAddress, const std::string& script, std::vector<std::string> options = {});
  ~DriveProcess();
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;

  // What it has printed so far, errors included.
  std::string Output() const;
  // Waits in real time until it has printed the text; false if it ended or the time ran out first.
  bool AwaitOutput(const std::string& text, std::chrono::seconds patience);
  // Gone at once, as a player's game that is killed: no goodbye to any server.
  void Kill();
  // Its status, once it has ended by itself; -1 when the time ran out first.
  int Await(std::chrono::seconds patience);

 private:
  bool HasEnded();

  TemporaryFolder folder;
  pid_t pid = 0;
  int status = -1;
};

}  // namespace tambrel
