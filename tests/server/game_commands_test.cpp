/*
 * Plays one account through the real client against a real server in the same process, and checks
 * the client's state after the answers. The server reads its time from `now`, so a test lets days
 * or terms pass by adding seconds, and then sends a request, because the client learns of the new
 * time only from an answer. The helpers settle before they return, since the state is out of date
 * until the answers are in. RestartBoth empties the client and starts the server again on the same
 * folder, so what is seen after it was stored. Popups and titles are read from the client's
 * screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <utility>

#include "core/app/game_options.h"
#include "core/web/state/advertisement_data.h"
#include "core/web/state/banner_data.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/offer_events.h"
#include "core/web/state/server_clock.h"
#include "engine/base/base64.h"
#include "engine/platform/folders.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/temporary_folder.h"
#include "records/tables/championship_rows.h"
#include "server/game/career.h"
#include "server/local_server.h"
#include "support/start_again.h"
#include "web/scripted_session.h"

namespace tambrel::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The real client against the real server, on a clock that the test moves.
class GameCommandsTest : public testing::Test {
 protected:
  // Each test starts with a named account that has asked for its championship once. The name is
  // how tests tell the player from the rivals and a kept account from a fresh one.
  GameCommandsTest() {
    SignIn();
    web.SendRequestChangeNickName("Tester", "C002_C1", {});
    Refresh();
  }

  // The clock holds a pointer to the fixture and reads `now` at each call, so the fixture must
  // outlive the server, and a change of `now` needs no restart.
  ServerSettings Settings(int port) {
    return {.dataFolder = folder.GetPath(), .port = port, .clock = [this] {
              return std::chrono::system_clock::from_time_t(now);
            }};
  }
  void SignIn(const std::string& restoreKey = {}) {
    web.ResetLogin();
    // The second request is sent from the answer to the first, so two answers have to come in.
    web.SendAuth([&] { web.SendInit({}, {}, restoreKey); }, {});
    client.Settle(2);
  }
  void RestartBoth() {
    // The port has to be read while the old server still exists. The old one is then destroyed
    // before the new one opens the same folder and port; the client keeps the address it was built
    // with.
    const int port = server->Port();
    server.reset();
    StartAgainOnItsPort(server, Settings(port));
    // Without this, values left in the client could pass for values that the server had stored.
    state.InitDatas();
    SignIn();
    Refresh();
  }
  void Refresh() {
    web.SendRefreshTermRecordData({}, {});
    client.Settle(2);
  }
  // Sends a report without starting a run, so calling it after Run repeats a report whose run is
  // already closed.
  void Finish(int64_t score, int64_t gold) {
    web.SendFinishGame(false, score, gold, 0, 60, state.CurPlaySetting().GetPlaySetting(), {}, {}, {}, {});
    client.Settle(2);
  }
  // So many seconds long: the server refuses a score that no run could make in its time.
  void Run(int64_t score, int64_t gold = 0, int64_t seconds = 0) {
    web.SendPlayGame(state.CurPlaySetting().GetPlaySetting(), state.curTeamIndex, "NORMAL", 1, {}, {});
    client.Settle();
    // Moved between the start and the finish, so that by the server's clock the run lasted this
    // long. Zero is enough for scores up to Line(12) here; Line(30) is given 60 seconds.
    now += seconds;
    Finish(score, gold);
  }
  // A whole term's length passes the end of the running term however far it has gone, and the
  // refresh brings its result.
  void EndTerm() {
    now += Term::kSeconds;
    Refresh();
  }
  // The term's result, taken out as the lobby takes it when it shows it.
  std::string ShowResult() { return std::exchange(state.championshipLastLeagueType, {}); }
  // The least score that belongs to the league: Line(6) reaches league 6, and Line(7) - 1 still
  // stays there.
  static int64_t Line(int league) { return Tables().GetChampionshipCutLineScore(league); }

  // Noon on the server's calendar.
  std::atomic<int64_t> now = 20'000 * kDay + 3 * kHour;
  // Declared before the server and so destroyed after it, since the server keeps its data here.
  TemporaryFolder folder;
  // Optional so that RestartBoth can destroy it and start another. Port 0 lets the system choose a
  // free one, which later restarts reuse.
  std::optional<LocalServer> server{std::in_place, Settings(0)};
  BareClient client{server->Address()};
  WebServer& web = *client.web;
  GameData& state = client.state;
};

TEST_F(GameCommandsTest, ANewAccountIsReadyForTheLobby) {
  int answered = 0;
  const auto count = [&answered] { ++answered; };
  // All eight go out before anything is settled, and each must call back: a request that gets no
  // proper answer leaves the count short.
  web.SendPlatformFriendList({}, count);
  web.SendRequestMessageList(count, {});
  web.SendFriendDatas(0, count);
  web.SendRequestUserDetail("SELF", web.UserID(), count);
  web.SendRequestChangeOption("N", count);
  web.SendRequestSpecialData(count, {});
  web.SendRefreshMissionData(count);
  web.SendRequestTop100(count);
  client.Settle(8);
  EXPECT_EQ(answered, 8);

  EXPECT_EQ(state.level, 1);
  EXPECT_FALSE(state.IsCompletedTutorial("TUTO_START"));  // The first run is still ahead.
  EXPECT_EQ(state.characterDataList.size(), 8u);
  EXPECT_EQ(state.petDataList.size(), 15u);
  EXPECT_EQ(state.GetAllObjectsCostumeDatas().size(), 15u);
  EXPECT_EQ(state.playSettingList.at(2).capsule, "K003_C1");
  EXPECT_EQ(state.userDetailData->nickName, "Tester");
  EXPECT_EQ(state.championshipLeague, 0);
  EXPECT_GE(state.GetChampionshResetLeftMinute(), 30);
  EXPECT_GT(SecondsUntil(state.todayProductLeftSec), 0);

  ASSERT_THAT(state.bannerDatas, testing::Not(IsEmpty()));
  for (const auto& banner : state.bannerDatas) {
    // The address ends in a slash, and stepping back by one keeps it as the start of the path.
    const std::string path = banner->imageURL.substr(server->Address().size() - 1);
    EXPECT_THAT(GetAndWait(server->Address(), path).body, testing::StartsWith("\x89PNG")) << path;
  }
}

TEST_F(GameCommandsTest, TheWordsOfBannerPicturesAreInTheClientsLanguage) {
  // In the options, Japanese is 0 and English 1; English stays.
  const auto pictures = [&](int language) {
    // Set before the sign-in, which brings the list of banners again for the new language.
    GameOptions::SetLanguageOption(language);
    SignIn();
    std::vector<std::string> bodies;
    for (const auto& banner : state.bannerDatas) {
      bodies.push_back(GetAndWait(server->Address(), banner->imageURL.substr(server->Address().size() - 1)).body);
      EXPECT_THAT(bodies.back(), testing::StartsWith("\x89PNG")) << banner->imageURL;
    }
    return bodies;
  };
  const std::vector<std::string> japanese = pictures(0);
  const std::vector<std::string> english = pictures(1);
  ASSERT_EQ(japanese.size(), english.size());
  // The counts are compared first, as otherwise the shorter list could be read past its end.
  for (size_t index = 0; index < english.size(); ++index) EXPECT_NE(japanese[index], english[index]) << index;
}

TEST_F(GameCommandsTest, ARunIsPaidOnceAndOutlivesARestart) {
  // Worked out before the run, while the level is still 1: the run's own 250 and the gold for
  // reaching level 2.
  const int gold = state.gold + 250 + Tables().GetAccountData(2)->gold;
  // A team and a pet other than the ones at the start, so that finding them after the restart
  // shows that the run's choice was stored.
  state.curTeamIndex = 1;
  state.CurPlaySetting().pet = "P004_C1";
  Run(Line(4), 250);
  EXPECT_EQ(state.changed_Gold, 250);
  EXPECT_TRUE(state.isLevelUp);
  const int place = state.myChampionshipLeagueRanking;
  EXPECT_THAT(place, testing::AllOf(testing::Gt(1), testing::Lt(30)));

  // The same report under a new number.
  Finish(Line(9), 250);
  // The score and the gold of the second report are both ignored. Line(9) is higher than the first
  // score, so it would show as the best if it counted.
  EXPECT_EQ(state.gold, gold);
  EXPECT_EQ(state.myChampionshipBestScore, Line(4));

  RestartBoth();
  EXPECT_EQ(state.myNickname, "Tester");
  EXPECT_EQ(state.gold, gold);
  EXPECT_EQ(state.level, 2);
  EXPECT_EQ(state.championshipScore, Line(4));
  EXPECT_EQ(state.myChampionshipLeagueRanking, place);
  EXPECT_EQ(state.curTeamIndex, 1);
  EXPECT_EQ(state.CurPlaySetting().pet, "P004_C1");
}

TEST_F(GameCommandsTest, TheSettingsAndTheBackupHoldNoSecret) {
  // Writes the settings out first, so that the file read below holds the present ones.
  KeyValueStore::Save();
  for (const char* name : {"settings.db", "ELog.txt"}) {
    const std::string bytes = ReadFile(Folders::Data() / name).value();
    for (const std::string& secret : {web.UserPW(), web.GetAccessToken(), std::string(kLocalSalt)}) {
      // A secret is looked for both as plain text and in Base64, as it could be stored in either
      // form.
      EXPECT_FALSE(Contains(bytes, secret) || Contains(bytes, ToBase64(secret))) << name;
    }
  }
}

TEST_F(GameCommandsTest, RunsPayNoMoreThanTheDaysLimit) {
  const int gold = state.gold;
  // A negative claim takes nothing away, the largest number is cut to the day's limit without
  // overflowing, and the last claim finds the limit used up.
  for (const int64_t claimed : {int64_t{-500}, INT64_MAX, int64_t{100}}) Run(-1, claimed);
  EXPECT_EQ(state.gold, gold + state.dailyMaximumGold);
  now += kDay;
  Run(0, 100);
  EXPECT_EQ(state.dailyGold, 100);
}

// The server goes by the latest time that it has acted on, also after a restart.
TEST_F(GameCommandsTest, AClockSetBackPaysNoDayASecondTime) {
  const int gold = state.gold;
  const int tickets = state.specialTicket;
  // Uses up the day's gold, and the advertisement below the day's ticket, so that any second
  // payment would show.
  Run(-1, INT64_MAX);
  web.SendAdReward(AdvertisementData::eAdType::SPECIAL, {});
  client.Settle();
  EXPECT_EQ(state.gold, gold + state.dailyMaximumGold);
  EXPECT_EQ(state.specialTicket, tickets + 1);

  now -= kDay;
  RestartBoth();
  Run(-1, INT64_MAX);
  web.SendAdReward(AdvertisementData::eAdType::SPECIAL, {});
  client.Settle();
  EXPECT_EQ(state.gold, gold + state.dailyMaximumGold);
  EXPECT_EQ(state.specialTicket, tickets + 1);
  EXPECT_THAT(client.screen.TakeShown(), ElementsAre("popup TEXT_SERVER_AD_TAKEN"));

  // One day back and two forward is one day past the latest time that the server acted on, so a
  // new day's allowance begins.
  now += 2 * kDay;
  Run(-1, 100);
  EXPECT_EQ(state.gold, gold + state.dailyMaximumGold + 100);
}

TEST_F(GameCommandsTest, AClockSetForwardAndBackLeavesTheTermsEndWhereItWas) {
  Run(Line(4));
  Refresh();
  EXPECT_EQ(SecondsUntil(state.championshipResetLeftsec), Term::kSeconds);
  // The server acts on a time a year ahead and starts a term there. That term's end is what must
  // stay when the clock goes back.
  now += 365 * kDay;
  Refresh();
  const int64_t endsAt = now + Term::kSeconds;
  // Leaves the clock one hour after the test's start, far behind the time that the server goes by.
  now -= 365 * kDay - kHour;
  Refresh();
  EXPECT_EQ(SecondsUntil(state.championshipResetLeftsec), Term::kSeconds);
  web.SendRefreshTime({});
  client.Settle();
  // The time told to the client is also the latest one acted on, not that of the clock set back.
  EXPECT_EQ(state.serverTimeSecond, endsAt - Term::kSeconds);
}

TEST_F(GameCommandsTest, TheBoxTimeIsCountedRightPast2038) {
  const auto isOpenable = [this] {
    return ChampionshipBoxData::IsOpenable(state.championshipLeague, state.championshipBoxTime, state.GetNowDateTime());
  };
  // Past the largest signed 32-bit number, 2,147,483,647. Kept in 32 bits, this time would become
  // -2,094,967,296, and the box would seem to have been filling for well over a century.
  now = 2'200'000'000;  // In 2039.
  RestartBoth();
  // Past the tutorial that opens the first box at once.
  web.SendTutorialClear("TUTO_CHAMP2", {});
  Run(Line(4));
  Refresh();
  EXPECT_EQ(state.championshipBoxTime, ServerDateTime(now));
  const auto filling = state.GetNowDateTime() - state.championshipBoxTime;
  EXPECT_GE(filling, std::chrono::seconds(0));
  EXPECT_LT(filling, std::chrono::seconds(60));
  EXPECT_FALSE(isOpenable());

  now += ChampionshipBoxData::MINIMUM_TIME;
  web.SendRefreshTime({});
  client.Settle();
  EXPECT_TRUE(isOpenable());
}

// The server tells a result once; the client keeps it, through the answers that other screens ask for, until the
// lobby shows it.
TEST_F(GameCommandsTest, ATermsResultIsSentOnceKeptUntilShownAndPaysWhatTheTablesPromise) {
  Run(Line(4));
  Refresh();
  // The first score of a new account places it at once, without waiting for the end of a term, and
  // counts as a promotion from league 0.
  EXPECT_EQ(state.championshipLastLeagueType, "PROMOTION");
  EXPECT_EQ(state.championshipLastLeague, 0);
  EXPECT_EQ(state.championshipLeague, 4);
  Refresh();
  EXPECT_EQ(ShowResult(), "PROMOTION");

  Run(Line(6));
  // One second short of the end nothing is settled yet; the step to the exact second further down
  // ends the term.
  now += Term::kSeconds - 1;
  Refresh();
  EXPECT_EQ(state.championshipLastLeagueType, "");
  EXPECT_EQ(SecondsUntil(state.championshipResetLeftsec), 1);

  ++now;
  Refresh();
  EXPECT_EQ(state.championshipLastLeagueScore, Line(6));
  EXPECT_EQ(state.championshipLeague, 6);
  EXPECT_EQ(state.championshipScore, 0);
  const int place = state.myChampionshipLastLeagueRanking;
  EXPECT_GT(state.changed_Ruby, 0);
  // The reward goes by the league that the term was played in, which is 4, and not by league 6
  // that it led to.
  EXPECT_EQ(state.changed_Ruby, Tables().GetChampionshipLeagueReward(4, "RUBY", place));
  EXPECT_EQ(state.changed_Exp, Tables().GetChampionshipLeagueReward(4, "EXP", place));
  // The gold of the result comes from the place among friends, apart from the league's rubies and
  // experience.
  EXPECT_EQ(state.changed_Gold,
            Tables().GetChampionshipFriendReward(state.GetChampionshipLastLeagueFriendCount(), "GOLD",
                                                 state.myChampionshipLastLeagueFriendRanking));

  // Asking again must neither pay a second time nor wipe the result that has not been shown.
  const int ruby = state.ruby;
  Refresh();
  EXPECT_EQ(state.ruby, ruby);
  EXPECT_EQ(state.championshipLastLeagueScore, Line(6));
  EXPECT_EQ(ShowResult(), "PROMOTION");
  Refresh();
  EXPECT_EQ(state.championshipLastLeagueType, "");
  EXPECT_EQ(state.ruby, ruby);
}

TEST_F(GameCommandsTest, LeaguesRiseWithTheScoreAndFallOneStepAtATime) {
  Run(Line(6));
  Refresh();
  struct Step {
    int64_t score;
    std::string result;
    int league;
  };
  // A score of 1 belongs far below league 6 but costs a single step. A score of 0 gives no result
  // and leaves the league alone. A rise has no such limit: the last step goes from 5 straight to
  // 30.
  for (const Step& step :
       {Step{Line(7) - 1, "KEEPING", 6}, {1, "DEMOTION", 5}, {0, "", 5}, {Line(30), "PROMOTION", 30}}) {
    Run(step.score, 0, 60);
    EndTerm();
    EXPECT_EQ(ShowResult(), step.result);
    EXPECT_EQ(state.championshipLeague, step.league);
  }
}

// The result's screen offers the league packages at once, so the answer that places the player or changes the league
// brings the packages that the new league opens.
TEST_F(GameCommandsTest, ALeagueReachedOpensItsPackagesInTheAnswerThatTellsOfIt) {
  const auto locked = [&](const char* key) {
    const auto packages = state.GetEventData<ChampionshipPackageEventData>("EVT_CHAMPIONPACKAGE");
    // Throws instead of returning false, which a check for an open package would take for success.
    if (!packages || !packages->championshipPackages.Find(key))
      throw std::runtime_error("no package " + std::string(key));
    return packages->championshipPackages.Find(key)->isLocked;
  };
  // The packages are on sale from the account's eighth day.
  now += 7 * kDay;
  SignIn();
  EXPECT_TRUE(locked("BRONZE_PRD"));

  Run(Line(5));
  // Nobody signs in between the run and the check, so the open package can only have come with
  // these answers.
  Refresh();
  ASSERT_EQ(state.championshipLeague, 5);
  EXPECT_FALSE(locked("BRONZE_PRD"));
  EXPECT_TRUE(locked("SILVER_PRD"));

  Run(Line(12));
  EndTerm();
  ASSERT_EQ(state.championshipLastLeagueType, "PROMOTION");
  EXPECT_FALSE(locked("SILVER_PRD"));
  EXPECT_TRUE(locked("GOLD_PRD"));
}

TEST_F(GameCommandsTest, EveryoneInTheLeagueHasAProfile) {
  Run(Line(3));
  // The list holds the player as well as the 29 rivals, and the profile of each must show the same
  // score as the list.
  ASSERT_EQ(state.championshipUserDataDic.size(), 30u);
  for (const auto& user : state.GetChampionshipRankingList()) {
    web.SendRequestUserDetail("CHAMPIONSHIP", user->userID, {});
    client.Settle();
    EXPECT_EQ(state.userDetailData->score, user->score);
  }
}

TEST_F(GameCommandsTest, ALeaguesRivalsShowEveryCharactersFaceAboutAsOften) {
  Run(Line(3));
  std::map<std::string, int> faces;
  for (const auto& user : state.GetChampionshipRankingList()) {
    if (user->nickName != "Tester") ++faces[user->photoUrl];
  }
  // Every character is listed, the locked ones too.
  const int characters = static_cast<int>(state.characterDataList.size());
  EXPECT_EQ(static_cast<int>(faces.size()), characters);
  // With eight characters 29 / 8 + 1 is 4, the least limit that fits: five faces shown four times
  // and three shown three times make 29.
  for (const auto& [face, count] : faces) EXPECT_LE(count, 29 / characters + 1) << face;
}

TEST_F(GameCommandsTest, OnlyOwnedTeamsAndReachedStagesCanRun) {
  const P_PlaySetting teams[] = {{}, {"C005_C1"}, {"C001_C2"}, {"R001_C1"}, {"C001_C1", "R008_C1"}};
  for (const P_PlaySetting& team : teams) {
    // The bad team stands second, behind a good one. That C001_C1 is still chosen after the loop
    // shows that a refused change is dropped whole, its good team included.
    web.SendChangePlaySetting({{"C004_C1"}, team}, 0, {}, {}, {}, {}, {});
    client.Settle();
    EXPECT_THAT(client.screen.TakeShown(), ElementsAre("popup TEXT_SERVER_BAD_TEAM")) << ToJson(team);
    // Brings the client back to the server's record after each refusal, before the next team is
    // tried.
    SignIn();
  }
  EXPECT_EQ(state.CurPlaySetting().character, "C001_C1");

  web.SendChangePlaySetting({{"C004_C1"}}, 0, {}, {}, {}, {}, {});
  web.SendPlayGame({"C001_C1"}, 0, "NORMAL", 10, {}, {});
  client.Settle(2);
  EXPECT_EQ(state.CurPlaySetting().character, "C004_C1");
  EXPECT_THAT(client.screen.TakeShown(), ElementsAre("popup TEXT_SERVER_STAGE_LOCKED"));
}

TEST_F(GameCommandsTest, ASpecialIsRedrawnTwiceForFreeThenForGoldUntilTomorrow) {
  // A reference into the client's state, so each redraw is seen through it; only the id from
  // before has to be copied.
  const auto& specials = state.championshipTodaySpecialDatas;
  const int price = state.championshipTodaySpecialPrice;
  for (const int cost : {0, 0, price, price}) {
    const std::string before = specials.at(0).id;
    EXPECT_EQ(specials.at(0).IsFree(), cost == 0);
    web.SendRefreshChampionshipTodaySpecial(0, {});
    client.Settle();
    EXPECT_EQ(state.changed_Gold, -cost);
    EXPECT_NE(specials.at(0).id, before);
  }
  // The account's gold covers two paid redraws but not a third.
  web.SendRefreshChampionshipTodaySpecial(0, {});
  client.Settle();
  EXPECT_THAT(client.screen.TakeShown(), ElementsAre("popup TEXT_SERVER_CANNOT_AFFORD"));

  now += kDay;
  SignIn();
  EXPECT_TRUE(specials.at(0).IsFree());
}

TEST_F(GameCommandsTest, ACouponPaysOnce) {
  const int gold = state.gold;
  // The first code is misspelt. The second is accepted in spite of its space and small letters,
  // and so uses up the code that the third one spells properly.
  for (const char* code : {"WELCOM", " welcome", "WELCOME"}) web.SendRequestCouponReward(code, {});
  client.Settle(3);
  EXPECT_THAT(client.screen.shown, ElementsAre("popup TEXT_SERVER_COUPON_UNKNOWN", "queued TEXT_SERVER_COUPON_PAID",
                                               "popup TEXT_SERVER_COUPON_USED"));
  RestartBoth();
  EXPECT_EQ(state.gold, gold + 3000);
}

TEST_F(GameCommandsTest, ADeletedAccountCanBeRestoredForAnHourAndThenStartsAfresh) {
  client.screen.isInTitle = true;
  const auto deleteAccount = [this] {
    web.SendDeleteAccount();
    client.Settle();
  };
  // The key that restores the account is the second of its deletion, so it is taken before the
  // clock moves.
  const std::string key = std::to_string(now);
  deleteAccount();
  // The last second in which the account can be restored. The wrong key is refused but does not
  // spoil the right one sent after it.
  now += kHour - 1;
  SignIn("wrong");
  EXPECT_FALSE(web.IsLogin());
  EXPECT_THAT(client.screen.TakeShown(),
              ElementsAre("queued TEXT_SERVER_ACCOUNT_DELETED", "title TEXT_SERVER_ACCOUNT_RESTORABLE"));
  SignIn(key);
  // Well past the hour, a sign-in without a key works, so the restoring has ended the deletion for
  // good.
  now += kDay;
  SignIn();
  EXPECT_EQ(state.myNickname, "Tester");

  deleteAccount();
  // At exactly one hour the time to restore is over, and the same sign-in starts a new account
  // without a name.
  now += kHour;
  SignIn();
  EXPECT_TRUE(web.IsLogin());
  EXPECT_EQ(web.GetFirstUser(), 1);
  EXPECT_EQ(state.myNickname, "");
}

}  // namespace
}  // namespace tambrel::server
