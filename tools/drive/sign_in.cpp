#include "drive/sign_in.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/scene_manager.h"
#include "app/title/title.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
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

// The first run's step and those that the lobby's tutorials report; the last of them is the server's own to add.
std::vector<std::string> ReportedSteps() {
  std::vector<std::string> steps = Split(Driver::kTutorialSteps, ',');
  std::erase(steps, "TUTO_CHAMP3");
  steps.insert(steps.begin(), std::string(Driver::kFirstRunStep));
  return steps;
}

bool HasEveryStep() {
  return std::ranges::all_of(ReportedSteps(),
                             [](const std::string& step) { return GameData::Get().IsCompletedTutorial(step); });
}

// Tells another server, one step after another, that the player has been shown the first run and every tutorial.
void ReportSteps() {
  for (const std::string& step : ReportedSteps()) {
    if (!GameData::Get().IsCompletedTutorial(step))
      return WebServer::Instance()->SendTutorialClear(step, [] { ReportSteps(); });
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
  // A server on another calendar may take this for the device's first sign-in of the day.
  bool isEventWindowDue = false;
  const auto isInLobby = [&] {
    isEventWindowDue = isEventWindowDue || GameData::Get().isShowNoticeAtLogin;
    return SceneManager::GetSceneName() == SceneManager::LOBBY && !SceneManager::Instance()->IsLoading();
  };
  if (driver.HasOwnServer()) return PressOnThroughTitle(driver, isInLobby);
  // Another server is told that the new player has been shown the first run and every tutorial while they choose a
  // nickname, before the title decides where to go, so that the lobby opens as for a restored account.
  PressOnThroughTitle(driver, [&] { return isInLobby() || !FindVisible("UIGlobalNickName").empty(); });
  if (!isInLobby()) {
    ReportSteps();
    driver.Until(HasEveryStep, "the server to take the first run's and the tutorials' steps");
    PressOnThroughTitle(driver, isInLobby);
  }
  if (!HasEveryStep()) {
    ReportSteps();
    driver.Until(HasEveryStep, "the server to take the tutorials' steps");
  }
  // The player closes the event window that the day's first sign-in opens.
  if (isEventWindowDue) {
    driver.Until("UIPopupEvent");
    driver.PressKey(Key::Escape);
    driver.UntilGone("UIPopupEvent");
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
