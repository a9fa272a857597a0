/*
 * Implements the WindowFrontEnd interface with the game's real windows, so that code written
 * against the interface can open, query and destroy them. The open calls move their texts and
 * callbacks into the window. The kept popups are read from the references in SystemPopupManager,
 * which can be empty, so the two helpers test a reference before using it.
 */
#include <utility>

#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/app/window_front_end.h"
#include "screens/championship/ui_match_loading.h"
#include "screens/lobby/ui_popup_ad.h"
#include "shell/title/popups/ui_account_error_popup.h"
#include "shell/title/title.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/windows/ui_popup_go_out_game.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

bool IsActive(Ref<Component> popup) { return popup && popup->IsActiveSelf(); }

void DestroyNow(Ref<Component> popup) {
  if (popup) popup->GetNode().DestroyNow();
}

// The game's windows, for the managers and the platform glue below them.
class GameWindows final : public WindowFrontEnd {
 public:
  void OpenServerPopup(UISystemPopupData data) override {
    // Both conditions must hold: a low-version message outside the title scene, or another type of
    // message inside it, opens in the ordinary system popup.
    if (SceneManager::GetSceneName() == SceneManager::TITLE && data.type == "SPC#LOWVERSION") {
      Title::Instance()->OpenPopupUpdate(data);
    } else {
      UISystemPopup::Instance()->Open(std::move(data));
    }
  }

  void OpenMessage(std::string text, Callback<> methodOK) override {
    UISystemPopup::Instance()->Open(std::move(text), std::move(methodOK));
  }

  void OpenQuestion(std::string text, Callback<> methodCancel, Callback<> methodOK) override {
    UISystemPopup::Instance()->Open(std::move(text), std::move(methodCancel), std::move(methodOK));
  }

  void OpenNotice(std::string text) override { UIGlobalNotice::Instance()->Open(std::move(text)); }

  void OpenAdvert(Callback<> onReward, Callback<> onFail) override {
    UIPopupAD::Instance()->Open(std::move(onReward), std::move(onFail));
  }

  // There is no default case, so a compiler that warns about switches can point out a new
  // KeptPopup value; the last return covers a value outside the enum.
  bool IsShown(const SystemPopupManager& popups, KeptPopup popup) override {
    switch (popup) {
      case KeptPopup::System: return IsActive(popups.systemPopup);
      case KeptPopup::Matching: return IsActive(popups.matchPopup);
      case KeptPopup::AccountError: return IsActive(popups.accountErrorPopup);
    }
    return false;
  }

  void DestroyKeptPopups(SystemPopupManager& popups) override {
    DestroyNow(popups.systemPopup);
    DestroyNow(popups.matchPopup);
    DestroyNow(popups.accountErrorPopup);
    // Its camera outlives the scene, but the stage that it asks about is gone.
    if (UIPopupGoOutGame::IsShown()) DestroyNow(UIPopupGoOutGame::Instance());
  }
};

const WindowFrontEnd::GameOwn<GameWindows> kGameWindows;

}  // namespace
}  // namespace tambrel
