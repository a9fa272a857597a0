#include "app/platform/apps_flyer_manager.h"
#include "app/platform/pelvane_manager.h"
#include "app/title/popups/ui_account_error_popup.h"
#include "app/title/title.h"
#include "resources/text_data_manager.h"
#include "ui/overlays/ui_global_third_party_load.h"
#include "ui/windows/ui_system_popup.h"
#include "web/state/game_data.h"
#include "web/web_server/web_server.h"

namespace tambrel {
namespace {

// The user id that asks the server for a new account.
constexpr char kNoUser[] = "-1";

}  // namespace

// Whoever has played here before comes back by this button too.
void Title::OnClickNew() {
  AppsFlyerManager::Instance()->SendEventTrack("5_tabtostart");
  GameData::Get().isNewAccount = true;
  const std::string storedId = WebServer::Instance()->UserID();
  storedId.empty() || storedId == kNoUser ? LoginNew() : LoginUser();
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

void Title::LoginNew() {
  ClearUserData();
  LoginUser();
}

void Title::LoginUser() {
  DisableLoginButtons();
  AfterLogin();
}

void Title::ClearUserData() { WebServer::Instance()->SetUserID(kNoUser, {}); }

}  // namespace tambrel
