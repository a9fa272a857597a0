#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/services/attribution.h"
#include "engine/scene/component.h"

namespace tambrel {

// Reports the steps of the player's journey to the attribution service, and follows invitation links.
class AppsFlyerManager final : public Component {
  COMPONENT(AppsFlyerManager, Component);

 public:
  // Made on first use, and kept across scenes.
  static Ref<AppsFlyerManager> Instance();

  void OnCreate() override;
  void OnStart() override;

  void Init();
  void SetUserId(std::string_view playerId);
  // `args` are key, value, key, value. An event that repeats a key is lost.
  void SendEventTrack(std::string_view event, const std::vector<std::string>& args = {});
  void SetUnInstallToken(std::string_view token);

  // Asks to become the running partner of whoever sent the invitation. It stays pending until that has been answered.
  void SendRunningPartner(std::string_view inviteid);

 private:
  void Instance_LinkActivated(const Attribution::Values& query);
  static void SendDeepLinkInviteComplete();
};

}  // namespace tambrel
