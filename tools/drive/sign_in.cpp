#include "drive/sign_in.h"

#include <string_view>

#include "app/scene_manager.h"
#include "app/title/title.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/base/strings.h"

namespace tambrel {
namespace {

constexpr int kMostTaps = 8;

bool IsAskedAboutDownload() {
  const std::vector<Ref<Node>> messages = FindVisible("UISystemPopup/lblText");
  return !messages.empty() && Contains(Join(TextsIn(*messages.front()), ""), "MB");
}

// Empty while there is nothing to do but wait.
std::string_view NextButton(const Driver& driver) {
  if (!Title::Instance()) return {};
  if (IsAskedAboutDownload() && driver.CanTap("UISystemPopup/btnOK")) return "UISystemPopup/btnOK";
  for (const std::string_view button : {"btnAgreement", "btnNew", "UIGlobalNickName/btnChange"}) {
    if (driver.CanTap(button)) return button;
  }
  return {};
}

}  // namespace

void PressOnThroughTitle(Driver& driver, const std::function<bool()>& isFarEnough) {
  for (int taps = 0; taps < kMostTaps; ++taps) {
    driver.Until([&] { return isFarEnough() || !NextButton(driver).empty(); }, "the title to go on");
    if (isFarEnough()) return;
    driver.Tap(NextButton(driver));
  }
  throw StepFailure("the title keeps asking");
}

void SignInToLobby(Driver& driver) {
  PressOnThroughTitle(
      driver, [] { return SceneManager::GetSceneName() == SceneManager::LOBBY && !SceneManager::Instance()->IsLoading(); });
}

}  // namespace tambrel
