#include "app/deployment.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/untrusted.h"
#include "engine/scene/world.h"
#include "web/web_server/web_server.h"

namespace tambrel {
namespace {

TEST(Deployment, SuitsTheLocalServerUntilAnotherIsNamed) {
  World world;
  EXPECT_TRUE(IsWebAddress(Deployment::Current().startAddressEn));
  EXPECT_EQ(Deployment::Current().salt, kLocalSalt);

  EXPECT_TRUE(Deployment::UseServer("https://example.org:8"));
  EXPECT_FALSE(Deployment::UseServer("file:///etc"));
  EXPECT_EQ(Deployment::Current().startAddressJa, "https://example.org:8/");
}

TEST(Deployment, VersionsComeFromTheBuildAsset) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"clientVersion":123, "buildCountVersion":456})", "1.23.456"},
      {R"({"clientVersion":5})", "0.05.0"},
      {R"({"clientVersion":0, "buildCountVersion":7})", "0.01.7"},
      {"damaged", "0.01.0"},
  };
  for (const auto& [asset, version] : cases) {
    World world;
    Assets::Current().MountFiles({{"version.txt", asset}});
    EXPECT_EQ(WebServer::Instance()->GetClientVersionWithBuildVersion(), version);
  }
}

}  // namespace
}  // namespace tambrel
