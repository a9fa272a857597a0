/*
 * Passes events and ids to the attribution service and turns an invitation link into a running
 * partner request. OnStart subscribes to links, and Init starts the service with the settings for
 * the current server. A link opened in the lobby is acted on at once; elsewhere the sender's id
 * waits in GameData. The pending id is cleared when the server request completes.
 */
#include "core/app/platform/apps_flyer_manager.h"

#include "core/app/deployment.h"
#include "core/app/game_options.h"
#include "core/app/scene_manager.h"
#include "core/app/util.h"
#include "core/app/window_front_end.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/strings.h"
#include "engine/scene/single_instance.h"

namespace tambrel {
namespace {

using GameOptions::eServerType;

// Names both the lasting instance and the receiver given to the service, so the two must stay the
// same.
constexpr std::string_view kNodeName = "AppsFlyerManager";

}  // namespace

DEFINE_COMPONENT(AppsFlyerManager) {}

Ref<AppsFlyerManager> AppsFlyerManager::Instance() { return LastingInstance<AppsFlyerManager>(kNodeName); }

void AppsFlyerManager::OnCreate() { ClaimInstance(*this); }

void AppsFlyerManager::OnStart() {
  Attribution::Current().onDeepLink.Add({this, &AppsFlyerManager::Instance_LinkActivated});
}

void AppsFlyerManager::Init() {
  Attribution::Settings settings{.developerKey = Deployment::Current().attributionKey,
                                 .appId = Deployment::Current().attributionAppId,
                                 .receiverName = std::string(kNodeName)};
  // A server that is neither JA nor EN adds no SERVER entry.
  const eServerType server = GameOptions::GetServerType();
  if (server == eServerType::JA) settings.additionalData["SERVER"] = "JA";
  if (server == eServerType::EN) settings.additionalData["SERVER"] = "EN";
  Attribution::Current().Start(settings);
}

void AppsFlyerManager::SetUserId(std::string_view playerId) { Attribution::Current().SetCustomerId(playerId); }

void AppsFlyerManager::SendEventTrack(std::string_view event, const std::vector<std::string>& args) {
  Attribution::Values values;
  // A key without a value is dropped: three arguments give one pair, because the loop stops at key
  // 2. A refused pair returns before anything is sent.
  for (size_t key = 0; key + 1 < args.size(); key += 2) {
    if (!values.Add(args[key], args[key + 1])) return;
  }
  Attribution::Current().SendEvent(event, values);
}

void AppsFlyerManager::SetUnInstallToken(std::string_view token) {
  if (!token.empty()) Attribution::Current().SetUninstallToken(token);
}

void AppsFlyerManager::Instance_LinkActivated(const Attribution::Values& query) {
  const std::string sender = query.ValueOr("senderid");
  if (sender.empty()) return;
  // The prefix tells which server the sender plays on: "US_" means EN, and an id without it means
  // JA. A link meant for the other server is ignored.
  const bool isGlobal = sender.starts_with("US_");
  const std::string id = isGlobal ? Util::RemoveStringName(sender) : sender;
  if (GameOptions::GetServerType() != (isGlobal ? eServerType::EN : eServerType::JA)) return;
  if (SceneManager::GetSceneName() == SceneManager::LOBBY) {
    SendRunningPartner(id);
  } else {
    GameData::Get().inviteFriendId = id;
  }
}

void AppsFlyerManager::SendRunningPartner(std::string_view inviteid) {
  if (inviteid.empty()) return;
  if (GameData::Get().myRunningPartner) {
    return WindowFrontEnd::Current().OpenNotice(TextDataManager::GetText("TEXT_TOAST_RUNNINGPTR_ALREADY"));
  }
  // Spaces go before the comparison, so "12 34" is still recognised as the player's own id 1234
  // and is quietly dropped.
  const std::string id = ReplaceAll(inviteid, " ", "");
  if (id == WebServer::Instance()->UserID()) return;
  WebServer::Instance()->SendRegisterRunningPartner(id, &SendDeepLinkInviteComplete);
}

void AppsFlyerManager::SendDeepLinkInviteComplete() { GameData::Get().inviteFriendId.clear(); }

}  // namespace tambrel
