/*
 * Fills the maintenance notice from a server popup: title, text, links and an optional countdown.
 * Open sets the texts first, because the layout that follows is worked out from the measured sizes
 * of the labels. The timer then calls back into OnUpdateTimer, which places the heading and the
 * time again as the width of the time changes.
 */
#include "shell/title/popups/ui_popup_maintenance.h"

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/deadline.h"
#include "engine/widgets/label.h"
#include "records/popup_payload.h"
#include "shell/title/title.h"
#include "ui/overlays/ui_global_web_view.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {

using TextDataManager::GetSystemText;

DEFINE_COMPONENT(UIPopupMaintenance) {
  FIELDS(lblMaintenanceText, timerMaintenance, lblMaintenanceTitle, sprMaintenance, lblMaintenanceDesc);
  FIELDS(btnMaintenance1, btnMaintenance2, btnMaintenance3, lblMaintenance1Text, lblMaintenance2Text,
         lblMaintenance3Text);
}

void UIPopupMaintenance::OnStart() {
  // The links are read when a button is clicked, not when it is bound, so the buttons follow the
  // addresses that the latest Open stored.
  const Callback<> openNews{this, [this] { OpenInBrowser(cafeURI); }};
  btnMaintenance1->SetDelegateOnClick(openNews);
  btnMaintenance2->SetDelegateOnClick({this, [this] { OpenInBrowser(marketURI); }});
  btnMaintenance3->SetDelegateOnClick(openNews);
}

void UIPopupMaintenance::Open(const P_Popup& popup) {
  SetActive(true);
  RefreshTextDatas();
  StartCountdown(OrEmpty(popup.options).ValueOr("LEFTSEC"));
  lblMaintenanceTitle->SetText(popup.title);
  lblMaintenanceDesc->SetText(popup.text);

  marketURI = OrEmpty(popup.options).ValueOr("MARKET");
  cafeURI = popup.link;
  // With a store link, buttons 1 and 2 show side by side; without one, button 3 stands alone in
  // the middle. Buttons 1 and 3 both open the news.
  btnMaintenance1->SetActive(!marketURI.empty());
  btnMaintenance2->SetActive(!marketURI.empty());
  btnMaintenance3->SetActive(marketURI.empty());
  ResizingContents();
}

void UIPopupMaintenance::RefreshTextDatas() {
  lblMaintenanceText->SetText(GetSystemText("POPUP_MAINTENANCE_INFO_TEXT"));
  lblMaintenance1Text->SetText(GetSystemText("POPUP_MAINTENANCE_BUTTON_1"));
  lblMaintenance2Text->SetText(GetSystemText("POPUP_MAINTENANCE_BUTTON_2"));
  lblMaintenance3Text->SetText(GetSystemText("POPUP_MAINTENANCE_BUTTON_3"));
}

void UIPopupMaintenance::StartCountdown(const std::string& leftSeconds) {
  timerMaintenance->SetActive(!leftSeconds.empty());
  // Without a countdown the heading is centred alone: a width of 200 puts it at x -100.
  if (leftSeconds.empty()) return lblMaintenanceText->GetNode().SetLocalPosition(-lblMaintenanceText->Size().x / 2, 0);
  timerMaintenance->Init(DeadlineIn(Util::ParseInt(leftSeconds)), &Title::Restart,
                         {this, &UIPopupMaintenance::OnUpdateTimer});
}

// Centres the heading and the time as a pair.
void UIPopupMaintenance::OnUpdateTimer() {
  constexpr float kGap = 20;
  const float headingWidth = lblMaintenanceText->Size().x;
  // With a heading 200 wide and a time 100 wide, left is -(200 + 100 + 40) / 2 = -170, and the
  // timer goes to -170 + 200 + 20 = 50.
  const float left = -(headingWidth + timerMaintenance->lblTime->Size().x + 2 * kGap) / 2;
  lblMaintenanceText->GetNode().SetLocalPosition(left, 0);
  timerMaintenance->GetNode().SetLocalPosition(left + headingWidth + kGap, 0);
}

void UIPopupMaintenance::ResizingContents() {
  const float headingY = HeadingY(*lblMaintenanceDesc);
  lblMaintenanceTitle->GetNode().SetLocalPosition(0, headingY);
  // The icon keeps to the left of the title whatever its length: a title 300 wide puts it at x
  // -150 - 24 = -174.
  sprMaintenance->SetLocalPosition(-lblMaintenanceTitle->Size().x / 2 - 24, headingY - 15);
  const float buttonY = ButtonY(*lblMaintenanceDesc);
  btnMaintenance1->GetNode().SetLocalPosition(-102, buttonY);
  btnMaintenance2->GetNode().SetLocalPosition(130, buttonY);
  btnMaintenance3->GetNode().SetLocalPosition(0, buttonY);
}

}  // namespace tambrel
