/*
 * Joins the commands to the connector: SetBaseData prepares an outgoing request, while
 * ServerComplete and ServerError take what comes back. Callbacks wait in two maps keyed by the
 * command's name, so a later request of the same name that brings a callback replaces the earlier
 * one. A completed answer first brings GameData and the missions up to date and then runs the
 * callback, which can thus read the new state.
 */
#include <utility>

#include "core/web/state/game_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/web_front_end.h"
#include "core/web/web_server/web_server.h"
#include "core/web/web_server_connector.h"
#include "engine/base/fault.h"
#include "engine/scene/single_instance.h"

namespace tambrel {
namespace {

// Later steps read what earlier ones have stored, so the order matters.
void CheckChangedData(const ToC_PACKETBASE& data) {
  GameData& state = GameData::Get();
  const auto missions = MissionManager::Instance();
  // A part that the answer lacks leaves its state as it was.
  if (data.C_PlayerDatas) state.ParsePlayerDatas(*data.C_PlayerDatas);
  if (data.C_CharacterDatas) state.ParseCharacterDatas(*data.C_CharacterDatas);
  if (data.C_RideDatas) state.ParseRideDatas(*data.C_RideDatas);
  if (data.C_PetDatas) state.ParsePetDatas(*data.C_PetDatas);
  if (data.C_CapsuleDatas) state.ParseCapsuleDatas(*data.C_CapsuleDatas);
  if (data.C_PriceDatas) state.ParsePriceDatas(*data.C_PriceDatas);
  if (data.C_EventDatas) state.ParseEventData(*data.C_EventDatas);
  if (data.C_MissionDatas) missions->ParseMissionDatas(*data.C_MissionDatas);
  if (data.C_EventMissionDatas) missions->ParseEventMissionDatas(*data.C_EventMissionDatas);
  if (data.C_AchievementDatas) missions->ParseAchievementDatas(*data.C_AchievementDatas);
  if (data.C_CostumeCollectionDatas) state.ParseCostumeCollectionDatas(*data.C_CostumeCollectionDatas);
  if (data.C_PopupList) WebFrontEnd::Current().QueuePopups(*data.C_PopupList);
  if (data.C_UpdateDataList) state.ParseUpdateDatas(*data.C_UpdateDataList);
  // Comes last, as it judges the missions that the steps above may have replaced.
  if (missions->IsExistReceptibleMissions()) missions->OpenGlobalMissionReceptible();
}

}  // namespace

DEFINE_COMPONENT(WebServer) {}

Ref<WebServer> WebServer::Instance() { return LastingInstance<WebServer>("WebServer"); }

void WebServer::OnCreate() {
  // A second instance stops here, so it does not take over the connector's error handler.
  if (!ClaimInstance(*this)) return;
  ReadVersions();
  WebServerConnector::Instance()->onRecvError = {this, &WebServer::ServerError};
}

void WebServer::SetBaseData(const std::string& cmd, ToS_PACKETBASE& packet, SendOptions options) {
  // A blocked request gets no answer that would take the overlay down again.
  if (!isWebServerError) WebFrontEnd::Current().ShowLoading(options.loading == Loading::AtOnce);
  SetCompleteRequestCallback(cmd, std::move(options.onComplete));
  SetErrorRequestCallback(cmd, std::move(options.onError));
  packet.seq = -1;
  packet.userId = UserID();
  packet.accessToken = accessToken;
}

void WebServer::SetCompleteRequestCallback(const std::string& cmd, OnCompleteRequest callback) {
  // An empty callback does not clear an earlier one, which then waits for the next answer to the
  // command.
  if (callback) onCompleteRequestDic[cmd] = std::move(callback);
}

void WebServer::SetErrorRequestCallback(const std::string& cmd, OnErrorRequest callback) {
  if (callback) onErrorRequestDic[cmd] = std::move(callback);
}

void WebServer::ServerComplete(const std::string& cmd, const ToC_PACKETBASE& data) {
  WebFrontEnd::Current().HideLoading();
  Guarded(cmd, [&] { CheckChangedData(data); });
  SendCompleteRequestCallback(cmd);
}

// The entry stays in the map but is empty, so a second answer does not run the same callback
// again.
void WebServer::SendCompleteRequestCallback(const std::string& cmd) {
  // Taken out first: the callback may send the same command again, with another.
  std::exchange(onCompleteRequestDic[cmd], {})();
}

}  // namespace tambrel
