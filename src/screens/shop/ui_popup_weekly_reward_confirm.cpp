/*
 * Shows one text with an OK button and hands the press to the callback given by whoever opened it;
 * each opening replaces that callback.
 */
#include "screens/shop/ui_popup_weekly_reward_confirm.h"

#include <utility>

#include "core/resources/text_data_manager.h"
#include "engine/widgets/label.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

DEFINE_COMPONENT(UIPopupWeeklyRewardConfirm) { FIELDS(lblText, lblOk, btnOk); }

void UIPopupWeeklyRewardConfirm::Open(const std::string& text, Callback<> onOk) {
  Base::Open();
  onConfirm = std::move(onOk);
  SetCaptions({{lblOk, "TEXT_COMMON_OK"}});
  lblText->SetText(TextDataManager::GetText(text));
}

void UIPopupWeeklyRewardConfirm::OnStart() {
  Base::OnStart();
  btnOk->SetDelegateOnClick({this, &UIPopupWeeklyRewardConfirm::OnClickOk});
}

void UIPopupWeeklyRewardConfirm::OnClickOk() {
  // Emptied before closing and running, so a callback that opens this popup again can store a new
  // one.
  Callback<> confirmed = std::exchange(onConfirm, {});
  Close();
  if (confirmed) confirmed();
}

}  // namespace tambrel
