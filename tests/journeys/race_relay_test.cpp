#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/battle_info_data.h"
#include "core/web/state/championship_party_data.h"
#include "engine/base/files.h"
#include "engine/platform/folders.h"
#include "engine/widgets/label.h"
#include "protocol/records.h"
#include "records/social_records.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_champ.h"
#include "run/hud/ui_game_waiting_info.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "server/plain_client.h"
#include "server/socket_client.h"
#include "socket/socket_manager.h"
#include "support/championship_journey.h"
#include "support/width_shots.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using Action = Protocol::ActionType;
using server::BodyOf;
using server::SocketClient;
using State = SocketManager::GAME_STATE;
using testing::Pair;

std::string LoginBody(MessageId id, std::string_view credential, std::string_view player) {
  flatbuffers::FlatBufferBuilder builder;
  const auto login = Protocol::CreateLogin(builder, builder.CreateString(credential), builder.CreateString(player));
  if (id == MessageId::C2GS_RequestLogin)
    return FinishBody(builder, Protocol::CreateC2GS_REQUEST_LOGIN(builder, login));
  return FinishBody(builder, Protocol::CreateC2LS_REQUEST_LOGIN(builder, login));
}

template <class Create>
std::string EmptyBody(Create create) {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, create(builder));
}

std::string ActionBody(Action action, float x, float y, float speed, const Options& options = {}) {
  flatbuffers::FlatBufferBuilder builder;
  const Protocol::Pos place(x, y);
  const auto pairs = WriteOptions(builder, options);
  return FinishBody(builder, Protocol::CreateC2GS_NOTIFY_ACTION(builder, &place, 1.0f, speed, action,
                                                                builder.CreateString(""), pairs));
}

// A second racer that speaks the protocol by hand, on the same local server as the game.
struct HandRacer {
  server::PlainClient web;
  std::string id;
  std::unique_ptr<SocketClient> lobby;
  std::unique_ptr<SocketClient> game;

  // Signed in, logged in to the lobby, with a room of its own in the pool of quick play.
  void QuickPlay(const std::string& serverAddress) {
    web.address = serverAddress;
    ASSERT_TRUE(web.SignIn());
    id = std::to_string(web.session.userId);
    const auto lookup = web.Ask(1, ToS_FIND_LOBBY_SERVER{.roomNumber = -1, .type = "COOP"});
    ASSERT_TRUE(lookup);
    lobby = std::make_unique<SocketClient>(lookup->lobbySvrAddr, lookup->lobbySvrKey);
    lobby->Send(MessageId::C2LS_RequestLogin, LoginBody(MessageId::C2LS_RequestLogin, lookup->lobbySvrKey, id));
    const auto reply = lobby->ReceiveOf(MessageId::LS2C_ResponseLogin);
    const auto* login = BodyOf<Protocol::LS2C_RESPONSE_LOGIN>(reply);
    ASSERT_TRUE(login && login->LoginInfo());
    lobby->key = Text(login->LoginInfo()->Credential());
    flatbuffers::FlatBufferBuilder builder;
    const auto own = GamePlayerRecord{.playerId = id, .playerSetting = {.character = "C001"}}.Write(builder);
    lobby->Send(
        MessageId::C2LS_RequestCreateRoom,
        FinishBody(builder, Protocol::CreateC2LS_REQUEST_CREATE_ROOM(builder, own, Protocol::RoomType::RoomType_Coop)));
    ASSERT_TRUE(lobby->ReceiveOf(MessageId::LS2C_NotifyCreateRoomResult));
    lobby->Send(MessageId::C2LS_RequestStartMatch, EmptyBody(Protocol::CreateC2LS_REQUEST_START_MATCH));
  }

  // Into the match's game server, and loaded unless asked not to be.
  void Load(bool isLoaded = true) {
    const auto frame = lobby->ReceiveOf(MessageId::LS2C_NotifyMatchComplete, std::chrono::seconds(12));
    const auto* match = BodyOf<Protocol::LS2C_NOTIFY_MATCH_COMPLETE>(frame);
    ASSERT_TRUE(match);
    const std::string key(Text(match->CredentialKey()));
    game = std::make_unique<SocketClient>(fmt::format("127.0.0.1:{}", match->ServerPort()), key);
    game->Send(MessageId::C2GS_RequestLogin, LoginBody(MessageId::C2GS_RequestLogin, key, id));
    const auto reply = game->ReceiveOf(MessageId::GS2C_ResponseLogin);
    const auto* login = BodyOf<Protocol::GS2C_RESPONSE_LOGIN>(reply);
    ASSERT_TRUE(login && login->LoginInfo());
    game->key = Text(login->LoginInfo()->Credential());
    game->Send(MessageId::C2GS_NotifyLoadStart, EmptyBody(Protocol::CreateC2GS_NOTIFY_LOAD_START));
    if (isLoaded) FinishLoading();
  }
  void FinishLoading() {
    game->Send(MessageId::C2GS_NotifyLoadFinish, EmptyBody(Protocol::CreateC2GS_NOTIFY_LOAD_FINISH));
  }

  void Send(Action action, float x, float y, float speed, const Options& options = {}) {
    game->Send(MessageId::C2GS_NotifyAction, ActionBody(action, x, y, speed, options));
  }

  // The actions that the game server has passed on to it so far, as (id, action, speed, options).
  struct Heard {
    std::string playerId;
    Action action;
    float speed;
    Options options;
  };
  std::vector<Heard> Hear(std::chrono::milliseconds patience) {
    std::vector<Heard> heard;
    while (const auto frame = game->ReceiveOf(MessageId::GS2C_NotifyAction, patience)) {
      const auto* action = BodyOf<Protocol::GS2C_NOTIFY_ACTION>(frame);
      if (!action) continue;
      heard.push_back(
          {std::string(Text(action->PlayerId())), action->Action(), action->Speed(), ReadOptions(action->Options())});
    }
    return heard;
  }
};

class RaceRelay : public ChampionshipJourney {
 protected:
  void SetUp() override {
    options.relay = [this](const std::string& address) {
      serverAddress = address;
      return address;
    };
  }

  static Ref<SocketManager> Sockets() { return SocketManager::Instance(); }

  std::string PopupText() const {
    const auto popup = InstanceSlot<UISystemPopup>();
    if (!popup || !popup->GetNode().IsActiveInHierarchy()) return {};
    const Ref<Node> text = popup->GetNode().FindDescendant("lblText");
    return text ? text->GetComponent<Label>()->Text() : std::string();
  }

  // The game quick-plays a championship with the hand racer, and both load; the race is left to start.
  void LoadARaceOfTwo(bool isOtherLoaded = true) {
    SignIn();
    kHudShots.UseLanguage();
    Play("tap uiChampionshipButton/btnBase\n until objUnRankRoot\n gone UIPopupLeagueLoading");
    Play("tap btnQuickPlay\n wait 1");
    other.QuickPlay(serverAddress);
    driver->Until([] { return Sockets()->GetGameState() >= State::GAME_LOADING; }, "the match to load the race", 20);
    other.Load(isOtherLoaded);
    // The stage tells the game server once it has loaded.
    driver->Until([] { return Sockets()->GetGameState() >= State::GAME_READY; }, "the race's stage to load", 30);
  }

  void AwaitStart() {
    driver->Until([] { return Sockets()->GetGameState() == State::GAME_PLAY; }, "the race to start", 30);
  }

  std::shared_ptr<ChampionshipPartyPlayerData> RecordOf(const std::string& id) const {
    return GameData::Get().championshipPartyPlayerDatas.ValueOr(id);
  }

  // A battle that the game races alone, started.
  void StartLoneBattle() {
    Launch();
    Play("battle");
    kHudShots.UseLanguage();
    // A lone racer's stage reports its load as any race's does, and the game server starts it then, long before the
    // deadline that it keeps for those who never report.
    driver->Until([] { return Sockets()->GetGameState() >= State::GAME_READY; }, "the lone race to report its load",
                  20);
    AwaitStart();
  }

  // What the publisher has heard of dropped battles, by the drop's type.
  static std::string DropLogs() { return ReadFile(Folders::Data() / "server" / "publisher.log").value_or(""); }

  // The battle is over for this client: the message, and back to the battles in the lobby.
  void ExpectDroppedFromBattle(const std::string& what) {
    EXPECT_EQ(PopupText(), TextDataManager::GetText("TEXT_SOCKET_ERROR_TIMEOUT_INGAME")) << what;
    EXPECT_FALSE(Sockets()->IsConnected()) << what;
    Play("wait 0.5");
    kHudShots.Take(*driver, "battle_connection_lost");
    Play("tap UISystemPopup/btnOK");
    EXPECT_EQ(GameData::Get().targetMenu, "BATTLE") << what;
    driver->Until([] { return !GamePlay::Instance(); }, "the lobby");
  }

  std::string serverAddress;
  HandRacer other;
};

// While the race waits for its start, the own emoticon goes to the others through the game server, its number in the
// speed; it goes out also when the own runner is gone.
TEST_F(RaceRelay, TheOwnEmoticonReachesTheOtherRacerBeforeTheStart) {
  LoadARaceOfTwo(false);
  const std::string ownId = WebServer::Instance()->UserID();
  const Ref<UIGamePlayBase> hud = UIGamePlayBase::Instance();
  ASSERT_TRUE(hud && hud->uiChamp && hud->uiChamp->uiWaitingInfo);
  UIGameWaitingInfo& info = *hud->uiChamp->uiWaitingInfo;
  const auto nextEmoticon = [&](std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    while (const auto frame = other.game->ReceiveOf(MessageId::GS2C_NotifySystemAction, patience)) {
      const auto* action = BodyOf<Protocol::GS2C_NOTIFY_SYSTEM_ACTION>(frame);
      if (action && action->Action() == Protocol::SystemActionType::SystemActionType_Chat) {
        return std::pair(std::string(Text(action->PlayerId())), action->Speed());
      }
    }
    return std::pair(std::string(), 0.0f);
  };

  // The game's frames carry what it sends.
  info.UIPreviewCharacterStartAni(ownId, 3);
  Play("wait 0.3");
  EXPECT_THAT(nextEmoticon(), Pair(ownId, 3));
  GamePlay& run = *GamePlay::Instance();
  const auto runners = std::exchange(run.players, {});
  info.UIPreviewCharacterStartAni(ownId, 4);
  run.players = runners;
  Play("wait 0.3");
  EXPECT_THAT(nextEmoticon(), Pair(ownId, 4));
  // Another member's number is only played, never sent back.
  info.UIPreviewCharacterStartAni(other.id, 2);
  Play("wait 0.3");
  EXPECT_THAT(nextEmoticon(std::chrono::milliseconds(800)), Pair("", 0));
}

TEST_F(RaceRelay, TwoRacersHearEachOthersActionsOnceTheRaceHasStarted) {
  LoadARaceOfTwo(false);
  const std::string ownId = WebServer::Instance()->UserID();
  ASSERT_TRUE(RecordOf(other.id));
  ASSERT_EQ(Sockets()->GetGameState(), State::GAME_READY);
  // Nothing goes out before the start, which waits for the other to load.
  Sockets()->SendJump(1, 2, 1, 9.0f);
  other.FinishLoading();
  AwaitStart();
  ASSERT_TRUE(other.game->ReceiveOf(MessageId::GS2C_NotifyGameStart));
  Sockets()->SendJump(3, 4, 1, 12.5f);
  Sockets()->SendRide(5, 6, "R002");
  // A launcher's place travels once, after its own options.
  GamePlay::Instance()->LocalRunner().SetLauncherData("MC", 30, 4, "POWER#2");
  Sockets()->SendStartGameTriger();
  Play("wait 1.5");
  const auto heard = other.Hear(std::chrono::milliseconds(300));
  const auto of = [&](Action action) {
    std::vector<HandRacer::Heard> found;
    for (const auto& each : heard) {
      if (each.action == action) found.push_back(each);
    }
    return found;
  };
  const auto jumps = of(Action::ActionType_Jump);
  ASSERT_EQ(jumps.size(), 1u) << "only the jump in the race";
  EXPECT_EQ(jumps[0].speed, 12.5f);
  EXPECT_EQ(jumps[0].playerId, ownId);
  const auto rides = of(Action::ActionType_Riding);
  ASSERT_EQ(rides.size(), 1u);
  EXPECT_THAT(rides[0].options, testing::ElementsAre(std::pair<std::string, std::string>{"rideCode", "R002"}));
  const auto launchers = of(Action::ActionType_Hurdle);
  ASSERT_EQ(launchers.size(), 1u);
  EXPECT_THAT(launchers[0].options,
              testing::ElementsAre(Pair("LAUNCHER_TYPE", "MC"), Pair("LAUNCHER_OPTION", "POWER#2;MX#30;MY#4")));
  const auto triggers = of(Action::ActionType_Triger);
  ASSERT_EQ(triggers.size(), 1u);
  EXPECT_THAT(triggers[0].options, testing::ElementsAre(std::pair<std::string, std::string>{"TYPE", "GS"}));
  EXPECT_FALSE(of(Action::ActionType_Move).empty()) << "the position goes out every second";

  // The other's position lands in its record; one that is not a number is passed over.
  other.Send(Action::ActionType_Move, 40, 2, 0.25f);
  driver->Until([&] { return RecordOf(other.id)->x == 40; }, "the other's position");
  EXPECT_FLOAT_EQ(RecordOf(other.id)->distanceRate, 0.25f);
  other.Send(Action::ActionType_Move, std::numeric_limits<float>::quiet_NaN(), 2, 0.9f);
  other.Send(Action::ActionType_Move, 41, std::numeric_limits<float>::infinity(), 0.9f);
  other.Send(Action::ActionType_Finish, 0, 0, 0, {{"END_DATA", "3"}, {"END_POINT", "120"}});
  driver->Until([&] { return RecordOf(other.id)->curStage == 4; }, "the other's goal");
  EXPECT_EQ(RecordOf(other.id)->x, 40);
  EXPECT_FLOAT_EQ(RecordOf(other.id)->distanceRate, 0);

  // One who drops out is taken out of the race, and the own race goes on.
  other.game->Close();
  driver->Until([&] { return RecordOf(other.id)->state == PLAYER_STATE::PLAYER_STATE_DISCONNECTED; },
                "the other to be taken out", 10);
  EXPECT_EQ(Sockets()->GetGameState(), State::GAME_PLAY);
  EXPECT_TRUE(Sockets()->IsConnected());
}

// Three hand racers quick-play after the game: the four stand 13.15 apart in the order that they came, and the opening
// frames the game's own runner, first in line.
TEST_F(RaceRelay, ARaceOfFourLinesUpInRunningOrder) {
  SignIn();
  kHudShots.UseLanguage();
  Play("tap uiChampionshipButton/btnBase\n until objUnRankRoot\n gone UIPopupLeagueLoading");
  Play("tap btnQuickPlay\n wait 1");
  HandRacer more[2];
  other.QuickPlay(serverAddress);
  for (HandRacer& racer : more) racer.QuickPlay(serverAddress);
  driver->Until([] { return Sockets()->GetGameState() >= State::GAME_LOADING; }, "the match of four to load", 20);
  other.Load();
  for (HandRacer& racer : more) racer.Load();
  driver->Until([] { return Sockets()->GetGameState() >= State::GAME_READY; }, "the race's stage to load", 30);

  const std::vector<std::string> order = GameData::Get().championshipPartyRoomData->playerOrderList;
  ASSERT_EQ(order, (std::vector<std::string>{WebServer::Instance()->UserID(), other.id, more[0].id, more[1].id}));
  const float lineUp[] = {20, 33.15f, 46.3f, 59.45f};
  for (size_t place = 0; place < order.size(); ++place) {
    const Ref<Player> runner = GamePlay::Instance()->GetPartyPlayer(order[place]);
    ASSERT_TRUE(runner) << place;
    EXPECT_NEAR(runner->GetX(), lineUp[place], 1e-3f) << place;
    EXPECT_TRUE(runner->IsOpeningStatus()) << place;
  }
  EXPECT_NEAR(GameCameraManager::Instance()->GetCameraTechOffsetX(), -7, 1e-3f);
  driver->Until([] { return !SceneManager::Instance()->IsLoading(); }, "the loading screen to go", 10);
  kHudShots.Take(*driver, "race_line_up_four_clients");
}

TEST_F(RaceRelay, BeforeTheStartOnlyAnothersFirstStartActsAndTellsThatTheRaceWentOnWithoutUs) {
  LoadARaceOfTwo(false);
  ASSERT_EQ(Sockets()->GetGameState(), State::GAME_READY);
  const auto record = RecordOf(other.id);
  ASSERT_TRUE(record);
  const int stage = record->curStage;
  other.Send(Action::ActionType_Move, 40, 2, 0.25f);
  other.Send(Action::ActionType_Finish, 0, 0, 0, {{"END_DATA", "3"}, {"END_POINT", "120"}});
  other.Send(Action::ActionType_Triger, 0, 0, 0, {{"TYPE", "ST"}});
  Play("wait 0.5");
  EXPECT_EQ(PopupText(), "");
  other.Send(Action::ActionType_Triger, 0, 0, 0, {{"TYPE", "FST"}});
  driver->Until([this] { return !PopupText().empty(); }, "the message", 5);
  EXPECT_EQ(PopupText(), TextDataManager::GetText("TEXT_SOCKET_ERROR_TIMEOUT"));
  EXPECT_FALSE(Sockets()->IsConnected());
  EXPECT_EQ(record->x, 0);
  EXPECT_EQ(record->curStage, stage);
  Play("wait 0.5");
  kHudShots.Take(*driver, "race_left_behind");
  GameData::Get().targetMenu = "CHAMPIONSHIP";
  Play("tap UISystemPopup/btnOK");
  EXPECT_EQ(GameData::Get().targetMenu, "");
  driver->Until([] { return !GamePlay::Instance(); }, "the lobby");
}

TEST_F(RaceRelay, AChampionshipGoesOnAloneWhenTheGameServerIsLost) {
  LoadARaceOfTwo();
  AwaitStart();
  driver->StopGameServer();
  // The race goes on without a word, and the time-out lets the connection go.
  Play("wait 1");
  EXPECT_EQ(PopupText(), "");
  EXPECT_EQ(Sockets()->GetGameState(), State::GAME_PLAY);
  ASSERT_TRUE(RecordOf(other.id));
  EXPECT_EQ(RecordOf(other.id)->state, PLAYER_STATE::PLAYER_STATE_PLAY);
  driver->Until([] { return Sockets()->GetGameState() == State::NONE; }, "the lost server to be given up", 15);
  EXPECT_EQ(PopupText(), "");
  ASSERT_TRUE(GamePlay::Instance());
  // The other is taken out of the race, and the own runner races on alone.
  EXPECT_EQ(RecordOf(other.id)->state, PLAYER_STATE::PLAYER_STATE_DISCONNECTED);
  EXPECT_EQ(RecordOf(WebServer::Instance()->UserID())->state, PLAYER_STATE::PLAYER_STATE_PLAY);
  const float x = GamePlay::Instance()->LocalRunner().GetX();
  Play("wait 1");
  EXPECT_GT(GamePlay::Instance()->LocalRunner().GetX(), x + 1);
}

TEST_F(RaceRelay, ABattleIsDroppedWhenTheGameIsAwayTooLongAtOnceOrInAll) {
  struct Case {
    const char* what;
    std::vector<float> absences;
    const char* log;
  };
  for (const Case& c : {Case{"one absence of 1.2 s", {1.2f}, "Multi_Battle_Playing_Disconnect_100"},
                        Case{"three absences of 0.4 s", {0.4f, 0.4f, 0.4f}, "Multi_Battle_Playing_Disconnect_101"}}) {
    StartLoneBattle();
    for (size_t at = 0; at < c.absences.size(); ++at) {
      EXPECT_EQ(PopupText(), "") << c.what << ", before absence " << at;
      EXPECT_TRUE(Sockets()->IsConnected()) << c.what << ", before absence " << at;
      driver->SetPaused(true);
      driver->Wait(c.absences[at]);
      driver->SetPaused(false);
    }
    Play("wait 0.2");
    ExpectDroppedFromBattle(c.what);
    driver->Until([&] { return DropLogs().find(c.log) != std::string::npos; }, "the drop's log", 2);
  }
}

TEST_F(RaceRelay, ABattleEndsWithItsMessageWhenTheGameServerIsLost) {
  StartLoneBattle();
  Play("wait 1");
  ASSERT_EQ(PopupText(), "");
  driver->StopGameServer();
  // Noticed at the latest when the next position goes out.
  driver->Until([this] { return !PopupText().empty(); }, "the race's end", 5);
  ExpectDroppedFromBattle("the server lost");
  // Dropped by the give-up, which reports its time-out's result.
  driver->Until([&] { return DropLogs().find("Multi_Battle_Playing_Disconnect_13\"") != std::string::npos; },
                "the drop's log", 2);
}

// The lobby sends a battle's room of one off at its pool's deadline, and the run is the game server's race like any
// other: its stage reports its load, the server starts it then and keeps it, and so its place is paid.
TEST_F(RaceRelay, ALoneBattleRacersRunIsStartedByTheGameServerAndItsPlaceIsPaid) {
  StartLoneBattle();
  const int gold = GameData::Get().gold;
  const int exp = GameData::Get().exp;
  bool isAnswered = false;
  WebServer::Instance()->SendFinishBattleGame(0, 30, {}, {[&] { isAnswered = true; }}, {});
  driver->Until([&] { return isAnswered; }, "the finish's answer");
  EXPECT_EQ(GameData::Get().gold - gold, kDefaultBattleRewards[0].gold);
  EXPECT_EQ(GameData::Get().exp - exp, kDefaultBattleRewards[0].exp);
}

}  // namespace
}  // namespace tambrel
