#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/platform/key_value_store.h"
#include "shell/title/popups/ui_account_error_popup.h"
#include "shell/title/popups/ui_global_third_party_load.h"
#include "shell/title/popups/ui_popup_account_not_saved.h"
#include "shell/title/title.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {

// Whoever has played here before comes back by this button too.
void Title::OnClickNew() {
  AppsFlyerManager::Instance()->SendEventTrack("5_tabtostart");
  GameData::Get().isNewAccount = true;
  const WebServer& web = *WebServer::Instance();
  const std::string storedId = web.UserID();
  const bool hasAccount = !storedId.empty() && storedId != WebServer::kNoUser;
  const bool wasKept = KeyValueStore::GetInt(kNewAccountKey) != 1;
  if (hasAccount && (wasKept || !web.UserPW().empty())) return LoginUser();
  if (wasKept) return LoginNew();
  // The last start was given an account that it could not keep, or kept its id without its password; the player is
  // told before another is made.
  UISystemPopup::Instance()->Open(TextDataManager::GetSystemText("TEXT_ACCOUNT_NOT_SAVED_LAST_TIME"),
                                  {this, &Title::LoginNew});
}

void Title::OnClickLoad() {
  AppsFlyerManager::Instance()->SendEventTrack("6_load");
  GameData::Get().isNewAccount = false;
  UIGlobalThirdPartyLoad::Instance()->Open();
}

void Title::OnClickRestore() {
  AppsFlyerManager::Instance()->SendEventTrack("202_account_restore_ok");
  UIAccountErrorPopup::Instance()->Open({this, &Title::LoginUser});
}

void Title::LoginFacebook() {
  BeginSocialLogin("6_1_load_facebook");
  PelvaneManager::Instance()->FacebookLogin({this, &Title::CompleteSocialLogin});
}

void Title::LoginTwitter() {
  BeginSocialLogin("6_2_load_twitter");
  PelvaneManager::Instance()->TwitterLogin({this, &Title::CompleteSocialLogin});
}

void Title::BeginSocialLogin(std::string_view event) {
  AppsFlyerManager::Instance()->SendEventTrack(event);
  PelvaneManager::Instance()->DeletePlatformDataAll();
  DisableLoginButtons();
}

// With no stored account in its way, the server finds the one that is linked to the social account.
void Title::CompleteSocialLogin(bool success) {
  if (success) return LoginNew();
  EnableLoginButtons();
  UISystemPopup::Instance()->Open(TextDataManager::GetSystemText("GLOBAL_THIRD_PARTY_NOT_AVAILABLE"), {});
}

// An account is asked for only once the device has noted that it asks, so that one it then cannot keep is never
// forgotten in silence; and never while it holds one that it has not kept.
void Title::LoginNew() {
  if (WebServer::Instance()->IsAccountUnsaved()) return KeepUnsavedAccount();
  if (!NoteNewAccount())
    return OpenPopupAccountNotSaved("POPUP_ACCOUNT_NOT_SAVED_DESC_NEW", {this, &Title::RetryNewAccount});
  LoginUser();
}

void Title::RetryNewAccount() {
  if (!NoteNewAccount()) return popupAccountNotSaved->ShowStillNotSaved();
  popupAccountNotSaved->SetActive(false);
  LoginUser();
}

bool Title::NoteNewAccount() { return KeyValueStore::SetInt(kNewAccountKey, 1) && ClearUserData(); }

void Title::LoginUser() {
  DisableLoginButtons();
  AfterLogin();
}

bool Title::ClearUserData() { return WebServer::Instance()->ForgetAccount(); }

}  // namespace tambrel
