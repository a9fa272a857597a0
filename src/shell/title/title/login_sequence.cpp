/*
 * Drives the title's start as a state machine. A task wakes at short intervals, compares the
 * current state with the next one, and on a difference calls the method that the table gives for
 * it. Those methods start work whose completions name another state, so control returns to the
 * task between steps. The chain pauses at the user agreement until a login button is used, and at
 * the server sign-in until the device has stored the account. Input is blocked around several of
 * the slow calls.
 */
#include <algorithm>
#include <utility>

#include "core/app/game_options.h"
#include "core/app/platform/ad_mob_manager.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/services/push_service.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "shell/title/popups/ui_popup_account_not_saved.h"
#include "shell/title/title.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetSystemText;

// Also the longest that a state named by a callback normally waits before it is entered, give or
// take a frame.
constexpr float kWakeSeconds = 0.1f;
constexpr float kSplashSeconds = 1;

void BlockInput() { SystemPopupManager::Instance()->ShowLoading(false); }
void UnblockInput() { SystemPopupManager::Instance()->HideLoading(); }

}  // namespace

// Of several states named between two wakes, the last one wins, and naming the current state again
// does nothing. Handlers therefore never run a state's method inside their own call.
Task Title::LoginProcess() {
  while (true) {
    co_await Seconds(kWakeSeconds);
    if (isDownloadingResource) ShowDownloadProgress();
    if (curLoginState != nextLoginState) EnterNextState();
    // The exchange lowers the flag as it reads it, so one completion leads to one FinishTitle
    // although the loop keeps running.
    if (std::exchange(isReadyToFinish, false)) FinishTitle();
  }
}

void Title::EnterNextState() {
  static constexpr StateRow kStates[] = {
      {LoginState::ShowSplash, "", &Title::ShowSplash},
      {LoginState::Init, "TEXT_DEVICE_INIT", &Title::Init},
      {LoginState::InitFireBase, "", &Title::InitFireBase},
      {LoginState::InitNotification, "TEXT_DEVICE_PUSH_INIT", &Title::InitNotification},
      {LoginState::InitFacebook, "TEXT_DEVICE_FACEBOOK_INIT", &Title::InitFacebook},
      {LoginState::InitTwitter, "", &Title::InitTwitter},
      {LoginState::UserAgreement, "TEXT_DEVICE_USERAGREEMENT", &Title::UserAgreement},
      {LoginState::InitPlayGameORGameCenter, "", &Title::InitPlayGameOrGameCenter},
      {LoginState::WebServerAuth, "TEXT_WEBSERVER_AUTH", &Title::WebServerAuth},
      {LoginState::CheckSystemPopup, "TEXT_WEBSERVER_SYSTEMPOPUP", &Title::CheckSystemPopup},
      {LoginState::PrepareResource, "TEXT_RESOURCE_DOWNLOAD", &Title::PrepareResource},
      {LoginState::ResourceDownload, "", &Title::DownloadResource},
      {LoginState::LoadResource, "TEXT_RESOURCE_LOAD", &Title::LoadResource},
      {LoginState::WebServerInit, "TEXT_WEBSERVER_INIT", &Title::WebServerInit},
      {LoginState::RestoreDeleteAccount, "TEXT_WEBSERVER_RESTORE_ACCOUNT", &Title::RestoreDeleteAccount},
  };
  // The fields move before the state's method runs, so a next state named inside that method
  // survives until the following wake. They also serve RestartLastState: in ResourceDownload the
  // last state is PrepareResource, and setting the current state back to it makes current and next
  // differ, so ResourceDownload is entered again. The last state is then PrepareResource once
  // more, and the retry can be repeated.
  lastLoginState = std::exchange(curLoginState, nextLoginState);
  const StateRow* row = std::ranges::find(kStates, curLoginState, &StateRow::state);
  // A state without a row becomes the current one and starts nothing.
  if (row == std::end(kStates)) return;
  ChangeLoginStateText(*row);
  (this->*row->enter)();
}

void Title::ChangeLoginStateText(const StateRow& row) {
  if (!row.statusKey.empty()) lblLoginState->SetText(GetSystemText(row.statusKey));
}

void Title::ShowSplash() {
  constexpr std::string_view kLaunchedKey = "FIRST_LAUNCH";
  const bool isFirstLaunch = KeyValueStore::GetInt(kLaunchedKey) != 1;
  pnlSplash->SetActive(true);
  pnlSplash->SetLocalPosition(0, -287);
  spSplash->SetActive(!isFirstLaunch);
  lblFirstLaunch->SetActive(isFirstLaunch);
  if (isFirstLaunch) {
    lblFirstLaunch->SetText(GetSystemText("TEXT_TITLE_FIRST_LAUNCH"));
    KeyValueStore::SetInt(kLaunchedKey, 1);
  }
  pnlDownload->SetActive(false);
  pnlProcess->SetActive(false);
  DisplayInfomation();
  // The wait runs as a task of its own, so the login task goes on waking while the splash is up.
  StartTask(HoldSplash());
}

Task Title::HoldSplash() {
  co_await Seconds(kSplashSeconds);
  SetNextLoginState(LoginState::Init);
}

void Title::Init() {
  if (pnlSplash->IsActiveSelf()) StartTask(SlideSplashOut());
  pnlDownload->SetActive(false);
  pnlProcess->SetActive(true);
  PelvaneManager::Instance()->InitDeviceHelper();
  AdMobManager::Instance()->Init();
  PelvaneManager::Instance()->InitGpgsOrGameCenter();
  SetNextLoginState(LoginState::InitFireBase);
}

// Both answers lead to the next state; a device without push messages must still be able to start.
void Title::InitFireBase() {
  const auto onChecked = [this](bool isAvailable) {
    Log::Info("push messages are {}", isAvailable ? "available" : "not available");
    // No desktop has the service, so its absence is a warning: as an error it would mark every start as failed.
    if (!isAvailable) Log::Warning("push messages cannot be used on this device");
    SetNextLoginState(LoginState::InitNotification);
  };
  PushService::Current().SilenceLog();
  PushService::Current().CheckDependencies({this, onChecked});
}

void Title::InitNotification() {
  PelvaneManager::Instance()->InitNotification();
  SetNextLoginState(LoginState::InitFacebook);
}

void Title::InitFacebook() {
  BlockInput();
  PelvaneManager::Instance()->InitFacebook({this, &Title::OnCompleteLoadFaceBook});
}

// Neither result stops the start. A signed-in player's details are fetched first, and the sequence
// goes on when they arrive or fail to.
void Title::OnCompleteLoadFaceBook(bool) {
  const auto goOn = [this](bool) {
    UnblockInput();
    DisableLoginButtons();
    SetNextLoginState(LoginState::InitTwitter);
  };
  if (!SocialNetwork::Current().IsSignedIn()) return goOn(false);
  // The completion is set before the request is made, so that even an immediate answer finds it.
  PelvaneManager::Instance()->SetOnComplete({this, goOn});
  PelvaneManager::Instance()->GetMyInformation();
}

void Title::InitTwitter() { PelvaneManager::Instance()->InitTwitter({this, &Title::OnCompleteTwitterInit}); }

void Title::OnCompleteTwitterInit(bool success) {
  UnblockInput();
  if (!success) return EnableLoginButtons();
  DisableLoginButtons();
  SetNextLoginState(LoginState::UserAgreement);
}

void Title::UserAgreement() {
  KeyValueStore::GetInt(kAgreementKey) == 1 ? OnUserAgreement() : OpenPopupUserAgreement();
}

void Title::AcceptUserAgreement() {
  const std::string today = ToText(Time::LocalNow(), "yyyy.MM.dd");
  UIGlobalNotice::Instance()->Open(GetSystemText("SYSTEM_NOTICE_ACCEPT_USERAGREEMENT", today), {});
  OnUserAgreement();
}

void Title::OnUserAgreement() {
  // Written on both paths, after a fresh acceptance and for one already stored, where it changes
  // nothing.
  KeyValueStore::SetInt(kAgreementKey, 1);
  KeyValueStore::Save();
  // No next state is named here. The sequence rests until a button leads to AfterLogin, which
  // names InitPlayGameORGameCenter.
  EnableLoginButtons();
}

void Title::InitPlayGameOrGameCenter() {
  // A player who has refused this platform is not asked again and goes straight to the server
  // sign-in.
  if (GameOptions::GetPlatformConnectType(ePlatformType::Gpgs) == kPlatformRefused) {
    return SetNextLoginState(LoginState::WebServerAuth);
  }
  BlockInput();
  PelvaneManager::Instance()->LoginGpgsOrGameCenter({this, &Title::OnCompletePlayGameOrGameCenter});
}

// The result is ignored, since the server sign-in goes ahead with or without the platform account.
void Title::OnCompletePlayGameOrGameCenter(bool) {
  UnblockInput();
  SetNextLoginState(LoginState::WebServerAuth);
}

void Title::WebServerAuth() {
  BlockInput();
  WebServer::Instance()->SendAuth({this, &Title::OnWebServerAuth}, {this, &Title::OnErrorWebServerAuth},
                                  {this, &Title::OnWebServerAuthRefused});
}

void Title::OnWebServerAuth() {
  UnblockInput();
  // Decides later whether a nickname is due during the download and which way OnWebServerInit
  // goes.
  isFirstUser = WebServer::Instance()->GetFirstUser() == 1;
  WebServer::Instance()->IsAccountUnsaved() ? KeepUnsavedAccount() : OnAccountKept();
}

void Title::KeepUnsavedAccount() {
  OpenPopupAccountNotSaved("POPUP_ACCOUNT_NOT_SAVED_DESC", {this, &Title::RetrySavingAccount});
}

void Title::RetrySavingAccount() {
  // A failed save leaves the popup open with its retry, so the title cannot move on with an
  // account that would be lost at exit.
  if (!WebServer::Instance()->SaveAccount()) return popupAccountNotSaved->ShowStillNotSaved();
  popupAccountNotSaved->SetActive(false);
  OnAccountKept();
}

void Title::OnAccountKept() {
  // The mark may go only now that the account is stored. Deleted sooner, it could not tell
  // OnClickNew after a crash that an account was asked for and lost.
  KeyValueStore::DeleteKey(kNewAccountKey);
  SetNextLoginState(LoginState::CheckSystemPopup);
}

// The server's own popup says why; it made no account that the device could have lost.
void Title::OnWebServerAuthRefused() { KeyValueStore::DeleteKey(kNewAccountKey); }

void Title::OnErrorWebServerAuth(const P_Popup&) {
  // No account came, or none that the player could have used.
  KeyValueStore::DeleteKey(kNewAccountKey);
  UISystemPopup::Instance()->Open(GetSystemText("SYSTEM_NETWORK_DISCONNECTED"));
  // The player starts over from the buttons: AfterLogin names InitPlayGameORGameCenter, which
  // differs from the current WebServerAuth, so the task enters it.
  EnableLoginButtons();
  UnblockInput();
}

void Title::CheckSystemPopup() {
  SystemPopupManager::Instance()->OpenSystemPopups({this, &Title::OnCompleteCheckSystemPopup});
}

// Serves both WebServerInit and RestoreDeleteAccount, which differ in the key they pass.
void Title::SendInit(const std::string& key) {
  TextDataManager::ReadText();
  WebServer::Instance()->SendInit({this, &Title::OnWebServerInit}, {this, &Title::OnErrorWebServerInit}, key);
}

void Title::OnErrorWebServerInit(const P_Popup& popup) {
  // Since nextLoginState is untouched, OK repeats whichever of the two init states failed, with
  // its own key.
  UISystemPopup::Instance()->Open(popup.text, {this, &Title::RestartLastState});
}

}  // namespace tambrel
