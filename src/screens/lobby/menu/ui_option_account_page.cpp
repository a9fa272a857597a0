/*
 * Fills the account page and wires its buttons. OnStart attaches the handlers, and Refresh redraws
 * the texts, the version, the user id and the three sign-in buttons from the present state. Most
 * handlers open another window or address and leave the page alone; the version button instead
 * flips a flag held here and redraws the version lines.
 */
#include "screens/lobby/menu/ui_option_account_page.h"

#include "core/app/deployment.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "screens/lobby/menu/ui_option_service_button.h"
#include "screens/lobby/menu/ui_popup_coupon.h"
#include "screens/lobby/menu/ui_popup_delete_account.h"
#include "ui/overlays/ui_global_web_view.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

using TextDataManager::GetSystemText;
using TextDataManager::GetText;

// Takes the id from the server object and not from the label, so copying does not depend on what
// the page last drew.
void CopyUserId() {
  PelvaneManager::CopyClipboardUserId(WebServer::Instance()->UserID(), GetText("POPUP_OPTION_PASTE_USERID"));
}

}  // namespace

DEFINE_COMPONENT(UIOptionAccountPage) {
  FIELDS(lblAccountDesc, btnFacebook, btnTwitter, btnGoogle, lblCurVersionTitle, lblCurVersion, lblLatestVersionTitle,
         lblLatestVersion, lblUserIDTitle, lblUserID);
  FIELDS(btnVersion, btnEnquire, btnCopy, btnCommunity, btnTerms, btnCoupon, btnDeleteAccount);
}

void UIOptionAccountPage::OnStart() {
  btnVersion->SetDelegateOnClick({this, &Self::OnClickVersion});
  // The address is asked for at the tap and not when the handler is attached, so it is the one in
  // force at that moment.
  btnEnquire->SetDelegateOnClick([] { UIGlobalWebView::Instance()->Open(WebServer::Instance()->GetQnA_URL()); });
  btnCopy->SetDelegateOnClick(&CopyUserId);
  btnCommunity->SetDelegateOnClick([] { OpenInBrowser(Deployment::Current().communityAddress); });
  btnTerms->SetDelegateOnClick([] { UIGlobalWebView::Instance()->Open(GetSystemText("URL_TERMS")); });
  btnCoupon->SetDelegateOnClick([] { UIPopupCoupon::Instance()->Open(); });
  btnDeleteAccount->SetDelegateOnClick([] { UIPopupDeleteAccount::Instance()->Open(); });
}

// Can be run again at will, as it sets every value afresh. It leaves isShowBuildVersion alone, so
// a version the player has shortened stays short when the page is refreshed.
void UIOptionAccountPage::Refresh() {
  RefreshTexts();
  RefreshVersion();
  lblUserID->SetText(WebServer::Instance()->UserID());
  btnFacebook->Init(ePlatformType::FaceBook);
  btnTwitter->Init(ePlatformType::Twitter);
  btnGoogle->Init(ePlatformType::Gpgs);
  // One flag governs all three buttons, although its name speaks only of the coupon: turning it
  // off also hides the enquiry and community buttons.
  for (const auto& button : {btnCoupon, btnEnquire, btnCommunity})
    button->SetActive(GameData::Get().isShowCouponButton);
}

void UIOptionAccountPage::RefreshTexts() {
  lblAccountDesc->SetText(GetText("POPUP_OPTION_ACCOUNT_DESC"));
  lblCurVersionTitle->SetText(GetText("POPUP_OPTION_CURRENT_VERSION"));
  lblLatestVersionTitle->SetText(GetText("POPUP_OPTION_NEWEST_VERSION"));
  lblUserIDTitle->SetText(GetText("POPUP_OPTION_USER_ID"));
  btnEnquire->SetBtnText(GetText("POPUP_OPTION_BUTTON_QUESTION"));
  btnCopy->SetBtnText(GetText("POPUP_OPTION_BUTTON_CLIPBOARD"));
  btnCommunity->SetBtnText(GetText("POPUP_OPTION_BUTTON_COMMUNITY"));
  btnTerms->SetBtnText(GetText("POPUP_OPTION_BUTTON_TEMRS"));
  btnCoupon->SetBtnText(GetText("POPUP_OPTION_BUTTON_COUPON"));
  btnDeleteAccount->SetBtnText(GetText("POPUP_OPTION_BUTTON_DELETE_ACCOUNT"));
}

void UIOptionAccountPage::RefreshVersion() {
  const WebServer& server = *WebServer::Instance();
  lblCurVersion->SetText(isShowBuildVersion ? server.GetClientVersionWithBuildVersion() : server.GetClientVersion());
  lblLatestVersion->SetText(server.GetClientVersion());
}

// The flag starts as true, so the first tap drops the build part and the second brings it back.
// Only the version lines are redrawn.
void UIOptionAccountPage::OnClickVersion() {
  isShowBuildVersion = !isShowBuildVersion;
  RefreshVersion();
}

}  // namespace tambrel
