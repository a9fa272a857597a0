/*
 * Asks for a review and reports the answer. Open keeps the store address and fills the four labels
 * from the system texts. The handlers wired in OnStart both close the window and then send a
 * tracking event, and the accepting one goes on to hand the kept address to the browser.
 */
#include "ui/overlays/ui_global_review.h"

#include <utility>

#include "core/app/platform/apps_flyer_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"
#include "ui/overlays/ui_global_web_view.h"

namespace tambrel {

DEFINE_COMPONENT(UIGlobalReview) { FIELDS(lblText, lblText2, lblCancel, lblReview, btnCancel, btnReview); }

void UIGlobalReview::OnStart() {
  Base::OnStart();
  btnCancel->SetDelegateOnClick({this, &UIGlobalReview::OnClickCancel});
  btnReview->SetDelegateOnClick({this, &UIGlobalReview::OnClickReview});
}

void UIGlobalReview::Open(std::string url) {
  Base::Open();
  reviewURL = std::move(url);
  lblCancel->SetText(TextDataManager::GetSystemText("UI_GLOBAL_REVIEW_CANCEL"));
  lblReview->SetText(TextDataManager::GetSystemText("UI_GLOBAL_REVIEW_OK"));
  lblText->SetText(TextDataManager::GetSystemText("UI_GLOBAL_REVIEW_DESC"));
  lblText2->SetText(TextDataManager::GetSystemText("UI_GLOBAL_REVIEW_DESC2"));
}

void UIGlobalReview::OnClickCancel() {
  Close();
  AppsFlyerManager::Instance()->SendEventTrack("110_review_later");
}

// The event counts the player's answer, not the page: with an empty address it is still sent, and
// OpenInBrowser then shows a popup instead.
void UIGlobalReview::OnClickReview() {
  Close();
  AppsFlyerManager::Instance()->SendEventTrack("110_review_ok");
  OpenInBrowser(reviewURL);
}

}  // namespace tambrel
