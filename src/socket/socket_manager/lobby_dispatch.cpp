// The room and match protocol of the lobby and game servers: the requests, what each received message does, the
// hand-over to the game server, the web play request before a race loads, and the servers' refusals.

#include <flatbuffers/flatbuffers.h>

#include "app/game_options.h"
#include "app/system_popup_manager.h"
#include "engine/base/log.h"
#include "resources/text_data_manager.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/championship/ui_match_loading.h"
#include "screens/championship/ui_popup_champ_room_info.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_popup_inbox.h"
#include "socket/protocol/records.h"
#include "socket/socket_connector.h"
#include "socket/socket_manager.h"
#include "stage/game_play.h"
#include "stage/game_start_manager.h"
#include "ui/windows/ui_system_popup.h"
#include "web/state/championship_party_data.h"
#include "web/state/game_data.h"
#include "web/state/game_play_data.h"
#include "web/state/guild_data.h"
#include "web/web_server/web_server.h"

namespace tambrel {
namespace {

using Result = Protocol::TBXResult;

void HideLoading() {
  if (const auto popups = SystemPopupManager::Instance()) popups->HideLoading();
}

void CloseMatchOverlay() {
  if (const auto match = UIMatchLoading::Instance(); match && match->IsOpen()) match->Close();
}

Ref<UIChampWaitingPanel> WaitingPanel() {
  const auto lobby = Lobby::Instance();
  return lobby ? lobby->uiChampWaitingPanel : nullptr;
}

void ClearRoomInput() {
  if (const auto popup = InstanceSlot<UIPopupChampRoomInfo>()) popup->InitInputLabel();
}

std::string EmptyBody(auto create) {
  flatbuffers::FlatBufferBuilder builder(64);
  return FinishBody(builder, create(builder));
}

}  // namespace

// ---- The own member

void SocketManager::SetPlayerData() {
  GameData& user = GameData::Get();
  const bool isBattle = gameMode == GAME_MODE::BATTLE;
  PlaySetting team = isBattle ? user.battlePlaySetting : user.CurPlaySetting();
  if (isBattle) {
    team.relayChar.clear();
  } else {
    team.SetRandomRealyChar();
  }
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
  const auto player = gamePlayer->Write(builder);
  const auto type =
      gameMode == GAME_MODE::BATTLE ? Protocol::RoomType::RoomType_Competition : Protocol::RoomType::RoomType_Coop;
  SendLobbyPacket(MessageId::C2LS_RequestCreateRoom,
                  FinishBody(builder, Protocol::CreateC2LS_REQUEST_CREATE_ROOM(builder, player, type)));
}

void SocketManager::RequestJoinRoom(const std::string& roomId) {
  flatbuffers::FlatBufferBuilder builder(512);
  const auto player = gamePlayer->Write(builder);
  const auto room = builder.CreateString(roomId);
  SendLobbyPacket(MessageId::C2LS_RequestJoinRoom,
                  FinishBody(builder, Protocol::CreateC2LS_REQUEST_JOIN_ROOM(builder, player, room)));
}

void SocketManager::RequestLeaveRoom() {
  SendLobbyPacket(MessageId::C2LS_RequestLeaveRoom,
                  EmptyBody([](auto& builder) { return Protocol::CreateC2LS_REQUEST_LEAVE_ROOM(builder); }));
  isLobbyFristLogin = false;
  SocketDisconnectProcess(0.5f, 0);
}

void SocketManager::RequestChangePlayerSetting() {
  GameData& user = GameData::Get();
  if (user.championshipPartyRoomData) {
    if (const auto* own = user.championshipPartyRoomData->playerList.Find(WebServer::Instance()->UserID())) {
      (*own)->SetPlayerSetting(user.CurPlaySetting());
    }
  }
  SetPlayerData();
  flatbuffers::FlatBufferBuilder builder(512);
  // One loadout table, which the member record refers to as well.
  const auto setting = gamePlayer->playerSetting.Write(builder);
  const auto player = gamePlayer->Write(builder, setting);
  SendLobbyPacket(MessageId::C2LS_RequestChangePlayerSetting,
                  FinishBody(builder, Protocol::CreateC2LS_REQUEST_CHANGE_PLAYER_SETTING(builder, player, setting)));
}

void SocketManager::RequestToggleGameReady() {
  SendLobbyPacket(MessageId::C2LS_RequestToggleGameReady,
                  EmptyBody([](auto& builder) { return Protocol::CreateC2LS_REQUEST_TOGGLE_GAME_READY(builder); }));
}

void SocketManager::RequestToggleLockSlot() {
  SendLobbyPacket(MessageId::C2LS_RequestToggleLockSlot,
                  EmptyBody([](auto& builder) { return Protocol::CreateC2LS_REQUEST_TOGGLE_LOCK_SLOT(builder); }));
}

void SocketManager::RequestStartMatch(Callback<> onCancel) {
  onCancelMatch = std::move(onCancel);
  SendLobbyPacket(MessageId::C2LS_RequestStartMatch,
                  EmptyBody([](auto& builder) { return Protocol::CreateC2LS_REQUEST_START_MATCH(builder); }));
}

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
  // The load is told once: told again, a race under way would go back to waiting for its start.
  if (gameState >= GAME_STATE::GAME_READY) return;
  gameState = GAME_STATE::GAME_READY;
  SendGamePacket(MessageId::C2GS_NotifyLoadFinish,
                 EmptyBody([](auto& builder) { return Protocol::CreateC2GS_NOTIFY_LOAD_FINISH(builder); }));
}

// ---- What the lobby and game servers send

void SocketManager::DispatchPacket(MessageId messageId, const std::string& buffer, const std::string& type,
                                   const std::string& eventName) {
  if (!eventName.empty()) return OnConnectionEvent(type, eventName);
  retryStartTime = 0;
  const bool fromOtherServer = (type == SocketConnector::TYPE_GAME && serverType == SEVER_TYPE::LOBBY) ||
                               (type == SocketConnector::TYPE_LOBBY && serverType == SEVER_TYPE::GAME);
  if (fromOtherServer) return;
  GameData& user = GameData::Get();
  const bool lobbyIsCurrent = serverType == SEVER_TYPE::LOBBY;

  switch (messageId) {
    case MessageId::LS2C_ResponseLogin:
      if (const auto* reply = OpenBody<Protocol::LS2C_RESPONSE_LOGIN>(buffer)) {
        if (tcpLobbyConnector && reply->LoginInfo()) {
          tcpLobbyConnector->SetSecretKey(std::string(Text(reply->LoginInfo()->Credential())));
        }
        if (isLobbyFristLogin) {
          HideLoading();
        } else {
          SetPlayerData();
          if (startType == START_TYPE::CREATE_ROOM || startType == START_TYPE::QUICK_PLAY) {
            RequestCreateRoom();
          } else if (startType == START_TYPE::JOIN_ROOM) {
            RequestJoinRoom(joinRoomNumber);
          }
        }
        isLobbyFristLogin = true;
        isLobbyPing = true;
      }
      break;
    case MessageId::LS2C_NotifyCreateRoomResult:
      if (const auto* result = OpenBody<Protocol::LS2C_NOTIFY_CREATE_ROOM_RESULT>(buffer)) {
        if (result->Result() != Result::TBX_Ok) {
          NotifyError(static_cast<uint16_t>(result->Result()));
        } else if (startType == START_TYPE::QUICK_PLAY) {
          RequestStartMatch(onCancelMatch);
        } else if (result->RoomInfo()) {
          GoChapWating(*result->RoomInfo());
        }
      }
      break;
    case MessageId::LS2C_NotifyJoinRoomResult:
      if (const auto* result = OpenBody<Protocol::LS2C_NOTIFY_JOIN_ROOM_RESULT>(buffer); result && result->RoomInfo()) {
        GoChapWating(*result->RoomInfo());
      }
      break;
    case MessageId::LS2C_NotifyChangeRoomInfo:
      if (const auto* change = OpenBody<Protocol::LS2C_NOTIFY_CHANGE_ROOM_INFO>(buffer); change && lobbyIsCurrent) {
        if (user.championshipPartyRoomData && change->RoomInfo()) {
          user.championshipPartyRoomData->roomLock = change->RoomInfo()->RoomLock();
        }
        if (const auto panel = WaitingPanel()) panel->RefreshLockSlot();
      }
      break;
    case MessageId::LS2C_CharacterSlotAppear:
      if (const auto* appear = OpenBody<Protocol::LS2C_CHARACTER_SLOT_APPEAR>(buffer)) {
        if (user.championshipPartyRoomData && appear->Player()) {
          user.championshipPartyRoomData->AddChampionshipPartyReadyPlayer(
              std::make_shared<ChampionshipPartyReadyPlayerData>(GamePlayerRecord::Read(*appear->Player())));
          RefreshRoomUserDatas();
        }
      }
      break;
    case MessageId::LS2C_CharacterSlotChange:
      if (const auto* change = OpenBody<Protocol::LS2C_CHARACTER_SLOT_CHANGE>(buffer); change && lobbyIsCurrent) {
        if (user.championshipPartyRoomData && change->Player()) {
          auto member = std::make_shared<ChampionshipPartyReadyPlayerData>(GamePlayerRecord::Read(*change->Player()));
          user.championshipPartyRoomData->RemoveChampionshipPartyReadyPlayer(member->playerId);
          user.championshipPartyRoomData->AddChampionshipPartyReadyPlayer(std::move(member));
        }
        RefreshRoomUserDatas();
      }
      break;
    case MessageId::LS2C_CharacterSlotDisappear:
      if (const auto* gone = OpenBody<Protocol::LS2C_CHARACTER_SLOT_DISAPPEAR>(buffer)) {
        if (lobbyIsCurrent && user.championshipPartyRoomData) {
          user.championshipPartyRoomData->RemoveChampionshipPartyReadyPlayer(std::string(Text(gone->PlayerId())));
        }
        RefreshRoomUserDatas();
      }
      break;
    case MessageId::LS2C_NotifyStartMatch:
      HideLoading();
      if (const auto match = UIMatchLoading::Instance()) match->Open({}, onCancelMatch);
      break;
    case MessageId::LS2C_NotifyStopMatch:
      if (startType == START_TYPE::QUICK_PLAY) {
        SocketDisconnectProcess(0.25f, 0);
      } else {
        CloseMatchOverlay();
      }
      break;
    case MessageId::LS2C_NotifyMatchComplete:
      if (const auto* match = OpenBody<Protocol::LS2C_NOTIFY_MATCH_COMPLETE>(buffer)) {
        game_ip = std::string(Text(match->ServerAddr()));
        game_port = match->ServerPort();
        gameLoginKey = std::string(Text(match->CredentialKey()));
        if (const auto overlay = UIMatchLoading::Instance()) {
          overlay->CompleteMatch({this, &SocketManager::RequestConnectGame});
        } else {
          RequestConnectGame();
        }
      }
      break;
    case MessageId::LS2C_Chat:
      if (const auto* chat = OpenBody<Protocol::LS2C_CHAT>(buffer)) {
        const auto panel = WaitingPanel();
        if (!panel) break;
        const std::string playerId(Text(chat->PlayerId()));
        const std::string msg(Text(chat->Msg()));
        if (chat->Type() == Protocol::ChatType::ChatType_Emoticon) {
          // The panel played the own one as it was sent.
          if (playerId != WebServer::Instance()->UserID()) panel->UIPreviewCharacterStartAni(playerId, msg);
        } else if (chat->Type() == Protocol::ChatType::ChatType_Normal) {
          panel->RefreshSpeech(playerId, msg);
        }
      }
      break;
    case MessageId::LS2C_NotifyError:
      if (const auto* error = OpenBody<Protocol::LS2C_NOTIFY_ERROR>(buffer); error && lobbyIsCurrent) {
        NotifyError(static_cast<uint16_t>(error->Reason()));
      }
      break;
    case MessageId::GS2C_ResponseLogin:
      if (const auto* reply = OpenBody<Protocol::GS2C_RESPONSE_LOGIN>(buffer)) {
        if (tcpGameConnector && reply->LoginInfo()) {
          tcpGameConnector->SetSecretKey(std::string(Text(reply->LoginInfo()->Credential())));
        }
        if (isGameFristLogin) {
          HideLoading();
        } else {
          gameRoomInfoCount = 0;
          loadStart.Restart(LoadStart());
        }
        isGameFristLogin = true;
        isGamePing = true;
        RequestGamePing();
        SocketDisconnectProcess(0.1f, 1.9f);
      }
      break;
    case MessageId::GS2C_NotifyGameRoomInfo:
      if (const auto* info = OpenBody<Protocol::GS2C_NOTIFY_GAME_ROOM_INFO>(buffer); info && info->RoomInfo()) {
        OnGameRoomInfo(*info->RoomInfo());
      }
      break;
    case MessageId::GS2C_NotifyGameStart:
      if (OpenBody<Protocol::GS2C_NOTIFY_GAME_START>(buffer)) StartMultiInGame();
      break;
    case MessageId::GS2C_NotifyAction:
      if (const auto* action = OpenBody<Protocol::GS2C_NOTIFY_ACTION>(buffer)) OnRaceAction(*action);
      break;
    case MessageId::GS2C_NotifySystemAction:
      if (const auto* action = OpenBody<Protocol::GS2C_NOTIFY_SYSTEM_ACTION>(buffer)) OnRaceSystemAction(*action);
      break;
    case MessageId::GS2C_NotifyError:
      if (const auto* error = OpenBody<Protocol::GS2C_NOTIFY_ERROR>(buffer)) {
        NotifyError(static_cast<uint16_t>(error->Reason()));
      }
      break;
    default: break;
  }
  ++packetCount;
}

void SocketManager::RefreshRoomUserDatas() {
  if (const auto panel = WaitingPanel()) {
    panel->RefreshUserDatas();
    panel->RefreshPartyBonus();
  }
}

void SocketManager::GoChapWating(const Protocol::GameRoom& roomInfo) {
  gameState = GAME_STATE::WAITING_ROOM;
  if (const auto popup = InstanceSlot<UIPopupChampRoomInfo>(); popup && popup->IsActivated()) popup->Close();
  if (const auto inbox = InstanceSlot<UIPopupInbox>()) inbox->RemoveInviteMessage(joinRoomNumber, true);
  HideLoading();
  GameData::Get().championshipPartyRoomData =
      std::make_shared<ChampionshipPartyRoomData>(GameRoomRecord::Read(roomInfo));
  if (const auto lobby = Lobby::Instance()) lobby->GoChampWating();
}

// ---- The game server: loading the race

Task SocketManager::LoadStart() {
  co_await Seconds(0.5f);
  SendGamePacket(MessageId::C2GS_NotifyLoadStart,
                 EmptyBody([](auto& builder) { return Protocol::CreateC2GS_NOTIFY_LOAD_START(builder); }));
}

void SocketManager::OnGameRoomInfo(const Protocol::GameRoom& roomInfo) {
  GameData& user = GameData::Get();
  const GameRoomRecord room = GameRoomRecord::Read(roomInfo);
  gameServerRoomNumber = room.roomNumber;
  user.championshipPartyRoomData = std::make_shared<ChampionshipPartyRoomData>(room);
  user.championshipPartyRoomData->PlayerOrderListSort();

  if (gameRoomInfoCount == 0) {
    SetDic();
    const P_PlaySetting team = user.CurPlaySetting().GetPlaySetting();
    if (gameMode == GAME_MODE::BATTLE) {
      WebServer::Instance()->SendPlayBattleGame(team, user.curTeamIndex, {}, {this, &SocketManager::OnWebPlayGame});
    } else {
      const char* mode = startType == START_TYPE::CREATE_ROOM  ? "LEADER"
                         : startType == START_TYPE::QUICK_PLAY ? "QUICK"
                         : startType == START_TYPE::JOIN_ROOM  ? "ENTRY"
                                                               : "NORMAL";
      WebServer::Instance()->SendPlayGame(team, user.curTeamIndex, mode, GameOptions::GetChampionshipWarpStage() + 1,
                                          {this, &SocketManager::OnWebPlayGame}, {});
    }
  } else if (gameState == GAME_STATE::GAME_READY) {
    if (const auto gamePlay = GamePlay::Instance()) {
      for (const GamePlayerRecord& member : room.playerList) {
        const int slot = GamePlayData::Get().GetMultiPlayerPartyIndex(member.playerId);
        if (slot < 0 || slot >= static_cast<int>(gamePlay->players.size())) continue;
        const bool isGone = member.playerState == Protocol::PlayerState::PlayerState_LeaveGame ||
                            member.playerState == Protocol::PlayerState::PlayerState_None;
        if (isGone) {
          gamePlay->RefreshPlayerDie(member.playerId, 0, 0, {}, {}, {});
        } else {
          gamePlay->SetMultiPlayerLoading(member.playerState, slot);
        }
      }
    }
  }
  ++gameRoomInfoCount;
}

void SocketManager::OnWebPlayGame() {
  if (tcpGameConnector && tcpGameConnector->IsConnected()) return StartLoadingMultiGame();
  UISystemPopup::Instance()->Open(SocketErrorMsg::GetErrStr(SocketErrCode::TIMEOUT));
}

void SocketManager::StartLoadingMultiGame() {
  GameData& user = GameData::Get();
  const auto room =
      user.championshipPartyRoomData ? user.championshipPartyRoomData : std::make_shared<ChampionshipPartyRoomData>();
  if (gameMode == GAME_MODE::BATTLE) {
    GameStartManager::Instance()->StartBattleGame(room->mapList, user.battlePlaySetting);
  } else {
    GameStartManager::Instance()->StartChampionshipGame(GameOptions::GetChampionshipWarpStage(), user.CurPlaySetting(),
                                                        room.get());
  }
  CloseMatchOverlay();
  HideLoading();
  gameState = GAME_STATE::GAME_LOADING;

  const std::string ownId = WebServer::Instance()->UserID();
  std::vector<std::string> others;
  for (const std::string& id : room->playerOrderList) {
    if (id != ownId) others.push_back(id);
  }
  // A lone racer races too: its stage reports its load, and the game server starts it then. Left without a party, its
  // run would be a run of its own that never reports its load; the game server would leave it behind at its deadline
  // and keep no race of it, and the battle's place that the player then ran for would never be paid.
  others.resize(GamePlayData::kPartySlotCount);
  GamePlayData::Get().SetMultiGamePlayDatas(others[0], others[1], others[2]);

  user.championshipPartyPlayerDatas = {};
  const bool isSurvivor = GamePlayData::Get().readyPlayMode == "SurvivorMultiMode";
  for (const auto& [id, member] : room->playerList) {
    auto record = std::make_shared<ChampionshipPartyPlayerData>(
        id, id == ownId, member->guildName, member->photoUrl, member->level,
        GamePlayData::Get().GetMultiPlayerPartyIndex(id), member->playSetting.character, member->startStage,
        member->nickName, member->playSetting.relayChar);
    if (isSurvivor) record->point = 3;
    user.championshipPartyPlayerDatas.Add(id, std::move(record));
  }
  if (gameMode == GAME_MODE::CHAMPION_SHIP) RefreshPartyBonus();
}

// ---- Refusals

void SocketManager::NotifyError(uint16_t result) {
  HideLoading();
  if (serverType == SEVER_TYPE::LOBBY) {
    UISystemPopup& popup = *UISystemPopup::Instance();
    const Callback<> clearInput = [] { ClearRoomInput(); };
    switch (static_cast<Result>(result)) {
      case Result::TBX_CheckCredentialFail:
      case Result::TBX_Unexpected:
      case Result::TBX_TooShortRequest:
      case Result::TBX_BadPlayerCount:
      case Result::TBX_BadCharacter:
      case Result::TBX_RoomCreateFail:
      case Result::TBX_NotAlloedCharacter:
      case Result::TBX_Maintenance:
        popup.Open(SocketErrorMsg::GetErrStr(SocketErrCode::ERROR), {this, &SocketManager::LobbyGameReStart});
        return;
      case Result::TBX_NoGameRoom: {
        popup.Open(TextDataManager::GetText("POPUP_CHAMPROOMINFO_NOROOM_DESC"), clearInput);
        if (const auto inbox = InstanceSlot<UIPopupInbox>()) inbox->RemoveInviteMessage(joinRoomNumber, false);
        if (const auto lobby = Lobby::Instance(); lobby && lobby->GetMenuState() == Lobby::MenuState::Guild) {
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
      case Result::TBX_WrongChat: popup.Open(TextDataManager::GetSystemText("UI_INVALID_INPUT_UNKNOWN")); return;
      default: break;
    }
  }

  switch (gameState) {
    case GAME_STATE::WAITING_ROOM:
      if (const auto lobby = Lobby::Instance(); lobby && lobby->GetMenuState() == Lobby::MenuState::ChampWating) {
        lobby->GoBack();
      }
      break;
    case GAME_STATE::GAME_READY: StartSingleInGame(); break;
    case GAME_STATE::GAME_PLAY: SocketDisconnectGamePlaying(result); break;
    default: break;
  }
  CloseMatchOverlay();
  gameState = GAME_STATE::NONE;
  LobbySocketDestory();
  GameSocketDestory();
}

}  // namespace tambrel
