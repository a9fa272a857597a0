/*
 * Runs real HTTP requests against a hand-worked server on the loopback interface and checks how
 * each outcome is reported. A test starts a request, Exchange lets the server read it, answer and
 * hang up while the client is driven, and the request object then holds error, status and body.
 * The timing tests skip Exchange and work server and clock themselves, so that an answer can stall
 * halfway.
 */
#include "engine/platform/http.h"

#include <gmock/gmock.h>

#include <future>

#include "engine/platform/loopback_listener.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::StartsWith;

class HttpTest : public testing::Test {
 protected:
  // Lets the server answer and hang up, and returns what it was asked.
  std::string Exchange(std::string_view answer, std::string_view requestEnding = "\r\n\r\n") {
    // The server's calls block until the client connects and sends, so they need a thread of their
    // own while this one drives the client.
    auto asked = std::async(std::launch::async, [&] {
      const std::string request = server.ReceiveUntil(requestEnding);
      server.Send(answer);
      server.HangUp();
      return request;
    });
    Http::Settle(20s);
    return asked.get();
  }

  World world;
  LoopbackListener server;
};

TEST_F(HttpTest, AnswersAreClassified) {
  const struct {
    const char* answer;
    HttpError error;
    int status;
    const char* body;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", HttpError::None, 200, "hello"},
      {"HTTP/1.1 404 Gone\r\nContent-Length: 2\r\n\r\nno", HttpError::Status, 404, "no"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf", HttpError::ShortBody, 200, ""},
      {"HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n", HttpError::TooLarge, 200, ""},
      {"HTTP/1.1 200 OK\r\n\r\nunannounced and long", HttpError::TooLarge, 200, ""},
      {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", HttpError::BadAddress, 302, ""},
      {"", HttpError::Connection, 0, ""},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.answer);
    // The limit of 10 parts the cases: an announced length of 11 is refused without any body, and
    // the unannounced body has 20 bytes. The double slash must reach the server as it stands.
    const auto request = HttpRequest::Get(server.Address() + "a//b", {.maxBodySize = 10});
    EXPECT_THAT(Exchange(expected.answer), StartsWith("GET /a//b "));
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Error(), expected.error);
    EXPECT_EQ(request.Status(), expected.status);
    EXPECT_EQ(request.Body(), expected.body);
    EXPECT_EQ(request.ErrorText().empty(), expected.error == HttpError::None);
  }
}

TEST_F(HttpTest, UploadsArriveByteForByteAndPassByAnyProxy) {
  // A request that went through this proxy would not arrive at the test's server.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  // The length is given because the body holds a zero byte, where a plain conversion would stop.
  const std::string body("a\0b&c=end", 9);
  const auto post = HttpRequest::Post(server.Address(), body);
  EXPECT_THAT(Exchange("HTTP/1.1 200 OK\r\n\r\n", "end"), AllOf(StartsWith("POST / "), EndsWith("\r\n\r\n" + body)));
  const auto put = HttpRequest::Put(server.Address(), body);
  EXPECT_THAT(Exchange("HTTP/1.1 200 OK\r\n\r\n", "end"), AllOf(StartsWith("PUT / "), EndsWith(body)));
  unsetenv("http_proxy");
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
  const auto request = HttpRequest::Get("file:///etc/passwd");
  // Refused at once, without a single poll.
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.Error(), HttpError::BadAddress);
}

TEST_F(HttpTest, StalledAnswerShowsProgressAndTimesOutOnThePolledClock) {
  const auto request = HttpRequest::Get(server.Address(), {.timeout = 10});
  Http::Settle(100ms);
  server.Send("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nx");
  // Ten polled seconds reach the limit of 10 and do not yet end the request; the eleventh does.
  // One byte of the announced four has come, hence a progress of 0.25.
  for (int second = 0; second < 10; ++second) Http::Poll(1);
  EXPECT_FALSE(request.IsDone());
  EXPECT_EQ(request.Progress(), 0.25f);

  Http::Poll(1);
  EXPECT_EQ(request.Error(), HttpError::Timeout);
  EXPECT_EQ(request.Status(), 0);
}

TEST_F(HttpTest, DroppingARequestClosesItsConnection) {
  {
    const auto request = HttpRequest::Get(server.Address());
    Http::Settle(100ms);
  }
  const auto start = std::chrono::steady_clock::now();
  // This word is not in the request, so reading ends when the connection closes or when the
  // listener's ten-second receive timeout runs out. The bound of five seconds below tells the two
  // apart.
  server.ReceiveUntil("never");
  Http::Settle(20s);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace
}  // namespace tambrel
