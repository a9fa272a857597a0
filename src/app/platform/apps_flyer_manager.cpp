/*
 * Hands attribution settings, the player's id, events and the uninstall token to the platform's
 * attribution service. Init starts that service with the deployment's keys and the chosen server.
 */
#include "app/platform/apps_flyer_manager.h"

#include "app/deployment.h"
#include "app/game_options.h"
#include "engine/scene/single_instance.h"

namespace tambrel {
namespace {

using GameOptions::eServerType;

// Names both the lasting node and the receiver given to the service, so the two cannot drift
// apart.
constexpr std::string_view kNodeName = "AppsFlyerManager";

}  // namespace

DEFINE_COMPONENT(AppsFlyerManager) {}

Ref<AppsFlyerManager> AppsFlyerManager::Instance() { return LastingInstance<AppsFlyerManager>(kNodeName); }

void AppsFlyerManager::OnCreate() { ClaimInstance(*this); }

void AppsFlyerManager::Init() {
  Attribution::Settings settings{.developerKey = Deployment::Current().attributionKey,
                                 .appId = Deployment::Current().attributionAppId,
                                 .receiverName = std::string(kNodeName)};
  const eServerType server = GameOptions::GetServerType();
  // With NONE, or any other stored number, "SERVER" is left out.
  if (server == eServerType::JA) settings.additionalData["SERVER"] = "JA";
  if (server == eServerType::EN) settings.additionalData["SERVER"] = "EN";
  Attribution::Current().Start(settings);
}

void AppsFlyerManager::SetUserId(std::string_view playerId) { Attribution::Current().SetCustomerId(playerId); }

void AppsFlyerManager::SendEventTrack(std::string_view event, const std::vector<std::string>& args) {
  Attribution::Values values;
  // The list alternates keys and values. Five strings give two pairs, and the fifth is ignored.
  for (size_t key = 0; key + 1 < args.size(); key += 2) {
    // One refused pair drops the whole event.
    if (!values.Add(args[key], args[key + 1])) return;
  }
  Attribution::Current().SendEvent(event, values);
}

void AppsFlyerManager::SetUnInstallToken(std::string_view token) {
  if (!token.empty()) Attribution::Current().SetUninstallToken(token);
}

}  // namespace tambrel
