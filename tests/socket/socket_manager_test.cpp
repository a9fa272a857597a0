#include "socket/socket_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/chat_data.h"
#include "core/web/state/costume_data.h"
#include "core/web/state/game_data.h"
#include "drive/essentials.h"
#include "engine/platform/http.h"
#include "engine/platform/tcp.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "protocol/frame.h"
#include "protocol/messages.h"
#include "protocol/records.h"
#include "records/social_records.h"
#include "screens/championship/ui_match_loading.h"
#include "support/scripted_socket_server.h"
#include "ui/windows/ui_system_popup.h"
#include "web/scripted_session.h"

namespace tambrel {
namespace {

using Id = Protocol::MessageId;
constexpr float kFrame = 1.0f / 60.0f;
// A close that the client has made reaches a scripted server on that server's own thread, in real time, however few
// frames go by meanwhile: the wait is for the close itself, and ends as soon as it has arrived.
constexpr std::chrono::seconds kHangUpPatience(5);

uint16_t Of(Id id) { return static_cast<uint16_t>(id); }

std::string LoginReply(Id id, const std::string& credential) {
  flatbuffers::FlatBufferBuilder builder;
  const auto login = Protocol::CreateLoginDirect(builder, credential.c_str());
  if (id == Id::GS2C_ResponseLogin) return FinishBody(builder, Protocol::CreateGS2C_RESPONSE_LOGIN(builder, login));
  return FinishBody(builder, Protocol::CreateLS2C_RESPONSE_LOGIN(builder, login));
}

std::string ErrorBody(Protocol::TBXResult reason) {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, Protocol::CreateLS2C_NOTIFY_ERROR(builder, reason));
}

std::string Room(const std::string& number, const std::vector<std::string>& order) {
  GameRoomRecord room{.roomNumber = number, .mapList = {"731"}, .playerOrderList = order};
  for (const std::string& id : order) room.playerList.push_back({.playerId = id, .level = 5});
  flatbuffers::FlatBufferBuilder builder;
  const auto table = room.Write(builder);
  return FinishBody(builder,
                    Protocol::CreateLS2C_NOTIFY_CREATE_ROOM_RESULT(builder, Protocol::TBXResult::TBX_Ok, table));
}

// A client signed in as user 1, with the essentials alive, whose web server hands out the scripted lobby's address.
class SocketManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    web.AnswerWith([this](const WebPost& post) { return Answer(post); });
    StartEssentials();
    sockets = SocketManager::Instance();
    ASSERT_TRUE(sockets);
    FindLobby(lobby.Address());
  }

  WebReply Answer(const WebPost& post) {
    const std::string command = post.path.substr(post.path.find("ToS_") + 4);
    if (command == "FIND_LOBBY_SERVER") {
      ToC_FIND_LOBBY_SERVER answer;
      answer.lobbySvrAddr = lobbyAddress;
      answer.lobbySvrKey = "lobbyKey";
      return {200, "ToC_FIND_LOBBY_SERVER|" + ToJson(answer)};
    }
    if (command == "AUTH") {
      return {200, "ToC_AUTH|" + ToJson(ToC_AUTH{.userId = 1,
                                                 .gameUrl = web.Address(),
                                                 .commSvrAddr = community.Address(),
                                                 .commSvrKey = "commKey",
                                                 .accessToken = "token",
                                                 .password = "pw"})};
    }
    // Anything else is refused, so that no race starts loading in this bare world.
    return {500, ""};
  }

  void FindLobby(const std::string& address) {
    lobbyAddress = address;
    session->web->SendFindLobbyServer("COOP", "-1", {}, {});
    session->Settle();
  }

  void Frame() {
    Tcp::Settle(std::chrono::milliseconds(50));
    Http::Poll(kFrame);
    session->world.Step(kFrame);
  }

  void Frames(float seconds) {
    for (float at = 0; at < seconds; at += kFrame) Frame();
  }

  // Steps until the server has heard the message, and returns it.
  ScriptedSocketServer::Frame Await(const ScriptedSocketServer& server, Id id, float seconds = 3) {
    for (float at = 0; at < seconds; at += kFrame) {
      if (const auto frame = server.LastOf(Of(id))) return *frame;
      Frame();
    }
    ADD_FAILURE() << "no " << MessageName(Of(id)) << " arrived";
    return {};
  }

  std::string PopupText() const {
    const auto popup = InstanceSlot<UISystemPopup>();
    if (!popup || !popup->GetNode().IsActiveInHierarchy()) return {};
    const Ref<Node> text = popup->GetNode().FindDescendant("lblText");
    return text ? text->GetComponent<Label>()->Text() : std::string();
  }

  bool IsLoading() const { return SystemPopupManager::Instance()->IsLoading(); }

  ScriptedWebServer web;
  std::optional<ScriptedSession> session{std::in_place, web};
  ScriptedSocketServer lobby{"lobbyKey"};
  ScriptedSocketServer community{"commKey"};
  std::string lobbyAddress;
  Ref<SocketManager> sockets;
};

// The lobby's start notice opens the night sky; it can be called off only from its fourth second, and in quick play the
// stop notice lets the lobby go a quarter of a second later and closes it then.
TEST_F(SocketManagerTest, QuickPlayMatchingIsCalledOffFromTheFourthSecondAndTheStopClosesTheOverlayAfterTheLobby) {
  int cancelled = 0;
  sockets->RequestQuickPlay(SocketManager::GAME_MODE::CHAMPION_SHIP, {[&] { ++cancelled; }});
  Await(lobby, Id::C2LS_RequestLogin);
  lobby.Send(Of(Id::LS2C_ResponseLogin), LoginReply(Id::LS2C_ResponseLogin, "roomKey"));
  lobby.SetKey("roomKey");
  Await(lobby, Id::C2LS_RequestCreateRoom);
  lobby.Send(Of(Id::LS2C_NotifyCreateRoomResult), Room("123456", {"1"}));
  Await(lobby, Id::C2LS_RequestStartMatch);
  flatbuffers::FlatBufferBuilder start;
  lobby.Send(Of(Id::LS2C_NotifyStartMatch), FinishBody(start, Protocol::CreateLS2C_NOTIFY_START_MATCH(start)));
  for (float at = 0; at < 1 && !(UIMatchLoading::Instance() && UIMatchLoading::Instance()->IsOpen()); at += kFrame) {
    Frame();
  }
  const Ref<UIMatchLoading> overlay = UIMatchLoading::Instance();
  ASSERT_TRUE(overlay && overlay->IsOpen());
  EXPECT_FALSE(IsLoading());

  overlay->CancelMatch();
  Frames(0.5f);
  EXPECT_FALSE(lobby.LastOf(Of(Id::C2LS_RequestStopMatch)));
  Frames(3.6f);
  ASSERT_TRUE(overlay->IsCancelShown());
  overlay->CancelMatch();
  EXPECT_TRUE(Await(lobby, Id::C2LS_RequestStopMatch).isSigned);
  // The request alone closes nothing: the server's answer does.
  EXPECT_TRUE(overlay->IsOpen());

  flatbuffers::FlatBufferBuilder stop;
  lobby.Send(Of(Id::LS2C_NotifyStopMatch), FinishBody(stop, Protocol::CreateLS2C_NOTIFY_STOP_MATCH(stop)));
  Frames(0.15f);
  EXPECT_TRUE(overlay->IsOpen());
  for (float at = 0; at < 1 && overlay->IsOpen(); at += kFrame) Frame();
  EXPECT_FALSE(overlay->IsOpen());
  EXPECT_FALSE(SystemPopupManager::Instance()->IsOpenMatchingPopup());
  EXPECT_FALSE(sockets->IsConnected());
  EXPECT_TRUE(lobby.AwaitHangUp(kHangUpPatience));
  // With no lobby or race scene, the screen's cancel is kept for a later close.
  EXPECT_EQ(cancelled, 0);
}

TEST_F(SocketManagerTest, QuickPlaySignsInMakesARoomMatchesAndHandsOverToTheGameServer) {
  sockets->RequestQuickPlay(SocketManager::GAME_MODE::CHAMPION_SHIP, {});
  EXPECT_TRUE(IsLoading());

  const auto login = Await(lobby, Id::C2LS_RequestLogin);
  EXPECT_TRUE(login.isSigned);
  const auto* request = OpenBody<Protocol::C2LS_REQUEST_LOGIN>(login.body);
  ASSERT_TRUE(request && request->LoginInfo());
  EXPECT_EQ(Text(request->LoginInfo()->Credential()), "lobbyKey");
  EXPECT_EQ(Text(request->LoginInfo()->PlayerId()), "1");

  // The reply hands over a new key: what follows is signed with it.
  lobby.Send(Of(Id::LS2C_ResponseLogin), LoginReply(Id::LS2C_ResponseLogin, "roomKey"));
  lobby.SetKey("roomKey");
  const auto create = Await(lobby, Id::C2LS_RequestCreateRoom);
  EXPECT_TRUE(create.isSigned);
  const auto* room = OpenBody<Protocol::C2LS_REQUEST_CREATE_ROOM>(create.body);
  ASSERT_TRUE(room && room->Player());
  EXPECT_EQ(room->RoomType(), Protocol::RoomType::RoomType_Coop);
  EXPECT_EQ(Text(room->Player()->PlayerId()), "1");
  EXPECT_TRUE(room->Player()->IsLeader());
  ASSERT_EQ(ReadOptions(room->Player()->Options()).size(), 1u);
  EXPECT_EQ(ReadOptions(room->Player()->Options())[0].first, "PhotoUrl");

  // Quick play goes on to matching without the room screen.
  lobby.Send(Of(Id::LS2C_NotifyCreateRoomResult), Room("123456", {"1"}));
  EXPECT_TRUE(Await(lobby, Id::C2LS_RequestStartMatch).isSigned);
  EXPECT_EQ(sockets->GetGameState(), SocketManager::GAME_STATE::NONE);

  ScriptedSocketServer game{"gameKey"};
  flatbuffers::FlatBufferBuilder builder;
  const auto match = Protocol::CreateLS2C_NOTIFY_MATCH_COMPLETEDirect(builder, "127.0.0.1",
                                                                      static_cast<uint16_t>(game.Port()), "gameKey");
  lobby.Send(Of(Id::LS2C_NotifyMatchComplete), FinishBody(builder, match));
  const auto gameLogin = Await(game, Id::C2GS_RequestLogin);
  EXPECT_TRUE(gameLogin.isSigned);
  EXPECT_EQ(sockets->GetServerType(), SocketManager::SEVER_TYPE::GAME);

  game.Send(Of(Id::GS2C_ResponseLogin), LoginReply(Id::GS2C_ResponseLogin, "raceKey"));
  game.SetKey("raceKey");
  EXPECT_TRUE(Await(game, Id::C2GS_Ping).isSigned);
  // An emoticon of the waiting information goes out before the race runs, its number in the speed.
  sockets->SendGameChat(3);
  const auto chatFrame = Await(game, Id::C2GS_NotifySystemAction);
  const auto* chat = OpenBody<Protocol::C2GS_NOTIFY_SYSTEM_ACTION>(chatFrame.body);
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->Action(), Protocol::SystemActionType::SystemActionType_Chat);
  EXPECT_EQ(chat->Speed(), 3);
  // The lobby is let go a moment after, and the load starts half a second after the login.
  EXPECT_FALSE(game.LastOf(Of(Id::C2GS_NotifyLoadStart)));
  EXPECT_TRUE(Await(game, Id::C2GS_NotifyLoadStart).isSigned);
  Frames(0.2f);
  EXPECT_TRUE(lobby.AwaitHangUp(kHangUpPatience));
  EXPECT_TRUE(sockets->IsConnected());

  // The first room of the game server asks the web server to book the race, as quick play.
  game.Send(Of(Id::GS2C_NotifyGameRoomInfo), [] {
    GameRoomRecord room{.roomNumber = "654321", .mapList = {"731"}, .playerOrderList = {"2", "1"}};
    room.playerList = {{.playerId = "1"}, {.playerId = "2"}};
    flatbuffers::FlatBufferBuilder info;
    const auto table = room.Write(info);
    return FinishBody(info, Protocol::CreateGS2C_NOTIFY_GAME_ROOM_INFO(info, table));
  }());
  for (int frame = 0; frame < 60 && web.Posts().back().path.find("PLAY_GAME") == std::string::npos; ++frame) {
    Http::Settle(std::chrono::milliseconds(100));
    Frame();
  }
  EXPECT_THAT(web.Posts().back().path, testing::HasSubstr("ToS_PLAY_GAME"));
  EXPECT_THAT(web.Posts().back().body, testing::HasSubstr("\"QUICK\""));
  EXPECT_EQ(sockets->GetGameServerRoomNumber(), "654321");
  const auto& roomRecord = GameData::Get().championshipPartyRoomData;
  ASSERT_TRUE(roomRecord);
  EXPECT_EQ(roomRecord->playerList.begin()->first, "2");
}

TEST_F(SocketManagerTest, ARoomRequestWithNoAnswerGivesUpAfterTenSecondsButPingsNeverDo) {
  sockets->RequestConnectLobby();
  Await(lobby, Id::C2LS_RequestLogin);
  lobby.Send(Of(Id::LS2C_ResponseLogin), LoginReply(Id::LS2C_ResponseLogin, "roomKey"));
  lobby.SetKey("roomKey");
  Await(lobby, Id::C2LS_RequestCreateRoom);
  Frames(9.5f);
  EXPECT_TRUE(lobby.LastOf(Of(Id::C2LS_Ping)));
  EXPECT_TRUE(sockets->IsConnected());
  EXPECT_EQ(PopupText(), "");
  Frames(0.7f);
  EXPECT_EQ(PopupText(), TextDataManager::GetText("TEXT_SOCKET_ERROR_TIMEOUT"));
  EXPECT_FALSE(sockets->IsConnected());
  EXPECT_FALSE(IsLoading());
}

TEST_F(SocketManagerTest, ServersRefusalsShowTheirTextsAndEndTheConnection) {
  struct Case {
    Protocol::TBXResult reason;
    const char* text;
    const char* room;
  };
  // A join without a number is still a join, which the server refuses, and never the making of a room.
  for (const Case& c : {Case{Protocol::TBXResult::TBX_FullGameRoom, "POPUP_CHAMPROOMINFO_FULL_ROOM_DESC", "123456"},
                        Case{Protocol::TBXResult::TBX_NoGameRoom, "POPUP_CHAMPROOMINFO_NOROOM_DESC", "123456"},
                        Case{Protocol::TBXResult::TBX_NoGameRoom, "POPUP_CHAMPROOMINFO_NOROOM_DESC", ""},
                        Case{Protocol::TBXResult::TBX_DestroyedGameRoom, "POPUP_CHAMPWAITING_ROOM_CLOSE", "123456"}}) {
    const int before = lobby.Connections();
    lobby.Forget();
    sockets->RequestConnectLobby(c.room);
    Await(lobby, Id::C2LS_RequestLogin);
    ASSERT_EQ(lobby.Connections(), before + 1);
    lobby.Send(Of(Id::LS2C_ResponseLogin), LoginReply(Id::LS2C_ResponseLogin, "roomKey"));
    lobby.SetKey("roomKey");
    const auto join = Await(lobby, Id::C2LS_RequestJoinRoom);
    const auto* request = OpenBody<Protocol::C2LS_REQUEST_JOIN_ROOM>(join.body);
    ASSERT_TRUE(request);
    EXPECT_EQ(Text(request->RoomNumber()), c.room);
    EXPECT_FALSE(lobby.LastOf(Of(Id::C2LS_RequestCreateRoom))) << c.room;
    // Error frames travel unsigned.
    lobby.Send(Of(Id::LS2C_NotifyError), ErrorBody(c.reason));
    Frames(0.2f);
    EXPECT_EQ(PopupText(), TextDataManager::GetText(c.text)) << c.text;
    EXPECT_FALSE(sockets->IsConnected()) << c.text;
    EXPECT_FALSE(IsLoading()) << c.text;
    lobby.SetKey("lobbyKey");
  }
}

TEST_F(SocketManagerTest, AFrameThatFailsItsTrailerIsDroppedAndReported) {
  sockets->RequestConnectLobby();
  Await(lobby, Id::C2LS_RequestLogin);
  lobby.SetKey("someone else's key");
  lobby.Send(Of(Id::LS2C_ResponseLogin), LoginReply(Id::LS2C_ResponseLogin, "roomKey"));
  Frames(0.3f);
  EXPECT_FALSE(lobby.LastOf(Of(Id::C2LS_RequestCreateRoom)));
  EXPECT_EQ(PopupText(), TextDataManager::GetText("TEXT_SOCKET_ERROR"));
}

TEST_F(SocketManagerTest, ALobbyAddressThatCannotBeReachedEndsWithAMessageAndNoOverlay) {
  struct Case {
    std::string address;
    const char* text;
  };
  // The last names a port that no socket can use, so the connect fails at once, again and again.
  for (const Case& c : {Case{"127.0.0.1", "TEXT_SOCKET_ERROR"}, Case{"127.0.0.1:", "TEXT_SOCKET_ERROR"},
                        Case{"a:4000", "TEXT_SOCKET_ERROR"}, Case{"127.0.0.1:0", "TEXT_SOCKET_ERROR_TIMEOUT"}}) {
    FindLobby(c.address);
    if (const auto popup = InstanceSlot<UISystemPopup>()) popup->GetNode().SetActive(false);
    sockets->RequestConnectLobby();
    Frames(1);
    EXPECT_EQ(PopupText(), TextDataManager::GetText(c.text)) << c.address;
    EXPECT_FALSE(IsLoading()) << c.address;
    EXPECT_FALSE(sockets->IsConnected()) << c.address;
  }
}

// A connect that fails at once and not as a refusal (no TCP connection may go to a broadcast address) is tried again at
// every step. The request's time-out runs from its first failure across those attempts, so it is given up within its
// ten seconds, and the next request starts afresh.
TEST_F(SocketManagerTest, AConnectThatKeepsFailingFastIsGivenUpAndTheNextRequestStartsAfresh) {
  FindLobby("255.255.255.255:9");
  sockets->RequestConnectLobby();
  float waited = 0;
  for (; waited < 12 && PopupText().empty(); waited += kFrame) Frame();
  EXPECT_EQ(PopupText(), TextDataManager::GetText("TEXT_SOCKET_ERROR_TIMEOUT"));
  EXPECT_LE(waited, SocketManager::kRequestTimeOut + 0.1f);
  EXPECT_FALSE(IsLoading());
  // Given up: no further attempt puts the overlay back.
  Frames(0.5f);
  EXPECT_FALSE(IsLoading());
  EXPECT_FALSE(sockets->IsConnected());

  if (const auto popup = InstanceSlot<UISystemPopup>()) popup->GetNode().SetActive(false);
  FindLobby(lobby.Address());
  sockets->RequestConnectLobby();
  EXPECT_TRUE(Await(lobby, Id::C2LS_RequestLogin).isSigned);
}

// A failed attempt is tried again at the next step under the first key; the login that answers it only lets the
// overlay go, and the room stays.
TEST_F(SocketManagerTest, AReconnectKeepsTheRoomAndItsLoginOnlyHidesTheOverlay) {
  sockets->RequestConnectLobby();
  Await(lobby, Id::C2LS_RequestLogin);
  lobby.Send(Of(Id::LS2C_ResponseLogin), LoginReply(Id::LS2C_ResponseLogin, "roomKey"));
  lobby.SetKey("roomKey");
  Await(lobby, Id::C2LS_RequestCreateRoom);
  lobby.Send(Of(Id::LS2C_NotifyCreateRoomResult), Room("123456", {"1"}));
  Frames(0.2f);
  ASSERT_EQ(sockets->GetGameState(), SocketManager::GAME_STATE::WAITING_ROOM);

  const int connections = lobby.Connections();
  lobby.Forget();
  lobby.SetKey("lobbyKey");
  sockets->DispatchPacket({}, "", "Lobby", "OnTcpException");
  EXPECT_TRUE(IsLoading());
  EXPECT_TRUE(Await(lobby, Id::C2LS_RequestLogin).isSigned);
  EXPECT_EQ(lobby.Connections(), connections + 1);
  lobby.Send(Of(Id::LS2C_ResponseLogin), LoginReply(Id::LS2C_ResponseLogin, "roomKey"));
  lobby.SetKey("roomKey");
  Frames(0.3f);
  EXPECT_FALSE(IsLoading());
  EXPECT_FALSE(lobby.LastOf(Of(Id::C2LS_RequestCreateRoom)));
  EXPECT_EQ(sockets->GetGameState(), SocketManager::GAME_STATE::WAITING_ROOM);
  EXPECT_TRUE(sockets->IsConnected());
}

TEST_F(SocketManagerTest, TwoMessagesOfOneStepAreHandledInTwoSteps) {
  sockets->RequestConnectLobby();
  Await(lobby, Id::C2LS_RequestLogin);
  // The reply and a refusal arrive together: the refusal waits for the step after the reply.
  std::string both =
      EncodeFrame(Of(Id::LS2C_ResponseLogin), LoginReply(Id::LS2C_ResponseLogin, "roomKey"), "lobbyKey").value();
  both += EncodeUnsignedFrame(Of(Id::LS2C_NotifyError), ErrorBody(Protocol::TBXResult::TBX_BadWord));
  lobby.SetKey("roomKey");
  lobby.SendBytes(both);
  const int counted = sockets->GetPacketCount();
  for (int frame = 0; frame < 60 && sockets->GetPacketCount() == counted; ++frame) Frame();
  EXPECT_EQ(sockets->GetPacketCount(), counted + 1);
  Frame();
  EXPECT_EQ(sockets->GetPacketCount(), counted + 2);
  // A refused chat line changes nothing but its message.
  EXPECT_EQ(PopupText(), TextDataManager::GetSystemText("UI_INVALID_INPUT_UNKNOWN"));
  EXPECT_TRUE(sockets->IsConnected());
}

TEST_F(SocketManagerTest, AChampionshipRoomOutlivesAnAbsenceOfUnderAMinute) {
  for (const float away : {59.0f, 60.2f}) {
    lobby.Forget();
    lobby.SetKey("lobbyKey");
    sockets->RequestConnectLobby();
    Await(lobby, Id::C2LS_RequestLogin);
    lobby.Send(Of(Id::LS2C_ResponseLogin), LoginReply(Id::LS2C_ResponseLogin, "roomKey"));
    lobby.SetKey("roomKey");
    Await(lobby, Id::C2LS_RequestCreateRoom);
    lobby.Send(Of(Id::LS2C_NotifyCreateRoomResult), Room("123456", {"1"}));
    Frames(0.2f);
    ASSERT_EQ(sockets->GetGameState(), SocketManager::GAME_STATE::WAITING_ROOM);

    session->world.NotifyPause(true);
    Frames(away);
    session->world.NotifyPause(false);
    Frames(0.2f);
    const bool isKept = away < SocketManager::ERROR_LOBBY_READY_TIME;
    EXPECT_EQ(sockets->IsConnected(), isKept) << away;
    EXPECT_EQ(sockets->GetGameState() == SocketManager::GAME_STATE::WAITING_ROOM, isKept) << away;
  }
}

// A new loadout goes to the room as one table, which the member record in the same request refers to.
TEST_F(SocketManagerTest, ANewLoadoutIsSentAsOneTableThatTheMemberRecordSharesWithTheRequest) {
  sockets->RequestConnectLobby();
  Await(lobby, Id::C2LS_RequestLogin);
  lobby.Send(Of(Id::LS2C_ResponseLogin), LoginReply(Id::LS2C_ResponseLogin, "roomKey"));
  lobby.SetKey("roomKey");
  Await(lobby, Id::C2LS_RequestCreateRoom);
  lobby.Send(Of(Id::LS2C_NotifyCreateRoomResult), Room("123456", {"1"}));
  Frames(0.2f);
  sockets->RequestChangePlayerSetting();
  const auto sent = Await(lobby, Id::C2LS_RequestChangePlayerSetting);
  const auto* request = OpenBody<Protocol::C2LS_REQUEST_CHANGE_PLAYER_SETTING>(sent.body);
  ASSERT_TRUE(request && request->Player() && request->PlayerSetting());
  EXPECT_EQ(request->PlayerSetting(), request->Player()->PlayerSetting());
}

// The relay runner that the room hears of is the one that the current team keeps, and so the one the race runs.
TEST_F(SocketManagerTest, TheRoomHearsOfTheRelayRunnerThatTheTeamRuns) {
  GameData& user = GameData::Get();
  user.characterDataList = {std::make_shared<CharacterData>("C001", P_ObjBase{}),
                            std::make_shared<CharacterData>("C002", P_ObjBase{})};
  PlaySetting team;
  team.character = CostumeData::DefaultIdOf("C001");
  user.playSettingList = {team};
  user.curTeamIndex = 0;

  sockets->RequestConnectLobby();
  Await(lobby, Id::C2LS_RequestLogin);
  lobby.Send(Of(Id::LS2C_ResponseLogin), LoginReply(Id::LS2C_ResponseLogin, "roomKey"));
  lobby.SetKey("roomKey");
  const auto sent = Await(lobby, Id::C2LS_RequestCreateRoom);
  const auto* request = OpenBody<Protocol::C2LS_REQUEST_CREATE_ROOM>(sent.body);
  ASSERT_TRUE(request && request->Player() && request->Player()->PlayerSetting());
  EXPECT_EQ(Text(request->Player()->PlayerSetting()->RelayChar()), CostumeData::DefaultIdOf("C002"));
  EXPECT_EQ(user.CurPlaySetting().relayChar, CostumeData::DefaultIdOf("C002"));
}

// The community connection signs in with the lobby's presence, takes the confirmed one as its own, and after the
// server has gone, the next lobby entry connects again.
TEST_F(SocketManagerTest, TheCommunityConnectionSignsInAndALostOneStaysUntilClosedAndMadeAgain) {
  // Steps in real time too, for what the server sends unasked comes when it comes.
  const auto until = [&](const std::function<bool()>& done, const std::function<void()>& each = {}) {
    for (int frame = 0; frame < 300 && !done(); ++frame) {
      if (each) each();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Tcp::Poll();
      Frame();
    }
    return done();
  };
  session->web->SendAuth({}, {});
  session->Settle();
  sockets->CommSocketConnect();
  const auto login = Await(community, Id::C2CS_ReqLogin);
  EXPECT_TRUE(login.isSigned);
  const auto* request = OpenBody<Protocol::C2CS_REQ_LOGIN>(login.body);
  ASSERT_TRUE(request);
  EXPECT_EQ(Text(request->PlayerId()), "1");
  EXPECT_EQ(Text(request->Status()), SocketManager::STATUS_LOBBY);

  flatbuffers::FlatBufferBuilder reply;
  community.Send(Of(Id::CS2C_RespLogin), FinishBody(reply, Protocol::CreateCS2C_RESP_LOGIN(reply, 0, 1000)));
  flatbuffers::FlatBufferBuilder confirmed;
  community.Send(Of(Id::CS2C_StatusUpdated),
                 FinishBody(confirmed, Protocol::CreateCS2C_STATUS_UPDATEDDirect(confirmed, "1",
                                                                                 SocketManager::STATUS_GUILD_ROOM)));
  // The guild room is asked for once the server confirms the player there.
  Await(community, Id::C2CS_ReqGuildRoom);
  EXPECT_EQ(sockets->GetCurCommStatus(), SocketManager::STATUS_GUILD_ROOM);
  EXPECT_GE(sockets->GetCommServerTimeMS(), 1000);
  EXPECT_TRUE(sockets->IsCommConnected());

  // A room without lines shows the guild's making; a member change without a total keeps the one known.
  GameData& user = GameData::Get();
  flatbuffers::FlatBufferBuilder room;
  community.Send(Of(Id::CS2C_RespGuildRoom),
                 FinishBody(room, Protocol::CreateCS2C_RESP_GUILD_ROOM(room, room.CreateVectorOfStrings({}), 3)));
  ASSERT_TRUE(until([&] { return user.guildConnectedMemberCount == 3; }));
  ASSERT_EQ(user.guildChatList.size(), 1u);
  EXPECT_EQ(user.guildChatList[0]->index, 0);
  EXPECT_EQ(user.guildChatList[0]->chatType, ChatData::ChatType::GuildCreated);
  EXPECT_EQ(user.guildConnectedMemberCount, 3);
  const int members = user.guildMemberCount;
  flatbuffers::FlatBufferBuilder change;
  community.Send(Of(Id::CS2C_GuildMemberChanged),
                 FinishBody(change, Protocol::CreateCS2C_GUILD_MEMBER_CHANGEDDirect(change, "QUIT", "7", -1, 2)));
  EXPECT_TRUE(until([&] { return user.guildConnectedMemberCount == 2; }));
  EXPECT_EQ(user.guildMemberCount, members);

  // The loss shows when a heartbeat cannot be written. The dead connection stays: the lobby, which looks for a
  // connected one, does not make it again; closing it first, as the chat panel does, lets it be made again.
  community.Hang();
  EXPECT_TRUE(until([&] { return !sockets->IsCommConnected(); }, [&] { sockets->RequestHeartBeat(); }));
  Frames(0.1f);
  community.Forget();
  sockets->ConnectByScene(SceneManager::LOBBY);
  Frames(0.5f);
  EXPECT_FALSE(community.LastOf(Of(Id::C2CS_ReqLogin)));
  EXPECT_EQ(community.Connections(), 1);
  sockets->CommSocketDestory();
  sockets->CommSocketConnect();
  Await(community, Id::C2CS_ReqLogin);
  EXPECT_EQ(community.Connections(), 2);
}

}  // namespace
}  // namespace tambrel
