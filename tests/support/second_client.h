#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/base/files.h"

namespace tambrel {

// Another player's game in a process of its own: tambrel-drive, playing on the journey's server, takes steps as they
// come, so that a journey can go back and forth between two players who see each other.
//
//   SecondClient other(webAddress);
//   other.Play("signin\n tap uiChampionshipButton/btnBase\n until UIChampPanel");
class SecondClient {
 public:
  explicit SecondClient(const std::string& serverAddress);
  ~SecondClient();
  SecondClient(const SecondClient&) = delete;
  SecondClient& operator=(const SecondClient&) = delete;

  // Runs the steps, written as for tambrel-drive, and returns what they printed once the last is done; meanwhile
  // `meanwhile` is called over and over, to keep the journey's own game going. Throws StepFailure with the other
  // game's own account when a step fails or the program ends.
  std::string Play(const std::string& steps, const std::function<void()>& meanwhile = {});
  // Keeps the other screen as "{name}_1280.png" and "…_1560.png" in the folder that the variable names, if it does.
  void Shot(const char* folderVariable, const std::string& name);

 private:
  std::string PlayNow(const std::string& steps);
  std::string Errors() const;

  pid_t pid = 0;
  FILE* steps = nullptr;
  FILE* output = nullptr;
  Path errors;
  int played = 0;
};

}  // namespace tambrel
