/*
 * Starts the microblog service, signs the player in or out, and keeps the account table in step. A
 * kept account and a fresh sign-in both end in LoginComplete, which files the account before
 * calling the stored callback.
 */
#include <utility>

#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/platform/pelvane_manager.h"

namespace tambrel {

void PelvaneManager::InitTwitter(OnInitComplete onComplete) {
  twitterCallback = std::move(onComplete);
  StartTask(StartTwitter());
}

Task PelvaneManager::StartTwitter() {
  // The start is set apart by a frame on either side, so the callback comes no sooner than two
  // frames after InitTwitter.
  co_await NextFrame();
  Microblog::Current().Start();
  co_await NextFrame();
  if (const std::optional<ServiceAccount> kept = Microblog::Current().KeptAccount()) {
    LoginComplete(*kept);
  } else {
    // True means that the service has started, not that anyone is signed in; IsTwitterLogIn tells
    // that.
    twitterCallback(true);
  }
}

void PelvaneManager::TwitterLogin(OnInitComplete onComplete) {
  twitterCallback = std::move(onComplete);
  Microblog::Current().SignIn({this, [this](const std::optional<ServiceAccount>& account) {
                                 account ? LoginComplete(*account) : LoginFailed();
                               }});
}

void PelvaneManager::LoginComplete(const ServiceAccount& account) {
  AppsFlyerManager::Instance()->SendEventTrack("6_2_1_load_twitter_success");
  FriendAdd(
      {.platformtype = ePlatformType::Twitter, .me = true, .name = GetValidNickname(account.name), .id = account.id});
  twitterCallback(true);
}

void PelvaneManager::LoginFailed() {
  AppsFlyerManager::Instance()->SendEventTrack("6_2_1_load_twitter_fail");
  twitterCallback(false);
}

void PelvaneManager::TwitterLogOut() {
  DeleteMyPlatformData(ePlatformType::Twitter);
  Microblog::Current().SignOut();
}

}  // namespace tambrel
