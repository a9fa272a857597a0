#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <functional>

namespace tambrel::server {

// Takes connections on a free port of the loopback address, until it is closed. When a connection cannot be taken, it
// waits a moment before it tries again, for what failed (most often the process's open files) will not be there at
// once; and it says so in the log once in a while, not at every try.
class Listener {
 public:
  using OnAccept = std::function<void(boost::asio::ip::tcp::socket socket)>;
  // When the process is out of open files: the owner lets go of the connections that it can best spare.
  using OnShortOfFiles = std::function<void()>;

  static constexpr std::chrono::milliseconds kPause{250};
  static constexpr std::chrono::seconds kLogEvery{60};

  // Throws when no port can be had.
  Listener(boost::asio::io_context& context, OnAccept onAccept, OnShortOfFiles onShortOfFiles = {});

  int Port() const { return port; }
  void Close();

 private:
  void Accept();
  void Pause(const boost::system::error_code& error);

  boost::asio::ip::tcp::acceptor acceptor;
  boost::asio::steady_timer pause;
  OnAccept onAccept;
  OnShortOfFiles onShortOfFiles;
  int port = 0;
  std::chrono::steady_clock::time_point lastLogged;
  bool hasLogged = false;
  int unlogged = 0;
};

}  // namespace tambrel::server
