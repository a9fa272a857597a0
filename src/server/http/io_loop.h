#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <thread>

namespace tambrel::server {

// One thread that waits on every socket of the server. Whatever it runs must be quick: work that may take long goes
// to a pool of its own, and posts what it found back here.
class IoLoop {
 public:
  IoLoop();
  // Drops whatever is still waiting, and joins the thread.
  ~IoLoop();

  IoLoop(const IoLoop&) = delete;
  IoLoop& operator=(const IoLoop&) = delete;

  boost::asio::io_context& Context() { return context; }

 private:
  boost::asio::io_context context{1};
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> keepRunning{context.get_executor()};
  std::jthread thread;
};

}  // namespace tambrel::server
