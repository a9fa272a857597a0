#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/resources/game_tables.h"
#include "core/web/state/episode_data.h"
#include "core/web/state/open_box_result_data.h"
#include "engine/base/strings.h"
#include "records/tables/text_pairs.h"
#include "server/game/calendar.h"
#include "server/game/episode.h"
#include "support/faulty_wire.h"
#include "support/served_account.h"

namespace tambrel::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kMission = 0;
constexpr int kStory = 1;

struct Held {
  int gold, ruby, exp;
  bool operator==(const Held&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Held& held) {
    return out << fmt::format("gold {} ruby {} exp {}", held.gold, held.ruby, held.exp);
  }
};

const EpisodeStageDetailData& StageRow(std::string_view id) {
  const EpisodeStageDetailData* row = Tables().GetEpisodeStageData(id);
  if (!row) throw std::runtime_error(fmt::format("no episode stage {}", id));
  return *row;
}

// Counters that do every mission of the stage, and the gold that its missions pay.
WebServer::PlayData EveryMissionDone(const EpisodeStageDetailData& row) {
  TextMap<int64_t> counters;
  for (const std::string& mission : row.missions) {
    const std::optional<TextPair> pair = SplitPair(mission, ':');
    const int64_t goal = ParseNumber<int64_t>(pair->value).value_or(0);
    counters[pair->key] = MeetsEpisodeGoal(pair->key, 0, goal, true) ? 0 : goal;
  }
  return counters;
}
int MissionPay(const EpisodeStageDetailData& row, std::string_view currency) {
  int paid = 0;
  for (const std::string& reward : row.missionRewards) {
    const std::optional<TextPair> pair = SplitPair(reward, ':');
    if (pair && pair->key == currency) paid += ParseNumber<int>(pair->value).value_or(0);
  }
  return paid;
}

// The real client against the real server and the game's own tables, on a clock that the test moves.
class EpisodeTest : public ServedAccount {
 protected:
  explicit EpisodeTest(bool isBehindAWire = false) { Connect(isBehindAWire); }

  void Start(const std::string& stage, int kind, const std::string& character = "C001_C1") {
    P_PlaySetting team;
    team.character = character;
    web().SendPlayEpisodeGame(stage, kind, team, {}, {});
    client->Settle();
  }
  void Finish(const std::string& stage, const WebServer::PlayData& counters, bool isClear = true, int gold = 0) {
    web().SendFinishEpisodeGame(stage, isClear, kMission, 60, gold, 0, counters, {}, {}, {});
    client->Settle();
  }
  void OpenChapter(const std::string& chapter, int8_t kind) {
    web().SendOpenEpisodeChapter(chapter, kind, {});
    client->Settle();
  }
  void TakeReward(const std::string& chapter, int type) {
    web().SendRequestEpisodeChapterReward(chapter, type, {});
    client->Settle();
  }

  bool IsOpen(std::string_view stage) { return !state().GetEpisodeStageData(stage)->isLock; }
  bool IsCleared(std::string_view stage) { return state().GetEpisodeStageData(stage)->isClear; }
  bool IsChapterOpen(std::string_view chapter) {
    for (const auto& data : state().GetTotalEpisodeChapterDatas()) {
      if (data->id == chapter) return !data->isLock;
    }
    return false;
  }
  std::string Done(std::string_view stage) {
    std::string done;
    for (const bool mission : state().GetEpisodeStageData(stage)->missionComplete.value_or(std::vector<bool>{})) {
      done += mission ? 'y' : 'n';
    }
    return done;
  }
  Held Balances() { return {state().gold, state().ruby, state().exp}; }
};

// A new account may play the first run and nothing else; the title's start of it goes through, without the step that
// the run completes.
TEST_F(EpisodeTest, ANewAccountHasTheFirstStageOfTheFirstChapterOnly) {
  EXPECT_FALSE(state().IsCompletedTutorial("TUTO_START"));
  EXPECT_TRUE(IsChapterOpen("1_1"));
  EXPECT_FALSE(IsChapterOpen("1_2"));
  EXPECT_TRUE(IsOpen("1_1_1"));
  EXPECT_FALSE(IsOpen("1_1_2"));
  EXPECT_EQ(Done("1_1_1"), std::string(StageRow("1_1_1").missions.size(), 'n'));

  Start("1_1_1", kMission);
  EXPECT_THAT(Popups(), IsEmpty());
}

// Missions count on the run's own rule: fewer-is-better counters stay below the goal and only on a clear, the others
// reach it on any finish.
TEST(EpisodeGoals, FewerIsBetterOnlyBelowTheGoalAndOnAClear) {
  struct Case {
    std::string_view counter;
    int64_t value, goal;
    bool isClear, isMet;
  };
  for (const Case& c :
       {Case{"HIT", 2, 3, true, true}, Case{"HIT", 3, 3, true, false}, Case{"HIT", 0, 3, false, false},
        Case{"LANDING", 0, 1, true, true}, Case{"PLAYTIME", 90, 90, true, false}, Case{"COIN", 100, 100, false, true},
        Case{"COIN", 99, 100, true, false}, Case{"STAR", 0, 0, false, true}}) {
    EXPECT_EQ(MeetsEpisodeGoal(c.counter, c.value, c.goal, c.isClear), c.isMet)
        << c.counter << ' ' << c.value << '/' << c.goal << (c.isClear ? " clear" : "");
  }
  EXPECT_EQ(ChapterOfStage("1_1_10"), "1_1");
  EXPECT_EQ(ChapterOfStage("1_10_1"), "1_10");
  EXPECT_EQ(ChapterOfStage("1_1"), "");
}

// A run's missions pay once each, with its gold; a clear opens the next stage of the chapter, and the run is closed.
TEST_F(EpisodeTest, AMissionRunPaysItsMissionsOnceAndItsClearOpensTheNextStage) {
  const EpisodeStageDetailData& row = StageRow("1_1_1");
  ASSERT_THAT(row.missions, testing::Not(IsEmpty()));
  const Held start = Balances();

  // A run that fails does no fewer-is-better mission, and opens nothing.
  Start("1_1_1", kMission);
  Finish("1_1_1", {}, false, 30);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_FALSE(IsCleared("1_1_1"));
  EXPECT_FALSE(IsOpen("1_1_2"));
  EXPECT_EQ(Balances().gold, start.gold + 30);

  // A restart starts the run again and pays nothing; the finish of another stage is turned down and leaves the run
  // open, for the client that signs in again.
  Start("1_1_1", kMission);
  Start("1_1_1", kMission);
  EXPECT_THAT(Popups(), IsEmpty());
  Finish("1_1_3", EveryMissionDone(StageRow("1_1_3")));
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_EPISODE_NO_RUN"));
  EXPECT_EQ(Balances().gold, start.gold + 30);
  SignIn();
  Finish("1_1_1", EveryMissionDone(row), true, 50);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Done("1_1_1"), std::string(row.missions.size(), 'y'));
  EXPECT_TRUE(IsCleared("1_1_1"));
  EXPECT_TRUE(IsOpen("1_1_2"));
  EXPECT_FALSE(IsOpen("1_1_3"));
  const Held paid{start.gold + 30 + 50 + MissionPay(row, "GOLD"), start.ruby + MissionPay(row, "RUBY"), start.exp};
  EXPECT_EQ(Balances(), paid);
  EXPECT_EQ(state().dailyGold, 80);

  // The run is closed: its finish is turned down, and a new run pays no mission again.
  Finish("1_1_1", EveryMissionDone(row));
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_EPISODE_NO_RUN"));
  SignIn();
  Start("1_1_1", kMission);
  Finish("1_1_1", EveryMissionDone(row));
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Balances(), paid);

  // Signing in again tells the same.
  SignIn();
  EXPECT_TRUE(IsCleared("1_1_1"));
  EXPECT_EQ(Done("1_1_1"), std::string(row.missions.size(), 'y'));
  EXPECT_TRUE(IsOpen("1_1_2"));
}

// A story stage is played out by its start: it is cleared, pays its experience once, and opens the next stage.
TEST_F(EpisodeTest, AStoryStageIsClearedByItsStartAndPaysOnce) {
  ASSERT_EQ(StageRow("1_1_2").type, EpisodeStageDetailData::STORY);
  Furnish("story=1_1_2");
  const Held start = Balances();
  Start("1_1_2", kStory, "");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_TRUE(IsCleared("1_1_2"));
  EXPECT_TRUE(IsOpen("1_1_3"));
  EXPECT_EQ(Balances().exp, start.exp + Episodes::kStoryExperience);
  // No run was opened.
  Finish("1_1_2", {});
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_EPISODE_NO_RUN"));

  SignIn();
  Start("1_1_2", kStory, "");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Balances().exp, start.exp + Episodes::kStoryExperience);
}

// Each refusal is a popup that changes nothing.
TEST_F(EpisodeTest, StagesThatCannotBePlayedSoAreTurnedDown) {
  // The first stage of episode 5 forces a character that a new account does not own.
  const EpisodeStageDetailData& fifth = StageRow("5_1_1");
  ASSERT_FALSE(fifth.character.empty());
  Furnish(fmt::format("story=5_1_1 lock={}", fifth.character));
  const Held start = Balances();
  struct Case {
    std::string stage;
    int kind;
    std::string character;
    std::string popup;
  };
  for (const Case& c : {
           Case{"9_9_9", kMission, "C001_C1", "popup TEXT_SERVER_NO_SUCH_STAGE"},
           Case{"5_1_2", kStory, "", "popup TEXT_SERVER_EPISODE_LOCKED"},
           Case{"1_1_2", kMission, "C001_C1", "popup TEXT_SERVER_EPISODE_WRONG_KIND"},
           Case{
               "5_1_1", kMission, "",
               fmt::format("popup TEXT_SERVER_EPISODE_NEEDS_CHARACTER,TEXT_SERVER_CHARACTER_NAME_{}", fifth.character)},
           Case{
               "5_1_1", kMission, fifth.character + "_C1",
               fmt::format("popup TEXT_SERVER_EPISODE_NEEDS_CHARACTER,TEXT_SERVER_CHARACTER_NAME_{}", fifth.character)},
           Case{"1_1_1", kMission, "C002_C1", "popup TEXT_SERVER_BAD_TEAM"},
       }) {
    Start(c.stage, c.kind, c.character);
    EXPECT_THAT(Popups(), ElementsAre(c.popup)) << c.stage << ' ' << c.character;
  }
  EXPECT_EQ(Balances(), start);
  // No refused start opened a run. A finish without one cannot show a result, so the client starts again.
  Finish("5_1_1", {});
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_EPISODE_NO_RUN"));
  EXPECT_TRUE(client->web->IsWebServerError());
}

// A chapter opens free only when its condition holds on the server's own record, or else for its own price.
TEST_F(EpisodeTest, AChapterOpensFreeByItsConditionOrForItsPriceAndOnce) {
  // The first chapter whose free condition is a level above a new account's.
  const EpisodeChapterDetailData* ranked = nullptr;
  for (const auto& [id, row] : Tables().GetEpisodeChapterDataDic()) {
    const std::vector<std::string> parts = Split(row.unlockFree, ':');
    if (parts.size() == 2 && parts[0] == "RANK" && ParseNumber<int>(parts[1]).value_or(0) > 1) {
      ranked = &row;
      break;
    }
  }
  ASSERT_NE(ranked, nullptr);
  const std::optional<TextPair> price = SplitPair(ranked->unlockPrice, ':');
  ASSERT_TRUE(price);
  ASSERT_EQ(price->key, "RUBY");
  const int rubies = ParseNumber<int>(price->value).value_or(0);
  const std::string& chapter = ranked->id;
  const std::string firstStage = chapter + "_1";

  OpenChapter(chapter, 0);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_CHAPTER_NOT_FREE"));
  Furnish(fmt::format("ruby={}", rubies - 1));
  OpenChapter(chapter, 1);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_CANNOT_AFFORD"));
  EXPECT_FALSE(IsChapterOpen(chapter));
  EXPECT_EQ(Balances().ruby, rubies - 1);

  Furnish(fmt::format("ruby={}", rubies + 5));
  OpenChapter(chapter, 1);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_TRUE(IsChapterOpen(chapter));
  EXPECT_TRUE(IsOpen(firstStage));
  EXPECT_EQ(Balances().ruby, 5);
  // Only a stale view offers an open chapter: the player is sent back through the sign-in to see it open.
  OpenChapter(chapter, 1);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_CHAPTER_OPEN"));
  EXPECT_TRUE(web().IsWebServerError());
  SignIn();
  OpenChapter("9_9", 1);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_NO_SUCH_CHAPTER"));
  EXPECT_EQ(Balances().ruby, 5);

  // Free at the level that the condition names.
  const EpisodeChapterDetailData* next = nullptr;
  for (const auto& [id, row] : Tables().GetEpisodeChapterDataDic()) {
    if (row.unlockFree.starts_with("RANK:") && !IsChapterOpen(id)) next = next ? next : &row;
  }
  ASSERT_NE(next, nullptr);
  Furnish(fmt::format("level={}", ValueAfter(next->unlockFree, ':')));
  OpenChapter(next->id, 0);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_TRUE(IsChapterOpen(next->id));
  EXPECT_EQ(Balances().ruby, 5);
}

// The three rewards of a chapter: for opening it, for clearing its stages and for doing their missions, each once.
TEST_F(EpisodeTest, ChapterRewardsArePaidAsCardsOnceEachWhenEarned) {
  const EpisodeChapterDetailData& row = *Tables().GetEpisodeChapterData("1_1");
  const std::vector<std::string> rewards = Split(row.reward, ',');
  ASSERT_THAT(rewards, SizeIs(3));
  const auto cardsOf = [](const std::string& reward) { return SplitPair(ValueAfter(reward, ':'), '*')->key; };

  // Of a chapter not open yet, of one that does not exist, and the two that the stages earn.
  TakeReward("1_2", 1);
  TakeReward("9_9", 1);
  TakeReward("1_1", 2);
  TakeReward("1_1", 3);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_REWARD_NOT_EARNED", "popup TEXT_SERVER_NO_SUCH_CHAPTER",
                                    "popup TEXT_SERVER_REWARD_NOT_EARNED", "popup TEXT_SERVER_REWARD_NOT_EARNED"));
  EXPECT_THAT(state().openBoxResultDatas, IsEmpty());
  TakeReward("1_1", 1);
  EXPECT_THAT(Popups(), IsEmpty());
  ASSERT_THAT(state().openBoxResultDatas, SizeIs(1));
  EXPECT_EQ(state().openBoxResultDatas.front()->id, cardsOf(rewards[0]));
  EXPECT_TRUE(state().GetTotalEpisodeChapterDatas().front()->IsChapterRewardComplete(0));
  state().openBoxResultDatas.clear();
  TakeReward("1_1", 1);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_REWARD_TAKEN"));
  EXPECT_TRUE(web().IsWebServerError()) << "a reward taken is offered only by a stale view";
  EXPECT_THAT(state().openBoxResultDatas, IsEmpty());

  // Every stage of the chapter cleared, with no mission done.
  std::string last;
  for (const auto& [id, stage] : Tables().GetEpisodeStageDataDic()) {
    if (ChapterOfStage(id) == "1_1") last = id;
  }
  Furnish("story=" + last);
  Start(last, kMission);
  Finish(last, {{{"HIT", 99}}}, true);
  TakeReward("1_1", 3);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_REWARD_NOT_EARNED"));
  TakeReward("1_1", 2);
  EXPECT_THAT(Popups(), IsEmpty());
  ASSERT_THAT(state().openBoxResultDatas, SizeIs(1));
  EXPECT_EQ(state().openBoxResultDatas.front()->id, cardsOf(rewards[1]));
  EXPECT_TRUE(state().GetTotalEpisodeChapterDatas().front()->IsChapterRewardComplete(1));
}

class EpisodeBehindAFaultyWire : public EpisodeTest {
 protected:
  EpisodeBehindAFaultyWire() : EpisodeTest(true) {}
};

// The player is told, sends the command again under the same number, and is given the first answer.
TEST_F(EpisodeBehindAFaultyWire, ALostAnswerToAFinishAnOpeningOrARewardIsPaidOnce) {
  const EpisodeStageDetailData& row = StageRow("1_1_1");
  const Held start = Balances();
  const auto again = [&](std::string_view command, WireFault fault, const std::function<void()>& send) {
    wire->Break(command, fault);
    send();
    EXPECT_TRUE(wire->HasStruck()) << command;
    EXPECT_THAT(Popups(), SizeIs(1)) << command;
    wire->Heal();
    send();
    EXPECT_THAT(Popups(), IsEmpty()) << command;
  };
  Start("1_1_1", kMission);
  again("ToS_END_EPISODE_STAGE", WireFault::Dropped, [&] { Finish("1_1_1", EveryMissionDone(row), true, 40); });
  EXPECT_EQ(Balances().gold, start.gold + 40 + MissionPay(row, "GOLD"));
  EXPECT_TRUE(IsOpen("1_1_2"));

  // A story stage pays by its start.
  again("ToS_START_EPISODE_STAGE", WireFault::Cut, [&] { Start("1_1_2", kStory, ""); });
  EXPECT_EQ(Balances().exp, start.exp + Episodes::kStoryExperience);
  EXPECT_TRUE(IsOpen("1_1_3"));

  again("ToS_REWARD_CHAPTER", WireFault::Cut, [&] { TakeReward("1_1", 1); });
  EXPECT_THAT(state().openBoxResultDatas, SizeIs(1));

  const int rubies = ParseNumber<int>(ValueAfter(Tables().GetEpisodeChapterData("1_2")->unlockPrice, ':')).value_or(0);
  Furnish(fmt::format("ruby={}", rubies + 1));
  again("ToS_OPEN_CHAPTER", WireFault::BadStatus, [&] { OpenChapter("1_2", 1); });
  EXPECT_EQ(Balances().ruby, 1);
  EXPECT_EQ(wire->Served("ToS_END_EPISODE_STAGE"), 2);
  EXPECT_EQ(wire->Served("ToS_OPEN_CHAPTER"), 2);
}

// When another request goes out under the number of a lost answer, that answer cannot be given again: the second try
// at what it paid for is refused, and the sign-in that follows shows the chapter open and its price paid once.
TEST_F(EpisodeBehindAFaultyWire, AnOpeningWhoseAnswerWasLostBehindAnotherRequestShowsOpenAfterTheSignIn) {
  const int rubies = ParseNumber<int>(ValueAfter(Tables().GetEpisodeChapterData("1_2")->unlockPrice, ':')).value_or(0);
  Furnish(fmt::format("ruby={}", rubies + 1));
  wire->Break("ToS_OPEN_CHAPTER", WireFault::Dropped);
  OpenChapter("1_2", 1);
  EXPECT_THAT(Popups(), SizeIs(1));
  wire->Heal();
  EXPECT_FALSE(IsChapterOpen("1_2")) << "the client was not told";
  Start("1_1_1", kMission);
  OpenChapter("1_2", 1);
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_CHAPTER_OPEN"));
  ASSERT_TRUE(web().IsWebServerError()) << "back to the title";
  SignIn();
  EXPECT_TRUE(IsChapterOpen("1_2"));
  EXPECT_EQ(Balances().ruby, 1);
}

}  // namespace
}  // namespace tambrel::server
