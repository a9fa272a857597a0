/*
 * Shows a notice with a retry button and leaves the outcome to its owner, who calls
 * ShowStillNotSaved when a retry fails.
 */
#include "shell/title/popups/ui_popup_account_not_saved.h"

#include <utility>

#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

using TextDataManager::GetSystemText;

DEFINE_COMPONENT(UIPopupAccountNotSaved) { FIELDS(lblTitle, lblDesc, lblStill, btnRetry, lblRetryText); }

void UIPopupAccountNotSaved::OnStart() {
  // The lambda reads onClickRetry at the time of the click, so it runs the callback from the
  // latest Open.
  btnRetry->SetDelegateOnClick({this, [this] { onClickRetry(); }});
}

void UIPopupAccountNotSaved::Open(std::string_view descriptionKey, Callback<> onRetry) {
  SetActive(true);
  onClickRetry = std::move(onRetry);
  lblTitle->SetText(GetSystemText("POPUP_ACCOUNT_NOT_SAVED_HEADING"));
  lblDesc->SetText(GetSystemText(descriptionKey));
  lblStill->SetText(GetSystemText("POPUP_ACCOUNT_NOT_SAVED_STILL"));
  // Hidden again on opening, so that a failure from an earlier use does not show.
  lblStill->SetActive(false);
  lblRetryText->SetText(GetSystemText("POPUP_ACCOUNT_NOT_SAVED_RETRY"));
}

void UIPopupAccountNotSaved::ShowStillNotSaved() { lblStill->SetActive(true); }

}  // namespace tambrel
