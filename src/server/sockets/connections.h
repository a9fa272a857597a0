#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "server/sockets/frame_link.h"

namespace tambrel::server {

// The connections of one server, oldest first. Only a few may wait for their login at a time: past that the oldest
// that still waits makes way, so that connections that never log in cannot take the open files that the players need.
// A few is a sixteenth of the files that the process may open, and no more than 64.
class Connections {
 public:
  static constexpr size_t kMostWaiting = 64;
  static size_t MostWaiting();

  // Before it is started.
  void Add(const std::shared_ptr<FrameLink>& link);
  // The process is out of open files: those that have not logged in go.
  void DropWaiting();
  void DropAll();

 private:
  std::vector<std::weak_ptr<FrameLink>> links;
};

}  // namespace tambrel::server
