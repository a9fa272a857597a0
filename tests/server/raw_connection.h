#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

namespace tambrel::server {

// A TCP connection to a server on this machine, for sending what no HTTP client would.
class RawConnection {
 public:
  explicit RawConnection(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) Close();
  }
  RawConnection(RawConnection&& other) noexcept : socket(std::exchange(other.socket, -1)) {}
  RawConnection& operator=(RawConnection&&) = delete;
  ~RawConnection() { Close(); }

  bool IsOpen() const { return socket >= 0; }

  // False once the server has closed its end, or refused what came before.
  bool Send(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
  }

  // What the server sends until it closes the connection, or until `patience` passes without a byte.
  std::string ReceiveAll(std::chrono::milliseconds patience) const {
    std::string received;
    char bytes[4096];
    pollfd waiting{.fd = socket, .events = POLLIN};
    while (poll(&waiting, 1, static_cast<int>(patience.count())) > 0) {
      const ssize_t count = ::recv(socket, bytes, sizeof bytes, 0);
      if (count <= 0) break;
      received.append(bytes, static_cast<size_t>(count));
    }
    return received;
  }

  // True when the server has closed the connection within `patience`.
  bool ClosedWithin(std::chrono::milliseconds patience) const {
    pollfd waiting{.fd = socket, .events = POLLIN};
    char byte = 0;
    return poll(&waiting, 1, static_cast<int>(patience.count())) > 0 && ::recv(socket, &byte, 1, MSG_PEEK) <= 0;
  }

 private:
  void Close() {
    if (socket >= 0) ::close(std::exchange(socket, -1));
  }

  int socket;
};

// The status of an HTTP answer, or 0 for none.
inline int StatusIn(std::string_view answer) {
  return answer.starts_with("HTTP/1.") && answer.size() >= 12 ? std::stoi(std::string(answer.substr(9, 3))) : 0;
}

}  // namespace tambrel::server
