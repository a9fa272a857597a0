#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/tcp.h"
#include "socket/protocol/frame.h"
#include "socket/protocol/messages.h"

namespace tambrel {

// One connection to a socket server: it frames and signs what is sent, and cuts and checks what arrives. Every
// failure ends in one listener call, and a destroyed connector says nothing more.
class SocketConnector {
 public:
  static constexpr char TYPE_LOBBY[] = "Lobby";
  static constexpr char TYPE_GAME[] = "Game";
  static constexpr char TYPE_COMM[] = "Comm";

  struct Listeners {
    std::function<void(const std::string& type, const std::string& remoteEndPoint)> onConnect;
    // The connection was lost; the connector is destroyed by then.
    std::function<void(const std::string& type)> onDisconnect;
    // Any other failure, or a frame whose trailer does not match the key.
    std::function<void(const std::string& type, const SocketError& error, bool isHashError)> onException;
    std::function<void(const std::string& type, MessageId id, std::string body)> packetParser;
  };

  SocketConnector() = default;
  SocketConnector(const SocketConnector&) = delete;
  SocketConnector& operator=(const SocketConnector&) = delete;

  void SetListeners(Listeners value) { listeners = std::move(value); }
  void Connect(const std::string& connectionType, const std::string& host, int port, const std::string& key);
  // Nothing is sent while not connected.
  void Send(MessageId id, std::string_view body);
  void Destroy();
  bool IsConnected() const { return isConnected; }
  // The key that a login reply hands over, for every later frame either way.
  void SetKey(std::string key) { secretKey = std::move(key); }
  const std::string& GetType() const { return type; }

 private:
  void OnReceive(std::string_view bytes);
  void OnError(const SocketError& error);

  std::string type;
  std::string secretKey;
  bool isConnected = false;
  bool isDestroyed = false;
  std::unique_ptr<TcpSocket> client;
  FrameReader pending;
  Listeners listeners;
};

}  // namespace tambrel
