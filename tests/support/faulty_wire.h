#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tambrel {

// What a request meets on its way to the server, or on the answer's way back.
enum class WireFault {
  None,
  Stopped,     // Nobody listens: the request is cut off unread, and later ones are refused, until Heal.
  Slow,        // The server does its work, but the answer is held until the client gives up waiting.
  BadStatus,   // The server does its work, and the answer is a bare 500.
  Dropped,     // The server does its work, and the connection ends halfway through the answer.
  Cut,         // The server does its work, and the answer stops halfway through its JSON.
  Garbage,     // The server does its work, and the answer is a page of something else.
  WrongShape,  // The server does its work, and the answer has its name and its keys, each with a value of another kind.
};

// A loopback HTTP relay in front of a server, which lets one request of a test's choice come to grief.
class FaultyWire {
 public:
  // `server` is the address of the one that does the work, such as "http://127.0.0.1:41873/". Answers that name it
  // name the wire instead, so that the commands that follow come this way too.
  explicit FaultyWire(std::string server);
  ~FaultyWire();
  FaultyWire(const FaultyWire&) = delete;
  FaultyWire& operator=(const FaultyWire&) = delete;

  const std::string& Address() const { return address; }

  // The next request for `command` (such as "ToS_FINISH_GAME") meets the fault.
  void Break(std::string_view command, WireFault fault);
  // Undoes Break, lets a held answer go to nobody, and listens again.
  void Heal();
  // How often the command has reached the server.
  int Served(std::string_view command) const;
  // The body of the first request for the command that reached the server.
  std::optional<std::string> FirstBody(std::string_view command) const;
  // The bodies of every request for the command that reached the server, in their order.
  std::vector<std::string> Bodies(std::string_view command) const;
  // True once the armed fault has met its request, until Heal.
  bool HasStruck() const;

 private:
  bool Listen();
  void Accept();
  void Serve(int connection);
  void StopListening();

  const std::string server;
  int port = 0;
  std::string address;

  mutable std::mutex mutex;
  std::condition_variable healed;
  std::string brokenCommand;
  WireFault fault = WireFault::None;
  bool hasStruck = false;
  bool isClosing = false;
  struct Post {
    std::string command;
    std::string body;
  };
  std::vector<Post> served;

  std::atomic<int> listening{-1};
  std::thread acceptor;
  std::vector<std::thread> connections;
};

}  // namespace tambrel
