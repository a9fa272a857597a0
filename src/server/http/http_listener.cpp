#include "server/http/http_listener.h"

#include <fmt/format.h>

#include <array>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <cerrno>
#include <future>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "engine/base/log.h"

namespace tambrel::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Waits for a moment when the process has no file left to open, rather than trying again at once.
constexpr std::chrono::milliseconds kAcceptPause{100};
// How long, and how much, a client may go on sending after its answer has left.
constexpr std::chrono::milliseconds kLinger{500};
constexpr size_t kLingerBytes = size_t{1} << 20;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// The path of a target such as "/assets/a%20b?x=1", as "/assets/a b". A '%' without two digits stays as it is.
std::string PathOf(std::string_view target) {
  target = target.substr(0, target.find('?'));
  std::string path;
  for (size_t i = 0; i < target.size(); ++i) {
    const auto high = i + 2 < target.size() && target[i] == '%' ? HexDigit(target[i + 1]) : std::nullopt;
    const auto low = high ? HexDigit(target[i + 2]) : std::nullopt;
    if (low) {
      path += static_cast<char>(*high * 16 + *low);
      i += 2;
    } else {
      path += target[i];
    }
  }
  return path;
}

int StatusFor(const beast::error_code& error) {
  if (error == http::error::body_limit) return 413;
  if (error == http::error::header_limit) return 431;
  return 400;
}

}  // namespace

class HttpListener::Connection : public std::enable_shared_from_this<Connection> {
 public:
  enum class Phase { Reading, Answering, Writing, Dropped };

  Connection(HttpListener& listener, tcp::socket socket, asio::ip::address address)
      : listener(listener), stream(std::move(socket)), address(std::move(address)) {
    parser.header_limit(listener.limits.headerBytes);
    parser.body_limit(listener.limits.bodyBytes);
  }
  ~Connection() {
    listener.Forget(*this);
    --listener.alive;
  }

  void Start() {
    stream.expires_after(listener.limits.requestTime);
    http::async_read_header(stream, buffer, parser,
                            [self = shared_from_this()](beast::error_code error, size_t) { self->HeaderRead(error); });
  }

  // Closes the connection unanswered; whatever it waits for ends at once.
  void Drop() {
    phase = Phase::Dropped;
    beast::error_code ignored;
    (void)stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    (void)stream.socket().close(ignored);
    listener.Forget(*this);
  }

  Phase CurrentPhase() const { return phase; }
  const asio::ip::address& Address() const { return address; }
  bool listed = true;

 private:
  void HeaderRead(const beast::error_code& error) {
    if (error || WasDropped()) return Fail(error);
    const auto& fields = parser.get().base();
    if (static_cast<size_t>(std::distance(fields.begin(), fields.end())) > listener.limits.headerCount) {
      return Reply({.status = 431});
    }
    // A client that waits to hear that its body is wanted would otherwise wait for its own timeout first.
    if (beast::iequals(parser.get()[http::field::expect], "100-continue")) {
      return asio::async_write(stream, asio::buffer(kContinue),
                               [self = shared_from_this()](beast::error_code error, size_t) {
                                 if (error || self->WasDropped()) return self->Drop();
                                 self->ReadBody();
                               });
    }
    ReadBody();
  }

  void ReadBody() {
    http::async_read(stream, buffer, parser,
                     [self = shared_from_this()](beast::error_code error, size_t) { self->BodyRead(error); });
  }

  void BodyRead(const beast::error_code& error) {
    if (error || WasDropped()) return Fail(error);
    auto& message = parser.get();
    HttpRequest request{.method = std::string(message.method_string()),
                        .path = PathOf(message.target()),
                        .contentType = std::string(message[http::field::content_type]),
                        .body = std::move(message.body())};
    phase = Phase::Answering;
    stream.expires_never();
    asio::post(listener.workers, [self = shared_from_this(), request = std::move(request)]() mutable {
      HttpReply reply;
      try {
        reply = self->listener.answer(request);
      } catch (const std::exception&) {
        reply = {.status = 500};
      }
      asio::io_context& context = self->listener.context;
      asio::post(context,
                 [self = std::move(self), reply = std::move(reply)]() mutable { self->Reply(std::move(reply)); });
    });
  }

  // Once the listener stops, a request that has arrived meanwhile is not begun.
  bool WasDropped() const { return phase == Phase::Dropped || listener.stopping; }

  // A request that broke off, or took too long, gets no answer.
  void Fail(const beast::error_code& error) {
    const bool malformed = error.category() == beast::error_code(http::error::body_limit).category() &&
                           error != http::error::end_of_stream && error != http::error::partial_message;
    if (WasDropped() || !malformed) return Drop();
    Reply({.status = StatusFor(error)});
  }

  void Reply(HttpReply reply) {
    if (phase == Phase::Dropped) return;
    phase = Phase::Writing;
    response.result(static_cast<unsigned>(reply.status));
    response.version(11);
    response.keep_alive(false);
    if (!reply.body.empty()) response.set(http::field::content_type, reply.contentType);
    response.body() = std::move(reply.body);
    response.prepare_payload();
    stream.expires_after(listener.limits.replyTime);
    http::async_write(stream, response, [self = shared_from_this()](beast::error_code error, size_t) {
      if (error) return self->Drop();
      beast::error_code ignored;
      (void)self->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
      self->stream.expires_after(kLinger);
      self->Linger(0);
    });
  }

  // What the client still sends is read and dropped for a moment: closed at once, the connection would be reset, and
  // the client might lose the answer before it reads it.
  void Linger(size_t drained) {
    if (drained > kLingerBytes) return Drop();
    stream.async_read_some(asio::buffer(scrap),
                           [self = shared_from_this(), drained](beast::error_code error, size_t count) {
                             if (error) return self->Drop();
                             self->Linger(drained + count);
                           });
  }

  HttpListener& listener;
  beast::tcp_stream stream;
  const asio::ip::address address;
  beast::flat_buffer buffer;
  http::request_parser<http::string_body> parser;
  http::response<http::string_body> response;
  std::array<char, 4096> scrap;
  Phase phase = Phase::Reading;
};

HttpListener::HttpListener(asio::io_context& context, int wantedPort, Answer answer, size_t workerCount, Limits limits)
    : context(context),
      answer(std::move(answer)),
      limits(limits),
      workers(workerCount),
      acceptor(context),
      acceptPause(context) {
  beast::error_code error;
  const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), static_cast<uint16_t>(wantedPort));
  (void)acceptor.open(endpoint.protocol(), error);
  // Only the quick restart: a second server on the same port must fail, and not share the requests.
  if (!error) (void)acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) (void)acceptor.bind(endpoint, error);
  if (!error) (void)acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) throw std::runtime_error(fmt::format("cannot listen on port {}: {}", wantedPort, error.message()));
  port = acceptor.local_endpoint().port();
  asio::post(context, [this] { Accept(); });
}

HttpListener::~HttpListener() {
  // Its owner has stopped it already; this only makes sure.
  try {
    Stop(std::chrono::milliseconds(0));
  } catch (const std::exception& error) {
    Log::Error("the web server did not stop cleanly: {}", error.what());
  }
}

void HttpListener::Accept() {
  acceptor.async_accept([this](const beast::error_code& error, tcp::socket socket) {
    if (stopping || error == asio::error::operation_aborted) return;
    if (!error) {
      Admit(std::move(socket));
    } else if (error == asio::error::no_descriptors || error.value() == ENFILE ||
               error == asio::error::no_buffer_space) {
      acceptPause.expires_after(kAcceptPause);
      acceptPause.async_wait([this](const beast::error_code& waited) {
        if (!waited && !stopping) Accept();
      });
      return;
    }
    Accept();
  });
}

void HttpListener::Admit(tcp::socket socket) {
  beast::error_code error;
  const tcp::endpoint remote = socket.remote_endpoint(error);
  if (error || !MakeRoom(remote.address())) return;
  (void)socket.set_option(tcp::no_delay(true), error);
  const auto connection = std::make_shared<Connection>(*this, std::move(socket), remote.address());
  ++alive;
  open.push_back(connection.get());
  ++openPerAddress[remote.address()];
  connection->Start();
}

// The oldest connection that has not yet sent its whole request makes way, from the same address if that one has too
// many: a stalled connection then costs its sender a place, and no one else's. Where every one has, the oldest answer
// that is still leaving goes, since a client that stops reading would otherwise hold its place for the whole write.
bool HttpListener::MakeRoom(const asio::ip::address& address) {
  const auto count = openPerAddress.find(address);
  const bool addressFull = count != openPerAddress.end() && count->second >= limits.connectionsPerAddress;
  if (!addressFull && open.size() < limits.connections) return true;
  for (const Connection::Phase phase : {Connection::Phase::Reading, Connection::Phase::Writing}) {
    for (Connection* connection : open) {
      if (connection->CurrentPhase() == phase && (!addressFull || connection->Address() == address)) {
        // Returning at once, since dropping takes it out of the list.
        connection->Drop();
        return true;
      }
    }
  }
  return false;
}

void HttpListener::Forget(Connection& connection) {
  if (!std::exchange(connection.listed, false)) return;
  open.remove(&connection);
  const auto count = openPerAddress.find(connection.Address());
  if (--count->second == 0) openPerAddress.erase(count);
}

void HttpListener::Stop(std::chrono::milliseconds patience) {
  // Runs `step` on the loop's thread, and returns what it returns.
  const auto onLoop = [this](auto step) {
    std::packaged_task<decltype(step())()> task(std::move(step));
    auto result = task.get_future();
    asio::post(context, std::ref(task));
    return result.get();
  };
  const auto dropAll = [this](bool unansweredOnly) {
    for (Connection* connection : std::list<Connection*>(open)) {
      if (!unansweredOnly || connection->CurrentPhase() == Connection::Phase::Reading) connection->Drop();
    }
    return alive > 0;
  };

  onLoop([&] {
    stopping = true;
    beast::error_code ignored;
    (void)acceptor.close(ignored);
    acceptPause.cancel();
    return dropAll(true);
  });
  workers.join();
  const auto waitUntil = [&](std::chrono::steady_clock::time_point end, bool unansweredOnly) {
    while (onLoop([&] { return dropAll(unansweredOnly); }) && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  // The answers that are leaving may finish; then every connection is closed, and gone before the listener goes.
  waitUntil(std::chrono::steady_clock::now() + patience, true);
  waitUntil(std::chrono::steady_clock::time_point::max(), false);
}

}  // namespace tambrel::server
