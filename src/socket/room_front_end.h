#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/front_end_slot.h"

namespace tambrel {

struct ChampionshipPartyRoomData;
struct GameRoomRecord;

// All that the socket client's own work asks of the screens above it: the lobby's championship rooms and their match,
// the race that a room starts loading, and the guild's room. Each does nothing where its screen is absent. The screens
// register the game's own as the program starts; in a program without them, one that does nothing stands in.
class RoomFrontEnd : public FrontEndSlot<RoomFrontEnd> {
 public:
  virtual ~RoomFrontEnd() = default;

  // ---- The match overlay
  virtual void OpenMatchOverlay(Callback<> onCancel) = 0;
  // False when there is no overlay to play the sunrise on.
  virtual bool CompleteMatch(Callback<> onComplete) = 0;
  // When it is open.
  virtual void CloseMatchOverlay() = 0;

  // ---- The waiting room and the ways to it
  // The room popup closes, and the inbox drops the invitation to the room entered.
  virtual void CloseRoomSearch(const std::string& roomNumber) = 0;
  virtual void ShowWaitingRoom() = 0;
  // The lobby goes back when the waiting room is its menu.
  virtual void LeaveWaitingRoom() = 0;
  virtual void RefreshRoomMembers() = 0;
  virtual void ClearRoomInput() = 0;
  virtual void DropInvitation(const std::string& roomNumber) = 0;
  virtual bool IsGuildShown() = 0;

  // ---- The race a room starts
  virtual void StartRaceLoad(bool isBattle, const ChampionshipPartyRoomData& room) = 0;
  // Gives the others of the race their slots, and the race its records of them.
  virtual void SeatRace(const ChampionshipPartyRoomData& room) = 0;
  // While the race waits for its start: the load of each member, and who has gone.
  virtual void RefreshRaceLoading(const GameRoomRecord& room) = 0;
  virtual bool IsSpeedRun() = 0;

  // ---- The guild's room
  // After a kick-out: the screens of the guild go.
  virtual void LeaveGuild() = 0;
  virtual void HideGameInvitation() = 0;
};

}  // namespace tambrel
