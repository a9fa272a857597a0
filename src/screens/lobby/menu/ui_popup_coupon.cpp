/*
 * Sends the typed coupon code to the server and shows what it brought. Open resets the window,
 * OnClickSubmit sends the code, and OnRedeemed runs as the request's callback, reading the rewards
 * from the shared GameData.
 */
#include "screens/lobby/menu/ui_popup_coupon.h"

#include "core/app/deployment.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_open_box.h"
#include "ui/overlays/ui_global_web_view.h"

namespace tambrel {

using TextDataManager::GetText;

DEFINE_COMPONENT(UIPopupCoupon) { FIELDS(lblTitle, lblDesc, inputCoupon, btnSubmit, btnCommunity); }

void UIPopupCoupon::OnStart() {
  Base::OnStart();
  btnSubmit->SetDelegateOnClick({this, &UIPopupCoupon::OnClickSubmit});
  btnCommunity->SetDelegateOnClick([] { OpenInBrowser(Deployment::Current().communityAddress); });
}

void UIPopupCoupon::Open() {
  Base::Open();
  lblTitle->SetText(GetText("POPUP_COUPON_TITLE"));
  lblDesc->SetText(GetText("POPUP_COUPON_DESC"));
  inputCoupon->SetPlaceholder(GetText("POPUP_COUPON_INPUT"));
  // Clears a code left over from an earlier visit, since the same window may be opened again.
  inputCoupon->SetValue("");
  btnSubmit->SetBtnText(GetText("POPUP_COUPON_BUTTON_SUBMIT"));
  btnCommunity->SetBtnText(GetText("POPUP_COUPON_BUTTON_COMMUNITY"));
}

void UIPopupCoupon::OnClickSubmit() {
  // An empty field sends no request.
  if (inputCoupon->Value().empty()) return;
  WebServer::Instance()->SendRequestCouponReward(inputCoupon->Value(), {this, &UIPopupCoupon::OnRedeemed});
}

void UIPopupCoupon::OnRedeemed() {
  // The field is cleared only here, so the code stays in place until the callback runs.
  inputCoupon->SetValue("");
  Lobby::Instance()->RefreshMenuDatas();
  const auto& results = GameData::Get().openBoxResultDatas;
  // No box results means no reward window; the menu data has been refreshed either way.
  if (!results.empty()) UIPopupOpenBox::Instance()->Open(BoxType::Shop, results, nullptr);
}

}  // namespace tambrel
