#include "drive/sign_in.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "app/scene_manager.h"
#include "drive/sight.h"
#include "engine/platform/temporary_folder.h"
#include "server/handlers/handlers.h"
#include "server/local_server.h"
#include "support/journey.h"
#include "ui/currency/ui_global_currency.h"
#include "web/web_server/web_server.h"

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

// What has the back key before the event window does: a window over it, as a reward's, or a request still under
// way, while the game ignores the key.
struct BackKeyTaker {
  const char* name;
  void (*take)();
};
constexpr BackKeyTaker kBackKeyTakers[] = {
    {"AWindowOverIt", [] { UIGlobalCurrency::Instance()->Open(); }},
    {"ARequestUnderWay", [] { WebServer::Instance()->SendRefreshTime({}); }},
};

class EventWindowSignIn : public OtherServerSignIn, public testing::WithParamInterface<BackKeyTaker> {};

// Each time the event window comes up, something else has the first back key; the driver waits, presses again and
// signs in all the same.
TEST_P(EventWindowSignIn, ClosesEachEventWindowThoughSomethingElseHasTheFirstBackKey) {
  int covered = 0;
  bool wasShown = false;
  options.afterFrame = [&] {
    const bool isShown = !FindVisible("UIPopupEvent").empty();
    if (isShown && !std::exchange(wasShown, true)) {
      ++covered;
      GetParam().take();
    }
    wasShown = isShown;
  };
  SignIn();
  EXPECT_EQ(covered, 2) << "at the day's first visit and after the celebration";
  EXPECT_TRUE(FindVisible("UIPopupEvent").empty());
  EXPECT_EQ(SceneManager::GetSceneName(), SceneManager::LOBBY);
}

INSTANTIATE_TEST_SUITE_P(Takers, EventWindowSignIn, testing::ValuesIn(kBackKeyTakers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tambrel
