/*
 * Keeps one TCP connection and turns its byte stream into messages. Received bytes gather in
 * pending, which cuts them into frames checked with secretKey, and sound ones go to packetParser.
 * Errors split into a lost connection, which is announced and ends the connector, and the rest,
 * which go to onException. Destroy is final, and the other steps look at destroyed before they
 * act.
 */
#include "socket/socket_connector.h"

#include "core/resources/text_data_manager.h"
#include "engine/base/log.h"
#include "protocol/messages.h"

namespace tambrel {

// The listed codes count as a disconnect even if the connection never came about, as with
// kRefused. Any other code does so only when the socket had been connected.
bool SocketConnector::IsDisconnect(const SocketError& error) {
  switch (error.code) {
    case SocketError::kReset:
    case SocketError::kAborted:
    case SocketError::kTimedOut:
    case SocketError::kRefused:
    case SocketError::kHostNotFound:
    case SocketError::kTryAgain: return true;
    default: return error.wasConnected;
  }
}

SocketConnector::~SocketConnector() { Destroy(); }

void SocketConnector::Connect(const std::string& connectionType, const std::string& ipAddress, uint16_t port,
                              const std::string& key) {
  // A destroyed connector cannot be used again; a new connection then needs a new object.
  if (destroyed) return;
  type = connectionType;
  secretKey = key;
  isConnected = false;
  endPoint.clear();
  // Half a frame left from an earlier connection would otherwise be joined to the first bytes of
  // the new one.
  pending.Clear();
  // The socket's listeners hold the connector only weakly: once it is gone, late completions find nobody.
  const std::weak_ptr<SocketConnector> weak = weak_from_this();
  // Turns a member function into a listener. The connector must be owned by a shared_ptr, or the
  // weak pointer is empty and no completion arrives. The locked pointer also keeps the connector
  // alive until the step returns, even if a listener lets go of the last other one.
  auto with = [weak](auto step) {
    return [weak, step](auto&&... arguments) {
      if (const std::shared_ptr<SocketConnector> self = weak.lock(); self && !self->destroyed) {
        ((*self).*step)(arguments...);
      }
    };
  };
  // Closes the old socket first; the assignment alone would build the new one while the old still
  // existed.
  client.reset();
  client = std::make_unique<TcpSocket>(
      ipAddress, port,
      TcpSocket::Listeners{with(&SocketConnector::OnConnected), with(&SocketConnector::OnReceived),
                           with(&SocketConnector::Exception)});
}

void SocketConnector::Send(uint16_t id, std::string_view body) {
  // Messages sent before OnConnected are dropped, not queued.
  if (destroyed || !isConnected || !client) return;
  std::optional<std::string> frame = EncodeFrame(id, body, secretKey);
  if (!frame) {
    Log::Warning("A {} of {} bytes is too long for a frame and is not sent", MessageName(id), body.size());
    return;
  }
  client->Send(*frame);
}

// May run more than once, as Exception calls it and the destructor does so again. The flag is set
// first, which also ends a loop in OnReceived that is still handing out frames.
void SocketConnector::Destroy() {
  destroyed = true;
  client.reset();
  isConnected = false;
  pending.Clear();
  onConnect.Clear();
  onDisconnect.Clear();
  onException.Clear();
  packetParser.Clear();
}

void SocketConnector::OnConnected(const std::string& remoteEndPoint) {
  isConnected = true;
  endPoint = remoteEndPoint;
  onConnect(type, endPoint);
}

void SocketConnector::OnReceived(std::string_view bytes) {
  // A chunk may end inside a frame or hold several; the loop takes out the complete ones and the
  // rest waits for the next call.
  pending.Append(bytes);
  // Each frame is checked with the key of its moment: a listener may change it, or destroy the connector, in between.
  while (!destroyed) {
    std::optional<ReceivedFrame> frame = pending.Next(secretKey);
    if (!frame) break;
    switch (frame->verdict) {
      case ReceivedFrame::Verdict::kDeliver: packetParser(type, frame->id, frame->body); break;
      // Only reported: the loop goes on with the next frame unless a listener destroys the
      // connector.
      case ReceivedFrame::Verdict::kHashMismatch: RaiseException({false, 0, std::string(HASH_CHECK_ERROR)}); break;
      // Logged where it was found, or not worth a word.
      case ReceivedFrame::Verdict::kUnsoundBody:
      case ReceivedFrame::Verdict::kVoid: break;
    }
  }
}

void SocketConnector::Exception(const SocketError& error) {
  isConnected = false;
  // Tested before IsDisconnect, so a missing address is reported as an exception and leaves the
  // connector usable for another Connect.
  if (error.code == SocketError::kNoAddress) return RaiseException({false, 0, error.text});
  if (IsDisconnect(error)) {
    // Has to come before Destroy, which clears the listeners; the other way round nobody would
    // hear of the loss.
    onDisconnect(type, this);
    Destroy();
    return;
  }
  RaiseException({true, error.code, error.text});
}

void SocketConnector::RaiseException(Error error) { onException(type, error, this, ""); }

// Known codes are looked up at each call and so follow the texts loaded at that time; any other
// code gets the fixed DEFAULT_ERR.
std::string SocketErrorMsg::GetErrStr(int code) {
  switch (code) {
    case SocketErrCode::DISCONNECT: return TextDataManager::GetText("TEXT_SOCKET_ERROR_DISCONNECT");
    case SocketErrCode::TIMEOUT: return TextDataManager::GetText("TEXT_SOCKET_ERROR_TIMEOUT");
    case SocketErrCode::ERROR: return TextDataManager::GetText("TEXT_SOCKET_ERROR");
    case SocketErrCode::ERROR_NUMBER: return TextDataManager::GetText("TEXT_SOCKET_ERROR_NUMBER");
    case SocketErrCode::TIMEOUT_INGAME: return TextDataManager::GetText("TEXT_SOCKET_ERROR_TIMEOUT_INGAME");
    default: return std::string(DEFAULT_ERR);
  }
}

}  // namespace tambrel
