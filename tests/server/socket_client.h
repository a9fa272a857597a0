#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/strings.h"
#include "protocol/frame.h"
#include "protocol/messages.h"

namespace tambrel::server {

// A client of the socket servers that speaks the frames by hand, and waits for each answer.
class SocketClient {
 public:
  // `address` as the web server tells it: "127.0.0.1:41874".
  explicit SocketClient(std::string_view address, std::string key = {})
      : key(std::move(key)), socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const auto port = ParseNumber<uint16_t>(address.substr(address.find(':') + 1));
    sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port.value_or(0))};
    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) Close();
  }
  SocketClient(const SocketClient&) = delete;
  SocketClient& operator=(const SocketClient&) = delete;
  ~SocketClient() { Close(); }

  bool IsOpen() const { return socket >= 0; }
  // For what only the socket itself can do: sends that give up, reads that do not wait.
  int Descriptor() const { return socket; }

  bool SendBytes(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
  }
  // Signed with `key`, or with another.
  bool Send(MessageId id, const std::string& body) const { return SendSigned(id, body, key); }
  bool SendSigned(MessageId id, const std::string& body, std::string_view signingKey) const {
    return SendBytes(EncodeFrame(static_cast<uint16_t>(id), body, signingKey).value());
  }

  // The next frame, checked under `key`; nothing when none comes within `patience`.
  std::optional<ReceivedFrame> Receive(std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
      if (auto frame = reader.Next(key)) return frame;
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !Fill(left)) return std::nullopt;
    }
  }
  // The next frame of that id, passing over pings' answers and whatever else comes first.
  std::optional<ReceivedFrame> ReceiveOf(MessageId id, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (auto frame = Receive(
               std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()))) {
      if (frame->id == static_cast<uint16_t>(id)) return frame;
    }
    return std::nullopt;
  }

  // True when the server closes its end within `patience`; whatever it sent before is kept for `Receive`.
  bool ClosedWithin(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      if (!Fill(left)) return isClosedByServer;
    }
  }

  void Close() {
    if (socket >= 0) ::close(std::exchange(socket, -1));
  }

  std::string key;

 private:
  // False when nothing came in time, or the server closed.
  bool Fill(std::chrono::milliseconds patience) {
    pollfd waiting{.fd = socket, .events = POLLIN};
    if (socket < 0 || poll(&waiting, 1, static_cast<int>(patience.count())) <= 0) return false;
    char bytes[4096];
    const ssize_t count = ::recv(socket, bytes, sizeof bytes, 0);
    if (count <= 0) {
      isClosedByServer = true;
      return false;
    }
    reader.Append(std::string_view(bytes, static_cast<size_t>(count)));
    return true;
  }

  int socket;
  FrameReader reader;
  bool isClosedByServer = false;
};

// The table of a frame's body; the frame must outlive what is read from it.
template <class Table>
const Table* BodyOf(const std::optional<ReceivedFrame>& frame) {
  return frame ? OpenBody<Table>(frame->body) : nullptr;
}
template <class Table>
const Table* BodyOf(std::optional<ReceivedFrame>&&) = delete;

}  // namespace tambrel::server
