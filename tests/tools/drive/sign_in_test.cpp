#include "drive/sign_in.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "core/app/scene_manager.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/platform/temporary_folder.h"
#include "server/handlers/handlers.h"
#include "server/local_server.h"
#include "support/journey.h"

namespace tambrel {
namespace {

// Another server, a day ahead of the driver's calendar and with no steps given: the lobby of a new player opens the
// event window as at the day's first visit, and again once the driver has reported the lessons and the lobby has
// celebrated them.
class OtherServerSignIn : public Journey {
 protected:
  OtherServerSignIn() {
    server.emplace(server::ServerSettings{.dataFolder = serverFolder.GetPath(),
                                          .clock = [now = options.calendar + std::chrono::days(1)] { return now; }},
                   server::GameCommands());
    options.launch.serverAddress = server->Address();
  }

  TemporaryFolder serverFolder;
  std::optional<server::LocalServer> server;
};

// Each time the event window comes up, a request is still under way, and the game ignores the back key meanwhile;
// the driver waits for the answer, presses and signs in all the same.
TEST_F(OtherServerSignIn, ClosesEachEventWindowThoughARequestIsUnderWayAsItOpens) {
  int opened = 0;
  bool wasShown = false;
  options.afterFrame = [&] {
    const bool isShown = !FindVisible("UIPopupEvent").empty();
    if (isShown && !std::exchange(wasShown, true)) {
      ++opened;
      WebServer::Instance()->SendRefreshTime({});
    }
    wasShown = isShown;
  };
  SignIn();
  EXPECT_EQ(opened, 2) << "at the day's first visit and after the celebration";
  EXPECT_TRUE(FindVisible("UIPopupEvent").empty());
  EXPECT_EQ(SceneManager::GetSceneName(), SceneManager::LOBBY);
}

}  // namespace
}  // namespace tambrel
