// What the socket client's rooms move on the screens: the match overlay, the waiting room and the ways to it, the race
// that a room loads, and the guild's screens after a kick-out; and what the lobby server's room messages show.

#include <string>
#include <vector>

#include "core/app/game_options.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/web_server/web_server.h"
#include "protocol/messages.h"
#include "protocol/records.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/championship/ui_match_loading.h"
#include "screens/championship/ui_popup_champ_room_info.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_global_invite_game.h"
#include "screens/social/ui_guild_chat_panel.h"
#include "screens/social/ui_popup_inbox.h"
#include "socket/room_front_end.h"
#include "socket/socket_handlers.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

// False as well when there is no lobby.
bool IsLobbyIn(Lobby::MenuState state) {
  const auto lobby = Lobby::Instance();
  return lobby && lobby->GetMenuState() == state;
}

// Null without a lobby, so each caller tests the result.
Ref<UIChampWaitingPanel> WaitingPanel() {
  const auto lobby = Lobby::Instance();
  return lobby ? lobby->uiChampWaitingPanel : nullptr;
}

// Carries out what the rooms ask of the screens. The overlay, lobby and popup methods look their
// screen up anew at each call and skip the work if it is not there, since a room can outlast a
// screen.
class RoomScreens final : public RoomFrontEnd {
 public:
  void OpenMatchOverlay(Callback<> onCancel) override {
    if (const auto match = UIMatchLoading::Instance()) match->Open({}, std::move(onCancel));
  }

  // False means that there is no overlay and onComplete will not run, so the caller has to carry
  // on by itself.
  bool CompleteMatch(Callback<> onComplete) override {
    const auto overlay = UIMatchLoading::Instance();
    if (!overlay) return false;
    overlay->CompleteMatch(std::move(onComplete));
    return true;
  }

  void CloseMatchOverlay() override {
    if (const auto match = UIMatchLoading::Instance(); match && match->IsOpen()) match->Close();
  }

  // Both steps are independent: the invitation is removed even if the popup is not open.
  void CloseRoomSearch(const std::string& roomNumber) override {
    if (const auto popup = InstanceSlot<UIPopupChampRoomInfo>(); popup && popup->IsActivated()) popup->Close();
    if (const auto inbox = InstanceSlot<UIPopupInbox>()) inbox->RemoveInviteMessage(roomNumber, true);
  }

  void ShowWaitingRoom() override {
    if (const auto lobby = Lobby::Instance()) lobby->GoChampWating();
  }

  void LeaveWaitingRoom() override {
    // The state is checked because GoBack acts on whichever menu is current; without the check, a
    // late call could take the player out of another one.
    if (const auto lobby = Lobby::Instance(); lobby && lobby->GetMenuState() == Lobby::MenuState::ChampWating) {
      lobby->GoBack();
    }
  }

  void RefreshRoomMembers() override {
    if (const auto panel = WaitingPanel()) {
      panel->RefreshUserDatas();
      panel->RefreshPartyBonus();
    }
  }

  void ClearRoomInput() override {
    if (const auto popup = InstanceSlot<UIPopupChampRoomInfo>()) popup->InitInputLabel();
  }

  void DropInvitation(const std::string& roomNumber) override {
    if (const auto inbox = InstanceSlot<UIPopupInbox>()) inbox->RemoveInviteMessage(roomNumber, false);
  }

  bool IsGuildShown() override { return IsLobbyIn(Lobby::MenuState::Guild); }

  // A battle takes its maps from the room and the player's battle setting. A championship race
  // takes the warp stage and the current setting, and gets the room by address, so the room must
  // live at least through the call.
  void StartRaceLoad(bool isBattle, const ChampionshipPartyRoomData& room) override {
    GameData& user = GameData::Get();
    if (isBattle) {
      GameStartManager::Instance()->StartBattleGame(room.mapList, user.battlePlaySetting);
    } else {
      GameStartManager::Instance()->StartChampionshipGame(GameOptions::GetChampionshipWarpStage(),
                                                          user.CurPlaySetting(), &room);
    }
  }

  // Seats the other racers first, then rebuilds the record of each player in the room, the local
  // one included.
  void SeatRace(const ChampionshipPartyRoomData& room) override {
    GameData& user = GameData::Get();
    const std::string ownId = WebServer::Instance()->UserID();
    std::vector<std::string> others;
    // Follows the room's order list, so the others keep their relative order once the own id is
    // left out.
    for (const std::string& id : room.playerOrderList) {
      if (id != ownId) others.push_back(id);
    }
    // A lone racer races too: its stage reports its load, and the game server starts it then. Left without a party,
    // its run would be a run of its own that never reports its load; the game server would leave it behind at its
    // deadline and keep no race of it, and the battle's place that the player then ran for would never be paid.
    others.resize(GamePlayData::kPartySlotCount);
    // The resize has filled empty places with empty ids: in a room of two, others[0] is the
    // opponent and the other two are empty. These three reads need kPartySlotCount to be at least
    // 3.
    GamePlayData::Get().SetMultiGamePlayDatas(others[0], others[1], others[2]);

    // Drops the last race's records, so that nobody from it remains among the new ones.
    user.championshipPartyPlayerDatas = {};
    const bool isSurvivor = GamePlayData::Get().readyPlayMode == "SurvivorMultiMode";
    // Runs after the party is set, because each record asks for its player's party index.
    for (const auto& [id, member] : room.playerList) {
      auto record = std::make_shared<ChampionshipPartyPlayerData>(
          id, id == ownId, member->guildName, member->photoUrl, member->level,
          GamePlayData::Get().GetMultiPlayerPartyIndex(id), member->playSetting.character, member->startStage,
          member->nickName, member->playSetting.relayChar);
      // Survivor racers begin with 3 points; in other modes the record keeps its own starting
      // value.
      if (isSurvivor) record->point = 3;
      user.championshipPartyPlayerDatas.Add(id, std::move(record));
    }
  }

  void RefreshRaceLoading(const GameRoomRecord& room) override {
    const auto gamePlay = GamePlay::Instance();
    if (!gamePlay) return;
    for (const GamePlayerRecord& member : room.playerList) {
      const int slot = GamePlayData::Get().GetMultiPlayerPartyIndex(member.playerId);
      // A player without a place in the party, or whose slot lies beyond the stage's list, is
      // skipped; this also guards the slot passed on below.
      if (slot < 0 || slot >= static_cast<int>(gamePlay->players.size())) continue;
      // A member with no state counts as gone, just like one who left. Gone members are reported
      // by id, the rest update their loading state by slot.
      const bool isGone = member.playerState == Protocol::PlayerState::PlayerState_LeaveGame ||
                          member.playerState == Protocol::PlayerState::PlayerState_None;
      if (isGone) {
        gamePlay->RefreshPlayerDie(member.playerId, 0, 0, {}, {}, {});
      } else {
        gamePlay->SetMultiPlayerLoading(member.playerState, slot);
      }
    }
  }

  bool IsSpeedRun() override { return GamePlayData::Get().readyPlayMode == "SpeedRunMultiMode"; }

  void LeaveGuild() override {
    // Closes the overlay only while it is still searching. Once matched it stays open, as a race
    // is already on its way.
    if (const auto match = UIMatchLoading::Instance(); match && match->IsOpen() && !match->IsMatched()) match->Close();
    const auto lobby = Lobby::Instance();
    // The chat panel is looked up through the lobby, so it is null when either is absent.
    if (const auto panel = lobby ? lobby->uiGuildChatPanel : nullptr) {
      panel->RefreshStatus(UIGuildChatPanel::Status::Disable);
    }
    if (lobby) {
      lobby->CloseAllPopup();
      lobby->GoBack();
    }
  }

  void HideGameInvitation() override {
    if (const auto invite = InstanceSlot<UIGlobalInviteGame>()) invite->StartDisappear();
  }
};

// Lives at namespace scope, so it is built during static initialisation and lasts as long as the
// program.
const RoomFrontEnd::GameOwn<RoomScreens> kRoomScreens;

// ---- What the lobby server's room messages show

void OnChangeRoomInfo(SocketManager& socket, const Protocol::LS2C_NOTIFY_CHANGE_ROOM_INFO&) {
  // The handlers are added for lobby and game connections alike, so the same notice can come from
  // a game server; only the lobby's may refresh the lock slots.
  if (socket.GetServerType() != SocketManager::SEVER_TYPE::LOBBY) return;
  if (const auto panel = WaitingPanel()) panel->RefreshLockSlot();
}

// Chat is shown only in the waiting room; without its panel the message is dropped.
void OnChat(SocketManager&, const Protocol::LS2C_CHAT& chat) {
  const auto panel = WaitingPanel();
  if (!panel) return;
  const std::string playerId(Text(chat.PlayerId()));
  const std::string msg(Text(chat.Msg()));
  // Types other than emoticon and normal are ignored.
  if (chat.Type() == Protocol::ChatType::ChatType_Emoticon) {
    // The panel played the own one as it was sent.
    if (playerId != WebServer::Instance()->UserID()) panel->UIPreviewCharacterStartAni(playerId, msg);
  } else if (chat.Type() == Protocol::ChatType::ChatType_Normal) {
    // Has no test for the own id, unlike the emoticon: the player's own text is shown from the
    // server's message too.
    panel->RefreshSpeech(playerId, msg);
  }
}

// Built during static initialisation like kRoomScreens; the function it holds adds both handlers
// to the Screens layer.
const SocketHandlers::Adding kRoomHandlers{
    SocketHandlers::Connection::LobbyAndGame, [](SocketHandlers& handlers) {
      using Layer = SocketHandlers::Layer;
      handlers.Add<Protocol::LS2C_NOTIFY_CHANGE_ROOM_INFO>(Layer::Screens, MessageId::LS2C_NotifyChangeRoomInfo,
                                                           OnChangeRoomInfo);
      handlers.Add<Protocol::LS2C_CHAT>(Layer::Screens, MessageId::LS2C_Chat, OnChat);
    }};

}  // namespace
}  // namespace tambrel
