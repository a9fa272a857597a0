#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/platform/temporary_folder.h"
#include "server/plain_client.h"
#include "web/records/social_records.h"

namespace tambrel::server {
namespace {

constexpr std::string_view kSalt = "0123456789abcdef";

// The real program, on a port of its own choice.
class ServerProcess {
 public:
  explicit ServerProcess(const Path& dataFolder) {
    const Path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tambrel-server");
    const std::string command = fmt::format("echo $$; exec '{}' --data-dir '{}' --port 0 --salt {}", program.string(),
                                            dataFolder.string(), kSalt);
    output = popen(command.c_str(), "r");
    pid = ParseNumber<pid_t>(ReadLine()).value();
    address = ReadLine();
  }
  ~ServerProcess() {
    if (output) Stop(SIGKILL);
  }

  // Returns the wait status.
  int Stop(int signal) {
    kill(pid, signal);
    return pclose(std::exchange(output, nullptr));
  }

  std::string address;

 private:
  std::string ReadLine() {
    char line[128] = {};
    return std::string(Trim(std::fgets(line, sizeof line, output) ? line : ""));
  }

  FILE* output = nullptr;
  pid_t pid = 0;
};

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

}  // namespace
}  // namespace tambrel::server
