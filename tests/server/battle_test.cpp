#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>

#include "engine/assets/archive.h"
#include "engine/base/strings.h"
#include "engine/platform/temporary_folder.h"
#include "protocol/records.h"
#include "records/run_records.h"
#include "records/sign_in_records.h"
#include "records/social_records.h"
#include "server/game/calendar.h"
#include "server/game/purse.h"
#include "server/local_server.h"
#include "server/plain_client.h"
#include "server/socket_client.h"
#include "server/sockets/battle_races.h"
#include "server/sockets/lobby_server.h"
#include "server/store/account_store.h"

namespace tambrel::server {
namespace {

using testing::HasSubstr;

// The server's own content, with the day's battles taking turns through `types`.
Path ContentWithBattles(const Path& folder, const std::vector<std::string>& types) {
  const auto shipped = Archive::Open(ShareFolder() / "server.zip");
  std::string table = R"({"name":["TYPE"])";
  for (size_t row = 0; row < types.size(); ++row) table += fmt::format(R"(,"{}":["{}"])", row + 1, types[row]);
  table += "}";
  std::vector<ArchiveEntry> entries;
  for (const std::string& name : shipped->Names()) {
    entries.push_back({name, name == "data_battleschedule_client.txt" ? table : *shipped->Read(name)});
  }
  const Path file = folder / "server.zip";
  EXPECT_TRUE(WriteFile(file, Archive::Write(entries)));
  return file;
}

// The amount by which an answer says a currency changed.
int Changed(const ToC_PACKETBASE& answer, const std::string& currency) {
  const std::string* report = answer.C_PlayerDatas ? answer.C_PlayerDatas->Find(currency) : nullptr;
  if (!report) return -1;
  return ParseNumber<int>(report->substr(report->find("CHANGED:") + 8)).value_or(-1);
}

// A login as the lobby and game servers take it: the key, and who signs in with it.
template <class Create>
std::string LoginBody(Create create, std::string_view key, std::string_view player) {
  flatbuffers::FlatBufferBuilder builder;
  const auto login = Protocol::CreateLogin(builder, builder.CreateString(key), builder.CreateString(player));
  return FinishBody(builder, create(builder, login));
}

template <class Create>
std::string EmptyBody(Create create) {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, create(builder));
}

// A battle's racer beside the web client: its lobby and game connections, spoken by hand.
struct Racer {
  std::string Id() const { return std::to_string(web.session.userId); }

  PlainClient web;
  int seq = 0;
  std::unique_ptr<SocketClient> lobby;
  std::unique_ptr<SocketClient> game;
  std::string room;  // The race's, as the game server names it.
};

class BattleCommands : public testing::Test {
 protected:
  void Start(const std::vector<std::string>& types) {
    server.reset();
    settings.ownContent = ContentWithBattles(folder.GetPath(), types);
    server.emplace(settings);
    player.address = server->Address();
  }

  // Stored while the server is down, as a long game would have left it, for the player and these racers.
  void Furnish(int exp, int tickets, const std::vector<Racer*>& racers = {}) {
    server.reset();
    {
      Database database(settings.dataFolder / "accounts.sqlite");
      std::vector<int64_t> ids = {player.session.userId};
      for (const Racer* racer : racers) ids.push_back(racer->web.session.userId);
      for (const int64_t id : ids) {
        Account account(database, id);
        Purse::Wallet wallet = account.Load<Purse::Wallet>();
        wallet.balances["EXP"] = exp;
        wallet.balances["SPECIALTICKET"] = tickets;
        account.Save(wallet);
      }
    }
    server.emplace(settings);
    player.address = server->Address();
    ASSERT_TRUE(player.SignInAgain());
    seq = 0;
    for (Racer* racer : racers) {
      racer->web.address = server->Address();
      ASSERT_TRUE(racer->web.SignInAgain());
      racer->seq = 0;
    }
  }

  // Signed in, beside the player.
  std::unique_ptr<Racer> NewRacer() {
    auto racer = std::make_unique<Racer>();
    racer->web.address = server->Address();
    EXPECT_TRUE(racer->web.SignIn());
    return racer;
  }

  // Each racer looks the battle up, logs in to the lobby and quick-plays from a room of its own; once the pool has
  // waited by the server's clock they race together: logged in to the game server, loaded and off.
  void Race(const std::vector<Racer*>& racers) {
    for (Racer* racer : racers) {
      const auto found = racer->web.Ask(++racer->seq, ToS_FIND_LOBBY_SERVER{.roomNumber = -1, .type = "BATTLE"});
      ASSERT_TRUE(found);
      racer->lobby = std::make_unique<SocketClient>(found->lobbySvrAddr, found->lobbySvrKey);
      racer->lobby->Send(MessageId::C2LS_RequestLogin,
                         LoginBody(Protocol::CreateC2LS_REQUEST_LOGIN, found->lobbySvrKey, racer->Id()));
      const auto login = racer->lobby->ReceiveOf(MessageId::LS2C_ResponseLogin);
      const auto* lobbyLogin = BodyOf<Protocol::LS2C_RESPONSE_LOGIN>(login);
      ASSERT_TRUE(lobbyLogin && lobbyLogin->LoginInfo());
      racer->lobby->key = Text(lobbyLogin->LoginInfo()->Credential());
      flatbuffers::FlatBufferBuilder builder;
      const GamePlayerRecord own{.playerSetting = {.character = "C001"}};
      racer->lobby->Send(
          MessageId::C2LS_RequestCreateRoom,
          FinishBody(builder, Protocol::CreateC2LS_REQUEST_CREATE_ROOM(builder, own.Write(builder),
                                                                       Protocol::RoomType::RoomType_Competition)));
      ASSERT_TRUE(racer->lobby->ReceiveOf(MessageId::LS2C_NotifyCreateRoomResult));
      racer->lobby->Send(MessageId::C2LS_RequestStartMatch, EmptyBody(Protocol::CreateC2LS_REQUEST_START_MATCH));
      ASSERT_TRUE(racer->lobby->ReceiveOf(MessageId::LS2C_NotifyStartMatch));
    }
    for (Racer* racer : racers) {
      // The pool closes a wait after its first room came, by the server's clock, which moves here only when told to.
      auto frame = racer->lobby->ReceiveOf(MessageId::LS2C_NotifyMatchComplete, std::chrono::milliseconds(0));
      for (int waits = 0; waits < 10 && !frame; ++waits) {
        now += std::chrono::seconds(LobbyServer::kPoolWait).count();
        frame = racer->lobby->ReceiveOf(MessageId::LS2C_NotifyMatchComplete, std::chrono::milliseconds(500));
      }
      const auto* match = BodyOf<Protocol::LS2C_NOTIFY_MATCH_COMPLETE>(frame);
      ASSERT_TRUE(match) << "no match for " << racer->Id();
      const std::string key(Text(match->CredentialKey()));
      racer->game = std::make_unique<SocketClient>(fmt::format("127.0.0.1:{}", match->ServerPort()), key);
      racer->game->Send(MessageId::C2GS_RequestLogin, LoginBody(Protocol::CreateC2GS_REQUEST_LOGIN, key, racer->Id()));
      const auto login = racer->game->ReceiveOf(MessageId::GS2C_ResponseLogin);
      const auto* gameLogin = BodyOf<Protocol::GS2C_RESPONSE_LOGIN>(login);
      ASSERT_TRUE(gameLogin && gameLogin->LoginInfo());
      racer->game->key = Text(gameLogin->LoginInfo()->Credential());
      racer->game->Send(MessageId::C2GS_NotifyLoadStart, EmptyBody(Protocol::CreateC2GS_NOTIFY_LOAD_START));
      const auto news = racer->game->ReceiveOf(MessageId::GS2C_NotifyGameRoomInfo);
      const auto* info = BodyOf<Protocol::GS2C_NOTIFY_GAME_ROOM_INFO>(news);
      ASSERT_TRUE(info && info->RoomInfo());
      racer->room = GameRoomRecord::Read(*info->RoomInfo()).roomNumber;
    }
    for (Racer* racer : racers) {
      racer->game->Send(MessageId::C2GS_NotifyLoadFinish, EmptyBody(Protocol::CreateC2GS_NOTIFY_LOAD_FINISH));
    }
    for (Racer* racer : racers) ASSERT_TRUE(racer->game->ReceiveOf(MessageId::GS2C_NotifyGameStart)) << racer->Id();
  }

  static std::optional<ToC_PLAY_GUILD_GAME> Play(PlainClient& web, int& number, const std::string& room) {
    return web.Ask(++number, ToS_PLAY_GUILD_GAME{.playSetting = P_PlaySetting{.character = "C001"},
                                                 .playOptions = TextMap<std::string>{{"RoomId", room}}});
  }

  std::string RefusalOf(const WebReply& reply) {
    const auto error = AnswerIn<ToC_ERROR>(reply, kErrorAnswerName);
    return error && error->errorPopup ? error->errorPopup->text : "no refusal: " + reply.body;
  }

  std::atomic<int64_t> now = 20'000 * kDay + 3 * kHour;
  TemporaryFolder folder;
  ServerSettings settings{.dataFolder = folder.GetPath() / "data",
                          .clock = [this] { return std::chrono::system_clock::from_time_t(now); }};
  std::optional<LocalServer> server;
  PlainClient player;
  int seq = 0;
};

TEST_F(BattleCommands, ABattleIsFoundFromLevelFiveWhileOneRunsForWhoeverHasATicket) {
  struct Case {
    const char* what;
    std::vector<std::string> types;
    int exp;
    int tickets;
    std::string refusal;
  };
  for (const Case& lookup : {
           Case{"below level 5", {"SPEED"}, 0, 5, "TEXT_SERVER_BATTLE_LEVEL"},
           Case{"with no battle running", {}, 1'000'000, 5, "TEXT_SERVER_NO_BATTLE"},
           Case{"without a ticket", {"SPEED"}, 1'000'000, 0, "TEXT_SERVER_NO_SPECIAL_TICKET"},
           Case{"when it may", {"SPEED"}, 1'000'000, 1, ""},
       }) {
    Start(lookup.types);
    ASSERT_TRUE(player.SignIn());
    Furnish(lookup.exp, lookup.tickets);
    const WebReply reply = player.Post(++seq, ToS_FIND_LOBBY_SERVER{.roomNumber = -1, .type = "BATTLE"});
    if (!lookup.refusal.empty()) {
      EXPECT_EQ(RefusalOf(reply), lookup.refusal) << lookup.what;
      continue;
    }
    const auto answer = AnswerIn<ToC_FIND_LOBBY_SERVER>(reply, "ToC_FIND_LOBBY_SERVER");
    ASSERT_TRUE(answer) << reply.body;
    EXPECT_EQ(answer->battleType, "SPEED");
    EXPECT_EQ(answer->lobbySvrAddr, server->LobbyAddress());
    EXPECT_FALSE(answer->lobbySvrKey.empty());
    // A championship room is found at any level, and is no battle.
    const auto coop = player.Ask(++seq, ToS_FIND_LOBBY_SERVER{.roomNumber = -1, .type = "COOP"});
    ASSERT_TRUE(coop);
    EXPECT_EQ(coop->battleType, "");
    EXPECT_NE(coop->lobbySvrKey, answer->lobbySvrKey);
  }
}

TEST_F(BattleCommands, TheDaysBattlesTakeTurnsAndEveryDeadlineLiesAhead) {
  Start({"SPEED", "SURVIVE", "HUNT"});
  ASSERT_TRUE(player.SignIn());
  Furnish(1'000'000, 5);
  // Moments of the next server day; the server's clock never goes back.
  const int64_t day = 20'001 * kDay - kZoneOffset;
  constexpr int64_t kPreparing = 5 * 60;
  struct Moment {
    int64_t at;
    int slot;  // Of the announced battle, in the day's list.
    const char* state;
    int64_t left;
  };
  std::vector<std::string> types;
  for (const Moment& moment : {
           Moment{1, 0, "PROGRESS", 4 * kHour - kPreparing - 1},
           Moment{3 * kHour, 0, "PROGRESS", kHour - kPreparing},
           // A refresh at the deadline sees the next battle being prepared, and at its deadline the battle itself.
           Moment{4 * kHour - kPreparing, 1, "READY", kPreparing},
           Moment{4 * kHour - 1, 1, "READY", 1},
           Moment{4 * kHour, 1, "PROGRESS", 4 * kHour - kPreparing},
           Moment{5 * kHour, 1, "PROGRESS", 3 * kHour - kPreparing},
           // The late evening's slot is two hours short.
           Moment{21 * kHour, 4, "PROGRESS", kHour - kPreparing},
           Moment{22 * kHour - kPreparing, 5, "READY", kPreparing},
           Moment{23 * kHour, 5, "PROGRESS", kHour - kPreparing},
       }) {
    now = day + moment.at;
    SCOPED_TRACE(moment.at);
    const WebReply reply = player.Post(++seq, ToS_SPECIAL_MODE_DATAS{});
    const auto modes = AnswerIn<ToC_SPECIAL_MODE_DATAS>(reply, "ToC_SPECIAL_MODE_DATAS");
    ASSERT_TRUE(modes && modes->battleInfo && modes->todayBattleList) << reply.body;
    EXPECT_EQ(modes->battleInfo->battleState, moment.state);
    EXPECT_EQ(modes->battleInfo->battleLeftSec, moment.left);
    // The whole day, hour 0 to 24, in four-hour slots but for the last, from 22 to midnight.
    const std::vector<P_BattleInfo>& slots = *modes->todayBattleList;
    constexpr int64_t kStarts[] = {0, 4, 8, 12, 16, 22, 24};
    ASSERT_EQ(slots.size(), 6u);
    for (size_t i = 0; i < slots.size(); ++i) {
      EXPECT_EQ(slots[i].StartDate, day + kStarts[i] * kHour);
      EXPECT_EQ(slots[i].EndDate, day + kStarts[i + 1] * kHour);
    }
    EXPECT_EQ(slots[static_cast<size_t>(moment.slot)].BattleId, modes->battleInfo->battleId);
    EXPECT_EQ(slots[static_cast<size_t>(moment.slot)].BattleType, modes->battleInfo->battleType);
    const auto init = player.Ask(++seq, ToS_INIT{});
    ASSERT_TRUE(init && init->battleInfo);
    EXPECT_EQ(init->battleInfo->battleId, modes->battleInfo->battleId);
    EXPECT_EQ(init->battleInfo->battleState, moment.state);
    // Only a battle in progress is matched.
    const WebReply lookup = player.Post(++seq, ToS_FIND_LOBBY_SERVER{.roomNumber = -1, .type = "BATTLE"});
    if (std::string_view(moment.state) == "READY") {
      EXPECT_EQ(RefusalOf(lookup), "TEXT_SERVER_NO_BATTLE");
      --seq;  // A refused request takes no step.
    } else {
      EXPECT_TRUE(AnswerIn<ToC_FIND_LOBBY_SERVER>(lookup, "ToC_FIND_LOBBY_SERVER")) << lookup.body;
    }
    types.push_back(modes->battleInfo->battleType);
  }
  EXPECT_EQ(types[0], types[1]) << "one battle runs for four hours";
  EXPECT_NE(types[1], types[2]) << "and then the next";
}

// Just before midnight the next day's first battle is being prepared: the list is of that day.
TEST_F(BattleCommands, ThePreparationBeforeMidnightListsTheNextDay) {
  Start({"SPEED", "SURVIVE", "HUNT"});
  ASSERT_TRUE(player.SignIn());
  const int64_t nextDay = 20'001 * kDay - kZoneOffset;
  now = nextDay - 60;
  const auto modes = player.Ask(++seq, ToS_SPECIAL_MODE_DATAS{});
  ASSERT_TRUE(modes && modes->battleInfo && modes->todayBattleList);
  EXPECT_EQ(modes->battleInfo->battleState, "READY");
  EXPECT_EQ(modes->battleInfo->battleLeftSec, 60);
  EXPECT_EQ(modes->todayBattleList->front().StartDate, nextDay);
  EXPECT_EQ(modes->todayBattleList->front().BattleId, modes->battleInfo->battleId);
}

// Each play type's guide is a page of the server's own.
TEST_F(BattleCommands, InitNamesAGuideForEachPlayType) {
  Start({"SPEED"});
  ASSERT_TRUE(player.SignIn());
  const auto init = player.Ask(++seq, ToS_INIT{});
  ASSERT_TRUE(init && init->initOptions);
  for (const auto& [key, page] :
       {std::pair{"GUIDEURL_GUILD_1", "battle_speedrun.html"}, std::pair{"GUIDEURL_GUILD_2", "battle_survival.html"},
        std::pair{"GUIDEURL_GUILD_3", "battle_hunting.html"}}) {
    const std::string* address = init->initOptions->Find(key);
    ASSERT_TRUE(address) << key;
    EXPECT_THAT(*address, testing::StartsWith(server->Address()));
    EXPECT_THAT(*address, testing::EndsWith(std::string("/Pages/") + page));
  }
}

TEST_F(BattleCommands, APlayedBattleCostsOneTicketPerRoom) {
  Start({"SPEED"});
  ASSERT_TRUE(player.SignIn());
  Furnish(1'000'000, 3);
  const auto first = Play(player, seq, "123456");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->specialTicket, 2);
  EXPECT_GE(first->specialTicketLeftSec, 1);
  EXPECT_FALSE(first->battleId.empty());
  EXPECT_EQ(Play(player, seq, "123456")->specialTicket, 2) << "a repeat for the same room spends nothing";
  EXPECT_EQ(Play(player, seq, "200001")->specialTicket, 1) << "another room costs a ticket";
}

// A place is paid once, for a race that the game server saw the player set off in, and only a place that the race
// had: two racers have the first two, and one who gave up the last of a full room.
TEST_F(BattleCommands, APlaceIsPaidOnceForARaceThatRanAndOnlyAPlaceThatItHad) {
  Start({"SPEED"});
  ASSERT_TRUE(player.SignIn());
  const auto a = NewRacer();
  const auto b = NewRacer();
  Furnish(1'000'000, 3, {a.get(), b.get()});
  Race({a.get(), b.get()});
  ASSERT_FALSE(a->room.empty());
  EXPECT_EQ(a->room, b->room);

  // The player raced in none: neither a room that never raced nor another's race pays.
  for (const std::string& room : {std::string("123456"), a->room}) {
    ASSERT_TRUE(Play(player, seq, room));
    const auto finish = player.Ask(++seq, ToS_FINISH_GUILD_GAME{.grade = 1});
    ASSERT_TRUE(finish) << room;
    EXPECT_EQ(Changed(*finish, "GOLD"), 0) << room;
    EXPECT_EQ(Changed(*finish, "EXP"), 0) << room;
  }

  ASSERT_TRUE(Play(a->web, a->seq, a->room));
  // Refused, the finish changes nothing and takes no step.
  for (const int grade : {0, -5, 3, BattleRaces::kGaveUpGrade, 99}) {
    EXPECT_EQ(a->web.Post(a->seq + 1, ToS_FINISH_GUILD_GAME{.grade = grade}).status, 400) << grade;
  }
  const auto second = a->web.Ask(++a->seq, ToS_FINISH_GUILD_GAME{.grade = 2});
  ASSERT_TRUE(second);
  EXPECT_EQ(Changed(*second, "EXP"), 25);
  EXPECT_EQ(Changed(*second, "GOLD"), 800);
  const auto again = a->web.Ask(++a->seq, ToS_FINISH_GUILD_GAME{.grade = 2});
  ASSERT_TRUE(again);
  EXPECT_EQ(Changed(*again, "GOLD"), 0) << "paid once";
  // Opened again for the same race, it pays no more.
  ASSERT_TRUE(Play(a->web, a->seq, a->room));
  const auto replayed = a->web.Ask(++a->seq, ToS_FINISH_GUILD_GAME{.grade = 1});
  ASSERT_TRUE(replayed);
  EXPECT_EQ(Changed(*replayed, "GOLD"), 0) << "a race pays once";

  // The one who gives up is told last, once the others have heard it.
  flatbuffers::FlatBufferBuilder builder;
  const Protocol::Pos nowhere(0, 0);
  b->game->Send(MessageId::C2GS_NotifyAction,
                FinishBody(builder, Protocol::CreateC2GS_NOTIFY_ACTION(builder, &nowhere, 0, 0,
                                                                       Protocol::ActionType::ActionType_Retire)));
  const auto heard = a->game->ReceiveOf(MessageId::GS2C_NotifyAction);
  const auto* retire = BodyOf<Protocol::GS2C_NOTIFY_ACTION>(heard);
  ASSERT_TRUE(retire);
  EXPECT_EQ(retire->Action(), Protocol::ActionType::ActionType_Retire);
  ASSERT_TRUE(Play(b->web, b->seq, b->room));
  const auto last = b->web.Ask(++b->seq, ToS_FINISH_GUILD_GAME{.grade = BattleRaces::kGaveUpGrade});
  ASSERT_TRUE(last);
  EXPECT_EQ(Changed(*last, "EXP"), 15);
  EXPECT_EQ(Changed(*last, "GOLD"), 500);
}

// The progress of a daily mission, as an answer lists it; -1 when it does not.
int64_t DailyProgress(const ToC_PACKETBASE& answer, std::string_view id) {
  if (!answer.C_MissionDatas) return -1;
  for (const auto& [key, mission] : *answer.C_MissionDatas) {
    if (key.starts_with(std::string(id) + ':')) return mission.prog;
  }
  return -1;
}

// A battle's finish counts what its run reports, once, and answers the missions whole; a battle is no championship
// run, which the runs played count.
TEST_F(BattleCommands, ABattlesFinishCountsItsRunOnceAndAnswersTheMissions) {
  Start({"SPEED"});
  ASSERT_TRUE(player.SignIn());
  const auto racer = NewRacer();
  Furnish(1'000'000, 3, {racer.get()});
  Race({racer.get()});
  ASSERT_TRUE(Play(racer->web, racer->seq, racer->room));
  const ToS_FINISH_GUILD_GAME finish{.grade = 1, .playData = TextMap<int64_t>{{"STAR", 500}, {"RING", 7}}};
  for (const char* time : {"paid", "again"}) {
    const auto answer = racer->web.Ask(++racer->seq, finish);
    ASSERT_TRUE(answer) << time;
    EXPECT_EQ(DailyProgress(*answer, "DM_2"), 100) << time << ": no more than the goal";
    EXPECT_EQ(DailyProgress(*answer, "DM_6"), 7) << time;
    EXPECT_EQ(DailyProgress(*answer, "DM_1"), 0) << time;
    EXPECT_TRUE(answer->C_AchievementDatas && answer->C_EventMissionDatas) << time;
  }
}

}  // namespace
}  // namespace tambrel::server
