/*
 * Runs the context on one thread; the guard keeps it running while idle.
 */
#include "server/http/io_loop.h"

namespace tambrel::server {

IoLoop::IoLoop() : thread([this] { context.run(); }) {}

IoLoop::~IoLoop() {
  keepRunning.reset();
  context.stop();
  thread.join();
}

}  // namespace tambrel::server
