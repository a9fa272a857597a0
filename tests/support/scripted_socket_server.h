#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tambrel {

// A loopback socket server that takes one connection at a time and says what a test tells it to, in frames signed
// with the key that the test gives. It remembers every frame that arrives, checked against the key it holds then.
class ScriptedSocketServer {
 public:
  struct Frame {
    uint16_t id = 0;
    std::string body;
    // The trailer matched the server's key when the frame arrived.
    bool isSigned = false;
  };

  explicit ScriptedSocketServer(std::string key);
  ~ScriptedSocketServer();
  ScriptedSocketServer(const ScriptedSocketServer&) = delete;
  ScriptedSocketServer& operator=(const ScriptedSocketServer&) = delete;

  // "127.0.0.1:PORT"
  std::string Address() const;
  int Port() const { return port; }
  // The key for checking what arrives from now on.
  void SetKey(std::string newKey);
  // Signed with the key in force, or raw bytes.
  void Send(uint16_t id, const std::string& body);
  void SendBytes(const std::string& bytes);
  // Ends the present connection from this side.
  void Hang();
  std::vector<Frame> Received() const;
  // Forgets what has arrived so far.
  void Forget();
  std::optional<Frame> LastOf(uint16_t id) const;
  int Connections() const { return accepted; }
  // Waits, for up to `patience` of real time, until the present connection has ended: the client's close reaches this
  // server's own thread on no clock of the game's. True once it has.
  bool AwaitHangUp(std::chrono::milliseconds patience) const;

 private:
  void Accept();
  void TellHangUp();

  int listener = -1;
  int port = 0;
  std::atomic<int> connection{-1};
  std::atomic<int> accepted{0};
  std::atomic<bool> isClosing{false};
  mutable std::mutex mutex;
  mutable std::condition_variable hungUp;
  std::string key;
  std::vector<Frame> received;
  std::thread acceptor;
};

}  // namespace tambrel
