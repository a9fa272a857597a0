/*
 * Runs a single thread that accepts a connection, cuts its bytes into frames and records them,
 * while the test sends and inspects from its own thread. The mutex guards the key and the recorded
 * frames; the present socket is an atomic, with -1 for none. Whichever side swaps that socket for
 * -1 closes it, so Hang and the thread never both close the same connection.
 */
#include "support/scripted_socket_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "protocol/frame.h"

namespace tambrel {

ScriptedSocketServer::ScriptedSocketServer(std::string initialKey) : key(std::move(initialKey)) {
  listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  // The port stays 0, which lets the system pick a free one; getsockname then tells which.
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(listener, 4);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  // Started last, since the thread uses the listener at once.
  acceptor = std::thread([this] { Accept(); });
}

ScriptedSocketServer::~ScriptedSocketServer() {
  // Set before the shutdown, so that a thread woken from accept or poll sees it and leaves its
  // loops. The listener is closed only after the join, when nothing waits on it any more.
  isClosing = true;
  ::shutdown(listener, SHUT_RDWR);
  Hang();
  acceptor.join();
  ::close(listener);
}

std::string ScriptedSocketServer::Address() const { return "127.0.0.1:" + std::to_string(port); }

void ScriptedSocketServer::SetKey(std::string newKey) {
  const std::lock_guard lock(mutex);
  key = std::move(newKey);
}

void ScriptedSocketServer::Send(uint16_t id, const std::string& body) {
  std::string frame;
  {
    // The lock covers the key but not the sending, so a slow send does not keep the thread from
    // recording frames.
    const std::lock_guard lock(mutex);
    frame = IsUnsignedMessage(id) ? EncodeUnsignedFrame(id, body) : EncodeFrame(id, body, key).value();
  }
  SendBytes(frame);
}

void ScriptedSocketServer::SendBytes(const std::string& bytes) {
  const int socket = connection;
  // Without a connection the bytes are dropped. MSG_NOSIGNAL turns a write to a closed peer into
  // an error instead of a SIGPIPE that would end the test.
  if (socket >= 0) ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void ScriptedSocketServer::Hang() {
  const int socket = connection.exchange(-1);
  if (socket < 0) return;
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
  TellHangUp();
}

bool ScriptedSocketServer::AwaitHangUp(std::chrono::milliseconds patience) const {
  std::unique_lock lock(mutex);
  // Also true at once when nobody has connected yet, since the connection starts at -1.
  return hungUp.wait_for(lock, patience, [this] { return connection < 0; });
}

void ScriptedSocketServer::TellHangUp() {
  // Through the lock after the change, so that a waiter has either yet to look at the connection or is asleep already.
  mutex.lock();
  mutex.unlock();
  hungUp.notify_all();
}

std::vector<ScriptedSocketServer::Frame> ScriptedSocketServer::Received() const {
  const std::lock_guard lock(mutex);
  return received;
}

void ScriptedSocketServer::Forget() {
  const std::lock_guard lock(mutex);
  received.clear();
}

std::optional<ScriptedSocketServer::Frame> ScriptedSocketServer::LastOf(uint16_t id) const {
  const std::lock_guard lock(mutex);
  for (auto frame = received.rbegin(); frame != received.rend(); ++frame) {
    if (frame->id == id) return *frame;
  }
  return std::nullopt;
}

void ScriptedSocketServer::Accept() {
  while (!isClosing) {
    const int socket = ::accept(listener, nullptr, nullptr);
    if (socket < 0) return;
    connection = socket;
    ++accepted;
    // A new reader for each connection, so half a frame left by the last one cannot run into the
    // next.
    FrameReader reader;
    char buffer[4096];
    while (!isClosing && connection == socket) {
      pollfd wait{.fd = socket, .events = POLLIN, .revents = 0};
      // Wakes at least every 50 ms to look again at isClosing and the connection.
      if (::poll(&wait, 1, 50) <= 0) continue;
      const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
      if (count <= 0) break;
      reader.Append({buffer, static_cast<size_t>(count)});
      // One read may hold several frames or only part of one.
      while (const std::optional<std::string> frame = reader.Cut()) {
        const std::lock_guard lock(mutex);
        const ReceivedFrame checked = CheckFrame(*frame, key);
        // The id is in bytes 2 and 3, low byte first: 0x2A, 0x01 gives 0x012A, or 298.
        const uint16_t id =
            static_cast<uint8_t>((*frame)[2]) | static_cast<uint16_t>(static_cast<uint8_t>((*frame)[3]) << 8);
        received.push_back({id, checked.body, checked.verdict == ReceivedFrame::Verdict::kDeliver});
      }
    }
    // Fails when Hang has already taken the socket, and then there is nothing left to close.
    if (int expected = socket; connection.compare_exchange_strong(expected, -1)) {
      ::close(socket);
      TellHangUp();
    }
  }
}

}  // namespace tambrel
