#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/temporary_folder.h"

namespace tambrel {

// Another player: a tambrel-drive process of its own on a server that it is given, taking its script step by step as
// it is sent. What it prints is kept, so that the sender can wait for a step to be reached. It is killed, if it still
// runs, with the object.
class DriveProcess {
 public:
  // Throws when it cannot start.
  DriveProcess(const std::string& serverAddress, std::vector<std::string> options = {});
  ~DriveProcess();
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;

  // Steps for it to take, a line each, after those sent before.
  void Send(const std::string& steps);
  // No more steps: it ends once it has taken those it has.
  void Finish();
  // What it has printed so far, its errors included.
  std::string Output() const;
  // Waits in real time until it has printed the text; false if it ended or the time ran out first.
  bool AwaitOutput(const std::string& text, std::chrono::seconds patience);
  // Gone at once, as a player's game is killed: no goodbye to any server.
  void Kill();
  // Its exit status once it has ended by itself; -1 when the time ran out first.
  int Await(std::chrono::seconds patience);

 private:
  bool HasEnded();

  TemporaryFolder folder;
  pid_t pid = 0;
  int script = -1;
  int status = -1;
};

}  // namespace tambrel
