/*
 * Queues system popups and shows them one at a time, and switches the loading overlay.
 * ParsePopupData fills the queue, OpenSystemPopups stores what is to follow, and each CheckProcess
 * opens one entry or, when none is left, runs that callback. The popup references also tell other
 * code which layer is on top.
 */
#include "app/system_popup_manager.h"

#include <utility>

#include "app/audio/audio_manager.h"
#include "app/loading/ui_loading.h"
#include "app/scene_manager.h"
#include "app/title/popups/ui_account_error_popup.h"
#include "app/title/title.h"
#include "engine/scene/single_instance.h"
#include "screens/championship/ui_match_loading.h"
#include "ui/windows/ui_popup_go_out_game.h"
#include "ui/windows/ui_system_popup.h"
#include "web/records/popup_payload.h"

namespace tambrel {
namespace {

// A null reference counts as not shown.
bool IsShown(Ref<Component> popup) { return popup && popup->IsActiveSelf(); }

void DestroyNow(Ref<Component> popup) {
  if (popup) popup->GetNode().DestroyNow();
}

// Any one of the three texts is enough to keep a popup.
bool IsEmpty(const P_Popup& popup) { return popup.type.empty() && popup.title.empty() && popup.text.empty(); }

}  // namespace

DEFINE_COMPONENT(SystemPopupManager) {
  FIELDS(audioManager, globalLoadingCamera, systemPopupCamera, matchCamera, accountErrorPopupCamera);
}

Ref<SystemPopupManager> SystemPopupManager::Instance() { return InstanceSlot<SystemPopupManager>(); }

void SystemPopupManager::OnCreate() { ClaimInstance(*this); }

void SystemPopupManager::ShowLoading(bool isShowLoading) {
  globalLoadingCamera->SetActive(true);
  UILoading::Instance()->On(isShowLoading);
  // True whatever the argument says, which only reaches UILoading. HideLoading has to follow,
  // since the back key is swallowed while this is set.
  isLoading = true;
}

void SystemPopupManager::HideLoading() {
  globalLoadingCamera->SetActive(false);
  UILoading::Instance()->Off();
  isLoading = false;
}

bool SystemPopupManager::IsExistOpenedPopup() const { return IsShown(systemPopup); }
bool SystemPopupManager::IsOpenMatchingPopup() const { return IsShown(matchPopup); }
bool SystemPopupManager::IsOpenAccountErrorPopup() const { return IsShown(accountErrorPopup); }

void SystemPopupManager::ParsePopupData(const std::vector<P_Popup>& popups) {
  for (const P_Popup& popup : popups) {
    if (!IsEmpty(popup)) popupDatas.emplace_back(popup);
  }
  // Outside the lobby the entries stay queued until OpenSystemPopups is called.
  if (!popupDatas.empty() && SceneManager::GetSceneName() == SceneManager::LOBBY) OpenSystemPopups({});
}

void SystemPopupManager::OpenSystemPopups(Callback<> onComplete) {
  onComepleteSystemPopup = std::move(onComplete);
  CheckProcess();
}

void SystemPopupManager::CheckProcess() {
  // The callback is taken out before it runs, so it runs once and may itself start another round.
  if (popupDatas.empty()) return std::exchange(onComepleteSystemPopup, {})();
  UISystemPopupData next = std::move(popupDatas.front());
  // Removed before anything opens, so a further CheckProcess finds the next entry and not this one
  // again.
  popupDatas.pop_front();
  if (SceneManager::GetSceneName() == SceneManager::TITLE && next.type == "SPC#LOWVERSION") {
    Title::Instance()->OpenPopupUpdate(next);
  } else {
    UISystemPopup::Instance()->Open(std::move(next));
  }
}

void SystemPopupManager::CleanUpPopups() {
  DestroyNow(systemPopup);
  DestroyNow(matchPopup);
  DestroyNow(accountErrorPopup);
  // Its camera outlives the scene, but the stage that it asks about is gone.
  if (UIPopupGoOutGame::IsShown()) DestroyNow(UIPopupGoOutGame::Instance());
}

}  // namespace tambrel
