#include "drive/sign_in.h"

#include <fmt/format.h>

#include <optional>
#include <string_view>

#include "app/scene_manager.h"
#include "app/title/title.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/base/strings.h"
#include "server/handlers/handlers.h"
#include "web/records/sign_in_records.h"
#include "web/state/game_data.h"
#include "web/web_server/web_server.h"

namespace tambrel {
namespace {

constexpr int kMostTaps = 24;

bool IsAskedAboutDownload() {
  const std::vector<Ref<Node>> messages = FindVisible("UISystemPopup/lblText");
  return !messages.empty() && Contains(Join(TextsIn(*messages.front()), ""), "MB");
}

bool IsAskedAboutNickname() {
  return !FindVisible("UIGlobalNickName").empty() && !FindVisible("UISystemPopup/btnCancel").empty();
}

// Empty while there is nothing to do but wait.
std::optional<Vec2> NextTap() {
  if (!Title::Instance()) return std::nullopt;
  if (IsAskedAboutDownload() || IsAskedAboutNickname()) return FindTouchPlace("UISystemPopup/btnOK");
  for (const std::string_view button : {"btnAgreement", "btnNew", "UIGlobalNickName/btnChange"}) {
    if (const std::optional<Vec2> place = FindTouchPlace(button)) return place;
  }
  return std::nullopt;
}

// Tells another server, one step after another, that the player has been shown every step that the game reports.
// The last of the tutorials' steps is the server's own to add.
void ReportEveryStep() {
  constexpr std::string_view kServersOwnStep = "TUTO_CHAMP3";
  for (const std::string& step : Split(fmt::format("{},{}", Driver::kFirstRunStep, Driver::kTutorialSteps), ',')) {
    if (step == kServersOwnStep || GameData::Get().IsCompletedTutorial(step)) continue;
    return WebServer::Instance()->SendTutorialClear(step, [] { ReportEveryStep(); });
  }
}

}  // namespace

void GiveSteps(server::Call& call, std::string_view steps) {
  AccountPreset past;
  past.Set(fmt::format("steps={}", steps));
  past.WriteInto(call);
}

server::CommandTable CommandsPastTutorials() {
  server::CommandTable commands = server::GameCommands();
  commands.Precede(WebCommand<ToS_INIT>::kRequestName, [](server::Call& call) {
    GiveSteps(call, Driver::kFirstRunStep);
    GiveSteps(call, Driver::kTutorialSteps);
  });
  return commands;
}

void PressOnThroughTitle(Driver& driver, const std::function<bool()>& isFarEnough) {
  for (int taps = 0; taps < kMostTaps; ++taps) {
    driver.Until([&] { return isFarEnough() || NextTap(); }, "the title to go on");
    if (isFarEnough()) return;
    driver.Tap(*NextTap());
  }
  throw StepFailure("the title keeps asking");
}

void SignInToLobby(Driver& driver) {
  // Another server is told that the new player has every step behind them while they choose a nickname, the first
  // run first, before the title decides where to go.
  bool isPastFirstRun = driver.HasOwnServer();
  PressOnThroughTitle(driver, [&] {
    if (!isPastFirstRun && !FindVisible("UIGlobalNickName").empty()) {
      isPastFirstRun = true;
      ReportEveryStep();
    }
    return SceneManager::GetSceneName() == SceneManager::LOBBY && !SceneManager::Instance()->IsLoading();
  });
}

void SignInToTutorials(Driver& driver) {
  driver.MeetTutorials();
  SignInToLobby(driver);
}

void SignInToFirstRun(Driver& driver) {
  driver.MeetFirstRun();
  PressOnThroughTitle(driver, [] {
    return SceneManager::GetSceneName() == SceneManager::GAME_PLAY && !SceneManager::Instance()->IsLoading();
  });
}

}  // namespace tambrel
