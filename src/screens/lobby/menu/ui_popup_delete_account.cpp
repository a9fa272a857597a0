/*
 * Asks the server to delete the account once the player presses the button. Open sets the warning
 * texts, and OnStart wires the button to OnClickDelete.
 */
#include "screens/lobby/menu/ui_popup_delete_account.h"

#include "core/resources/text_data_manager.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupDeleteAccount) { FIELDS(lblTitle, lblText, btnDelete); }

void UIPopupDeleteAccount::OnStart() {
  Base::OnStart();
  btnDelete->SetDelegateOnClick({this, &UIPopupDeleteAccount::OnClickDelete});
}

void UIPopupDeleteAccount::Open() {
  Base::Open();
  lblTitle->SetText(TextDataManager::GetText("POPUP_OPTION_BUTTON_DELETE_ACCOUNT"));
  lblText->SetText(TextDataManager::GetText("POPUP_OPTION_DELETE_ACCOUNT"));
  btnDelete->SetBtnText(TextDataManager::GetText("POPUP_OPTION_BUTTON_DELETE"));
}

void UIPopupDeleteAccount::OnClickDelete() {
  WebServer::Instance()->SendDeleteAccount();
  // The window closes right after the request is sent, without waiting for an answer.
  Close();
}

}  // namespace tambrel
