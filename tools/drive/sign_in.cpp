#include "drive/sign_in.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "records/sign_in_records.h"
#include "screens/lobby/lobby.h"
#include "server/handlers/handlers.h"
#include "shell/title/title.h"

namespace tambrel {
namespace {

constexpr int kMostTaps = 24;
// The celebration of the forced lessons takes a few seconds before the event window opens.
constexpr float kEventWindowPatience = 10;
// A back key closes a window within this; one that leaves it open went to something else.
constexpr float kBackKeyPatience = 2;
constexpr int kMostBackKeys = 6;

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

// The steps that the lobby's tutorials report; the last of them is the server's own to add.
std::vector<std::string> ReportedTutorialSteps() {
  std::vector<std::string> steps = Split(Driver::kTutorialSteps, ',');
  std::erase(steps, "TUTO_CHAMP3");
  return steps;
}

bool HasEveryTutorialStep() {
  return std::ranges::all_of(ReportedTutorialSteps(),
                             [](const std::string& step) { return GameData::Get().IsCompletedTutorial(step); });
}

// Tells another server, one step after another, that the player has been shown every tutorial.
void ReportTutorialSteps() {
  for (const std::string& step : ReportedTutorialSteps()) {
    if (!GameData::Get().IsCompletedTutorial(step))
      return WebServer::Instance()->SendTutorialClear(step, [] { ReportTutorialSteps(); });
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
  // Another server is told that the new player has the first run behind them while they choose a nickname, before
  // the title decides where to go, and then in the lobby of any tutorial that its sign-in did not list.
  bool isPastFirstRun = driver.HasOwnServer();
  // A server on another calendar may take this for the device's first sign-in of the day.
  bool isEventWindowDue = false;
  PressOnThroughTitle(driver, [&] {
    isEventWindowDue = isEventWindowDue || GameData::Get().isShowNoticeAtLogin;
    if (!isPastFirstRun && !FindVisible("UIGlobalNickName").empty()) {
      isPastFirstRun = true;
      const std::string step(Driver::kFirstRunStep);
      if (!GameData::Get().IsCompletedTutorial(step)) WebServer::Instance()->SendTutorialClear(step, {});
    }
    return SceneManager::GetSceneName() == SceneManager::LOBBY && !SceneManager::Instance()->IsLoading();
  });
  if (driver.HasOwnServer()) return;
  // The player closes the event window. The game ignores the back key while a request is under way, as another
  // server's answers take real time: the player waits for the answer, and presses again while the window stays.
  const auto closeEventWindow = [&] {
    driver.Until("UIPopupEvent", kEventWindowPatience);
    const auto isGone = [] { return FindVisible("UIPopupEvent").empty(); };
    for (int presses = 0; !isGone(); ++presses) {
      if (presses == kMostBackKeys) throw StepFailure("back keys do not close the event window");
      driver.StepUntil([] { return !SystemPopupManager::Instance()->IsLoading(); }, kBackKeyPatience);
      driver.PressKey(Key::Escape);
      driver.StepUntil(isGone, kBackKeyPatience);
    }
  };
  if (isEventWindowDue) closeEventWindow();
  if (!HasEveryTutorialStep()) {
    ReportTutorialSteps();
    driver.Until(HasEveryTutorialStep, "the server to take the tutorials' steps");
    // The lobby celebrates the forced lessons at once, as on a return to its home screen, and ends in the event window.
    if (Lobby::Instance()->CheckForceTutorialClear()) closeEventWindow();
  }
}

void SignInToTutorials(Driver& driver) {
  driver.MeetTutorials();
  SignInToLobby(driver);
}

void SignInToFirstRun(Driver& driver) {
  driver.MeetFirstRun();
  driver.MeetDailyNotice();
  PressOnThroughTitle(driver, [] {
    return SceneManager::GetSceneName() == SceneManager::GAME_PLAY && !SceneManager::Instance()->IsLoading();
  });
}

}  // namespace tambrel
