/*
 * Shows two agreement texts in scroll views and waits for the player to accept them with one
 * button. Open stores the caller's callback, fills the texts and scrolls both back to the start;
 * OnClickAgreement runs that callback and then hides the popup. Tracking events mark the opening
 * and the acceptance.
 */
#include "shell/title/popups/ui_popup_user_agreement.h"

#include <utility>

#include "core/app/platform/apps_flyer_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "ui/overlays/ui_global_web_view.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

using TextDataManager::GetSystemText;

// The page address comes from the system texts, so it is changed in the text data and not here.
void ShowMore(std::string_view addressKey) { UIGlobalWebView::Instance()->Open(GetSystemText(addressKey), {}); }

}  // namespace

DEFINE_COMPONENT(UIPopupUserAgreement) {
  FIELDS(lblTitle, btnAgreement, lblAgreementText);
  FIELDS(lblAgreementTitle1, lblAgreementDesc1, uiScrollView1, btnShowMore1, lblShowMoreText1);
  FIELDS(lblAgreementTitle2, lblAgreementDesc2, uiScrollView2, btnShowMore2, lblShowMoreText2);
}

void UIPopupUserAgreement::OnStart() {
  btnShowMore1->SetDelegateOnClick([] { ShowMore("URL_USER_AGREEMENT_1"); });
  btnShowMore2->SetDelegateOnClick([] { ShowMore("URL_USER_AGREEMENT_2"); });
  btnAgreement->SetDelegateOnClick({this, &UIPopupUserAgreement::OnClickAgreement});
}

void UIPopupUserAgreement::SetDepth(int depth) {
  Base::SetDepth(depth);
  // The scroll views have panels of their own, which do not follow the popup's depth by themselves
  // here. They are set one above it: a popup at 10 has its texts at 11.
  for (const Ref<ScrollView>& view : {uiScrollView1, uiScrollView2}) view->GetComponent<Panel>()->SetDepth(depth + 1);
}

void UIPopupUserAgreement::Open(Callback<> onAccepted) {
  SetActive(true);
  onAgreement = std::move(onAccepted);
  RefreshTextDatas();
  // The popup can be opened again with the texts left scrolled, so both go back after the new
  // texts are set.
  uiScrollView1->ResetPosition();
  uiScrollView2->ResetPosition();
  AppsFlyerManager::Instance()->SendEventTrack("2_policy_start");
}

void UIPopupUserAgreement::RefreshTextDatas() {
  lblTitle->SetText(GetSystemText("POPUP_USERAGREEMENT_HEADING"));
  lblAgreementTitle1->SetText(GetSystemText("POPUP_USERAGREEMENT_TITLE_1"));
  lblAgreementDesc1->SetText(GetSystemText("POPUP_USERAGREEMENT_DESC_1"));
  lblShowMoreText1->SetText(GetSystemText("POPUP_USERAGREEMENT_SHOWMORE"));
  lblAgreementTitle2->SetText(GetSystemText("POPUP_USERAGREEMENT_TITLE_2"));
  lblAgreementDesc2->SetText(GetSystemText("POPUP_USERAGREEMENT_DESC_2"));
  lblShowMoreText2->SetText(GetSystemText("POPUP_USERAGREEMENT_SHOWMORE"));
  lblAgreementText->SetText(GetSystemText("POPUP_USERAGREEMENT_AGREEMENT"));
}

void UIPopupUserAgreement::OnClickAgreement() {
  // The caller's callback runs while the popup is still active; the event and the hiding follow
  // it.
  onAgreement();
  AppsFlyerManager::Instance()->SendEventTrack("3_policy_end");
  SetActive(false);
}

}  // namespace tambrel
