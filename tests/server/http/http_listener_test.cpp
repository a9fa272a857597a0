/*
 * Runs an HttpListener and talks to it over raw connections, so the tests control when a client
 * reads and sends. The fixture's handler builds the replies, and each test connects to the port
 * the listener reports. One test fills the limit per address with clients that never read; the
 * other steps through the 100-continue exchange.
 */
#include "server/http/http_listener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "server/http/io_loop.h"
#include "server/raw_connection.h"

namespace tambrel::server {
namespace {

using testing::EndsWith;
using testing::StartsWith;

constexpr std::chrono::seconds kPatience{5};

// Answers "/big" with more than a connection holds on its way, and any other path with its body.
class HttpListenerTest : public testing::Test {
 protected:
  explicit HttpListenerTest(HttpListener::Limits limits = {})
      : listener(
            loop.Context(), 0,
            [this](const HttpRequest& request) {
              return HttpReply{.status = 200, .body = request.path == "/big" ? big : "got " + request.body};
            },
            2, limits) {}

  // Each entry in headers must bring its own \r\n, since the format adds only the blank line that
  // ends the head.
  static std::string Request(std::string_view path, std::string_view headers = "") {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", path, headers);
  }

  const std::string big = std::string(size_t{16} << 20, 'x');
  IoLoop loop;
  // Declared after big and loop, because its constructor takes loop.Context() and its handler
  // reads big; it is also destroyed before them.
  HttpListener listener;
};

class CrowdedHttpListenerTest : public HttpListenerTest {
 protected:
  CrowdedHttpListenerTest() : HttpListenerTest({.connectionsPerAddress = 3}) {}
};

TEST_F(CrowdedHttpListenerTest, ClientsThatStopReadingGiveWayToANewOne) {
  std::vector<RawConnection> stalled;
  for (int i = 0; i < 3; ++i) {
    stalled.emplace_back(listener.Port());
    ASSERT_TRUE(stalled.back().Send(Request("/big")));
  }
  // Until their answers have filled what the connections hold.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  // The vector still holds three open connections, the whole limit, so this fourth needs one to
  // give way.
  const RawConnection next(listener.Port());
  ASSERT_TRUE(next.Send(Request("/small")));
  const std::string answer = next.ReceiveAll(kPatience);
  EXPECT_EQ(StatusIn(answer), 200);
  EXPECT_THAT(answer, EndsWith("got "));
}

TEST_F(HttpListenerTest, TellsAClientThatWaitsToSendItsBodyToGoOn) {
  const RawConnection connection(listener.Port());
  ASSERT_TRUE(connection.Send(Request("/echo", "Content-Length: 2\r\nExpect: 100-continue\r\n")));
  // The body is still unsent here, so only the interim answer can arrive.
  EXPECT_THAT(connection.ReceiveAll(std::chrono::milliseconds(500)), StartsWith("HTTP/1.1 100 Continue\r\n\r\n"));
  ASSERT_TRUE(connection.Send("hi"));
  const std::string answer = connection.ReceiveAll(kPatience);
  EXPECT_EQ(StatusIn(answer), 200);
  EXPECT_THAT(answer, EndsWith("got hi"));
}

}  // namespace
}  // namespace tambrel::server
