#include <gtest/gtest.h>

#include <atomic>
#include <limits>

#include "engine/platform/temporary_folder.h"
#include "records/run_records.h"
#include "records/sign_in_records.h"
#include "records/social_records.h"
#include "server/game/calendar.h"
#include "server/game/career.h"
#include "server/local_server.h"
#include "server/plain_client.h"
#include "server/store/account_store.h"

namespace tambrel::server {
namespace {

constexpr int64_t kMostScore = std::numeric_limits<int64_t>::max();

// A player who speaks the protocol by hand, against the server on a clock that the test moves.
class RunScores : public testing::Test {
 protected:
  void SetUp() override {
    server.emplace(settings);
    player.address = server->Address();
    ASSERT_TRUE(player.SignIn());
    const auto init = Ask(ToS_INIT{.lang = "en"});
    ASSERT_TRUE(init && init->playSetting);
    team = init->playSetting->at(static_cast<size_t>(init->selectPlaySetting));
  }

  // Placed in a league that opens every stage, as a long game would have left the player.
  void PlaceHigh() {
    server.reset();
    {
      Database database(settings.dataFolder / "accounts.sqlite");
      Account account(database, player.session.userId);
      Career career = account.Load<Career>();
      career.term.league = 30;
      account.Save(career);
    }
    server.emplace(settings);
    player.address = server->Address();
    ASSERT_TRUE(player.SignInAgain());
    seq = 0;
  }

  // A refused request leaves its number to the next.
  template <class Request>
  WebReply Post(const Request& request) {
    WebReply reply = player.Post(seq + 1, request);
    if (reply.status == 200 && !AnswerIn<ToC_ERROR>(reply, kErrorAnswerName)) ++seq;
    return reply;
  }
  template <class Request>
  std::optional<AnswerTo<Request>> Ask(const Request& request) {
    return AnswerIn<AnswerTo<Request>>(Post(request), WebCommand<Request>::kAnswerName);
  }

  std::atomic<int64_t> now = 20'000 * kDay + 3 * kHour;
  TemporaryFolder folder;
  ServerSettings settings{.dataFolder = folder.GetPath(),
                          .clock = [this] { return std::chrono::system_clock::from_time_t(now); }};
  std::optional<LocalServer> server;
  PlainClient player;
  int seq = 0;
  P_PlaySetting team;
};

// The bound goes by the stage that the run set off from and by the seconds that the server counted until its finish,
// and no run played comes near it; a refused finish leaves the run open for a sound one.
TEST_F(RunScores, AScoreBeyondWhatItsStageAndTimeCouldGiveIsRefusedAndNeverRanked) {
  PlaceHigh();
  struct Case {
    int stage;
    int64_t seconds;
    int64_t score;
    bool isTaken;
  };
  for (const Case& run : {
           Case{1, 1, 100'000'000'000'000'000, false},
           Case{1, 1, kMostScore, false},
           Case{1, 3 * kHour, kMostScore, false},
           Case{1, 1, 300'000, false},
           Case{1, 1, 100'000, true},
           Case{1, 120, 300'000, true},
           // A later stage starts with a score of its own.
           Case{1, 1, 250'000, false},
           Case{10, 1, 250'000, true},
           Case{1, 600, 200'000'000, false},
           // The best of runs autoplayed with a level-30 team, beside the bound: from the first stage, 532,827 after
           // 600 s, where the bound is 103,500,000 (and 695,362 once its 25th stage was cleared); from the tenth,
           // 629,250 when it was cleared, in under 540 s, where the bound at 510 s is 88,075,000.
           Case{1, 600, 532'827, true},
           Case{10, 510, 629'250, true},
       }) {
    SCOPED_TRACE(testing::Message() << "stage " << run.stage << ", " << run.seconds << " s, " << run.score);
    ASSERT_TRUE(Ask(ToS_PLAY_GAME{.mode = "NORMAL", .stage = run.stage, .playSetting = team}));
    now += run.seconds;
    const WebReply reply = Post(ToS_FINISH_GAME{
        .mode = "NORMAL", .isClear = true, .playScore = run.score, .playTime = run.seconds, .playSetting = team});
    if (run.isTaken) {
      EXPECT_TRUE(AnswerIn<ToC_FINISH_GAME>(reply, "ToC_FINISH_GAME")) << reply.body;
      continue;
    }
    EXPECT_EQ(reply.status, 400);
    // The run is still open, and a sound score finishes it.
    const auto sound = Ask(ToS_FINISH_GAME{.mode = "NORMAL", .playScore = 1'000, .playSetting = team});
    ASSERT_TRUE(sound);
    const std::string* best = sound->playResult ? sound->playResult->Find("TBSEASONTERMSCORE") : nullptr;
    ASSERT_TRUE(best);
    EXPECT_LE(std::stoll(*best), 300'000) << "nothing refused was kept";
  }

  ASSERT_TRUE(Ask(ToS_PLAY_GAME{.mode = "NORMAL", .stage = 1, .playSetting = team}));
  const auto last = Ask(ToS_FINISH_GAME{.mode = "NORMAL", .playScore = 0, .playSetting = team});
  ASSERT_TRUE(last && last->playResult);
  EXPECT_EQ(last->playResult->ValueOr("TBSEASONTERMSCORE"), "629250");
  const auto top = Ask(ToS_TOP_RANKING{});
  ASSERT_TRUE(top && top->championSeason);
  for (const auto& [id, entry] : *top->championSeason) EXPECT_LT(entry.termScore, 100'000'000) << id;
}

TEST_F(RunScores, AThemaRunsScoreHasTheSameBound) {
  ASSERT_TRUE(Ask(ToS_PLAY_THEME_RUN_GAME{.startStage = 1, .playSetting = team}));
  now += 1;
  EXPECT_EQ(Post(ToS_FINISH_THEME_RUN_GAME{.endStage = 1, .playTime = 1, .playScore = kMostScore}).status, 400);
  now += 120;
  EXPECT_TRUE(Ask(ToS_FINISH_THEME_RUN_GAME{.endStage = 3, .playTime = 121, .playScore = 300'000}));
}

}  // namespace
}  // namespace tambrel::server
