/*
 * Checks which addresses a device agrees to open, how the desktop reports the outcome, which hosts
 * count as loopback and how a locale becomes language and country. The desktop cases steer the
 * process through its environment variables and put those back afterwards, since later tests share
 * them. OpenAddress answers through a callback, which on the desktop may need Poll to be called
 * until it comes.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/base/files.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/network.h"
#include "engine/platform/temporary_folder.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

TEST(DeviceTest, OnlyWebAddressesAreOpened) {
  World world;
  auto& device = Device::Install<SimulatedDevice>();
  std::vector<bool> answers;
  for (const char* address : {"file:///etc/passwd", "--help", "https://example.org/news", ""}) {
    Device::Current().OpenAddress(address, [&](bool opened) { answers.push_back(opened); });
  }
  EXPECT_THAT(device.openedAddresses, testing::ElementsAre("https://example.org/news"));
  // A refused address still gets its answer, so a caller is not left waiting.
  EXPECT_THAT(answers, testing::ElementsAre(false, false, true, false));
}

// The desktop's opener is a stand-in on the search path that ends as told, so no browser is started.
TEST(DeviceTest, TheDesktopReportsWhetherItsOpenerTookTheAddress) {
  World world;
  const TemporaryFolder folder;
  const std::string path = std::getenv("PATH");
  for (const auto& [opener, expected] : {std::pair{"exit 0", true}, {"exit 3", false}, {"", false}}) {
    const Path script = folder.GetPath() / "xdg-open";
    std::filesystem::remove(script);
    if (*opener) {
      ASSERT_TRUE(WriteFile(script, std::string("#!/bin/sh\n") + opener + "\n"));
      std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    // The folder is the whole search path, so in the case without a script no opener can be found.
    // The script names its shell by full path and runs regardless.
    setenv("PATH", folder.GetPath().c_str(), 1);
    auto& device = Device::Install<DesktopDevice>();
    std::optional<bool> answer;
    device.OpenAddress("https://example.org/news", [&](bool opened) { answer = opened; });
    setenv("PATH", path.c_str(), 1);
    // At most 500 rounds of 10 ms, about five seconds; an answer that never came stays empty and
    // equals neither true nor false.
    for (int polls = 0; !answer && polls < 500; ++polls) {
      device.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(answer, std::optional(expected)) << opener;
  }
}

TEST(DeviceTest, LoopbackIsToldFromLookalikes) {
  for (const char* address : {"http://127.0.0.1:80/x", "http://LOCALHOST/", "http://[::1]:9/", "127.8.0.1", "::1"}) {
    EXPECT_TRUE(IsLoopback(address)) << address;
  }
  // In the first the address is merely the start of a longer host name; in the second localhost is
  // the user name before the '@'.
  for (const char* address : {"http://127.0.0.1.example.org/", "http://localhost@example.org/", "10.0.0.1", ""}) {
    EXPECT_FALSE(IsLoopback(address)) << address;
  }
}

TEST(DeviceTest, LanguageAndCountryComeFromTheLocale) {
  for (const auto& [locale, expected] :
       {std::pair{"ja_JP.UTF-8", "ja/JP"}, {"de_AT@euro", "de/AT"}, {"C.UTF-8", "en/"}}) {
    // LC_ALL outranks the other locale variables, so the machine's own settings do not matter.
    setenv("LC_ALL", locale, 1);
    const DeviceFacts facts = DesktopDevice().facts;
    EXPECT_EQ(facts.language + "/" + facts.country, expected);
  }
  unsetenv("LC_ALL");
}

}  // namespace
}  // namespace tambrel
