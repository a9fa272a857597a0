#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tambrel {

// The far end of one connection, worked by hand, so that a test can make it misbehave in any way.
class LoopbackListener {
 public:
  LoopbackListener() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const timeval patience{.tv_sec = 10};
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) == 0) listen(listener, 8);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }
  LoopbackListener(const LoopbackListener&) = delete;
  ~LoopbackListener() {
    HangUp();
    close(listener);
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

  // Reads until the bytes end in `ending`, or no more come.
  std::string ReceiveUntil(std::string_view ending) {
    std::string bytes;
    std::array<char, 4096> buffer;
    for (ssize_t count = 0; !bytes.ends_with(ending) && (count = recv(Peer(), buffer.data(), buffer.size(), 0)) > 0;) {
      bytes.append(buffer.data(), count);
    }
    return bytes;
  }

  void Send(std::string_view bytes) { send(Peer(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  void HangUp() {
    if (peer >= 0) close(peer);
    peer = -1;
  }

  uint16_t port = 0;

 private:
  int Peer() { return peer >= 0 ? peer : peer = accept(listener, nullptr, nullptr); }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int peer = -1;
};

}  // namespace tambrel
