/*
 * Shows the account from the local backup and, on OK, makes it the stored account. Open reads the
 * backup and keeps its id and password, OnClickOK hands them to WebServer and runs the caller's
 * callback, and Close wipes the password. The popup has its own camera in SystemPopupManager,
 * which is switched on and off along with it.
 */
#include "shell/title/popups/ui_account_error_popup.h"

#include <utility>

#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/window_instance.h"

namespace tambrel {

using TextDataManager::GetSystemText;

DEFINE_COMPONENT(UIAccountErrorPopup) {
  FIELDS(lblTitle, lblText1, lblText2, lblText3, lblTextAccount, btnClose, btnOK, lblOK);
}

Ref<UIAccountErrorPopup> UIAccountErrorPopup::Instance() {
  // Also records the window in SystemPopupManager, where GameWindows looks when it asks whether
  // this popup is shown or destroys it.
  return SystemPopupManager::Instance()->accountErrorPopup = WindowInstance<UIAccountErrorPopup>();
}

void UIAccountErrorPopup::OnStart() {
  btnClose->SetDelegateOnClick({this, &UIAccountErrorPopup::Close});
  btnOK->SetDelegateOnClick({this, &UIAccountErrorPopup::OnClickOK});
}

void UIAccountErrorPopup::Open(Callback<> onRestored) {
  const auto backup = GameData::LoadLocalAccountData(GameData::GetAccountFileName());
  if (!backup) return;
  OnCompletePopup = std::move(onRestored);
  Node& camera = *SystemPopupManager::Instance()->accountErrorPopupCamera;
  camera.SetActive(true);
  ShowUnder(GetNode(), camera);

  saveid = backup->userId;
  savepw = backup->password;
  lblTextAccount->SetText(GetSystemText("TEXT_ACCOUNT_ERROR4", backup->level, backup->nickname, saveid));
  // The code joins the stored id and the backup's: "12" and "34" give "ERROR1234".
  lblText1->SetText(GetSystemText("TEXT_ACCOUNT_ERROR1", "ERROR" + WebServer::Instance()->UserID() + saveid));
  RefreshText();
}

void UIAccountErrorPopup::RefreshText() {
  lblTitle->SetText(GetSystemText("TEXT_TITLE_ACCOUNT_RESTORE"));
  lblText2->SetText(GetSystemText("TEXT_ACCOUNT_ERROR2"));
  lblText3->SetText(GetSystemText("TEXT_ACCOUNT_ERROR3"));
  lblOK->SetText(GetSystemText("TEXT_COMMON_OK"));
}

void UIAccountErrorPopup::OnClickOK() {
  AppsFlyerManager::Instance()->SendEventTrack("203_account_restore_start");
  WebServer::Instance()->SetUserID(saveid, savepw);
  // The account is set first, so the callback already finds the new one. The member is emptied
  // before the call, so the callback runs once for each Open.
  std::exchange(OnCompletePopup, {})();
  Close();
}

void UIAccountErrorPopup::Close() {
  savepw.clear();
  SetActive(false);
  SystemPopupManager::Instance()->accountErrorPopupCamera->SetActive(false);
}

}  // namespace tambrel
