/*
 * Drives GameData into showing its own prompts and then reads them off the screen with Play
 * scripts. The waits in the scripts give a prompt time to appear or to make way for the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/essentials.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

// What the store itself puts on the screen.
class StatePromptsTest : public EssentialsTest {};

TEST_F(StatePromptsTest, AShortfallNamesTheAmountAndOffersTheShop) {
  GameData& state = SignInSamplePlayer();
  // The check itself opens the prompt when the price is too high.
  EXPECT_FALSE(state.IsEnoughPrice(PriceData::Of("GOLD", state.gold + 1500)));
  EXPECT_THAT(Play("wait 0.4\ntree"), testing::HasSubstr("You need 1,500 more gold."));
  Play("tap btnCancel");
  EXPECT_EQ(state.shopType, "GOLD");
  EXPECT_EQ(state.targetMenu, "");
}

TEST_F(StatePromptsTest, ToastsShowOneAfterAnother) {
  GameData& state = SignInSamplePlayer();
  state.ParseUpdateDatas({"TOASTMSG;First", "TOASTMSG;Second"});
  state.ShowNoticeProcess();
  Play("expect lblText First");
  EXPECT_TRUE(state.IsExistNoticeData());
  Play("wait 3\nexpect lblText Second");
  // Nothing is left waiting once the second toast is on the screen.
  EXPECT_FALSE(state.IsExistNoticeData());
}

TEST_F(StatePromptsTest, AReachedCollectionIsAnnounced) {
  GameData& state = SignInSamplePlayer({{"costumecollection", {"X1|C001", "X2|C001"}}});
  // Only X2 has reached its goal, so the message speaks of 3 costumes.
  state.ParseCostumeCollectionDatas({{"X1", {.goal = 9}}, {"X2", {.prog = 3, .goal = 3}}});
  state.CheckReceptibleCostumeCollection("C001_C2");
  Play("expect lblText Rilla has a reward for you: Collect 3 of Rilla's costumes");
}

}  // namespace
}  // namespace tambrel
