/*
 * Finds out how much must be downloaded, asks the player first if it is a lot, fetches it and
 * loads the tables. Results arrive as callbacks that name the next login state, while the login
 * task redraws the progress as long as isDownloadingResource is set. A first user picks a nickname
 * during the download, so loading waits for both to end, in either order. Failures go through one
 * popup whose OK enters a state again.
 */
#include <utility>

#include "core/app/math_datas.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/base/format.h"
#include "engine/templates/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "shell/title/title.h"
#include "shell/title/ui_title_character_guide.h"
#include "ui/overlays/ui_global_nick_name.h"
#include "ui/widgets/ui_widget_align_helper.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetSystemText;

constexpr int64_t kMegabyte = int64_t{1024} * 1024;
// In whole megabytes: up to 15 and a fraction, the download starts unasked.
constexpr int64_t kLargestUnaskedMegabytes = 15;

}  // namespace

void Title::PrepareResource() {
  SystemPopupManager::Instance()->ShowLoading(false);
  ResourceManager::Instance()->PrepareAssetBundleDownload({this, &Title::OnPrepareResourceDownload});
}

void Title::OnPrepareResourceDownload(ResourceResult result, int64_t downloadSize) {
  SystemPopupManager::Instance()->HideLoading();
  if (result != ResourceResult::Success) {
    // The retry puts curLoginState back to the state before this one, while nextLoginState still
    // names this one; the difference makes the login task enter PrepareResource again.
    ReportDownloadFailure(result, {this, &Title::RestartLastState});
  } else if (downloadSize / kMegabyte > kLargestUnaskedMegabytes) {
    // The division drops the fraction: 16777215 bytes count as 15 and start unasked, 16777216
    // count as 16 and bring up this question.
    UISystemPopup::Instance()->Open(GetSystemText("TEXT_RESOURCE_REQUEST", downloadSize / kMegabyte),
                                    {this, &Title::StartDownloadResource});
    downloadsizecheck = true;
  } else if (downloadSize < 1) {
    // With nothing to fetch, the nickname window of DownloadResource is passed over too, and
    // OnWebServerInit asks a first user instead.
    SetNextLoginState(LoginState::LoadResource);
  } else {
    StartDownloadResource();
    downloadsizecheck = false;
  }
}

void Title::StartDownloadResource() {
  // Set when the player was asked about the size, so a long download gets the guide to pass the
  // time.
  if (downloadsizecheck) OpenCharacterGuide();
  SetNextLoginState(LoginState::ResourceDownload);
}

void Title::OpenCharacterGuide() {
  if (!uiTitleCharacterGuide) {
    uiTitleCharacterGuide =
        Templates::Instantiate<UITitleCharacterGuide>("UITitlePopup/UITitleCharacterGuide", pnlLogin);
  }
  uiTitleCharacterGuide->Init();
}

void Title::DownloadResource() {
  AppsFlyerManager::Instance()->SendEventTrack("8_resourcedownload_start");
  // This state is entered again after a failed download, and IsNicknameDue keeps a player who has
  // already chosen from being asked twice.
  if (IsNicknameDue()) UIGlobalNickName::Instance()->Open(true, {this, &Title::OnCompleteChangeNickname});
  isDownloadingResource = true;
  pnlDownload->SetActive(true);
  pnlProcess->SetActive(false);
  SetPicoAnimationTransform(0);
  lblDownloadStateText->SetText(GetSystemText("TEXT_RESOURCE_DOWNLOAD_TEXT"));
  ResourceManager::Instance()->StartDownloadAssetBundle({this, &Title::OnDownloadResource});
}

void Title::OnCompleteChangeNickname() {
  isCompleteChangeNickname = true;
  // Whichever of the nickname and the download ends second moves on to LoadResource. Here a
  // running download leaves that to OnDownloadResource, which in turn leaves it to this method
  // while the nickname is due.
  if (!isDownloadingResource) SetNextLoginState(LoginState::LoadResource);
}

void Title::OnDownloadResource(ResourceResult result) {
  if (result != ResourceResult::Success) {
    AppsFlyerManager::Instance()->SendEventTrack("11_resourcedownload_fail");
    // isDownloadingResource stays true after a failure, so a nickname finished in the meantime
    // cannot start loading half a download.
    return ReportDownloadFailure(result, {this, &Title::RestartLastState});
  }
  AppsFlyerManager::Instance()->SendEventTrack("12_resourcedownload_finish");
  isDownloadingResource = false;
  pnlDownload->SetActive(false);
  pnlProcess->SetActive(true);
  if (!IsNicknameDue()) SetNextLoginState(LoginState::LoadResource);
}

void Title::LoadResource() {
  if (uiTitleCharacterGuide) uiTitleCharacterGuide->SetActive(false);
  if (ResourceManager::Instance()->LoadDataTexts()) return SetNextLoginState(LoginState::WebServerInit);
  // Without the tables nothing can be played. What was saved is no good, so the retry begins with the version file.
  ReportDownloadFailure(ResourceResult::AssetDownFailed,
                        {this, [this] { SetNextLoginState(LoginState::PrepareResource); }});
}

void Title::ReportDownloadFailure(ResourceResult result, Callback<> retry) {
  // The result's number goes into the message, so reordering ResourceResult changes what players
  // read out to support.
  UISystemPopup::Instance()->Open(GetSystemText("TEXT_RESOURCE_DOWNLOAD_FAILED", static_cast<int>(result)),
                                  std::move(retry));
}

// Runs at the login task's wakes. The bar follows the download progress, the text the file counts:
// 3 of 8 gives 37.5. A total of zero shows 0 and avoids a division by zero.
void Title::ShowDownloadProgress() {
  const ResourceManager& resources = *ResourceManager::Instance();
  SetPicoAnimationTransform(resources.GetDownloadProgress());
  const float total = static_cast<float>(resources.GetDownloadTotalCount());
  const float percent = total > 0 ? static_cast<float>(resources.GetDownloadCurrentCount()) / total * 100 : 0;
  lblDownloadState->SetText(GetSystemText("TEXT_RESOURCE_DOWNLOAD_PROGRESS", ToText(percent, "0.##")));
  uiAlignDownloadState->Reposition();
}

// The mascot flies one arc over the bar: up along its left half, and down along its right.
void Title::SetPicoAnimationTransform(float value) {
  using MathDatas::easeIn, MathDatas::easeOut;
  constexpr float kHalf = 0.5f, kLowest = -14, kRise = 32, kTilt = 10;
  // Each half of the range fills one slider: 0.25 sets left 0.5 and right 0, 0.75 sets left 1 and
  // right 0.5. Exactly 0.5 belongs to the falling half, with left full and right at 0.
  const bool isRising = value < kHalf;
  pgbDownloadLeft->SetValue(isRising ? 2 * value : 1);
  pgbDownloadRight->SetValue(isRising ? 0 : 2 * value - 1);
  goThumb->SetWorldPosition((isRising ? pgbDownloadLeft : pgbDownloadRight)->thumb->WorldPosition());

  // With eases that run from zero to the change they are given, the height climbs from -14 to 18
  // at the middle and returns to -14. Both halves must agree at 0.5, or the mascot jumps.
  const float height =
      isRising ? easeOut(value, 0, kRise, 1, kHalf) : kRise - easeIn(value - kHalf, 0, kRise, 1, kHalf);
  // The tilt goes from 10 through 0 at the top to -10 at the end, so the mascot points up, then
  // down.
  const float angle =
      isRising ? kTilt - easeOut(value, 0, kTilt, 2, kHalf) : -easeIn(value - kHalf, 0, kTilt, 2, kHalf);
  sprPicoAnimation->SetLocalPosition(0, kLowest + height);
  sprPicoAnimation->SetLocalAngle(angle);
}

}  // namespace tambrel
