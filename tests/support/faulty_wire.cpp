/*
 * Relays HTTP requests to a server and spoils one chosen request or its answer. An acceptor thread
 * owns the port and starts a thread for each connection, which reads one request, forwards it,
 * records it if it is a POST, and answers. Break arms a fault, the first matching request takes
 * it, and Heal clears it. The mutex guards the fault state and the record, while the atomic
 * listening socket shows the other threads whether the port is open.
 */
#include "support/faulty_wire.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;

// The parts of a request that are forwarded; its headers are dropped.
struct Received {
  std::string method;
  std::string path;
  std::string body;
};

// send may take only part of the bytes, so the rest is offered again. MSG_NOSIGNAL turns a
// vanished client into an error return instead of a signal that would end the process.
void SendAll(int connection, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

// Empty when the client went away first.
std::optional<Received> ReadRequest(int connection) {
  std::string bytes;
  char buffer[4096];
  size_t headEnd = std::string::npos;
  size_t length = 0;
  // Reads until the blank line is found and the announced body is complete; the 4 is the length of
  // that blank line's marker. The npos test comes first because adding to npos would wrap around.
  while (headEnd == std::string::npos || bytes.size() < headEnd + 4 + length) {
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    if (count <= 0) return std::nullopt;
    bytes.append(buffer, static_cast<size_t>(count));
    if (headEnd != std::string::npos) continue;
    headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string::npos) continue;
    // Header names may come in any case, so the search runs on a lower-case copy; the body is
    // taken from the original bytes.
    const std::string head = ToLower(bytes.substr(0, headEnd));
    if (const size_t field = head.find("\r\ncontent-length:"); field != std::string::npos) {
      // 17 is the length of the search text, line break included. A request without this header
      // keeps length 0 and ends at its head.
      length = std::strtoull(head.c_str() + field + 17, nullptr, 10);
    }
  }
  const std::vector<std::string> words = Split(bytes.substr(0, bytes.find("\r\n")), ' ');
  if (words.size() < 2) return std::nullopt;
  return Received{words[0], words[1], bytes.substr(headEnd + 4, length)};
}

// The announced length is separate from the body so that a dropped answer can promise more than it
// sends: 50 bytes under a promise of 100.
void Answer(int connection, int status, std::string_view body, size_t announced) {
  SendAll(connection, fmt::format("HTTP/1.1 {} Whatever\r\nContent-Type: text/plain\r\nContent-Length: {}\r\n"
                                  "Connection: close\r\n\r\n",
                                  status, announced));
  SendAll(connection, body);
}

// The same keys, each with a value of another kind.
JsonValue Misshapen(const JsonValue& value) {
  // Objects keep their keys and are changed member by member: {"a":"x","b":[1],"c":5} becomes
  // {"a":7,"b":{"seven":7},"c":"seven"}.
  if (const JsonValue::Object* members = value.AsObject()) {
    JsonValue::Object changed;
    for (const JsonMember& member : *members) changed.push_back({member.name, Misshapen(member.value)});
    return JsonValue(std::move(changed));
  }
  if (value.AsText()) return JsonValue(int64_t{7});
  if (value.AsArray()) return JsonValue(JsonValue::Object{{"seven", JsonValue(int64_t{7})}});
  return JsonValue(std::string("seven"));
}

// An answer is a name, a bar and JSON. The name and bar stay, so NAME|{"gold":5} becomes
// NAME|{"gold":"seven"}. Without a bar or readable JSON the body is returned as it came.
std::string MisshapenAnswer(const std::string& body) {
  const size_t bar = body.find('|');
  const std::optional<JsonValue> json = bar == std::string::npos ? std::nullopt : ParseJson(body.substr(bar + 1));
  if (!json) return body;
  return body.substr(0, bar + 1) + Misshapen(*json).Write();
}

}  // namespace

FaultyWire::FaultyWire(std::string server) : server(std::move(server)) {
  // Listening comes first because it finds the port that the address needs. The thread starts
  // last, when every member it uses is ready.
  if (!Listen()) throw std::runtime_error("the wire cannot listen");
  address = fmt::format("http://127.0.0.1:{}/", port);
  acceptor = std::thread([this] { Accept(); });
}

FaultyWire::~FaultyWire() {
  {
    const std::scoped_lock lock(mutex);
    isClosing = true;
  }
  healed.notify_all();
  // The acceptor is joined first because it alone adds to connections; after that the list can be
  // walked without a lock. Its last act is to close the port, which also frees a stopped request
  // that waits for this.
  acceptor.join();
  for (std::thread& connection : connections) connection.join();
}

// Replaces any earlier fault, and clearing hasStruck lets the new one strike once.
void FaultyWire::Break(std::string_view command, WireFault newFault) {
  const std::scoped_lock lock(mutex);
  brokenCommand = command;
  fault = newFault;
  hasStruck = false;
}

// The lock is let go before the wait, since the acceptor needs it to see the change and open the
// port again.
void FaultyWire::Heal() {
  {
    const std::scoped_lock lock(mutex);
    fault = WireFault::None;
    hasStruck = false;
  }
  healed.notify_all();
  // Only the acceptor opens and closes the port; it does so between two looks.
  for (const auto deadline = std::chrono::steady_clock::now() + 5s; listening < 0;) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the wire cannot have its port back");
    std::this_thread::sleep_for(1ms);
  }
}

int FaultyWire::Served(std::string_view command) const {
  const std::scoped_lock lock(mutex);
  // Counts POST requests only. Each is recorded before its answer is sent, so a client that has
  // its answer is already counted.
  return static_cast<int>(std::ranges::count(served, command, &Post::command));
}

std::optional<std::string> FaultyWire::FirstBody(std::string_view command) const {
  const std::scoped_lock lock(mutex);
  const auto first = std::ranges::find(served, command, &Post::command);
  return first == served.end() ? std::nullopt : std::optional(first->body);
}

std::vector<std::string> FaultyWire::Bodies(std::string_view command) const {
  const std::scoped_lock lock(mutex);
  // Copies, because connection threads may add to the record as soon as the lock is released.
  std::vector<std::string> bodies;
  for (const Post& post : served) {
    if (post.command == command) bodies.push_back(post.body);
  }
  return bodies;
}

bool FaultyWire::HasStruck() const {
  const std::scoped_lock lock(mutex);
  return hasStruck;
}

// The same port every time, so that the client finds the wire again where it left it.
bool FaultyWire::Listen() {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  // Lets the port be bound again while old connections on it are still winding down.
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in place{};
  place.sin_family = AF_INET;
  place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Zero the first time, which lets the system choose a free port; getsockname then reads the
  // choice, and later calls ask for the same one.
  place.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t size = sizeof place;
  if (bind(socket, reinterpret_cast<sockaddr*>(&place), size) != 0 || listen(socket, 16) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&place), &size) != 0) {
    close(socket);
    return false;
  }
  port = ntohs(place.sin_port);
  listening = socket;
  return true;
}

// The number is swapped out before the close, so no thread reads a closed socket as open. Callers
// check first that the port is open.
void FaultyWire::StopListening() { close(listening.exchange(-1)); }

void FaultyWire::Accept() {
  while (true) {
    {
      const std::scoped_lock lock(mutex);
      if (isClosing) break;
      // The port goes down only after the fault has struck, so the chosen request can still
      // connect.
      const bool isDown = fault == WireFault::Stopped && hasStruck;
      if (isDown && listening >= 0) StopListening();
      if (!isDown && listening < 0) Listen();  // Tried again at the next look, should the port be busy.
    }
    if (listening < 0) {
      std::this_thread::sleep_for(1ms);
      continue;
    }
    pollfd waiting{.fd = listening, .events = POLLIN, .revents = 0};
    // Waits at most 5 ms, so that closing, Break and Heal are noticed even when no client comes.
    if (poll(&waiting, 1, 5) <= 0) continue;
    const int connection = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) connections.emplace_back([this, connection] { Serve(connection); });
  }
  if (listening >= 0) StopListening();
}

void FaultyWire::Serve(int connection) {
  const std::optional<Received> request = ReadRequest(connection);
  WireFault met = WireFault::None;
  if (request) {
    std::unique_lock lock(mutex);
    // Checked and marked under one lock, so two matching requests at once cannot both be struck.
    // The local copy in met keeps this request's fault even if Heal comes meanwhile.
    if (fault != WireFault::None && !hasStruck && request->path.ends_with(brokenCommand)) {
      hasStruck = true;
      met = fault;
    }
    // The acceptor needs the mutex to take the port down, so it is released before waiting. The
    // client is cut off only after that has begun, so that a quick retry is refused.
    if (met == WireFault::Stopped) {
      // Cut off before a word is read back, and the port closes behind it.
      lock.unlock();
      while (listening >= 0) std::this_thread::sleep_for(1ms);
      close(connection);
      return;
    }
  }
  if (!request) {
    close(connection);
    return;
  }

  // Drops the final slash, because the request's path begins with its own.
  httplib::Client client(server.substr(0, server.rfind('/')));
  client.set_read_timeout(30s);
  const httplib::Result result = request->method == "GET"   ? client.Get(request->path)
                                 : request->method == "PUT" ? client.Put(request->path, request->body, "text/plain")
                                                            : client.Post(request->path, request->body, "text/plain");
  // A server that cannot be reached becomes a 502 with an empty body.
  const int status = result ? result->status : 502;
  // The closing quote limits the change to strings that end with the bare address; one with a path
  // behind it stays.
  std::string body = result ? ReplaceAll(result->body, server + '"', address + '"') : std::string();
  if (request->method == "POST") {
    const std::scoped_lock lock(mutex);
    served.push_back({request->path.substr(request->path.rfind('/') + 1), request->body});
  }

  switch (met) {
    case WireFault::Slow: {
      // Until the client hangs up, or the test has seen enough.
      std::unique_lock lock(mutex);
      while (!isClosing && fault == WireFault::Slow) {
        pollfd waiting{.fd = connection, .events = POLLIN, .revents = 0};
        // A hang-up makes the socket readable. It wakes no condition variable, so the loop looks
        // again every 5 ms, and wait_for frees the lock in between.
        if (poll(&waiting, 1, 0) > 0) break;
        healed.wait_for(lock, 5ms);
      }
      close(connection);
      return;
    }
    case WireFault::Dropped: Answer(connection, status, body.substr(0, body.size() / 2), body.size()); break;
    case WireFault::BadStatus: Answer(connection, 500, "", 0); break;
    // The announced length is that of the shortened body, so the HTTP answer is whole and only its
    // JSON is broken.
    case WireFault::Cut: body.resize(body.size() / 2); break;
    case WireFault::Garbage: body = "<html><body><h1>Bad Gateway</h1></body></html>"; break;
    case WireFault::WrongShape: body = MisshapenAnswer(body); break;
    default: break;
  }
  // Those two faults have sent their answer in the switch; a second one must not follow.
  if (met != WireFault::Dropped && met != WireFault::BadStatus) Answer(connection, status, body, body.size());
  shutdown(connection, SHUT_WR);
  close(connection);
}

}  // namespace tambrel
