#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tambrel {

struct SocketError {
  // Players quote these numbers, so they are the same on every platform: those of Windows Sockets.
  enum Code {
    kNoAddress = 0,  // the host resolved to nothing usable, so no socket was involved
    kAccessDenied = 10013,
    kAddressNotAvailable = 10049,
    kNetworkDown = 10050,
    kNetworkUnreachable = 10051,
    kAborted = 10053,
    kReset = 10054,
    kNoBufferSpace = 10055,
    kNotConnected = 10057,
    kTimedOut = 10060,
    kRefused = 10061,
    kHostUnreachable = 10065,
    kOther = 10107,
    kHostNotFound = 11001,
    kTryAgain = 11002,
  };

  Code code = kOther;
  std::string text;
  bool wasConnected = false;
};

// One connection, which starts connecting when it is made. Nothing blocks: the listeners are called from Tcp::Poll,
// may destroy the socket, and hear nothing once it is destroyed.
class TcpSocket {
 public:
  struct Listeners {
    std::function<void(const std::string& remoteEndPoint)> onConnect;
    // When the peer closes the stream, the bytes just stop; the loss shows when a later write fails.
    std::function<void(std::string_view bytes)> onReceive;
    // At most once. The socket is closed by then.
    std::function<void(const SocketError& error)> onError;
  };

  TcpSocket(const std::string& host, uint16_t port, Listeners listeners);
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  bool IsConnected() const;
  // Bytes leave in order. Those given before the connection is made wait for it; destroying the socket drops any
  // that are still waiting.
  void Send(std::string_view bytes);

 private:
  class Connection;
  std::shared_ptr<Connection> connection;
};

namespace Tcp {

// Delivers what has happened on every socket, without waiting. The frame loop calls it.
void Poll();
// For a simulated clock, which would outrun any server: blocks for up to `patience` while a socket connects, and for a
// moment while one has had no reply to what it sent.
void Settle(std::chrono::milliseconds patience);

}  // namespace Tcp
}  // namespace tambrel
