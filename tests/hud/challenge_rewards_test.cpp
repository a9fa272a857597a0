#include <gtest/gtest.h>

#include "run/hud/results/ui_result_challenge.h"

namespace tambrel {
namespace {

// A reward text of a challenge's mission, read into two icons and amounts over an earlier one.
TEST(ChallengeRewards, ReadTwoPiecesAndKeepTheIconsOfPiecesTheyCannotRead) {
  struct Case {
    std::string_view reward;
    ChallengeRewards expected;
  };
  const Case cases[] = {
      {"GOLD:1000,CHALLENGEKEY:5", {"Icon_Gold", "Icon_Key", 1000, 5}},
      {"RUBY:5,CRYSTAL:10", {"Icon_Ruby", "Icon_Crystal", 5, 10}},
      // An unknown kind keeps the icon before it, and so does a piece that is no pair; a bad number counts 0.
      {"EXP:7,GOLD", {"Icon_Ruby", "Icon_Key", 7, 0}},
      {"GOLD:lots", {"Icon_Gold", "Icon_Key", 0, 0}},
      {"", {"Icon_Ruby", "Icon_Key", 0, 0}},
  };
  for (const Case& test : cases) {
    ChallengeRewards rewards{"Icon_Ruby", "Icon_Key", 1, 1};
    rewards.Parse(test.reward);
    EXPECT_EQ(rewards.rewardIcon1, test.expected.rewardIcon1) << test.reward;
    EXPECT_EQ(rewards.rewardIcon2, test.expected.rewardIcon2) << test.reward;
    EXPECT_EQ(rewards.rewardValue1, test.expected.rewardValue1) << test.reward;
    EXPECT_EQ(rewards.rewardValue2, test.expected.rewardValue2) << test.reward;
  }
  EXPECT_EQ(UIResultChallenge::GetRewardSpriteName("SPECIALTICKET"), "");
}

}  // namespace
}  // namespace tambrel
