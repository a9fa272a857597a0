/*
 * Connects a TcpSocket to a listener on the loopback interface and checks what its three callbacks
 * report. The callbacks write into the fixture, and they run while the test polls or settles, so
 * each check follows one of those calls. PollUntil serves both ways: to wait for something, or,
 * with few tries, to see that nothing comes.
 */
#include "engine/platform/tcp.h"

#include <gmock/gmock.h>

#include <optional>
#include <thread>

#include "engine/platform/loopback_listener.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;

class TcpTest : public testing::Test {
 protected:
  void Connect(uint16_t port) {
    socket.emplace("127.0.0.1", port,
                   TcpSocket::Listeners{[this](const std::string& endPoint) { remote = endPoint; },
                                        [this](std::string_view bytes) { OnReceive(bytes); },
                                        [this](const SocketError& error) { errors.push_back(error); }});
  }

  void OnReceive(std::string_view bytes) {
    // Destroys the socket from within its own callback; what follows touches only the fixture,
    // which outlives it.
    if (bytes == "quit") socket.reset();
    received += bytes;
  }

  static bool PollUntil(const std::function<bool()>& condition, int tries = 5000) {
    for (; tries > 0 && !condition(); --tries) {
      std::this_thread::sleep_for(1ms);
      Tcp::Poll();
    }
    return condition();
  }

  World world;
  LoopbackListener server;
  std::optional<TcpSocket> socket;
  std::string remote;
  std::string received;
  std::vector<SocketError> errors;
};

TEST_F(TcpTest, BytesFlowBothWaysUntilAListenerDestroysTheSocket) {
  Connect(server.port);
  // Both are sent before the connection is settled, so they must be kept and arrive in order.
  socket->Send("one ");
  socket->Send("two");
  Tcp::Settle(10s);
  EXPECT_EQ(remote, "127.0.0.1:" + std::to_string(server.port));
  EXPECT_EQ(server.ReceiveUntil("two"), "one two");

  server.Send("quit");
  ASSERT_TRUE(PollUntil([&] { return !socket; }));
  server.Send("late");
  EXPECT_FALSE(PollUntil([&] { return received != "quit" || !errors.empty(); }, 20));
}

TEST_F(TcpTest, RefusalIsReportedOnce) {
  // The listener is a temporary that closes at the end of this statement, leaving a port with
  // nobody behind it.
  Connect(LoopbackListener().port);
  Tcp::Settle(10s);
  // Sending on the failed socket must not add a second error.
  socket->Send("anyone?");
  Tcp::Poll();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].code, 10061);
  EXPECT_FALSE(errors[0].wasConnected);
}

TEST_F(TcpTest, ClosedStreamShowsOnlyWhenAWriteFails) {
  Connect(server.port);
  Tcp::Settle(10s);
  server.Send("bye");
  server.HangUp();
  EXPECT_FALSE(PollUntil([&] { return !errors.empty(); }, 20));
  EXPECT_EQ(received, "bye");

  // The first write after the far end closed can still succeed, as the refusal comes back only
  // later, so writing is repeated.
  ASSERT_TRUE(PollUntil([&] {
    socket->Send("x");
    return !errors.empty();
  }));
  EXPECT_THAT(errors[0].code, testing::AnyOf(10053, 10054));
  EXPECT_TRUE(errors[0].wasConnected);
  EXPECT_FALSE(socket->IsConnected());
}

}  // namespace
}  // namespace tambrel
