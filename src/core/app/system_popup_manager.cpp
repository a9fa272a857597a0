/*
 * Queues the server's popups and opens them one at a time, and switches the waiting overlay.
 * CheckProcess is the step that drives the queue: it opens the front popup, or runs the stored
 * completion callback when none is left. It opens one popup per call, so it must be called again
 * after each popup closes. The overlay is independent of the queue.
 */
#include "core/app/system_popup_manager.h"

#include <utility>

#include "core/app/audio/audio_manager.h"
#include "core/app/loading/ui_loading.h"
#include "core/app/scene_manager.h"
#include "core/app/window_front_end.h"
#include "engine/scene/single_instance.h"
#include "records/popup_payload.h"

namespace tambrel {
namespace {

bool IsShown(const SystemPopupManager& popups, WindowFrontEnd::KeptPopup popup) {
  return WindowFrontEnd::Current().IsShown(popups, popup);
}

// The link and the buttons do not count: a popup with nothing else is dropped.
bool IsEmpty(const P_Popup& popup) { return popup.type.empty() && popup.title.empty() && popup.text.empty(); }

}  // namespace

DEFINE_COMPONENT(SystemPopupManager) {
  FIELDS(audioManager, globalLoadingCamera, systemPopupCamera, matchCamera, accountErrorPopupCamera);
}

Ref<SystemPopupManager> SystemPopupManager::Instance() { return InstanceSlot<SystemPopupManager>(); }

void SystemPopupManager::OnCreate() { ClaimInstance(*this); }

// The argument reaches only UILoading. The camera and isLoading are set either way, so IsLoading
// is true even before a spinner shows.
void SystemPopupManager::ShowLoading(bool isShowLoading) {
  globalLoadingCamera->SetActive(true);
  UILoading::Instance()->On(isShowLoading);
  isLoading = true;
}

void SystemPopupManager::HideLoading() {
  globalLoadingCamera->SetActive(false);
  UILoading::Instance()->Off();
  isLoading = false;
}

bool SystemPopupManager::IsExistOpenedPopup() const { return IsShown(*this, WindowFrontEnd::KeptPopup::System); }
bool SystemPopupManager::IsOpenMatchingPopup() const { return IsShown(*this, WindowFrontEnd::KeptPopup::Matching); }
bool SystemPopupManager::IsOpenAccountErrorPopup() const {
  return IsShown(*this, WindowFrontEnd::KeptPopup::AccountError);
}

void SystemPopupManager::ParsePopupData(const std::vector<P_Popup>& popups) {
  for (const P_Popup& popup : popups) {
    // Each record is converted into an entry with its own strings, so the queue does not depend on
    // `popups` after the call.
    if (!IsEmpty(popup)) popupDatas.emplace_back(popup);
  }
  // The test is on the whole queue, so popups left waiting from earlier also open now, even if
  // this batch added none.
  if (!popupDatas.empty() && SceneManager::GetSceneName() == SceneManager::LOBBY) OpenSystemPopups({});
}

void SystemPopupManager::OpenSystemPopups(Callback<> onComplete) {
  onComepleteSystemPopup = std::move(onComplete);
  CheckProcess();
}

void SystemPopupManager::CheckProcess() {
  // The member is emptied before the callback runs, so the callback can call OpenSystemPopups and
  // store a new one. With two popups queued, the first two calls open them and the third lands
  // here.
  if (popupDatas.empty()) return std::exchange(onComepleteSystemPopup, {})();
  UISystemPopupData next = std::move(popupDatas.front());
  // Removed before the window opens, so a CheckProcess made from there would take the next popup
  // and not this one again.
  popupDatas.pop_front();
  WindowFrontEnd::Current().OpenServerPopup(std::move(next));
}

void SystemPopupManager::CleanUpPopups() { WindowFrontEnd::Current().DestroyKeptPopups(*this); }

}  // namespace tambrel
