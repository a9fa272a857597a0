#include "core/app/deployment.h"
#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "records/tables/prompt_rows.h"
#include "ui/overlays/ui_global_review.h"

namespace tambrel {

bool ReviewData::IsDue() const {
  return GameData::Get().isShowCouponButton && (repeat == 0 || GameOptions::GetReviewPopupCount(id) < repeat);
}

// Where there is no store, there is nothing to review the game in.
bool ReviewData::IsAvailable() const { return !Deployment::Current().storeAddress.empty() && IsDue(); }

void ReviewData::ShowReviewPopup() const {
  GameOptions::AddReviewPopupCount(id);
  UIGlobalReview::Instance()->Open(Deployment::Current().storeAddress);
}

}  // namespace tambrel
