/*
 * Checks when an inbox letter may be opened and when it adds to the badge. Opening depends on the
 * server time held in the store, the badge of a system letter on what GameOptions has confirmed.
 */
#include "core/app/game_options.h"
#include "core/web/state/message_data.h"
#include "record_fixture.h"

namespace tambrel {
namespace {

using MessageRecords = RecordTest;

// Seconds since 1970 at the end of 2026.
constexpr int64_t kNow = 1'798'000'000;

// The opening time travels as text in the optional extras, so a case can also pass an empty one.
MessageData Letter(std::string openTime) {
  P_Message message{.type = "FRIEND", .sender = "1001", .nickname = "Mika", .reward = "GOLD:100"};
  message.etc = TextMap<std::string>{{"OPENTIME", std::move(openTime)}};
  return MessageData("1a2B_1", message);
}

// The server's now is the received second plus the 10 that have run since. The cases lie 600
// seconds to either side, well clear of that shift. An empty time and "0" both mean that the
// letter is open at once.
TEST_F(MessageRecords, ALetterOpensOnceItsTimeHasPassed) {
  store.serverTimeSecond = kNow;
  store.addServerTimeSecond = 10;
  const struct {
    std::string openTime;
    bool isOpen;
  } cases[] = {
      {std::to_string(kNow - 600), true},
      {std::to_string(kNow + 600), false},
      {"", true},
      {"0", true},
  };
  for (const auto& [openTime, isOpen] : cases) {
    EXPECT_EQ(Letter(openTime).IsOpenMessage(), isOpen) << openTime;
    EXPECT_EQ(Letter(openTime).IsBadgedLatterMessage(), isOpen) << openTime;
  }
  // Without the extra it reads "0".
  EXPECT_TRUE(MessageData("1a2B_2", P_Message{.type = "FRIEND"}).IsOpenMessage());
}

TEST_F(MessageRecords, ANoticeWithoutRewardsStopsCountingOnceSeen) {
  const MessageData notice("1a2B_3", P_Message{.type = "SYSTEM", .title = "TEXT_WELCOME"});
  const MessageData gift("1a2B_4", P_Message{.type = "SYSTEM", .reward = "GOLD:100,RUBY:5"});
  // The confirmation is looked up by id at the time of the call, so the same record changes its
  // answer below without being rebuilt. A letter with rewards keeps its badge even when confirmed.
  EXPECT_TRUE(notice.IsBadgedSystemMessage());
  GameOptions::ConfirmSystemMessage(notice.id);
  GameOptions::ConfirmSystemMessage(gift.id);
  EXPECT_FALSE(notice.IsBadgedSystemMessage());
  EXPECT_TRUE(gift.IsBadgedSystemMessage());
  EXPECT_EQ(gift.rewards, (std::vector<std::string>{"GOLD:100", "RUBY:5"}));
}

}  // namespace
}  // namespace tambrel
