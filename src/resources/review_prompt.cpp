/*
 * Decides whether a review popup may still be shown, and shows it. The count is kept per id; a
 * repeat of 0 sets no limit, and with 3 the counts 0 to 2 pass.
 */
#include "app/game_options.h"
#include "resources/tables/prompt_rows.h"
#include "resources/text_data_manager.h"
#include "ui/overlays/ui_global_review.h"
#include "web/state/game_data.h"

namespace tambrel {

bool ReviewData::IsAvailable() const {
  return GameData::Get().isShowCouponButton && (repeat == 0 || GameOptions::GetReviewPopupCount(id) < repeat);
}

void ReviewData::ShowReviewPopup() const {
  GameOptions::AddReviewPopupCount(id);
  UIGlobalReview::Instance()->Open(TextDataManager::GetText("UI_GLOBAL_REVIEW_URL_AOS"));
}

}  // namespace tambrel
