/*
 * Shares text directly, and a screenshot by way of a file in the cache folder. For a screenshot a
 * task shows the logo and frame, captures the dressed screen, writes it as a PNG, offers it to the
 * share sheet and hides the dressing again. The dressing widgets are optional, so each is tested
 * before use.
 */
#include "core/app/platform/native_share_manager.h"

#include <cmath>
#include <utility>

#include "core/app/essential_object_manager.h"
#include "core/app/window_front_end.h"
#include "core/resources/text_data_manager.h"
#include "engine/assets/picture.h"
#include "engine/base/format.h"
#include "engine/platform/folders.h"
#include "engine/platform/services/share_sheet.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/time.h"
#include "engine/screen_capture.h"
#include "engine/widgets/widget.h"

namespace tambrel {
namespace {

// The lower right corner of the widest layout.
constexpr Vec2 kFarthestLogoPlace{697, -320};

// An empty path means there is no kept file to speak of, and no message opens.
void SayWhereKept(const Path& file) {
  if (!file.empty())
    WindowFrontEnd::Current().OpenMessage(TextDataManager::GetSystemText("SHARE_NOT_AVAILABLE_SAVED", file.string()),
                                          [] {});
}

}  // namespace

DEFINE_COMPONENT(NativeShareManager) { OPTIONAL_FIELDS(uiAnchor, textureTitle, sprFrame); }

Ref<NativeShareManager> NativeShareManager::Instance() {
  return LastingInstance<NativeShareManager>("NativeShareManager");
}

void NativeShareManager::OnCreate() { ClaimInstance(*this); }

void NativeShareManager::ShowNativeShare(const std::string& text, std::string copiedNotice) {
  ShareSheet::Current().ShareText(text, [copiedNotice] { WindowFrontEnd::Current().OpenNotice(copiedNotice); });
}

void NativeShareManager::TakeSSAndShare(const std::string&, const std::string&, Callback<> onCompleteShare) {
  // The name is exact to the second, so two captures within one second write to the same file.
  capture.Restart(
      CaptureAndShare(Format("Tambrel_{0:yyyyMMdd_HHmmss}.png", Time::LocalNow()), std::move(onCompleteShare)));
}

Task NativeShareManager::CaptureAndShare(std::string fileName, Callback<> onCompleteShare) {
  co_await EndOfFrame();
  DressScreen();
  // The dressing has to be drawn before it can be captured, hence a second wait for the end of the
  // frame.
  co_await EndOfFrame();
  const Path file = Folders::Cache() / fileName;
  const std::optional<Picture> screen = CaptureScreen();
  if (screen && WriteFile(file, screen->EncodePng())) ShareSheet::Current().ShareFile(file, &SayWhereKept);
  // Runs whether or not the capture and the write succeeded, so the dressing does not stay on
  // screen. The callback likewise follows a failure, and is not told of it.
  ShowDressing(false);
  onCompleteShare();
}

void NativeShareManager::DressScreen() {
  // An anchor at x 800 moves to (697, -320), while one at x 600 keeps its place, y included.
  if (uiAnchor && uiAnchor->LocalPosition().x > kFarthestLogoPlace.x) {
    uiAnchor->SetLocalPosition(kFarthestLogoPlace.x, kFarthestLogoPlace.y);
  }
  if (sprFrame) {
    const float height = sprFrame->Size().y;
    // The height stays and the width follows the screen: 720 high at 16:9 becomes 1280 wide,
    // rounded to a whole number.
    sprFrame->SetSize({std::nearbyint(height * EssentialObjectManager::GetAspectRatio()), height});
  }
  ShowDressing(true);
}

void NativeShareManager::ShowDressing(bool shown) {
  if (textureTitle) textureTitle->SetActive(shown);
  if (sprFrame) sprFrame->SetActive(shown);
}

}  // namespace tambrel
