#include "core/web/state/game_data.h"
#include "records/tables/prompt_rows.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

using ReviewPrompt = EssentialsTest;

TEST_F(ReviewPrompt, IsDueAsOftenAsItsRuleAndTheServerAllow) {
  const ReviewData once{.id = "1", .repeat = 1};
  const ReviewData always{.id = "1"};
  EXPECT_TRUE(once.IsDue());
  once.ShowReviewPopup();
  Play("until UIGlobalReview");
  EXPECT_FALSE(once.IsDue());
  EXPECT_TRUE(always.IsDue());
  GameData::Get().isShowCouponButton = false;
  EXPECT_FALSE(always.IsDue());
}

// This build names no store, as beside the local server: however due, the prompt never shows.
TEST_F(ReviewPrompt, NeverShowsWithoutAStore) {
  const ReviewData always{.id = "1"};
  ASSERT_TRUE(always.IsDue());
  EXPECT_FALSE(always.IsAvailable());
}

}  // namespace
}  // namespace tambrel
