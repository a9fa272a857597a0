// The race itself: its start, the actions relayed between the members, the fallbacks without the game server, the
// party bonus and the battle's places.

#include "socket/protocol/messages.h"
#include "socket/socket_manager.h"
#include "web/web_server/web_server.h"

namespace tambrel {

// PENDING: races
void SocketManager::SetDic() {}
void SocketManager::OnRaceAction(const Protocol::GS2C_NOTIFY_ACTION&) {}
void SocketManager::OnRaceSystemAction(const Protocol::GS2C_NOTIFY_SYSTEM_ACTION&) {}
void SocketManager::StartSingleInGame() {}
void SocketManager::StartMultiInGame() {}
void SocketManager::SocketDisconnectGamePlaying(int) {}
void SocketManager::GameSocketDestory(float) {}
void SocketManager::RefreshPartyBonus() {}
void SocketManager::SendPause(float, float) {}
void SocketManager::SendContinue() {}
void SocketManager::SendRetire() {}
void SocketManager::SendLauncherFire(float, float) {}
void SocketManager::SendFristStartTriger() {}
void SocketManager::SendStartTriger() {}
void SocketManager::SendPoint(float) {}
void SocketManager::SendGlideStart(float, float) {}
void SocketManager::SendGlideEnd(float, float) {}
void SocketManager::SendFlyStart(float, float) {}
void SocketManager::SendFlyEnd(float, float) {}
void SocketManager::SendHardLanding(float, float) {}
void SocketManager::SendMakeRainbow(float, float) {}
void SocketManager::SendTripleJump(float, float) {}
void SocketManager::SendLandRainBowStart(float, float) {}
void SocketManager::SendLandRainBowEnd(float, float) {}
void SocketManager::SendHeading(float, float) {}
void SocketManager::SendWarpEnd(float, float) {}
void SocketManager::SendDamage(float, float) {}
void SocketManager::SendStartResurrection(float, float) {}
void SocketManager::SendJump(float, float, int, float) {}
void SocketManager::SendJumpByMonster(float, float, bool) {}
void SocketManager::SendLauncherStart(float, float, const std::string&, const std::string&) {}
void SocketManager::SendWarpStart(float, float, float, float, float) {}
void SocketManager::SendResurrection(float, float, float, float, const std::string&, bool) {}
void SocketManager::SendDie(int, float, float, float, float) {}
void SocketManager::RefreshPlayerAsync(const std::string&) {}
void SocketManager::SendDebuff(int, float) {}
void SocketManager::SendEndDebuff(int) {}
void SocketManager::SendRide(float, float, const std::string&) {}
void SocketManager::SendChampionShipEndTriger(int, float) {}
void SocketManager::SendBattleEndTriger(float, int) {}
void SocketManager::SendPosition() {}
void SocketManager::SortBattleRanking() {}

void SocketManager::SendGameChat(int aniNum) {
  flatbuffers::FlatBufferBuilder builder(128);
  const Protocol::Pos pos(0, 0);
  const auto chat = Protocol::CreateC2GS_NOTIFY_SYSTEM_ACTIONDirect(builder, &pos, static_cast<float>(aniNum),
                                                                    Protocol::SystemActionType::SystemActionType_Chat,
                                                                    WebServer::Instance()->UserID().c_str());
  SendGamePacket(MessageId::C2GS_NotifySystemAction, FinishBody(builder, chat));
}

}  // namespace tambrel
