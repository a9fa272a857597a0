/*
 * Checks which server addresses a Deployment accepts, a sign-in to the server it names, and the
 * version text that WebServer builds from version.txt. The sign-in test starts a whole game
 * through a Driver; the others need only a World.
 */
#include "core/app/deployment.h"

#include <gtest/gtest.h>

#include "core/web/web_server/send.h"
#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "engine/base/untrusted.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "records/sign_in_records.h"
#include "records/social_records.h"
#include "support/recording_front_end.h"

namespace tambrel {
namespace {

TEST(Deployment, SuitsTheLocalServerUntilAnotherIsNamed) {
  World world;
  EXPECT_TRUE(IsWebAddress(Deployment::Current().startAddressEn));
  EXPECT_EQ(Deployment::Current().salt, kLocalSalt);

  EXPECT_TRUE(Deployment::UseServer("https://example.org:8"));
  // The refused address leaves the accepted one in force, which has gained a closing slash.
  EXPECT_FALSE(Deployment::UseServer("file:///etc"));
  EXPECT_EQ(Deployment::Current().startAddressJa, "https://example.org:8/");
}

TEST(Deployment, ADrivenGameSignsInToItsOwnServerOnItsOwnCalendar) {
  Driver driver;
  Assets::Current().MountFiles({{"Scenes/Splash.prefab", "<node/>"}});
  WebFrontEnd::Install<RecordingFrontEnd>();
  KeyValueStore::SetInt("SERVER_TYPE_1", 1);
  driver.StartGame();
  driver.Wait(3.0f);

  const Ref<WebServer> web = WebServer::Instance();
  int64_t serverTime = 0;
  // The time request is nested in the sign-in answer, so it leaves only after the user id is
  // stored. serverTime stays 0 until the inner answer comes, which ends the wait below.
  web->SendSignIn({}, Deployment::Current().startAddressEn, WebServer::SignInKind::Normal, [&](const ToC_AUTH& answer) {
    KeyValueStore::SetString("USER_ID_GLOBAL_EN", std::to_string(answer.userId));
    web->Send(ToS_REFRESH_TIME{}, {}, [&](const ToC_REFRESH_TIME& clock) { serverTime = clock.time; });
  });
  driver.Until([&] { return serverTime != 0; }, "the server's time");
  EXPECT_NEAR(serverTime, std::chrono::system_clock::to_time_t(Time::UtcNow()), 1);
}

TEST(Deployment, VersionsComeFromTheBuildAsset) {
  // 123 splits into 1 and 23, and 5 is padded to 05. A client version of 0 counts as 1, and an
  // unreadable asset gives version 1 with build 0.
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
