// The room and match protocol of the lobby and game servers: the requests, what each received message does, the
// hand-over to the game server, the web play request before a race loads, and the servers' refusals.

#include <flatbuffers/flatbuffers.h>

#include "core/app/game_options.h"
#include "core/app/system_popup_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/log.h"
#include "protocol/records.h"
#include "socket/room_front_end.h"
#include "socket/socket_connector.h"
#include "socket/socket_handlers.h"
#include "socket/socket_manager.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using Result = Protocol::TBXResult;

void HideLoading() {
  // The manager can be missing, in which case there is no overlay to hide.
  if (const auto popups = SystemPopupManager::Instance()) popups->HideLoading();
}

// Builds the body of a message without fields. The builder's 64 bytes are only a starting size,
// since FlatBuffers grows it when needed.
std::string EmptyBody(auto create) {
  flatbuffers::FlatBufferBuilder builder(64);
  return FinishBody(builder, create(builder));
}

}  // namespace

// ---- The own member

void SocketManager::SetPlayerData() {
  GameData& user = GameData::Get();
  const bool isBattle = gameMode == GAME_MODE::BATTLE;
  // The relay runner is drawn on the current team itself, which the race then runs: the room hears of the same one.
  if (!isBattle) user.CurPlaySetting().SetRandomRealyChar();
  // The team is a copy, so clearing the relay runner for a battle leaves the saved battle setting
  // untouched.
  PlaySetting team = isBattle ? user.battlePlaySetting : user.CurPlaySetting();
  if (isBattle) team.relayChar.clear();
  // A new record replaces the old one each time, so the create, join and change requests send what
  // was current at the last call of SetPlayerData. A player without a guild sends an empty guild
  // name. The start stage is one above the warp stage: warp stage 0 is sent as 1.
  gamePlayer = std::make_shared<GamePlayerRecord>(GamePlayerRecord{
      .isLeader = true,
      .playerId = WebServer::Instance()->UserID(),
      .nickName = user.myNickname,
      .guildName = user.guildData ? user.guildData->guildName : std::string(),
      .level = user.level,
      .playerState = Protocol::PlayerState::PlayerState_None,
      .playerSetting = {team.character, team.ride, team.pet, team.capsule, team.relayChar},
      .startStage = static_cast<uint16_t>(GameOptions::GetChampionshipWarpStage() + 1),
      .options = GamePlayerRecord::PhotoOptions(user.myPhotoURL),
  });
}

// ---- Requests to the lobby server

void SocketManager::RequestLogin() {
  flatbuffers::FlatBufferBuilder builder(128);
  const std::string userId = WebServer::Instance()->UserID();
  // Both servers get the same login table, but each with the key that belongs to it: the game key
  // came with the match-complete message, the lobby key from the web server. Called on every
  // "Connected" event, so also after a reconnect.
  if (serverType == SEVER_TYPE::GAME) {
    const auto login = Protocol::CreateLoginDirect(builder, gameLoginKey.c_str(), userId.c_str());
    SendGamePacket(MessageId::C2GS_RequestLogin,
                   FinishBody(builder, Protocol::CreateC2GS_REQUEST_LOGIN(builder, login)));
    return;
  }
  const auto login = Protocol::CreateLoginDirect(builder, lobbyLoginKey.c_str(), userId.c_str());
  SendLobbyPacket(MessageId::C2LS_RequestLogin,
                  FinishBody(builder, Protocol::CreateC2LS_REQUEST_LOGIN(builder, login)));
}

void SocketManager::RequestCreateRoom() {
  flatbuffers::FlatBufferBuilder builder(512);
  // SetPlayerData must have run before, as the login handler makes sure, because gamePlayer is
  // used here without a check. FlatBuffers does not allow nested building, so the player is
  // written before the table that refers to it.
  const auto player = gamePlayer->Write(builder);
  const auto type =
      gameMode == GAME_MODE::BATTLE ? Protocol::RoomType::RoomType_Competition : Protocol::RoomType::RoomType_Coop;
  SendLobbyPacket(MessageId::C2LS_RequestCreateRoom,
                  FinishBody(builder, Protocol::CreateC2LS_REQUEST_CREATE_ROOM(builder, player, type)));
}

void SocketManager::RequestJoinRoom(const std::string& roomId) {
  flatbuffers::FlatBufferBuilder builder(512);
  const auto player = gamePlayer->Write(builder);
  // Like the player, the string has to be finished before the request table is begun.
  const auto room = builder.CreateString(roomId);
  SendLobbyPacket(MessageId::C2LS_RequestJoinRoom,
                  FinishBody(builder, Protocol::CreateC2LS_REQUEST_JOIN_ROOM(builder, player, room)));
}

void SocketManager::RequestLeaveRoom() {
  SendLobbyPacket(MessageId::C2LS_RequestLeaveRoom,
                  EmptyBody([](auto& builder) { return Protocol::CreateC2LS_REQUEST_LEAVE_ROOM(builder); }));
  // Cleared so that the next lobby login is treated as a first one and creates or joins a room
  // again.
  isLobbyFristLogin = false;
  // The connection is closed half a second later rather than at once, which leaves time for the
  // leave message to go out. The match overlay closes straight after it, without a further delay.
  SocketDisconnectProcess(0.5f, 0);
}

void SocketManager::RequestChangePlayerSetting() {
  GameData& user = GameData::Get();
  if (user.championshipPartyRoomData) {
    // The local room list is updated first, so the player's own entry changes without waiting for
    // the server. Outside a room, or when the player is not in its list, this step is skipped.
    if (const auto* own = user.championshipPartyRoomData->playerList.Find(WebServer::Instance()->UserID())) {
      (*own)->SetPlayerSetting(user.CurPlaySetting());
    }
  }
  // gamePlayer is rebuilt from the current team before it is written, otherwise the old loadout
  // would be sent.
  SetPlayerData();
  flatbuffers::FlatBufferBuilder builder(512);
  // One loadout table, which the member record refers to as well.
  const auto setting = gamePlayer->playerSetting.Write(builder);
  // Passing the offset of the loadout makes the player record point to the table already written
  // instead of writing a second one.
  const auto player = gamePlayer->Write(builder, setting);
  SendLobbyPacket(MessageId::C2LS_RequestChangePlayerSetting,
                  FinishBody(builder, Protocol::CreateC2LS_REQUEST_CHANGE_PLAYER_SETTING(builder, player, setting)));
}

// The message carries no wanted state, so two calls ask for two switches and a caller must not
// repeat it to be sure.
void SocketManager::RequestToggleGameReady() {
  SendLobbyPacket(MessageId::C2LS_RequestToggleGameReady,
                  EmptyBody([](auto& builder) { return Protocol::CreateC2LS_REQUEST_TOGGLE_GAME_READY(builder); }));
}

// As with the ready state, only a switch is requested. The room's lock is updated locally when a
// changed room info arrives.
void SocketManager::RequestToggleLockSlot() {
  SendLobbyPacket(MessageId::C2LS_RequestToggleLockSlot,
                  EmptyBody([](auto& builder) { return Protocol::CreateC2LS_REQUEST_TOGGLE_LOCK_SLOT(builder); }));
}

void SocketManager::RequestStartMatch(Callback<> onCancel) {
  // The parameter is taken by value, so the create-room handler can pass onCancelMatch itself: it
  // is copied first and then moved back.
  onCancelMatch = std::move(onCancel);
  SendLobbyPacket(MessageId::C2LS_RequestStartMatch,
                  EmptyBody([](auto& builder) { return Protocol::CreateC2LS_REQUEST_START_MATCH(builder); }));
}

// The overlay stays open until the server confirms with LS2C_NotifyStopMatch.
void SocketManager::RequestStopMatch() {
  SendLobbyPacket(MessageId::C2LS_RequestStopMatch,
                  EmptyBody([](auto& builder) { return Protocol::CreateC2LS_REQUEST_STOP_MATCH(builder); }));
}

void SocketManager::RequestChat(Protocol::ChatType chatType, const std::string& msg) {
  flatbuffers::FlatBufferBuilder builder(128);
  const auto text = builder.CreateString(msg);
  SendLobbyPacket(MessageId::C2LS_Chat, FinishBody(builder, Protocol::CreateC2LS_CHAT(builder, chatType, text)));
}

void SocketManager::RequestEcho() {
  std::string text;
  // Makes a long text for the echo: piece 0 is "abcdefghij_0_". The 500 pieces have 12 fixed
  // characters each plus 1,390 digits in all, 7,390 characters together, which fits the builder's
  // first 8,192 bytes.
  for (int piece = 0; piece < 500; ++piece) text += "abcdefghij_" + std::to_string(piece) + "_";
  flatbuffers::FlatBufferBuilder builder(8192);
  const auto echo = Protocol::CreateECHODirect(builder, text.c_str());
  SendLobbyPacket(MessageId::C2LS_Echo, FinishBody(builder, echo));
}

void SocketManager::RequestTest() {
  flatbuffers::FlatBufferBuilder builder(64);
  const Protocol::Pos pos(11.54f, 12.01f);
  SendGamePacket(MessageId::GS2C_Test, FinishBody(builder, Protocol::CreateC2GS_TEST(builder, &pos)));
}

void SocketManager::RequestLoadFinish() {
  // From here on, new room infos refresh the loading screen, and a refusal or time-out makes
  // NotifyError start the race as a single game.
  gameState = GAME_STATE::GAME_READY;
  SendGamePacket(MessageId::C2GS_NotifyLoadFinish,
                 EmptyBody([](auto& builder) { return Protocol::CreateC2GS_NOTIFY_LOAD_FINISH(builder); }));
}

// ---- What the lobby and game servers send

void SocketManager::DispatchPacket(MessageId messageId, const std::string& buffer, const std::string& type,
                                   const std::string& eventName) {
  // Connection events branch off before the server check below, so they are handled whichever
  // server is current.
  if (!eventName.empty()) return OnConnectionEvent(type, eventName);
  // Any message counts as an answer and stops the time-out that Drain started, even one that is
  // dropped just below.
  retryStartTime = 0;
  // Around the hand-over both connections can be open at once. Records of the one that is no
  // longer current, or not yet, must not change the state of the other.
  const bool fromOtherServer = (type == SocketConnector::TYPE_GAME && serverType == SEVER_TYPE::LOBBY) ||
                               (type == SocketConnector::TYPE_LOBBY && serverType == SEVER_TYPE::GAME);
  if (fromOtherServer) return;
  SocketHandlers::Game(SocketHandlers::Connection::LobbyAndGame).Handle(*this, messageId, buffer);
  ++packetCount;
}

namespace {
// Built during static initialisation, this object hands over AddRoomHandlers for the same
// connection kind that DispatchPacket looks up.
const SocketHandlers::Adding kRoomHandlers{SocketHandlers::Connection::LobbyAndGame, &SocketManager::AddRoomHandlers};
}  // namespace

// In the order of a normal run: the lobby login leads to creating or joining a room, the room
// reply to the waiting room or straight to matching, the completed match to the game server. Its
// login starts the loading, the first room info sends the web play request, and the start message
// begins the race. The handlers capture nothing and work on the manager passed to them.
void SocketManager::AddRoomHandlers(SocketHandlers& handlers) {
  using Layer = SocketHandlers::Layer;
  handlers.Add<Protocol::LS2C_RESPONSE_LOGIN>(
      Layer::Socket, MessageId::LS2C_ResponseLogin, [](SocketManager& socket, const auto& reply) {
        // Login info is an optional table and can be null. The credential becomes the connector's
        // secret key before the handler sends any further request.
        if (socket.tcpLobbyConnector && reply.LoginInfo()) {
          socket.tcpLobbyConnector->SetSecretKey(std::string(Text(reply.LoginInfo()->Credential())));
        }
        // True only after a reconnect: the player is already in a room, so creating or joining
        // again would be wrong and only the overlay has to go.
        if (socket.isLobbyFristLogin) {
          HideLoading();
        } else {
          socket.SetPlayerData();
          // The startType chosen by the original request decides what follows. Quick play needs a
          // room of its own too, since matching starts from one.
          if (socket.startType == START_TYPE::CREATE_ROOM || socket.startType == START_TYPE::QUICK_PLAY) {
            socket.RequestCreateRoom();
          } else if (socket.startType == START_TYPE::JOIN_ROOM) {
            socket.RequestJoinRoom(socket.joinRoomNumber);
          }
        }
        socket.isLobbyFristLogin = true;
        // Lobby pings begin only after a login, and SocketConnect turns them off for the next
        // connection.
        socket.isLobbyPing = true;
      });
  handlers.Add<Protocol::LS2C_NOTIFY_CREATE_ROOM_RESULT>(Layer::Socket, MessageId::LS2C_NotifyCreateRoomResult,
                                                         [](SocketManager& socket, const auto& result) {
                                                           // A refusal goes to NotifyError. In quick play the
                                                           // new room is never shown: matching starts in it at
                                                           // once, with the cancel callback handed back in.
                                                           if (result.Result() != Result::TBX_Ok) {
                                                             socket.NotifyError(static_cast<uint16_t>(result.Result()));
                                                           } else if (socket.startType == START_TYPE::QUICK_PLAY) {
                                                             socket.RequestStartMatch(socket.onCancelMatch);
                                                           } else if (result.RoomInfo()) {
                                                             socket.GoChapWating(*result.RoomInfo());
                                                           }
                                                         });
  handlers.Add<Protocol::LS2C_NOTIFY_JOIN_ROOM_RESULT>(Layer::Socket, MessageId::LS2C_NotifyJoinRoomResult,
                                                       [](SocketManager& socket, const auto& result) {
                                                         // A reply without room info changes nothing here.
                                                         if (result.RoomInfo()) socket.GoChapWating(*result.RoomInfo());
                                                       });
  handlers.Add<Protocol::LS2C_NOTIFY_CHANGE_ROOM_INFO>(
      Layer::Socket, MessageId::LS2C_NotifyChangeRoomInfo, [](SocketManager& socket, const auto& change) {
        GameData& user = GameData::Get();
        if (socket.serverType == SEVER_TYPE::LOBBY && user.championshipPartyRoomData && change.RoomInfo()) {
          // Only the lock is taken over; the members have slot messages of their own.
          user.championshipPartyRoomData->roomLock = change.RoomInfo()->RoomLock();
        }
      });
  handlers.Add<Protocol::LS2C_CHARACTER_SLOT_APPEAR>(
      Layer::Socket, MessageId::LS2C_CharacterSlotAppear, [](SocketManager& socket, const auto& appear) {
        GameData& user = GameData::Get();
        // A slot message can come when no room is held locally, and is then ignored.
        if (user.championshipPartyRoomData && appear.Player()) {
          user.championshipPartyRoomData->AddChampionshipPartyReadyPlayer(
              std::make_shared<ChampionshipPartyReadyPlayerData>(GamePlayerRecord::Read(*appear.Player())));
          socket.RefreshRoomUserDatas();
        }
      });
  handlers.Add<Protocol::LS2C_CHARACTER_SLOT_CHANGE>(
      Layer::Socket, MessageId::LS2C_CharacterSlotChange, [](SocketManager& socket, const auto& change) {
        if (socket.serverType != SEVER_TYPE::LOBBY) return;
        GameData& user = GameData::Get();
        if (user.championshipPartyRoomData && change.Player()) {
          auto member = std::make_shared<ChampionshipPartyReadyPlayerData>(GamePlayerRecord::Read(*change.Player()));
          // The old entry is removed by id before the new one is added, so that the member is not
          // listed twice. The id is read first, because the pointer is moved away in the next
          // call.
          user.championshipPartyRoomData->RemoveChampionshipPartyReadyPlayer(member->playerId);
          user.championshipPartyRoomData->AddChampionshipPartyReadyPlayer(std::move(member));
        }
        socket.RefreshRoomUserDatas();
      });
  handlers.Add<Protocol::LS2C_CHARACTER_SLOT_DISAPPEAR>(
      Layer::Socket, MessageId::LS2C_CharacterSlotDisappear, [](SocketManager& socket, const auto& gone) {
        GameData& user = GameData::Get();
        if (socket.serverType == SEVER_TYPE::LOBBY && user.championshipPartyRoomData) {
          user.championshipPartyRoomData->RemoveChampionshipPartyReadyPlayer(std::string(Text(gone.PlayerId())));
        }
        socket.RefreshRoomUserDatas();
      });
  handlers.Add(Layer::Socket, MessageId::LS2C_NotifyStartMatch, [](SocketManager& socket) {
    // The loading overlay gives way to the match overlay, which offers the stored cancel callback.
    HideLoading();
    RoomFrontEnd::Current().OpenMatchOverlay(socket.onCancelMatch);
  });
  handlers.Add(Layer::Socket, MessageId::LS2C_NotifyStopMatch, [](SocketManager& socket) {
    // Quick play has no waiting room to return to, so a stopped match also ends the lobby
    // connection, after 0.25 s. A room made or joined by hand stays open and only loses the
    // overlay.
    if (socket.startType == START_TYPE::QUICK_PLAY) {
      socket.SocketDisconnectProcess(0.25f, 0);
    } else {
      RoomFrontEnd::Current().CloseMatchOverlay();
    }
  });
  handlers.Add<Protocol::LS2C_NOTIFY_MATCH_COMPLETE>(
      Layer::Socket, MessageId::LS2C_NotifyMatchComplete, [](SocketManager& socket, const auto& match) {
        // The address, port and key are copied into members because the message buffer is gone
        // after this dispatch, while the connect may come later. All three must be set before
        // RequestConnectGame runs.
        socket.game_ip = std::string(Text(match.ServerAddr()));
        socket.game_port = match.ServerPort();
        socket.gameLoginKey = std::string(Text(match.CredentialKey()));
        // When CompleteMatch returns false it will not run the callback, so the connect is started
        // here; otherwise the player would wait for good.
        if (!RoomFrontEnd::Current().CompleteMatch({&socket, &SocketManager::RequestConnectGame})) {
          socket.RequestConnectGame();
        }
      });
  handlers.Add<Protocol::LS2C_NOTIFY_ERROR>(Layer::Socket, MessageId::LS2C_NotifyError,
                                            [](SocketManager& socket, const auto& error) {
                                              if (socket.serverType == SEVER_TYPE::LOBBY)
                                                socket.NotifyError(static_cast<uint16_t>(error.Reason()));
                                            });
  handlers.Add<Protocol::GS2C_RESPONSE_LOGIN>(
      Layer::Socket, MessageId::GS2C_ResponseLogin, [](SocketManager& socket, const auto& reply) {
        if (socket.tcpGameConnector && reply.LoginInfo()) {
          socket.tcpGameConnector->SetSecretKey(std::string(Text(reply.LoginInfo()->Credential())));
        }
        // After a reconnect the loading has already been started, so only the overlay goes.
        // Resetting the count here as well would send the web play request a second time.
        if (socket.isGameFristLogin) {
          HideLoading();
        } else {
          socket.gameRoomInfoCount = 0;
          socket.loadStart.Restart(socket.LoadStart());
        }
        socket.isGameFristLogin = true;
        socket.isGamePing = true;
        // One ping goes out right away; the flag above lets the fixed step send the rest.
        socket.RequestGamePing();
        // The lobby is no longer needed once the game server has accepted the player. It closes
        // after 0.1 s, while the match overlay stays about 2 s in all to cover the change.
        socket.SocketDisconnectProcess(0.1f, 1.9f);
      });
  handlers.Add<Protocol::GS2C_NOTIFY_GAME_ROOM_INFO>(Layer::Socket, MessageId::GS2C_NotifyGameRoomInfo,
                                                     [](SocketManager& socket, const auto& info) {
                                                       if (info.RoomInfo()) socket.OnGameRoomInfo(*info.RoomInfo());
                                                     });
  handlers.Add<Protocol::GS2C_NOTIFY_GAME_START>(Layer::Socket, MessageId::GS2C_NotifyGameStart,
                                                 [](SocketManager& socket, const auto&) { socket.StartMultiInGame(); });
  handlers.Add<Protocol::GS2C_NOTIFY_ACTION>(
      Layer::Socket, MessageId::GS2C_NotifyAction,
      [](SocketManager& socket, const Protocol::GS2C_NOTIFY_ACTION& action) { socket.OnRaceAction(action); });
  handlers.Add<Protocol::GS2C_NOTIFY_SYSTEM_ACTION>(
      Layer::Socket, MessageId::GS2C_NotifySystemAction,
      [](SocketManager& socket, const Protocol::GS2C_NOTIFY_SYSTEM_ACTION& action) {
        socket.OnRaceSystemAction(action);
      });
  // Needs no check of serverType: DispatchPacket has already dropped game messages while the lobby
  // is current.
  handlers.Add<Protocol::GS2C_NOTIFY_ERROR>(
      Layer::Socket, MessageId::GS2C_NotifyError,
      [](SocketManager& socket, const auto& error) { socket.NotifyError(static_cast<uint16_t>(error.Reason())); });
}

void SocketManager::RefreshRoomUserDatas() { RoomFrontEnd::Current().RefreshRoomMembers(); }

void SocketManager::GoChapWating(const Protocol::GameRoom& roomInfo) {
  gameState = GAME_STATE::WAITING_ROOM;
  // After creating a room joinRoomNumber is empty, since Init cleared it; after joining it holds
  // the number that was searched for.
  RoomFrontEnd::Current().CloseRoomSearch(joinRoomNumber);
  HideLoading();
  // The room data is replaced before the waiting room is shown, so that the screen does not start
  // with the previous room.
  GameData::Get().championshipPartyRoomData =
      std::make_shared<ChampionshipPartyRoomData>(GameRoomRecord::Read(roomInfo));
  RoomFrontEnd::Current().ShowWaitingRoom();
}

// ---- The game server: loading the race

Task SocketManager::LoadStart() {
  // The notice goes out half a second after the first game login. If the connection is lost by
  // then, SendGamePacket drops it.
  co_await Seconds(0.5f);
  SendGamePacket(MessageId::C2GS_NotifyLoadStart,
                 EmptyBody([](auto& builder) { return Protocol::CreateC2GS_NOTIFY_LOAD_START(builder); }));
}

void SocketManager::OnGameRoomInfo(const Protocol::GameRoom& roomInfo) {
  GameData& user = GameData::Get();
  const GameRoomRecord room = GameRoomRecord::Read(roomInfo);
  gameServerRoomNumber = room.roomNumber;
  // Every room info replaces the whole room, then sorts its players, so changes made locally to
  // the old object do not carry over.
  user.championshipPartyRoomData = std::make_shared<ChampionshipPartyRoomData>(room);
  user.championshipPartyRoomData->PlayerOrderListSort();

  // Only the first info after a first login sends the web play request. With the count at 0 it is
  // sent; at 1 or more the info can only refresh the loading screen. A repeated request would
  // start the same race twice.
  if (gameRoomInfoCount == 0) {
    SetDic();
    const P_PlaySetting team = user.CurPlaySetting().GetPlaySetting();
    if (gameMode == GAME_MODE::BATTLE) {
      WebServer::Instance()->SendPlayBattleGame(team, user.curTeamIndex, {}, {this, &SocketManager::OnWebPlayGame});
    } else {
      // The web server is told how the player came to the race: "LEADER" for a created room,
      // "QUICK" for quick play, "ENTRY" for a joined room and "NORMAL" for anything else. Battles
      // use a separate request without this mode.
      const char* mode = startType == START_TYPE::CREATE_ROOM  ? "LEADER"
                         : startType == START_TYPE::QUICK_PLAY ? "QUICK"
                         : startType == START_TYPE::JOIN_ROOM  ? "ENTRY"
                                                               : "NORMAL";
      WebServer::Instance()->SendPlayGame(team, user.curTeamIndex, mode, GameOptions::GetChampionshipWarpStage() + 1,
                                          {this, &SocketManager::OnWebPlayGame}, {});
    }
  } else if (gameState == GAME_STATE::GAME_READY) {
    RoomFrontEnd::Current().RefreshRaceLoading(room);
  }
  ++gameRoomInfoCount;
}

void SocketManager::OnWebPlayGame() {
  // The game connection may have dropped while the web request was under way. Loading a shared
  // race would then be pointless, so the player gets a time-out popup instead.
  if (tcpGameConnector && tcpGameConnector->IsConnected()) return StartLoadingMultiGame();
  UISystemPopup::Instance()->Open(SocketErrorMsg::GetErrStr(SocketErrCode::TIMEOUT));
}

void SocketManager::StartLoadingMultiGame() {
  GameData& user = GameData::Get();
  // The room can have been cleared meanwhile; an empty one then stands in, so the calls below
  // always have an object to refer to.
  const auto room =
      user.championshipPartyRoomData ? user.championshipPartyRoomData : std::make_shared<ChampionshipPartyRoomData>();
  RoomFrontEnd& screens = RoomFrontEnd::Current();
  screens.StartRaceLoad(gameMode == GAME_MODE::BATTLE, *room);
  // The overlays are taken away only after the race load has been started.
  screens.CloseMatchOverlay();
  HideLoading();
  gameState = GAME_STATE::GAME_LOADING;
  screens.SeatRace(*room);
  // The party bonus applies to the championship mode alone, and is refreshed after the seats are
  // set.
  if (gameMode == GAME_MODE::CHAMPION_SHIP) RefreshPartyBonus();
}

// ---- Refusals

void SocketManager::NotifyError(uint16_t result) {
  // Whatever was being waited for has ended, so the blocking overlay goes first, before any popup
  // opens.
  HideLoading();
  // Refusals of the game server get no popup here; they go straight to the handling by game state
  // below. Time-outs come through ErrorTimeOut and take the same path.
  if (serverType == SEVER_TYPE::LOBBY) {
    UISystemPopup& popup = *UISystemPopup::Instance();
    const Callback<> clearInput = [] { RoomFrontEnd::Current().ClearRoomInput(); };
    switch (static_cast<Result>(result)) {
      case Result::TBX_CheckCredentialFail:
      case Result::TBX_Unexpected:
      case Result::TBX_TooShortRequest:
      case Result::TBX_BadPlayerCount:
      case Result::TBX_BadCharacter:
      case Result::TBX_RoomCreateFail:
      case Result::TBX_NotAlloedCharacter:
      case Result::TBX_Maintenance:
        // The return skips the tear-down below: LobbyGameReStart, given to the popup as its
        // callback, closes both connections and loads the title scene.
        popup.Open(SocketErrorMsg::GetErrStr(SocketErrCode::ERROR), {this, &SocketManager::LobbyGameReStart});
        return;
      case Result::TBX_NoGameRoom: {
        popup.Open(TextDataManager::GetText("POPUP_CHAMPROOMINFO_NOROOM_DESC"), clearInput);
        // The room no longer exists, so an invitation to it is dropped. While the guild is shown,
        // its number is also remembered as deleted for the guild chat.
        RoomFrontEnd::Current().DropInvitation(joinRoomNumber);
        if (RoomFrontEnd::Current().IsGuildShown()) {
          GameData::Get().guildChatDeletedRoomNumberList.push_back(joinRoomNumber);
        }
        break;
      }
      case Result::TBX_FullGameRoom:
        popup.Open(TextDataManager::GetText("POPUP_CHAMPROOMINFO_FULL_ROOM_DESC"), clearInput);
        break;
      case Result::TBX_LockedGameRoom:
        popup.Open(TextDataManager::GetText("POPUP_CHAMPROOMINFO_LOCK_ROOM_DESC"), clearInput);
        break;
      case Result::TBX_MatchingGameRoom:
        popup.Open(TextDataManager::GetText("POPUP_CHAMPROOMINFO_MATCHING_ROOM_DESC"), clearInput);
        break;
      case Result::TBX_DestroyedGameRoom: popup.Open(TextDataManager::GetText("POPUP_CHAMPWAITING_ROOM_CLOSE")); break;
      case Result::TBX_TimeOut: popup.Open(SocketErrorMsg::GetErrStr(SocketErrCode::TIMEOUT)); break;
      case Result::TBX_BadWord:
      // Bad text is no reason to lose the room: returning here keeps the connection and the game
      // state.
      case Result::TBX_WrongChat: popup.Open(TextDataManager::GetSystemText("UI_INVALID_INPUT_UNKNOWN")); return;
      // Codes without a case show no popup but still go on to the tear-down.
      default: break;
    }
  }

  // What the player loses depends on how far the game had come: the waiting room is left, a loaded
  // race goes on as a single game, and a running race is ended with the result code. In other
  // states only the general clean-up below applies.
  switch (gameState) {
    case GAME_STATE::WAITING_ROOM: RoomFrontEnd::Current().LeaveWaitingRoom(); break;
    case GAME_STATE::GAME_READY: StartSingleInGame(); break;
    case GAME_STATE::GAME_PLAY: SocketDisconnectGamePlaying(result); break;
    default: break;
  }
  RoomFrontEnd::Current().CloseMatchOverlay();
  gameState = GAME_STATE::NONE;
  // Both tear-downs do nothing without a connector, so they can be called whichever server
  // refused. They also clear the answer time-out, which would otherwise fire again.
  LobbySocketDestory();
  GameSocketDestory();
}

}  // namespace tambrel
