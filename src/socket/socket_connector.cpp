#include "socket/socket_connector.h"

#include "engine/base/log.h"

namespace tambrel {
namespace {

bool IsDisconnectCode(SocketError::Code code) {
  return code == SocketError::kReset || code == SocketError::kAborted || code == SocketError::kTimedOut ||
         code == SocketError::kRefused;
}

}  // namespace

void SocketConnector::Connect(const std::string& connectionType, const std::string& host, int port,
                              const std::string& key) {
  type = connectionType;
  secretKey = key;
  isConnected = false;
  // No socket can use a port out of range, so the connect fails as it would to port 0, in the usual way.
  const uint16_t validPort = port > 0 && port <= 0xFFFF ? static_cast<uint16_t>(port) : 0;
  client = std::make_unique<TcpSocket>(host, validPort,
                                       TcpSocket::Listeners{
                                           .onConnect =
                                               [this](const std::string& remoteEndPoint) {
                                                 isConnected = true;
                                                 if (listeners.onConnect) listeners.onConnect(type, remoteEndPoint);
                                               },
                                           .onReceive = [this](std::string_view bytes) { OnReceive(bytes); },
                                           .onError = [this](const SocketError& error) { OnError(error); },
                                       });
}

void SocketConnector::Send(MessageId id, std::string_view body) {
  if (!isConnected || !client) return;
  const std::optional<std::string> frame = EncodeFrame(static_cast<uint16_t>(id), body, secretKey);
  if (!frame) {
    Log::Warning("A {} message of {} bytes is too long for a frame and is not sent",
                 MessageName(static_cast<uint16_t>(id)), body.size());
    return;
  }
  client->Send(*frame);
}

void SocketConnector::OnReceive(std::string_view bytes) {
  pending.Append(bytes);
  while (!isDestroyed) {
    std::optional<ReceivedFrame> frame = pending.Next(secretKey);
    if (!frame) break;
    switch (frame->verdict) {
      case ReceivedFrame::Verdict::kDeliver:
        if (listeners.packetParser)
          listeners.packetParser(type, static_cast<MessageId>(frame->id), std::move(frame->body));
        break;
      case ReceivedFrame::Verdict::kHashMismatch:
        if (listeners.onException)
          listeners.onException(type, {.code = SocketError::kOther, .text = "HASH_CHECK_ERROR"}, true);
        break;
      case ReceivedFrame::Verdict::kVoid:
      case ReceivedFrame::Verdict::kUnsoundBody: break;
    }
  }
}

void SocketConnector::OnError(const SocketError& error) {
  Listeners heard = listeners;
  const std::string connectionType = type;
  if (IsDisconnectCode(error.code) || error.wasConnected) {
    Destroy();
    if (heard.onDisconnect) heard.onDisconnect(connectionType);
    return;
  }
  isConnected = false;
  client.reset();
  if (heard.onException) heard.onException(connectionType, error, false);
}

void SocketConnector::Destroy() {
  isDestroyed = true;
  isConnected = false;
  client.reset();
  pending.Clear();
  listeners = {};
}

}  // namespace tambrel
