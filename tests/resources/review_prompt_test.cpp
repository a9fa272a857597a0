#include "resources/tables/prompt_rows.h"
#include "support/essentials.h"
#include "web/state/game_data.h"

namespace tambrel {
namespace {

using ReviewPrompt = EssentialsTest;

TEST_F(ReviewPrompt, ShowsAsOftenAsItsRuleAndTheServerAllow) {
  const ReviewData once{.id = "1", .repeat = 1};
  const ReviewData always{.id = "1"};
  EXPECT_TRUE(once.IsAvailable());
  once.ShowReviewPopup();
  Play("tap btnReview");
  EXPECT_EQ(driver->GetDevice().openedAddresses.size(), 1u);
  EXPECT_FALSE(once.IsAvailable());
  EXPECT_TRUE(always.IsAvailable());
  GameData::Get().isShowCouponButton = false;
  EXPECT_FALSE(always.IsAvailable());
}

}  // namespace
}  // namespace tambrel
