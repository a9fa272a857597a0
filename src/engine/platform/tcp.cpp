/*
 * Runs TCP sockets on one shared io_context without a thread of its own: handlers run only while
 * Poll or Settle is called. A connection resolves its host, connects, then keeps one read pending
 * and at most one write in flight. Its phase and its wait for a reply are also counted in the
 * shared Reactor, which tells Settle how long waiting is worthwhile.
 */
#include "engine/platform/tcp.h"

#include <algorithm>
#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <sstream>
#include <utility>

#include "engine/base/fault.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

// The most that one onReceive call delivers; a longer message arrives in pieces.
constexpr size_t kReadSize = 32768;
constexpr std::chrono::milliseconds kMomentForReply(2);

// What all sockets share. Each holds on to it, because a socket may outlive the world that made it.
struct Reactor {
  asio::io_context context;
  // Counts connections whose phase is Connecting; SetPhase takes each off once.
  int connecting = 0;
  Clock::time_point lastConnect;
  // Counts sockets, not sends: two sends before an answer count as one.
  int awaitingReply = 0;
};

struct TcpState {
  std::shared_ptr<Reactor> reactor = std::make_shared<Reactor>();
};

SocketError::Code CodeOf(const error_code& error) {
  const std::pair<error_code, SocketError::Code> codes[] = {
      {asio::error::access_denied, SocketError::kAccessDenied},
      {{EADDRNOTAVAIL, boost::system::system_category()}, SocketError::kAddressNotAvailable},
      {asio::error::network_down, SocketError::kNetworkDown},
      {asio::error::network_unreachable, SocketError::kNetworkUnreachable},
      {asio::error::connection_aborted, SocketError::kAborted},
      {asio::error::broken_pipe, SocketError::kAborted},
      {asio::error::connection_reset, SocketError::kReset},
      {asio::error::no_buffer_space, SocketError::kNoBufferSpace},
      {asio::error::not_connected, SocketError::kNotConnected},
      {asio::error::timed_out, SocketError::kTimedOut},
      {asio::error::connection_refused, SocketError::kRefused},
      {asio::error::host_unreachable, SocketError::kHostUnreachable},
      {asio::error::host_not_found, SocketError::kHostNotFound},
      {asio::error::host_not_found_try_again, SocketError::kTryAgain},
      {asio::error::no_data, SocketError::kNoAddress},
  };
  const auto found = std::ranges::find_if(codes, [&](const auto& row) { return row.first == error; });
  // An error missing from the table becomes kOther; the caller still passes on its message.
  return found == std::end(codes) ? SocketError::kOther : found->second;
}

}  // namespace

// The socket proper. It stays alive through a listener's call, even if that destroys the TcpSocket.
class TcpSocket::Connection : public std::enable_shared_from_this<Connection> {
  enum class Phase { Connecting, Connected, Closed };

  // Wraps the next step as a completion handler that is dropped once the connection is closed or gone.
  template <class... Results>
  auto Then(void (Connection::*step)(const error_code&, Results...)) {
    // The weak pointer keeps a pending read from holding the connection alive forever. The phase
    // is checked because Close makes pending operations finish with an error, which would
    // otherwise be reported as a failure.
    return [weak = weak_from_this(), step](const error_code& error, Results... results) {
      const std::shared_ptr<Connection> self = weak.lock();
      if (!self || self->phase == Phase::Closed) return;
      Guarded("socket", [&] { (*self.*step)(error, results...); });
    };
  }

 public:
  explicit Connection(Listeners listeners) : listeners(std::move(listeners)) {
    ++reactor->connecting;
    reactor->lastConnect = Clock::now();
  }

  // Separate from the constructor because weak_from_this is empty until make_shared has returned.
  void Start(const std::string& host, uint16_t port) {
    resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service, Then(&Connection::OnResolved));
  }

  bool IsConnected() const { return phase == Phase::Connected; }

  void Send(std::string_view bytes) {
    if (phase == Phase::Closed) return;
    // Bytes sent while still connecting wait here until OnConnected calls Write.
    unsent += bytes;
    SetAwaitingReply(true);
    Write();
  }

  void Close() {
    // Closing twice is harmless to the counts, since both setters change them only on a real
    // transition.
    SetPhase(Phase::Closed);
    SetAwaitingReply(false);
    resolver.cancel();
    error_code ignored;
    static_cast<void>(socket.close(ignored));
  }

 private:
  void OnResolved(const error_code& error, const tcp::resolver::results_type& addresses) {
    if (error || addresses.empty()) return Fail(error ? error : asio::error::no_data);
    // Only the first address is tried; if it fails, the connection fails.
    remote = addresses.begin()->endpoint();
    socket.async_connect(remote, Then(&Connection::OnConnected));
  }

  void OnConnected(const error_code& error) {
    if (error) return Fail(error);
    SetPhase(Phase::Connected);
    error_code ignored;
    static_cast<void>(socket.set_option(tcp::no_delay(true), ignored));
    Read();
    Write();
    // The listener comes last, as it may close the socket.
    if (listeners.onConnect) listeners.onConnect((std::ostringstream() << remote).str());
  }

  void Read() { socket.async_read_some(asio::buffer(received), Then(&Connection::OnRead)); }

  void OnRead(const error_code& error, size_t count) {
    SetAwaitingReply(false);
    // The peer's end of stream stops the reading but leaves the phase alone.
    if (error == asio::error::eof) return;
    if (error) return Fail(error);
    // Copied, because starting the next read may fill the buffer at once.
    const std::string bytes(received.data(), count);
    Read();
    if (listeners.onReceive) listeners.onReceive(bytes);
  }

  void Write() {
    // One write at a time keeps the bytes in order. If "b" and "c" are sent while "a" is being
    // written, OnWritten sends them together as "bc".
    if (!IsConnected() || !sending.empty() || unsent.empty()) return;
    // The write reads from this string until it completes, so new bytes must go to the other one.
    sending = std::exchange(unsent, {});
    asio::async_write(socket, asio::buffer(sending), Then(&Connection::OnWritten));
  }

  void OnWritten(const error_code& error, size_t) {
    if (error) return Fail(error);
    sending.clear();
    Write();
  }

  void Fail(const error_code& error) {
    // Built before Close, after which IsConnected would be false even for a connection that had
    // been up.
    const SocketError report{CodeOf(error), error.message(), IsConnected()};
    Close();
    if (listeners.onError) listeners.onError(report);
  }

  void SetPhase(Phase next) {
    if (std::exchange(phase, next) == Phase::Connecting) --reactor->connecting;
  }

  // Adds the difference of old and new: false to true gives 1, true to false -1, no change 0.
  void SetAwaitingReply(bool awaiting) { reactor->awaitingReply += awaiting - std::exchange(awaitingReply, awaiting); }

  // Declared before the resolver and the socket, which are built on its context and must be
  // destroyed before it.
  const std::shared_ptr<Reactor> reactor = WorldState<TcpState>().reactor;
  const Listeners listeners;
  Phase phase = Phase::Connecting;
  bool awaitingReply = false;
  std::array<char, kReadSize> received;
  std::string sending;
  std::string unsent;
  tcp::endpoint remote;
  tcp::resolver resolver{reactor->context};
  tcp::socket socket{reactor->context};
};

TcpSocket::TcpSocket(const std::string& host, uint16_t port, Listeners listeners)
    : connection(std::make_shared<Connection>(std::move(listeners))) {
  connection->Start(host, port);
}

// A listener may still hold the connection alive at this point, so it is closed explicitly.
TcpSocket::~TcpSocket() { connection->Close(); }

bool TcpSocket::IsConnected() const { return connection->IsConnected(); }

void TcpSocket::Send(std::string_view bytes) { connection->Send(bytes); }

void Tcp::Poll() {
  // A peer that never stops sending must not hold up the frame.
  constexpr int kMostEventsAFrame = 256;
  asio::io_context& context = WorldState<TcpState>().reactor->context;
  // A context that ran out of work stays stopped and would run nothing more without this.
  context.restart();
  for (int count = 0; count < kMostEventsAFrame && context.poll_one() > 0; ++count) {
  }
}

void Tcp::Settle(std::chrono::milliseconds patience) {
  Reactor& reactor = *WorldState<TcpState>().reactor;
  reactor.context.restart();
  // The limit counts from the latest connect: with a patience of 50 ms and a connect 30 ms ago, 20
  // ms remain. It is read anew each round, so a connect made by a listener extends it. Zero
  // handlers run means that time or work ran out.
  while (reactor.connecting > 0 && reactor.context.run_one_until(reactor.lastConnect + patience) > 0) {
  }
  // This wait has one fixed deadline, so replies that lead to more sends cannot prolong it.
  const auto deadline = Clock::now() + kMomentForReply;
  while (reactor.awaitingReply > 0 && reactor.context.run_one_until(deadline) > 0) {
  }
}

}  // namespace tambrel
