#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

// The gateway to the socket servers.
class SocketManager : public Component {
 public:
  // PENDING: socket clients
  static Ref<SocketManager> Instance() { return InstanceSlot<SocketManager>(); }
  // Empty outside a room.
  std::string GetGameServerRoomNumber() const { return {}; }
  void ConnectByScene(const std::string& /*targetSceneName*/) {}
  enum class GameMode { CHAMPION_SHIP, BATTLE };
  void RequestQuickPlay(GameMode, Callback<> /*onCancelMatch*/) {}
  void RequestConnectLobby(const std::string& /*roomNumber*/ = {}) {}
  void RequestChangePlayerSetting() {}
  void RequestUpdateStatus(const std::string& /*status*/) {}
  // The game state is GAME_PLAY or GAME_END.
  bool IsRaceOnOrOver() const { return false; }
  bool IsConnected() const { return false; }
  void StartGamePing() {}
  void RequestGamePing() {}
  void SendPause(float /*x*/, float /*y*/) {}
  void SendContinue() {}
  void SendLauncherFire(float /*x*/, float /*y*/) {}
  void SendFristStartTriger() {}
  void SendStartTriger() {}
  void SendPoint(float) {}
  void SendGlideStart(float /*x*/, float /*y*/) {}
  void SendGlideEnd(float /*x*/, float /*y*/) {}
  void SendFlyStart(float /*x*/, float /*y*/) {}
  void SendFlyEnd(float /*x*/, float /*y*/) {}
  void SendHardLanding(float /*x*/, float /*y*/) {}
  void SendMakeRainbow(float /*x*/, float /*y*/) {}
  void SendTripleJump(float /*x*/, float /*y*/) {}
  void SendLandRainBowStart(float /*x*/, float /*y*/) {}
  void SendLandRainBowEnd(float /*x*/, float /*y*/) {}
  void SendHeading(float /*x*/, float /*y*/) {}
  void SendWarpEnd(float /*x*/, float /*y*/) {}
  void SendDamage(float /*x*/, float /*y*/) {}
  void SendStartResurrection(float /*x*/, float /*y*/) {}
  void SendJump(float /*x*/, float /*y*/, int /*jumpNum*/, float /*power*/) {}
  void SendJumpByMonster(float /*x*/, float /*y*/, bool /*isRestoreSpeedStatus*/) {}
  void SendLauncherStart(float /*x*/, float /*y*/, const std::string& /*hurdleCode*/, const std::string& /*options*/) {}
  void SendWarpStart(float /*x*/, float /*y*/, float /*targetX*/, float /*targetY*/, float /*totalSec*/) {}
  void SendResurrection(float /*x*/, float /*y*/, float /*pointX*/, float /*pointY*/, const std::string& /*dieType*/,
                        bool /*isRelayRun*/) {}
  void SendDie(int /*stageNum*/, float /*distanceRate*/, float /*playTime*/, float /*x*/, float /*y*/) {}
  void RefreshPlayerAsync(const std::string& /*runnerName*/) {}
  void GameSocketDestory(float /*delay*/) {}
  void SendDebuff(int /*skillType*/, float /*totalSec*/) {}
  void SendEndDebuff(int /*skillType*/) {}
  void SendRide(float /*x*/, float /*y*/, const std::string& /*rideCode*/) {}
  void SocketDisconnectGamePlaying(int /*code*/) {}
  void SendChampionShipEndTriger(int /*stageNum*/, float /*partyBonus*/) {}
  void SendBattleEndTriger(float /*playTime*/, int /*point*/) {}
  void SortBattleRanking() {}
  void SendRetire() {}
  int GetPacketCount() const { return 0; }
};

}  // namespace tambrel
