#include <gmock/gmock.h>

#include "engine/platform/desktop_device.h"
#include "engine/platform/network.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

TEST(DeviceTest, OnlyWebAddressesAreOpened) {
  World world;
  auto& device = Device::Install<SimulatedDevice>();
  for (const char* address : {"file:///etc/passwd", "--help", "https://example.org/news", ""}) {
    Device::Current().OpenAddress(address);
  }
  EXPECT_THAT(device.openedAddresses, testing::ElementsAre("https://example.org/news"));
}

TEST(DeviceTest, LoopbackIsToldFromLookalikes) {
  for (const char* address : {"http://127.0.0.1:80/x", "http://LOCALHOST/", "http://[::1]:9/", "127.8.0.1", "::1"}) {
    EXPECT_TRUE(IsLoopback(address)) << address;
  }
  for (const char* address : {"http://127.0.0.1.example.org/", "http://localhost@example.org/", "10.0.0.1", ""}) {
    EXPECT_FALSE(IsLoopback(address)) << address;
  }
}

TEST(DeviceTest, LanguageAndCountryComeFromTheLocale) {
  for (const auto& [locale, expected] :
       {std::pair{"ja_JP.UTF-8", "ja/JP"}, {"de_AT@euro", "de/AT"}, {"C.UTF-8", "en/"}}) {
    setenv("LC_ALL", locale, 1);
    const DeviceFacts facts = DesktopDevice().facts;
    EXPECT_EQ(facts.language + "/" + facts.country, expected);
  }
  unsetenv("LC_ALL");
}

}  // namespace
}  // namespace tambrel
