/*
 * Signs the player in and out of the games service and mirrors the result in the table of
 * accounts. A sign-in stores its callback, and FinishGamesServiceLogin files the account or
 * records the refusal before calling it.
 */
#include <utility>

#include "core/app/game_options.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/platform/pelvane_manager.h"

namespace tambrel {

void PelvaneManager::InitGpgsOrGameCenter() { GamesService::Current().Start(true); }

void PelvaneManager::LoginGpgsOrGameCenter(OnInitComplete callback) {
  gpgsorgamecenterCallback = std::move(callback);
  GamesService::Current().SignIn({this, &PelvaneManager::FinishGamesServiceLogin});
}

void PelvaneManager::FinishGamesServiceLogin(const std::optional<ServiceAccount>& account) {
  AppsFlyerManager::Instance()->SendEventTrack(account ? "7_gpgs_success" : "7_gpgs_fail");
  if (account) {
    // Filed before the callback runs, so the callback can already find the account in the table.
    // Logout looks for this same Gpgs type.
    FriendAdd({.platformtype = ePlatformType::Gpgs,
               .me = true,
               .name = GetValidNickname(account->name),
               .id = account->id,
               .picture = account->picture});
  } else {
    GameOptions::SetPlatformConnectType(ePlatformType::Gpgs, kPlatformRefused);
  }
  gpgsorgamecenterCallback(account.has_value());
}

void PelvaneManager::GpgsAndGameCenterLogout() {
  RemoveLastEntry([](const PlatformFriendsData& account) { return account.platformtype == ePlatformType::Gpgs; });
  GamesService::Current().SignOut();
}

// Asks the service itself, not the table.
bool PelvaneManager::isLogin() const { return GamesService::Current().HasLocalUser(); }

}  // namespace tambrel
