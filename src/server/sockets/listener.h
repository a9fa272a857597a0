#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <functional>

namespace tambrel::server {

// Takes connections on a free port of the loopback address, until it is closed.
class Listener {
 public:
  using OnAccept = std::function<void(boost::asio::ip::tcp::socket socket)>;

  // Throws when no port can be had.
  Listener(boost::asio::io_context& context, OnAccept onAccept);

  int Port() const { return port; }
  void Close();

 private:
  void Accept();

  boost::asio::ip::tcp::acceptor acceptor;
  OnAccept onAccept;
  int port = 0;
};

}  // namespace tambrel::server
