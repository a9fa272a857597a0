#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/tcp.h"
#include "engine/scene/callback.h"
#include "protocol/frame.h"

namespace tambrel {

// One connection to one socket server. It frames what it sends, cuts what it receives into frames, checks each frame's
// trailer against the connection's key and its body against its table, and tells its listeners what happened. They
// are called from Tcp::Poll, on the main thread.
//
// Made shared, so that a listener may drop the last other hold on it: it lives on until the call returns. A connector
// is never reused; every reconnect makes a new one.
class SocketConnector : public std::enable_shared_from_this<SocketConnector> {
 public:
  static constexpr std::string_view TYPE_LOBBY = "Lobby";
  static constexpr std::string_view TYPE_GAME = "Game";
  static constexpr std::string_view TYPE_COMM = "Comm";
  static constexpr std::string_view HASH_CHECK_ERROR = "HASH_CHECK_ERROR";

  struct Error {
    // A socket error carries its Windows Sockets number; any other failure (no usable address, a frame whose trailer
    // does not match) has none.
    bool isSocketError = false;
    int code = 0;
    std::string message;
  };

  // Whether a socket error ends the connection, which the listeners hear as a disconnect, or is a failed attempt,
  // which they hear as an exception. Resolving happens before there is a socket; refusals and resets are losses.
  static bool IsDisconnect(const SocketError& error);

  static std::shared_ptr<SocketConnector> Create() { return std::shared_ptr<SocketConnector>(new SocketConnector); }
  ~SocketConnector();
  SocketConnector(const SocketConnector&) = delete;
  SocketConnector& operator=(const SocketConnector&) = delete;

  // Starts connecting and returns at once.
  void Connect(const std::string& type, const std::string& ipAddress, uint16_t port, const std::string& secretKey);
  // Sent at once while connected; otherwise nothing is sent and nothing reported. A body too long to frame is only
  // logged.
  void Send(uint16_t id, std::string_view body);
  // Closes the socket and detaches every listener. Nothing is heard from the connector afterwards.
  void Destroy();

  bool IsConnected() const { return isConnected; }
  bool IsDestroyed() const { return destroyed; }
  const std::string& GetType() const { return type; }
  // The server's address and port as text, once connected.
  const std::string& GetEndPoint() const { return endPoint; }
  // The key that signs every frame from now on, sent or received; a frame already taken apart keeps the old one.
  void SetSecretKey(std::string key) { secretKey = std::move(key); }
  const std::string& GetSecretKey() const { return secretKey; }

  Signal<const std::string& /*type*/, const std::string& /*remoteEndPoint*/> onConnect;
  Signal<const std::string& /*type*/, SocketConnector*> onDisconnect;
  Signal<const std::string& /*type*/, const Error&, SocketConnector*, const std::string& /*log*/> onException;
  Signal<const std::string& /*type*/, uint16_t /*messageId*/, const std::string& /*body*/> packetParser;

 private:
  SocketConnector() = default;

  void OnConnected(const std::string& remoteEndPoint);
  void OnReceived(std::string_view bytes);
  // Where every failure to connect, read or write ends up.
  void Exception(const SocketError& error);
  void RaiseException(Error error);

  std::string type;
  std::unique_ptr<TcpSocket> client;
  std::string endPoint;
  bool isConnected = false;
  bool destroyed = false;
  std::string secretKey;
  FrameReader pending;
};

// What the socket manager tells the player about a failure, by code.
namespace SocketErrCode {
inline constexpr int DEFAULT = -1;
inline constexpr int DISCONNECT = 0;
inline constexpr int TIMEOUT = 1;
inline constexpr int ERROR = 2;
inline constexpr int ERROR_NUMBER = 3;
inline constexpr int TIMEOUT_INGAME = 4;
}  // namespace SocketErrCode

namespace SocketErrorMsg {
inline constexpr std::string_view DEFAULT_ERR = "SOCKET UNKNOWN";
// The code's text in the current language; DEFAULT_ERR for a code without one.
std::string GetErrStr(int code);
}  // namespace SocketErrorMsg

}  // namespace tambrel
