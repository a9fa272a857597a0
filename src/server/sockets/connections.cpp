/*
 * Holds links weakly, so a listed connection can end on its own; Add sweeps out the ended ones
 * before it counts.
 */
#include "server/sockets/connections.h"

#include <sys/resource.h>

#include <algorithm>

namespace tambrel::server {

size_t Connections::MostWaiting() {
  static const size_t most = [] {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return kMostWaiting;
    // A limit of 256 files lets 16 wait, one of 32 is raised from 2 to 4, and 1024 or more gives
    // 64. Worked out once for the process.
    return std::clamp<size_t>(files.rlim_cur / 16, 4, kMostWaiting);
  }();
  return most;
}

void Connections::Add(const std::shared_ptr<FrameLink>& link) {
  std::erase_if(links, [](const std::weak_ptr<FrameLink>& each) {
    const auto open = each.lock();
    return !open || !open->IsOpen();
  });
  size_t waiting = 0;
  for (const std::weak_ptr<FrameLink>& each : links) {
    if (!each.lock()->IsKeyed()) ++waiting;
  }
  // Makes room before the new link is listed, so the newcomer is never the one dropped.
  for (auto each = links.begin(); waiting >= MostWaiting() && each != links.end(); ++each) {
    const auto open = each->lock();
    if (open->IsOpen() && !open->IsKeyed()) {
      open->Drop();
      --waiting;
    }
  }
  links.push_back(link);
}

void Connections::DropWaiting() {
  for (const std::weak_ptr<FrameLink>& each : links) {
    const auto open = each.lock();
    if (open && open->IsOpen() && !open->IsKeyed()) open->Drop();
  }
}

void Connections::DropAll() {
  for (const std::weak_ptr<FrameLink>& each : links) {
    if (const auto open = each.lock()) open->Drop();
  }
  links.clear();
}

}  // namespace tambrel::server
