/*
 * Provides screens that do nothing, for a program that registers none of its own, so the socket
 * code can call them without asking first.
 */
#include "socket/room_front_end.h"

namespace tambrel {
namespace {

class NoScreens final : public RoomFrontEnd {
 public:
  void OpenMatchOverlay(Callback<>) override {}
  // The callback is dropped without being called. The false result tells the caller that no
  // completion will follow, so it must not wait for one.
  bool CompleteMatch(Callback<>) override { return false; }
  void CloseMatchOverlay() override {}
  void CloseRoomSearch(const std::string&) override {}
  void ShowWaitingRoom() override {}
  void LeaveWaitingRoom() override {}
  void RefreshRoomMembers() override {}
  void ClearRoomInput() override {}
  void DropInvitation(const std::string&) override {}
  bool IsGuildShown() override { return false; }
  void StartRaceLoad(bool, const ChampionshipPartyRoomData&) override {}
  void SeatRace(const ChampionshipPartyRoomData&) override {}
  void RefreshRaceLoading(const GameRoomRecord&) override {}
  bool IsSpeedRun() override { return false; }
  void LeaveGuild() override {}
  void HideGameInvitation() override {}
};

const RoomFrontEnd::StandIn<NoScreens> kNoScreens;

}  // namespace

}  // namespace tambrel
