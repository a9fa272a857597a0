#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/platform/temporary_folder.h"
#include "records/social_records.h"
#include "server/plain_client.h"
#include "server/raw_connection.h"
#include "server/server_program.h"

namespace tambrel::server {
namespace {

constexpr std::string_view kSalt = kProgramSalt;

TEST(ServerProgram, AKillAtAnyMomentLosesNoAnsweredCommand) {
  std::signal(SIGPIPE, SIG_IGN);
  const TemporaryFolder folder;
  PlainClient client{.salt = std::string(kSalt)};
  int answered = 0;

  for (const int lifetime : {0, 11, 23, 47, 71, 97}) {
    ServerProcess server(folder.GetPath());
    client.address = server.address;
    if (answered == 0) ASSERT_TRUE(client.SignIn());
    // Had the last answered command been lost, this number would be out of step.
    ASSERT_TRUE(client.Ask(++answered, ToS_REFRESH_TIME{}));

    const std::jthread killer([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(lifetime));
      server.Stop(SIGKILL);
    });
    while (client.Ask(answered + 1, ToS_REFRESH_TIME{})) ++answered;
  }

  ServerProcess server(folder.GetPath());
  client.address = server.address;
  EXPECT_TRUE(client.SignInAgain());
  EXPECT_EQ(server.Stop(SIGTERM), 0) << "asked to stop, it stops cleanly";
}

// Sends a request's header a byte a second, for as long as it lives.
class Dribbler {
 public:
  explicit Dribbler(int port)
      : thread([port](const std::stop_token& stop) {
          const RawConnection connection(port);
          const std::string header = "POST /ToS_REFRESH_TIME HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
          for (size_t sent = 0; !stop.stop_requested(); ++sent) {
            if (!connection.Send(header.substr(sent % header.size(), 1))) return;
            for (int tenth = 0; tenth < 10 && !stop.stop_requested(); ++tenth) {
              std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
          }
        }) {}

 private:
  std::jthread thread;
};

// The slowest of 99 commands in a hundred, in milliseconds, from a player who signs in while others stall.
double CommandMillisecondsP99(PlainClient& player, int commands) {
  std::vector<double> milliseconds;
  for (int seq = 1; seq <= commands; ++seq) {
    const auto start = std::chrono::steady_clock::now();
    const bool answered = seq == 1 ? player.SignIn() : player.Ask(seq - 1, ToS_REFRESH_TIME{}).has_value();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!answered) return std::numeric_limits<double>::infinity();
  }
  std::ranges::sort(milliseconds);
  return milliseconds[milliseconds.size() * 99 / 100];
}

// Holds many open connections at once.
void AllowManyFiles() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

TEST(ServerProgram, StalledConnectionsDelayNoOneAndHoldUpNoStop) {
  AllowManyFiles();
  const TemporaryFolder folder;
  ServerProcess server(folder.GetPath());
  PlainClient player{.address = server.address, .salt = std::string(kSalt)};

  std::vector<Dribbler> dribblers;
  for (int i = 0; i < 8; ++i) dribblers.emplace_back(server.Port());
  std::vector<RawConnection> idle;
  for (int i = 0; i < 1000; ++i) idle.emplace_back(server.Port());
  const RawConnection lastIdle(server.Port());
  EXPECT_LT(CommandMillisecondsP99(player, 50), 1000);

  EXPECT_TRUE(lastIdle.ClosedWithin(std::chrono::seconds(8))) << "a request must arrive whole within seconds";
  EXPECT_TRUE(player.Ask(50, ToS_REFRESH_TIME{}));

  const Dribbler stillDribbling(server.Port());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const auto stopping = std::chrono::steady_clock::now();
  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(2));
}

TEST(ServerProgram, HugeRequestsCostLittleMemory) {
  std::signal(SIGPIPE, SIG_IGN);
  const TemporaryFolder folder;
  ServerProcess server(folder.GetPath());
  PlainClient player{.address = server.address, .salt = std::string(kSalt)};
  ASSERT_TRUE(player.SignIn());
  const double atStart = server.Megabytes("VmRSS");

  constexpr size_t kHugeBody = size_t{400} << 20;
  const std::string chunk(size_t{64} << 10, 'x');
  // Each is refused as soon as it shows itself too large, and the sender's bytes go nowhere.
  const auto sendHuge = [&](std::string_view method, bool chunked) {
    const RawConnection connection(server.Port());
    const std::string length = chunked ? "Transfer-Encoding: chunked" : fmt::format("Content-Length: {}", kHugeBody);
    if (!connection.Send(fmt::format("{} /nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n\r\n", method, length))) return;
    const std::string framed = chunked ? fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk) : chunk;
    for (size_t sent = 0; sent < kHugeBody && connection.Send(framed); sent += chunk.size()) {
    }
  };
  const auto sendHeaders = [&] {
    const RawConnection connection(server.Port());
    std::string request = "GET /nowhere HTTP/1.1\r\n";
    for (int i = 0; i < 200'000; ++i) request += fmt::format("X-{}: {}\r\n", i, i);
    connection.Send(request + "\r\n");
  };
  {
    std::vector<std::jthread> abusers;
    for (const auto& [method, chunked] : {std::pair{"POST", false}, {"PUT", true}, {"DELETE", false}, {"POST", true}}) {
      abusers.emplace_back([&, method, chunked] { sendHuge(method, chunked); });
    }
    abusers.emplace_back(sendHeaders);
    for (int seq = 1; seq <= 20; ++seq) EXPECT_TRUE(player.Ask(seq, ToS_REFRESH_TIME{})) << seq;
  }
  EXPECT_TRUE(player.Ask(21, ToS_REFRESH_TIME{}));
  EXPECT_LT(server.Megabytes("VmHWM") - atStart, 64);
}

}  // namespace
}  // namespace tambrel::server
