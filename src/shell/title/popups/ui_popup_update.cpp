/*
 * Shows an update notice whose button opens the store link in the browser. Both ways of opening
 * share one path, and they differ in whether the close button is left visible. The update button
 * does not close the popup, so it is still there when the player comes back.
 */
#include "shell/title/popups/ui_popup_update.h"

#include "core/app/system_popup_manager.h"
#include "core/app/ui_system_popup_data.h"
#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"
#include "ui/overlays/ui_global_web_view.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

using TextDataManager::GetSystemText;

DEFINE_COMPONENT(UIPopupUpdate) {
  FIELDS(btnClose, lblCloseText, lblUpdateText, lblUpdateTitle, lblUpdateDesc, btnUpdate, lblUpdateButtonText);
}

void UIPopupUpdate::OnStart() {
  btnClose->SetDelegateOnClick({this, &UIPopupUpdate::OnClickClose});
  btnUpdate->SetDelegateOnClick({this, [this] { OpenInBrowser(marketURI); }});
}

void UIPopupUpdate::Open(const P_Popup& popup) {
  Open(UISystemPopupData(popup));
  // This must come after the shared Open, which turns the close button on.
  btnClose->SetActive(false);
}

void UIPopupUpdate::Open(const UISystemPopupData& data) {
  SetActive(true);
  RefreshTextDatas();
  lblUpdateTitle->SetText(data.title);
  lblUpdateDesc->SetText(data.text);
  marketURI = data.link;
  btnClose->SetActive(true);
  ResizingContents();
}

void UIPopupUpdate::RefreshTextDatas() {
  lblCloseText->SetText(GetSystemText("POPUP_UPDATE_BUTTON_LATER"));
  lblUpdateText->SetText(GetSystemText("POPUP_UPDATE_INFO_TEXT"));
  lblUpdateButtonText->SetText(GetSystemText("POPUP_UPDATE_BUTTON_UPDATE"));
}

void UIPopupUpdate::ResizingContents() {
  const bool hasDescription = !lblUpdateDesc->Text().empty();
  // With no description there is nothing to measure from, so the title and the button take fixed
  // places at 15 and -45.
  lblUpdateTitle->GetNode().SetLocalPosition(0, hasDescription ? HeadingY(*lblUpdateDesc) : 15);
  btnUpdate->GetNode().SetLocalPosition(0, hasDescription ? ButtonY(*lblUpdateDesc) : -45);
}

void UIPopupUpdate::OnClickClose() {
  SetActive(false);
  SystemPopupManager::Instance()->CheckNextPopup();
}

}  // namespace tambrel
