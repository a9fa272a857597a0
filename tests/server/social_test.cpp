/*
 * Plays the social side of the game against a running server: friend lists and requests, rankings,
 * recommendations, profile cards, letters, gifts and partner rewards. The fixture drives player A
 * through the real client, while Join makes further players whose requests are posted one by one.
 * A's view is the client's state, which is read after a Settle and needs a Refresh to show what
 * others have done. Where play would take too long, Furnish and WhileDown write stored accounts
 * directly, and terms, daily limits and letters run out as a test moves now forward.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/resources/game_tables.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/message_data.h"
#include "core/web/state/server_clock.h"
#include "records/guild_records.h"
#include "records/run_records.h"
#include "records/social_records.h"
#include "server/game/career.h"
#include "server/game/friends.h"
#include "server/game/game_content.h"
#include "server/game/players.h"
#include "server/game/purse.h"
#include "server/plain_client.h"
#include "support/served_account.h"

namespace tambrel::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Player A is the real client; B, C and others speak the protocol by hand, so that they can also forge requests.
class SocialTest : public ServedAccount {
 protected:
  // Connect comes first, because naming goes through web() and the client. The name "Alpha" is
  // what other players' lists and A's gift letters are later checked against.
  SocialTest() {
    Connect();
    Name(web(), "Alpha");
  }

  // Each player named here gets the same picture, C002_C1; the gift test expects it back as the
  // letter's ICON.
  void Name(WebServer& web, const std::string& nickname) {
    web.SendRequestChangeNickName(nickname, "C002_C1", {});
    client->Settle();
  }

  // Another device, past the title with a name of its own.
  struct Other : NumberedClient {
    // The team that the server itself chose in its INIT answer. Tests hand it back when they start
    // and finish a run, and read the expected character from it. It stays default if INIT fails.
    P_PlaySetting team;

    // The protocol carries player ids as decimal text, while the session holds a number. Tests
    // that open an account in the database turn the text back with std::stoll.
    std::string Id() const { return std::to_string(client.session.userId); }
  };
  // Sign-in, INIT and naming follow the order a device goes through. The checks are EXPECT and not
  // ASSERT, since ASSERT cannot be used in a function that returns a value; after a failure the
  // player is still returned, and the test goes on with the failure recorded.
  Other Join(const std::string& nickname) {
    Other other{{.client = PlainClient{server->Address()}}};
    EXPECT_TRUE(other.client.SignIn());
    const auto init = other.Ask(ToS_INIT{.lang = "en"});
    EXPECT_TRUE(init && init->playSetting);
    if (init && init->playSetting) other.team = init->playSetting->at(init->selectPlaySetting);
    EXPECT_TRUE(other.Ask(ToS_CHANGE_PROFILE{.nickname = nickname, .userpic = "C003_C1"}));
    return other;
  }

  // An accepted request yields "no refusal: " and the reply's body, which equals no refusal code,
  // so a comparison with the expected code fails and prints what the server really said.
  static std::string RefusalOf(const WebReply& reply) {
    const auto error = AnswerIn<ToC_ERROR>(reply, kErrorAnswerName);
    return error && error->errorPopup ? error->errorPopup->text : "no refusal: " + reply.body;
  }

  // Asks the server anew at each call, so the lists include whatever was done just before. A
  // missing answer is recorded as a failure and gives empty lists, so the caller needs no check of
  // its own.
  ToC_FRIEND_DATAS ListsOf(Other& other) {
    const auto answer = other.Ask(ToS_FRIEND_DATAS{});
    EXPECT_TRUE(answer);
    return answer.value_or(ToC_FRIEND_DATAS{});
  }

  // What another player does reaches A's state when A asks for the lists again, so this has to run
  // between such a change and a check on state().
  void Refresh() {
    web().SendFriendDatas(0, {});
    client->Settle();
  }

  // A set, so that checks do not hang on the order of the list.
  std::set<std::string> FriendIds() {
    std::set<std::string> ids;
    for (const auto& user : state().GetFriendDatas(true)) ids.insert(user->userID);
    return ids;
  }
};

TEST_F(SocialTest, TheServersOwnPlayersFillItsRankingsAndAskANewcomerForFriendship) {
  web().SendRequestTop100({});
  client->Settle();
  ASSERT_THAT(state().top100ChampionshipUserDatas, SizeIs(100));
  EXPECT_THAT(state().top100ChampionshipSeasonUserDatas, SizeIs(100));
  std::set<std::string> names;
  // Starts at the highest value so that the first row always passes; after that each score may
  // equal the one above it but not exceed it.
  int64_t above = INT64_MAX;
  for (const auto& user : state().GetTop100ChampionshipDatas()) {
    EXPECT_GT(user->score, 0);
    EXPECT_LE(user->score, above);
    above = user->score;
    EXPECT_GE(user->userLevel, 2);
    EXPECT_THAT(user->option, testing::MatchesRegex("C[0-9]+_C1:[0-9]+:[0-9],R.*,P.*,K.*")) << user->option;
    names.insert(user->nickName);
  }
  // A few of the hundred may share a nickname, so the bound asks for variety and not for
  // uniqueness.
  EXPECT_GT(names.size(), 90u);

  // Two of them asked for friendship, and each lists the newcomer already.
  Refresh();
  ASSERT_THAT(state().GetAddFriendList(), SizeIs(2));
  EXPECT_THAT(state().GetRecommendFriendList(), SizeIs(5));
  const std::string greeter = state().GetAddFriendList().front()->userID;
  web().SendRequestUserDetail("MESSAGE", greeter, {});
  client->Settle();
  ASSERT_TRUE(state().userDetailData);
  EXPECT_EQ(state().userDetailData->nickName, state().GetAddFriendList().front()->nickName);
  EXPECT_NE(state().userDetailData->GetSeasonTermOption(1), "");

  // A restart of the server neither makes more of them nor renames them.
  const auto before = state().top100ChampionshipSeasonUserDatas;
  SignIn();
  web().SendRequestTop100({});
  client->Settle();
  // The sizes must agree before the loop, which indexes both lists by the length of the old one.
  ASSERT_EQ(state().top100ChampionshipSeasonUserDatas.size(), before.size());
  for (size_t index = 0; index < before.size(); ++index) {
    EXPECT_EQ(state().top100ChampionshipSeasonUserDatas[index]->userID, before[index]->userID);
    EXPECT_EQ(state().top100ChampionshipSeasonUserDatas[index]->nickName, before[index]->nickName);
  }
}

// However many ask, a player keeps the last hundred requests, and lets those answered go first.
TEST_F(SocialTest, APlayerKeepsTheLastHundredFriendRequestsAndLetsTheAnsweredGoFirst) {
  constexpr int64_t kAsker = 1'000'000;
  Furnish([&](Account& account) {
    Friends friends = account.Load<Friends>();
    friends.requests.clear();
    // Stores 1003 requests, far beyond the limit, written straight into the account because the
    // limit is applied when a new request arrives. Number 500 alone is marked answered, and it is
    // neither the oldest nor the newest.
    for (int64_t number = 1; number <= 1'003; ++number) {
      friends.requests.push_back({.from = kAsker + number, .flag = number == 500 ? 1 : 0, .sentAt = 1});
    }
    account.Save(friends);
  });
  // Reads the stored requests, not the client's list, so that answered ones and the exact order
  // can be seen.
  const auto kept = [&] {
    std::vector<FriendRequest> requests;
    Furnish([&](Account& account) { requests = account.Load<Friends>().requests; });
    return requests;
  };
  Other b = Join("Bravo");
  ASSERT_TRUE(b.Ask(ToS_ADD_FRIEND{.friendId = web().UserID()}));
  std::vector<FriendRequest> requests = kept();
  ASSERT_THAT(requests, SizeIs(Friends::kMostRequests));
  EXPECT_EQ(requests.back().from, b.client.session.userId);
  // B's request makes 1004. Dropping the answered number 500 leaves 1003, and the oldest then go
  // until 100 remain: B's own and the 99 before it, which are numbers 905 to 1003.
  EXPECT_EQ(requests.front().from, kAsker + 905) << "the answered one went first, and then the oldest";

  Furnish([](Account& account) {
    Friends friends = account.Load<Friends>();
    friends.requests[50].flag = 1;
    account.Save(friends);
  });
  // Index 50 of a list that begins at 905 is number 955. With C's request there are 101, so
  // exactly one must go, and it has to be this one from the middle and not the oldest, 905.
  const int64_t answered = requests[50].from;
  Other c = Join("Charlie");
  ASSERT_TRUE(c.Ask(ToS_ADD_FRIEND{.friendId = web().UserID()}));
  requests = kept();
  ASSERT_THAT(requests, SizeIs(Friends::kMostRequests));
  EXPECT_EQ(requests.front().from, kAsker + 905) << "the oldest waiting one stays";
  EXPECT_EQ(requests.back().from, c.client.session.userId);
  EXPECT_EQ(std::ranges::count(requests, answered, &FriendRequest::from), 0);
}

// Follows one friendship from the request to its end. Asking puts the asked player on the asker's
// own list at once; the other list changes when that player adds the asker in turn, and removal
// again touches one side.
TEST_F(SocialTest, AFriendshipIsARequestAnsweredAndEachListIsOneWay) {
  Other b = Join("Bravo");
  ASSERT_TRUE(b.Ask(ToS_ADD_FRIEND{.friendId = web().UserID()}));

  Refresh();
  const auto requests = state().GetAddFriendList();
  ASSERT_THAT(requests, SizeIs(3));  // The server's two, and B's.
  const auto fromB = std::ranges::find(requests, b.Id(), &AddFriendData::userID);
  ASSERT_NE(fromB, requests.end());
  EXPECT_EQ((*fromB)->nickName, "Bravo");
  // The time can be compared exactly because the server's clock is the test's now, which has not
  // moved since B asked.
  EXPECT_EQ((*fromB)->sendTime, ServerDateTime(now));
  EXPECT_THAT(FriendIds(), IsEmpty());

  // "Yes": A lists B, then marks the request answered. It stays known, so B's row shows that B asked.
  web().SendAddFriend(b.Id(), {});
  web().SendChangeAddFriend(b.Id(), {});
  // Two requests went out before this, so Settle is told to wait for two.
  client->Settle(2);
  Refresh();
  EXPECT_THAT(FriendIds(), ElementsAre(b.Id()));
  // The answered request has left the waiting list, which falls from three to the server's own
  // two, yet IsConnectedFriend still finds it.
  EXPECT_THAT(state().GetAddFriendList(), SizeIs(2));
  EXPECT_TRUE(state().IsConnectedFriend(b.Id()));
  // B was listed by A's answer and asked nothing of A: A's list being B's own, no request went back.
  const ToC_FRIEND_DATAS ofB = ListsOf(b);
  EXPECT_THAT(OrEmpty(ofB.addFriends), SizeIs(2));  // The server's two only.
  ASSERT_THAT(OrEmpty(ofB.myFriends), SizeIs(1));
  EXPECT_EQ(OrEmpty(ofB.myFriends).Find(web().UserID())->nickname, "Alpha");

  // What B changes shows in A's next answer.
  ASSERT_TRUE(b.Ask(ToS_CHANGE_PROFILE{.nickname = "Bravissimo", .userpic = "C004_C1"}));
  Refresh();
  EXPECT_EQ(state().GetFriendData(b.Id())->nickName, "Bravissimo");

  // Taking B off A's list leaves A on B's.
  web().SendDeleteFriend(b.Id(), {});
  client->Settle();
  Refresh();
  EXPECT_THAT(FriendIds(), IsEmpty());
  const ToC_FRIEND_DATAS ofBAfter = ListsOf(b);
  EXPECT_THAT(OrEmpty(ofBAfter.myFriends), SizeIs(1));
}

// A real player has to answer a request, but one of the server's own lists the asker as part of
// the same step, so a single Refresh afterwards shows the finished friendship.
TEST_F(SocialTest, TheServersOwnPlayersAddBackAtOnce) {
  Refresh();
  const std::string stranger = state().GetRecommendFriendList().front()->userID;
  web().SendAddFriend(stranger, {});
  client->Settle();
  Refresh();
  EXPECT_THAT(FriendIds(), testing::Contains(stranger));
  // Listed by it, A has no request from it, and it is recommended no more.
  for (const auto& request : state().GetAddFriendList()) EXPECT_NE(request->userID, stranger);
  for (const auto& user : state().GetRecommendFriendList()) EXPECT_NE(user->userID, stranger);
}

// B is new and of level 1, as are A and C, so both stand at a gap of 0. Their order between
// themselves is left open here.
TEST_F(SocialTest, RecommendationsAreTheNearestInLevelRealPlayersFirst) {
  Other b = Join("Bravo");
  Other c = Join("Charlie");
  const ToC_FRIEND_DATAS lists = ListsOf(b);
  const auto& recommended = OrEmpty(lists.recommendFriends);
  ASSERT_THAT(recommended, SizeIs(5));
  std::vector<std::string> ids;
  // The map is walked in the order the answer gave, which is the ranking under test.
  for (const auto& [id, user] : recommended) ids.push_back(id);
  // A and C come first; the server's players follow, and B never.
  EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 2), testing::UnorderedElementsAre(web().UserID(), c.Id()));
  EXPECT_THAT(ids, testing::Not(testing::Contains(b.Id())));
  // B's level is 1, so level - 1 is the distance. It may stay the same or grow from row to row:
  // levels 2, 2, 4 give gaps 1, 1, 3 and pass, while 2, 4, 3 would fail at the last.
  int gap = 0;
  for (size_t index = 2; index < ids.size(); ++index) {
    const int level = static_cast<int>(recommended.Find(ids[index])->rank);
    EXPECT_GE(level - 1, gap) << ids[index];
    gap = level - 1;
  }
}

// The rankings are read from boards that follow every change of an account, also one made while the server was down.
TEST_F(SocialTest, RankingsFollowTheTermsAndSeasonsBestsTheTermsEndAndADeletion) {
  // These three join while the server runs, so that their accounts exist before their careers are
  // rewritten behind its back.
  Other b = Join("Bravo");
  Other c = Join("Charlie");
  Other d = Join("Delta");
  WhileDown([&](Database& database, int port) {
    // Far above the server's own players, whose scores follow the cut lines.
    const int64_t unit = GameContent(Settings(port)).Shared().GetChampionshipCutLineScores().back() * 10;
    const auto furnish = [&](const Other& other, int64_t term, int64_t termEndsAt, int64_t season) {
      Account account(database, std::stoll(other.Id()));
      Career career = account.Load<Career>();
      // The term's score and the season's best are stored apart, so the weekly and the seasonal
      // ranking can be given different orders. The end of the term decides whether its score still
      // counts for the week.
      career.term = {.number = 1, .endsAt = termEndsAt, .league = 3, .score = term};
      career.seasonBest = season;
      account.Save(career);
    };
    // In units, the week holds B 3 and D 2, with C's 9 left out because its term ended an hour
    // ago. The season holds C 5, D 4 and B 3. The orders differ, so a mix-up of the two boards
    // would show.
    furnish(b, 3 * unit, now + 2 * kHour, 3 * unit);
    furnish(c, 9 * unit, now - kHour, 5 * unit);  // Its term is over.
    furnish(d, 2 * unit, now + 4 * kHour, 4 * unit);
  });
  // Returns the leading ids of the week first and of the season second. The resize is capped by
  // the list's own length, because otherwise a short ranking would be padded with empty ids.
  const auto leaders = [&](size_t count) {
    const auto top = b.Ask(ToS_TOP_RANKING{});
    EXPECT_TRUE(top);
    std::pair<std::vector<std::string>, std::vector<std::string>> ids;
    if (!top) return ids;
    for (const auto& [id, card] : OrEmpty(top->championWeek)) ids.first.push_back(id);
    for (const auto& [id, card] : OrEmpty(top->championSeason)) ids.second.push_back(id);
    ids.first.resize(std::min(ids.first.size(), count));
    ids.second.resize(std::min(ids.second.size(), count));
    return ids;
  };
  auto ids = leaders(3);
  // Two of the three places are compared, since with C out of the week the third belongs to one of
  // the server's own players, whose id is not known here.
  EXPECT_THAT(std::vector(ids.first.begin(), ids.first.begin() + 2), ElementsAre(b.Id(), d.Id()));
  EXPECT_THAT(ids.first, testing::Not(testing::Contains(c.Id())));
  EXPECT_THAT(ids.second, ElementsAre(c.Id(), d.Id(), b.Id()));

  // A card shows the player as they are now, though the order has not changed since the rankings were last asked for.
  ASSERT_TRUE(c.Ask(ToS_CHANGE_PROFILE{.nickname = "Charles", .userpic = "C003_C1"}));
  const auto renamed = b.Ask(ToS_TOP_RANKING{});
  ASSERT_TRUE(renamed && renamed->championSeason);
  const P_LeagueData* card = renamed->championSeason->Find(c.Id());
  ASSERT_TRUE(card);
  EXPECT_EQ(card->nickname, "Charles");
  // The championship's page shows the very same rankings.
  const auto record = b.Ask(ToS_REFRESH_TERMRECORD{});
  ASSERT_TRUE(record && record->championSeason && record->championWeek);
  // Comparing the JSON covers each field sent and the order of the rows, so the two pages cannot
  // drift apart unnoticed.
  EXPECT_EQ(ToJson(record->championSeason), ToJson(renamed->championSeason));
  EXPECT_EQ(ToJson(record->championWeek), ToJson(renamed->championWeek));

  // D stood second on both boards. Once the account is gone, B moves up to second in the season
  // behind C.
  ASSERT_TRUE(d.Ask(ToS_DELETE_ACCOUNT{}));
  ids = leaders(2);
  EXPECT_THAT(ids.first, testing::Not(testing::Contains(d.Id())));
  EXPECT_THAT(ids.second, ElementsAre(c.Id(), b.Id()));

  // Past the end of B's term, whose score no longer counts for the week.
  now += 3 * kHour;
  ids = leaders(2);
  EXPECT_THAT(ids.first, testing::Not(testing::Contains(b.Id())));
  EXPECT_THAT(ids.second, ElementsAre(c.Id(), b.Id()));
}

TEST_F(SocialTest, RecommendationsGoByTheGapInLevelThenByAgeWithoutTheListedOrTheNameless) {
  Other b = Join("Bravo");
  Other c = Join("Charlie");
  Other d = Join("Delta");
  Other e = Join("Echo");
  Other f = Join("Foxtrot");
  // Signs in and asks for INIT as Join does, but never sends a profile, so the account exists
  // without a nickname.
  Other nameless{{.client = PlainClient{server->Address()}}};
  ASSERT_TRUE(nameless.client.SignIn());
  ASSERT_TRUE(nameless.Ask(ToS_INIT{.lang = "en"}));
  // Seen from B at level 10 the gaps are C 2, D 2, E 1, F 0 and the nameless one 0. E and the
  // nameless player would stand near the top if they were not left out for other reasons.
  const std::pair<const Other*, int> levels[] = {{&b, 10}, {&c, 12}, {&d, 8}, {&e, 11}, {&f, 10}, {&nameless, 10}};
  WhileDown([&](Database& database, int port) {
    GameContent content(Settings(port));
    for (const auto& [other, level] : levels) {
      Account account(database, std::stoll(other->Id()));
      Purse::Wallet wallet = account.Load<Purse::Wallet>();
      // A level is not stored here but follows from the EXP held, so each account gets the least
      // EXP of the level wanted.
      wallet.balances["EXP"] = content.Shared().GetAccountData(level)->minExp;
      account.Save(wallet);
    }
  });
  // Being listed takes E out of the recommendations, although its gap of 1 would place it right
  // after F.
  ASSERT_TRUE(b.Ask(ToS_ADD_FRIEND{.friendId = e.Id()}));

  const auto lists = ListsOf(b);
  std::vector<std::string> ids;
  for (const auto& [id, card] : OrEmpty(lists.recommendFriends)) ids.push_back(id);
  ASSERT_THAT(ids, SizeIs(5));
  // F at no gap; C and D two levels off, the older first; A at level 1; and then one of the server's own.
  EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 4), ElementsAre(f.Id(), c.Id(), d.Id(), web().UserID()));
  EXPECT_THAT(ids, testing::Not(testing::Contains(nameless.Id())));
}

// Fills B's list to the limit and then sends requests that the real client would not make. Each
// must be refused for its own reason, and the lists must read the same afterwards.
TEST_F(SocialTest, ForgedFriendRequestsAreRefusedAndChangeNothing) {
  Other b = Join("Bravo");
  web().SendRequestTop100({});
  client->Settle();
  const std::string a = web().UserID();
  // B lists 30: A among them, and 29 of the server's own.
  ASSERT_TRUE(b.Ask(ToS_ADD_FRIEND{.friendId = a}));
  // Starts at 1 because A is already listed; the loop adds players until Friends::kMostFriends is
  // reached, and the check after it ties that limit to 30.
  int listed = 1;
  for (const auto& user : state().top100ChampionshipSeasonUserDatas) {
    if (listed == Friends::kMostFriends) break;
    if (user->userID == a || user->userID == b.Id()) continue;
    ASSERT_TRUE(b.Ask(ToS_ADD_FRIEND{.friendId = user->userID}));
    ++listed;
  }
  const ToC_FRIEND_DATAS before = ListsOf(b);
  ASSERT_THAT(OrEmpty(before.myFriends), SizeIs(30));

  struct Case {
    std::string what;
    WebReply reply;
    std::string refusal;
  };
  // Far down the list that B's friends were taken from.
  const std::string outsider = state().top100ChampionshipSeasonUserDatas.back()->userID;
  // The whole list is built, and so each request posted in the order written, before the first
  // refusal is checked. B's list is already full, so the cases of oneself and of unknown ids also
  // show that those reasons are given ahead of TEXT_SERVER_FRIENDS_FULL. The padded id is A's
  // number with a leading zero: it would parse to the same player, yet an id must match as text.
  for (const Case& forged : {
           Case{"oneself", b.Post(ToS_ADD_FRIEND{.friendId = b.Id()}), "TEXT_SERVER_FRIEND_SELF"},
           Case{"a 31st", b.Post(ToS_ADD_FRIEND{.friendId = outsider}), "TEXT_SERVER_FRIENDS_FULL"},
           Case{"no one", b.Post(ToS_ADD_FRIEND{.friendId = "999999"}), "TEXT_SERVER_UNKNOWN_PLAYER"},
           Case{"an empty id", b.Post(ToS_ADD_FRIEND{.friendId = ""}), "TEXT_SERVER_UNKNOWN_PLAYER"},
           Case{"an NPC", b.Post(ToS_ADD_FRIEND{.friendId = "NPC_2"}), "TEXT_SERVER_UNKNOWN_PLAYER"},
           Case{"a padded id", b.Post(ToS_ADD_FRIEND{.friendId = "0" + a}), "TEXT_SERVER_UNKNOWN_PLAYER"},
           Case{"an unasked answer", b.Post(ToS_CHANGE_ADDFRIEND{.friendId = a}), "TEXT_SERVER_NO_FRIEND_REQUEST"},
           Case{"a stranger removed", b.Post(ToS_REMOVE_FRIEND{.friendId = outsider}), "TEXT_SERVER_NOT_A_FRIEND"},
       }) {
    EXPECT_EQ(RefusalOf(forged.reply), forged.refusal) << forged.what;
  }
  const ToC_FRIEND_DATAS after = ListsOf(b);
  EXPECT_EQ(ToJson(after), ToJson(before));
}

// Lists show cards again and again, and each must show the friend as they stand now.
TEST_F(SocialTest, AFriendsCardFollowsTheirNameTheirRunsAndTheirGuild) {
  Other b = Join("Bravo");
  Other c = Join("Charlie");
  ASSERT_TRUE(b.Ask(ToS_ADD_FRIEND{.friendId = c.Id()}));
  // Asks for B's lists each time, so no earlier card is reused by the test itself. It returns a
  // copy, because the pointer found lies inside lists, which ends with the lambda.
  const auto cardOfC = [&] {
    const ToC_FRIEND_DATAS lists = ListsOf(b);
    const P_LeagueData* card = OrEmpty(lists.myFriends).Find(c.Id());
    EXPECT_TRUE(card);
    return card ? *card : P_LeagueData{};
  };
  EXPECT_EQ(cardOfC().nickname, "Charlie");

  ASSERT_TRUE(c.Ask(ToS_CHANGE_PROFILE{.nickname = "Carl", .userpic = "C002_C1"}));
  P_LeagueData card = cardOfC();
  EXPECT_EQ(card.nickname, "Carl");
  EXPECT_EQ(card.picture, "C002_C1");

  ASSERT_TRUE(c.Ask(ToS_PLAY_GAME{.mode = "NORMAL", .stage = 1, .playSetting = c.team}));
  // A finished run follows a started one with the same team. Its 9000 has to appear both as the
  // term's score and as the season's best.
  ASSERT_TRUE(c.Ask(ToS_FINISH_GAME{.playScore = 9000, .playSetting = c.team}));
  card = cardOfC();
  EXPECT_EQ(card.termScore, 9000);
  EXPECT_EQ(OrEmpty(card.ext).ValueOr("BSTSCR_S1"), "9000");
  EXPECT_EQ(OrEmpty(card.ext).ValueOr("GDNAME"), "");

  const auto guilds = c.Ask(ToS_GUILD_DATAS{});
  // The list must be known to hold something before front() is called on it.
  ASSERT_TRUE(guilds && guilds->guildList && !guilds->guildList->empty());
  const P_GuildInfoData guild = guilds->guildList->front();
  ASSERT_TRUE(c.Ask(ToS_JOIN_GUILD{.guildId = guild.guildId}));
  card = cardOfC();
  EXPECT_EQ(OrEmpty(card.ext).ValueOr("GDNAME"), guild.guildName);
  EXPECT_EQ(OrEmpty(card.ext).ValueOr("GDGRADE"), "ASSOCIATE");
  // Leaving has to reach the card as well: a card kept from before would still show the guild's
  // name.
  ASSERT_TRUE(c.Ask(ToS_QUIT_GUILD{}));
  card = cardOfC();
  EXPECT_EQ(OrEmpty(card.ext).ValueOr("GDNAME"), "");
}

TEST_F(SocialTest, AProfileShowsTheBestRunsTeamAndTheRunsRecords) {
  Other b = Join("Bravo");
  const std::string character = b.team.character;
  ASSERT_TRUE(b.Ask(ToS_PLAY_GAME{.mode = "NORMAL", .stage = 1, .playSetting = b.team}));
  // The counters sent with the run come back under other keys in the profile: STAGE 3 as
  // BSTSTG_S1, MONSTERCOMBO 41 as MAXCOMBO and PETRESCUEALL 7 as MAXRSCUE.
  ASSERT_TRUE(b.Ask(ToS_FINISH_GAME{
      .playScore = 9000,
      .playSetting = b.team,
      .playData = TextMap<int64_t>{{"STAGE", 3}, {"MONSTERCOMBO", 41}, {"PETRESCUEALL", 7}},
  }));

  web().SendRequestUserDetail("CHAMPIONSHIP", b.Id(), {});
  client->Settle();
  // A reference into the client's state and not a copy, so it is read here, before the loop
  // further down asks for other profiles.
  const auto& shown = *state().userDetailData;
  EXPECT_EQ(shown.nickName, "Bravo");
  EXPECT_EQ(shown.score, 9000);
  EXPECT_THAT(shown.option, testing::StartsWith(character + ":1:0,"));
  EXPECT_EQ(shown.GetSeasonTermOption(1), shown.option);
  // The first pair is spelled out because it fixes the type that the plain braces after it are
  // converted to.
  for (const auto& [key, value] : {std::pair{"BSTSCR_S1", "9000"},
                                   {"BSTSTG_S1", "3"},
                                   {"CSPLAY", "1"},
                                   {"MAXCOMBO", "41"},
                                   {"MAXRSCUE", "7"},
                                   {"GDPLAY", "0"},
                                   {"GDWON", "0"},
                                   {"BSCLEAR", "0"}}) {
    EXPECT_EQ(shown.GetExtensionValue(key), value) << key;
  }

  // An id that it cannot show is refused, so that the last profile does not stay on the screen.
  for (const std::string& unknown : {"999999", "NPC_2", "", "Touch to enter an ID"}) {
    web().SendRequestUserDetail("CHAMPIONSHIP", unknown, {});
    client->Settle();
    // Exactly one popup is expected in each round, so Popups() has to hand over just those raised
    // since it was last called.
    EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_UNKNOWN_PLAYER")) << unknown;
  }
}

}  // namespace
}  // namespace tambrel::server

namespace tambrel::server {
namespace {

// Adds to the fixture above the two views of an inbox: InboxOf reads another player's raw letters,
// while LoadInbox brings A's into the client's state. Befriended gives tests the mutual friendship
// that gifts and partners depend on.
class GiftsAndLettersTest : public SocialTest {
 protected:
  // Hands back a copy, empty when no answer came, so tests may keep pointers into their own map
  // after further requests.
  TextMap<P_Message> InboxOf(Other& other) {
    const auto answer = other.Ask(ToS_MESSAGE_LIST{});
    EXPECT_TRUE(answer && answer->messages);
    return answer && answer->messages ? *answer->messages : TextMap<P_Message>{};
  }
  // An empty sender matches letters from anyone. The ids keep the order of the answer, so a caller
  // can take the first.
  static std::vector<std::string> IdsOfType(const TextMap<P_Message>& letters, std::string_view type,
                                            std::string_view sender = {}) {
    std::vector<std::string> ids;
    for (const auto& [id, letter] : letters) {
      if (letter.type == type && (sender.empty() || letter.sender == sender)) ids.push_back(id);
    }
    return ids;
  }
  // Replaces state().messageList, so ids needed later are copied out before it runs again.
  void LoadInbox() {
    web().SendRequestMessageList({}, {});
    client->Settle();
  }
  // A and B list each other.
  Other Befriended(const std::string& nickname) {
    // B asks first, which puts A on B's list. A then adds B and marks the request answered, as the
    // client's "yes" does, and the Refresh lets A's state know B as a friend before a test sends
    // anything.
    Other b = Join(nickname);
    EXPECT_TRUE(b.Ask(ToS_ADD_FRIEND{.friendId = web().UserID()}));
    web().SendAddFriend(b.Id(), {});
    web().SendChangeAddFriend(b.Id(), {});
    client->Settle(2);
    Refresh();
    return b;
  }
};

TEST_F(GiftsAndLettersTest, AGiftIsAFriendsLetterWithAGiftBoxOnceADayThatPaysOnce) {
  Other b = Befriended("Bravo");
  // The number of gifts left for the day comes with the term's record, so it is asked for before
  // the count is checked.
  web().SendRefreshTermRecordData({}, {});
  client->Settle();
  ASSERT_EQ(state().presentToFriendCount, 20);
  ASSERT_TRUE(state().IsPossibleSendMessageFriend(b.Id(), false));

  web().SendPresentToFriend(0, b.Id(), {});
  client->Settle();
  EXPECT_EQ(state().presentToFriendCount, 19);
  EXPECT_FALSE(state().IsPossibleSendMessageFriend(b.Id(), false));

  const TextMap<P_Message> letters = InboxOf(b);
  // Besides those of the two of the server's own who asked B for friendship.
  const std::vector<std::string> gifts = IdsOfType(letters, "FRIEND", web().UserID());
  ASSERT_THAT(gifts, SizeIs(1));
  // A's gift and one letter from each of the two server players who asked B for friendship, which
  // is why the search above names the sender.
  EXPECT_THAT(IdsOfType(letters, "FRIEND"), SizeIs(3));
  const P_Message& gift = *letters.Find(gifts[0]);
  EXPECT_EQ(gift.sender, web().UserID());
  EXPECT_EQ(gift.nickname, "Alpha");
  EXPECT_EQ(gift.reward, "GIFTBOX");
  // The full seven days, to the second, since the clock has not moved between the gift and this
  // reading.
  EXPECT_EQ(gift.leftSec, 7 * kDay);
  EXPECT_EQ(OrEmpty(gift.etc).ValueOr("ICON"), "C002_C1");
  // Its id tells when it was sent, in milliseconds.
  EXPECT_THAT(gifts[0], testing::MatchesRegex("[0-9A-Za-z]+_" + b.Id() + "-[0-9]+"));

  const auto taken = b.Ask(ToS_ACCEPT_MESSAGE{.msgId = gifts[0]});
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->deletedMsgIdList, gifts[0]);
  const std::string balances = ToJson(OrEmpty(taken->C_PlayerDatas));
  // What the box holds can vary, so either a changed balance or a special ticket is accepted.
  EXPECT_THAT(balances, testing::AnyOf(testing::HasSubstr("CHANGED:"), testing::HasSubstr("SPECIALTICKET")));

  // Forged: each refused with its message, and nothing changes.
  Other c = Join("Charlie");
  struct Case {
    std::string what;
    WebReply reply;
    std::string refusal;
  };
  // The posts run in the order written, and the pair of gifts relies on that: B has sent A nothing
  // today, so the first is accepted and the next one is refused.
  for (const Case& forged : {
           Case{"the letter again", b.Post(ToS_ACCEPT_MESSAGE{.msgId = gifts[0]}), "TEXT_SERVER_NO_LETTER"},
           Case{"another's letter", c.Post(ToS_ACCEPT_MESSAGE{.msgId = IdsOfType(InboxOf(b), "SYSTEM").at(0)}),
                "TEXT_SERVER_NO_LETTER"},
           Case{"the advertisement's letter", b.Post(ToS_ACCEPT_MESSAGE{.msgId = "-1"}), "TEXT_SERVER_NO_LETTER"},
           Case{"a second gift", b.Post(ToS_PRESENT_TO_FRIEND{.friendId = web().UserID()}), ""},
           Case{"the second again", b.Post(ToS_PRESENT_TO_FRIEND{.friendId = web().UserID()}),
                "TEXT_SERVER_GIFT_SENT_TODAY"},
           Case{"a stranger", b.Post(ToS_PRESENT_TO_FRIEND{.friendId = c.Id()}), "TEXT_SERVER_NOT_A_FRIEND"},
           Case{"an NPC not befriended", b.Post(ToS_PRESENT_TO_FRIEND{.frinedType = 1, .friendId = "2"}),
                "TEXT_SERVER_NOT_A_FRIEND"},
           Case{"a social network friend", b.Post(ToS_PRESENT_TO_FRIEND{.frinedType = 2, .friendId = c.Id()}),
                "TEXT_SERVER_NO_SOCIAL_NETWORK"},
       }) {
    // An empty refusal marks the one case that must succeed.
    if (forged.refusal.empty()) {
      EXPECT_TRUE(AnswerIn<ToC_PRESENT_TO_FRIEND>(forged.reply, "ToC_PRESENT_TO_FRIEND")) << forged.what;
    } else {
      EXPECT_EQ(RefusalOf(forged.reply), forged.refusal) << forged.what;
    }
  }
  EXPECT_THAT(IdsOfType(InboxOf(c), "FRIEND", b.Id()), IsEmpty());

  // Tomorrow the friend can be gifted again; a week on, the letter left is gone.
  now += kDay;
  Refresh();
  EXPECT_TRUE(state().IsPossibleSendMessageFriend(b.Id(), false));
  // B's gift to A was sent eight days ago by now, a day past the seven that a letter is kept.
  now += 7 * kDay;
  LoadInbox();
  for (const auto& letter : state().messageList) EXPECT_NE(letter->sender, b.Id());
}

// The limit belongs to the one who receives. B gets an ordinary answer and no refusal: it reports
// 30 received, still 20 gifts left to send, and nobody marked as gifted today.
TEST_F(GiftsAndLettersTest, AFriendWhoHasHadThirtyTakesNoMoreAndNothingIsSpent) {
  Furnish([this](Account& account) {
    Friends friends = Friends::Of(account, now);
    friends.giftsReceived = Friends::kMostGiftsReceived;
    account.Save(friends);
  });
  Other b = Befriended("Bravo");
  const auto answer = b.Ask(ToS_PRESENT_TO_FRIEND{.friendId = web().UserID()});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->friendRecvCount, 30);
  EXPECT_EQ(answer->presentToFriendCount, 20);
  EXPECT_THAT(OrEmpty(answer->sendFriendList), IsEmpty());
}

TEST_F(GiftsAndLettersTest, ANewcomersWelcomeLetterPaysOnceAndTheInboxCountsForTheBadge) {
  LoadInbox();
  // An iterator into the client's message list, good until LoadInbox replaces that list; the id is
  // taken from it before then.
  const auto welcome =
      std::ranges::find(state().messageList, MessageData::MessageType::System, &MessageData::messageType);
  ASSERT_NE(welcome, state().messageList.end());
  EXPECT_THAT((*welcome)->rewards, SizeIs(4));
  // The client keeps the time left as a deadline, so the remaining seconds are worked out from it
  // and held against a lower bound.
  EXPECT_GT(SecondsUntil((*welcome)->leftSec), 29 * kDay);

  const int gold = state().gold;
  web().SendAcceptMessage((*welcome)->id, {});
  client->Settle();
  // One of the letter's four rewards is 3000 gold.
  EXPECT_EQ(state().gold, gold + 3000);
  LoadInbox();
  EXPECT_EQ(std::ranges::count(state().messageList, MessageData::MessageType::System, &MessageData::messageType), 0);
  const int letters = static_cast<int>(state().messageList.size());
  EXPECT_EQ(letters, 2);  // The gifts of the two who asked for friendship.

  // The lobby's count before the inbox is loaded: those and the video's letter.
  SignIn();
  // Two gifts from the askers plus the video's letter make 3, although the welcome letter has been
  // taken.
  EXPECT_EQ(state().messageCount, letters + 1);
}

TEST_F(GiftsAndLettersTest, TheAdvertisementLetterPaysOnceThroughItsVideo) {
  Refresh();
  web().SendRefreshTermRecordData({}, {});
  client->Settle();
  LoadInbox();
  ASSERT_TRUE(state().messageList.front()->isAd);
  const int gold = state().gold;
  // The advertisement's letter cannot be opened by its id; the reward is asked for by kind. The
  // second claim must bring a popup and leave the gold at 500 more than before.
  web().SendAdReward(AdvertisementData::eAdType::AD, {});
  client->Settle();
  EXPECT_EQ(state().gold, gold + 500);
  web().SendAdReward(AdvertisementData::eAdType::AD, {});
  client->Settle();
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_AD_TAKEN"));
  EXPECT_EQ(state().gold, gold + 500);
}

TEST_F(GiftsAndLettersTest, AnNpcFriendAndTheServersOwnFriendsAnswerWithLetters) {
  Furnish("level=10");
  web().SendAddNpcFriend("1", {});
  client->Settle();
  ASSERT_THAT(state().npcFriendList, ElementsAre("1"));
  // The same friend goes by two numbers: it is added as row "1", but gifts and letters name it as
  // "2", so its answer comes from "NPC_2".
  web().SendPresentToFriend(1, "2", {});
  client->Settle();
  EXPECT_THAT(state().sendNpcList, ElementsAre("2"));
  EXPECT_EQ(state().presentToFriendCount, 19);

  // A listed player of the server's sends a gift the next day.
  Refresh();
  const std::string stranger = state().GetRecommendFriendList().front()->userID;
  web().SendAddFriend(stranger, {});
  client->Settle();
  // Both answers are due a day later, one to A's gift and one from the server player that A
  // listed.
  now += kDay;
  LoadInbox();
  std::vector<std::string> senders;
  for (const auto& letter : state().messageList) {
    // The advertisement's letter is also of the Friend type, so isAd is needed to tell it from a
    // real friend's.
    if (letter->messageType == MessageData::MessageType::Friend && !letter->isAd) senders.push_back(letter->sender);
  }
  EXPECT_THAT(senders, testing::Contains("NPC_2"));
  EXPECT_THAT(senders, testing::Contains(stranger));

  // Receive-all takes the letters of friends, and leaves the rest.
  const int gold = state().gold;
  // This word stands in the place of a letter's id and asks for the letters of friends together.
  web().SendAcceptMessage("FRIEND_ALLRWD", {});
  client->Settle();
  EXPECT_GE(state().gold, gold + 300);
  LoadInbox();
  for (const auto& letter : state().messageList) {
    EXPECT_TRUE(letter->isAd || letter->messageType != MessageData::MessageType::Friend) << letter->id;
  }
}

// At level 10, row 2 may join, rows 3 and 5 do not meet their conditions, and row 9 is no known
// friend. The sign-in at the end reads the list back from the server, so a refused row that had
// been stored anyway would show.
TEST_F(GiftsAndLettersTest, NpcFriendsJoinOnlyWhenTheirConditionHolds) {
  Furnish("level=10");
  for (const auto& [row, refusal] : {std::pair{"2", ""},
                                     {"3", "popup TEXT_SERVER_NPC_FRIEND_LOCKED"},
                                     {"5", "popup TEXT_SERVER_NPC_FRIEND_LOCKED"},
                                     {"9", "popup TEXT_SERVER_UNKNOWN_PLAYER"}}) {
    web().SendAddNpcFriend(row, {});
    client->Settle();
    if (std::string_view(refusal).empty()) {
      EXPECT_THAT(Popups(), IsEmpty()) << row;
    } else {
      EXPECT_THAT(Popups(), ElementsAre(refusal)) << row;
    }
  }
  SignIn();
  EXPECT_THAT(state().npcFriendList, ElementsAre("2"));
}

// The levels counted are A's own and those of the players who named A as partner. A's 18 falls
// short of 20; B at level 1 makes 19 and C at level 1 makes 20, which earns the first step's 10
// rubies.
TEST_F(GiftsAndLettersTest, APartnersRewardIsPaidOnceForItsStepWhenTheLevelsReachItsValue) {
  Furnish("level=18");
  ASSERT_EQ(state().runningPartnerRankStep, 1);
  const int rubies = state().ruby;
  web().SendRunningPartnerRankReward({});
  client->Settle();
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_PARTNER_RANK_LOW"));  // 18 of 20.

  Other b = Befriended("Bravo");
  Other c = Join("Charlie");
  // B does not list C, and an NPC's id is not a listed friend either, so neither can be named as
  // partner.
  EXPECT_EQ(RefusalOf(b.Post(ToS_REGISTER_RUNNING_PARTNER{.friendId = c.Id()})), "TEXT_SERVER_NOT_A_FRIEND");
  EXPECT_EQ(RefusalOf(b.Post(ToS_REGISTER_RUNNING_PARTNER{.friendId = "NPC_2"})), "TEXT_SERVER_NOT_A_FRIEND");
  ASSERT_TRUE(b.Ask(ToS_REGISTER_RUNNING_PARTNER{.friendId = web().UserID()}));
  Refresh();
  ASSERT_THAT(state().GetAddRunningPartnerList(), SizeIs(1));  // B, of level 1: 19 of 20.
  web().SendRunningPartnerRankReward({});
  client->Settle();
  EXPECT_THAT(Popups(), ElementsAre("popup TEXT_SERVER_PARTNER_RANK_LOW"));

  ASSERT_TRUE(c.Ask(ToS_ADD_FRIEND{.friendId = web().UserID()}));
  web().SendAddFriend(c.Id(), {});
  client->Settle();
  ASSERT_TRUE(c.Ask(ToS_REGISTER_RUNNING_PARTNER{.friendId = web().UserID()}));
  web().SendRunningPartnerRankReward({});
  client->Settle();
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(state().ruby, rubies + 10);
  EXPECT_EQ(state().runningPartnerRankStep, 2);

  // A stale step pays nothing, nor a step past the last.
  const auto stale = [&](int rank) {
    state().runningPartnerRankStep = rank;
    web().SendRunningPartnerRankReward({});
    client->Settle();
    return Popups();
  };
  EXPECT_THAT(stale(1), ElementsAre("popup TEXT_SERVER_PARTNER_REWARD_TAKEN"));
  Furnish([this](Account& account) {
    Friends friends = Friends::Of(account, now);
    // Nine lies past the last step. The client shows it right after Furnish, so this claim agrees
    // with the server and must be refused because no such reward exists.
    friends.partnerStep = 9;
    account.Save(friends);
  });
  EXPECT_EQ(state().runningPartnerRankStep, 9);
  EXPECT_THAT(stale(9), ElementsAre("popup TEXT_SERVER_PARTNER_REWARD_TAKEN"));
  EXPECT_EQ(state().ruby, rubies + 10);
}

// B has done each thing once, as the game allows; then forges it again, or against another player.
TEST_F(GiftsAndLettersTest, ForgedGiftsLettersAndPartnerClaimsAreRefusedAndChangeNothing) {
  // A partner's level counts for the player who is named. A at 25 names B at 1, so B reaches 26 of
  // the 20 needed and can claim the first step truly, before claiming it again.
  Furnish("level=25");
  Other b = Befriended("Bravo");
  const std::string a = web().UserID();
  // A names B as partner, so that B's levels reach the first step: 1 and 25 of 20.
  web().SendRegisterRunningPartner(b.Id(), {});
  client->Settle();
  ASSERT_TRUE(b.Ask(ToS_REGISTER_RUNNING_PARTNER{.friendId = a}));
  const auto claimed = b.Ask(ToS_RUNNINGPARTNER_RANK_REWARD{.rewardRank = 1});
  ASSERT_TRUE(claimed);
  ASSERT_EQ(claimed->nextRank, 2);
  ASSERT_TRUE(b.Ask(ToS_PRESENT_TO_FRIEND{.friendId = a}));
  const std::string welcome = IdsOfType(InboxOf(b), "SYSTEM").at(0);
  ASSERT_TRUE(b.Ask(ToS_ACCEPT_MESSAGE{.msgId = welcome}));
  LoadInbox();
  // Finds B's gift in A's inbox; its id is copied below, since B will try to open it and A's list
  // is loaded again later.
  const auto fromB = std::ranges::find(state().messageList, b.Id(), &MessageData::sender);
  ASSERT_NE(fromB, state().messageList.end());
  const std::string letterToA = (*fromB)->id;
  Other c = Join("Charlie");

  // All that the server tells a player of itself: lists, letters, the term's record, the balances and the steps.
  const auto held = [this](Other& player) {
    const auto term = player.Ask(ToS_REFRESH_TERMRECORD{});
    const auto init = player.Ask(ToS_INIT{.lang = "en"});
    return ToJson(ListsOf(player)) + ToJson(InboxOf(player)) + (term ? ToJson(*term) : "no term") +
           (init ? ToJson(*init) : "no init");
  };
  const std::string heldByB = held(b);
  const std::string heldByC = held(c);

  struct Case {
    std::string what;
    WebReply reply;
    std::string refusal;
  };
  // B's next step is 2, so both 1, already paid, and 3, not yet reached, must be refused with the
  // same code.
  for (const Case& forged : {
           Case{"a second gift to one friend", b.Post(ToS_PRESENT_TO_FRIEND{.friendId = a}),
                "TEXT_SERVER_GIFT_SENT_TODAY"},
           Case{"a gift to a stranger", b.Post(ToS_PRESENT_TO_FRIEND{.friendId = c.Id()}), "TEXT_SERVER_NOT_A_FRIEND"},
           Case{"a letter accepted twice", b.Post(ToS_ACCEPT_MESSAGE{.msgId = welcome}), "TEXT_SERVER_NO_LETTER"},
           Case{"another player's letter", b.Post(ToS_ACCEPT_MESSAGE{.msgId = letterToA}), "TEXT_SERVER_NO_LETTER"},
           Case{"the advertisement's letter by id", b.Post(ToS_ACCEPT_MESSAGE{.msgId = "-1"}), "TEXT_SERVER_NO_LETTER"},
           Case{"a stale reward rank", b.Post(ToS_RUNNINGPARTNER_RANK_REWARD{.rewardRank = 1}),
                "TEXT_SERVER_PARTNER_REWARD_TAKEN"},
           Case{"a reward rank ahead", b.Post(ToS_RUNNINGPARTNER_RANK_REWARD{.rewardRank = 3}),
                "TEXT_SERVER_PARTNER_REWARD_TAKEN"},
           Case{"a partner who is not a friend", b.Post(ToS_REGISTER_RUNNING_PARTNER{.friendId = c.Id()}),
                "TEXT_SERVER_NOT_A_FRIEND"},
       }) {
    EXPECT_EQ(RefusalOf(forged.reply), forged.refusal) << forged.what;
  }
  EXPECT_EQ(held(b), heldByB);
  EXPECT_EQ(held(c), heldByC);
  // A's letter from B is still A's to open.
  LoadInbox();
  // The comparison above covers B and C but not A, so the letter that B tried to open is looked up
  // on its own.
  EXPECT_NE(std::ranges::find(state().messageList, letterToA, &MessageData::id), state().messageList.end());
}

}  // namespace
}  // namespace tambrel::server

namespace tambrel::server {
namespace {

// What a term's end pays in gold besides the league's reward goes by the place among friends.
TEST_F(SocialTest, ATermsFriendRewardGoesByThePlaceAmongFriendsWithNpcFriendsAtTheirCutLine) {
  // An ASSERT that fails in here leaves this lambda and not the test.
  const auto run = [](Other& player, int64_t score) {
    ASSERT_TRUE(player.Ask(ToS_PLAY_GAME{.mode = "NORMAL", .stage = 1, .playSetting = player.team}));
    ASSERT_TRUE(player.Ask(ToS_FINISH_GAME{.playScore = score, .playSetting = player.team}));
  };
  // The balance is the digits from index 5 up to the first comma: with the comma at index 9, the
  // four characters at 5 to 8 are read.
  const auto goldOf = [](Other& player) {
    const auto answer = player.Ask(ToS_REFRESH_TERMRECORD{});
    EXPECT_TRUE(answer && answer->C_PlayerDatas);
    const std::string entry = answer && answer->C_PlayerDatas ? answer->C_PlayerDatas->ValueOr("GOLD") : "";
    return std::stoi(entry.substr(5, entry.find(',') - 5));
  };
  // The real client reads its gold after the same term record request that goldOf sends, so both
  // players are brought up to date in the same way.
  const auto gold = [&] {
    web().SendRefreshTermRecordData({}, {});
    client->Settle();
    return state().gold;
  };
  Furnish("npcfriends=1");  // Of the third league, whose line is 6000.
  // Lists nobody, and so stands first of one. The server players who asked for friendship do not
  // count, as they are not on the newcomer's own list.
  Other alone = Join("Loner");
  Other b = Join("Bravo");
  web().SendAddFriend(b.Id(), {});
  client->Settle();
  run(b, 9000);
  run(alone, 7000);
  // A scores 7000 like the loner, which puts both in one league. Among A's friends B's 9000 is
  // above it and the NPC's 6000 below, so A is second of three.
  web().SendPlayGame(state().CurPlaySetting().GetPlaySetting(), state().curTeamIndex, "NORMAL", 1, {}, {});
  web().SendFinishGame(false, 7000, 0, 0, 60, state().CurPlaySetting().GetPlaySetting(), {}, {}, {}, {});
  client->Settle(2);
  // Placed, both in the same league.
  const int before = gold() - goldOf(alone);
  // Takes the clock past the end of the term; the next request for the record then brings the
  // payment.
  now += 3 * kHour;
  // Second of three, against first of one.
  EXPECT_EQ(gold() - goldOf(alone) - before,
            Tables().GetChampionshipFriendReward(3, "GOLD", 2) - Tables().GetChampionshipFriendReward(1, "GOLD", 1));
}

}  // namespace
}  // namespace tambrel::server
