#include "drive/sign_in.h"

#include <string_view>

#include "app/scene_manager.h"
#include "app/title/title.h"
#include "drive/driver.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/label.h"

namespace tambrel {
namespace {

constexpr int kMostTaps = 8;

bool IsAskedAboutDownload() {
  const Ref<Node> popup = Scenes::FindActive("UISystemPopup");
  return popup && Contains(popup->FindDescendant("lblText")->GetComponent<Label>()->Text(), "MB");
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
