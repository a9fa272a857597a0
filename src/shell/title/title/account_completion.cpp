/*
 * Carries the player from the server's init answer to the point where the title may be left. The
 * steps form a chain in which the success callback of one request starts the next: nickname,
 * account links, friend list, then the isReadyToFinish flag. No login state is named on the way,
 * so the login task has nothing to enter until it finds that flag. The link step and the friend
 * step read the same platformFriendDic and split it by the me mark.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "core/app/game_options.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "records/social_payloads.h"
#include "shell/title/title.h"
#include "ui/overlays/ui_global_nick_name.h"
#include "ui/windows/retry_popup.h"

namespace tambrel {

void Title::OnWebServerInit() {
  const GameData& player = GameData::Get();
  if (isFirstUser) {
    // A first user who named themselves during the download skips the window, but only if both the
    // name and the photo are there; with one missing, the window opens.
    if (!player.savedNickname.empty() && !player.savedPhotoURL.empty()) return OnCompleteConfirmNickName();
    UIGlobalNickName::Instance()->Open(true, {this, &Title::OnCompleteConfirmNickName});
  } else if (player.myNickname.empty()) {
    const std::string nickname = Util::ConvertSafeString(TextDataManager::GetRandomNicknameText());
    SendNickname(nickname, kDefaultCostume);
  } else {
    PlatformLink();
  }
}

void Title::OnCompleteConfirmNickName() {
  GameData& player = GameData::Get();
  // The exchange empties the saved pair as it reads it, so a repeat has to use the copies that
  // SendNickname keeps.
  SendNickname(std::exchange(player.savedNickname, {}), std::exchange(player.savedPhotoURL, {}));
}

// Each step from here to the hand-off offers its retry on the error popup's OK: with the buttons hidden and no state
// left to enter, a request that failed would otherwise hold the title on a screen that no tap can move.
void Title::SendNickname(const std::string& nickname, const std::string& photo) {
  // The lambda captures both strings by value, because the references may point at the caller's
  // locals, which are gone when the player taps OK.
  WebServer::Instance()->SendRequestChangeNickName(
      nickname, photo, {this, &Title::PlatformLink},
      RetryOnOk({this, [this, nickname, photo] { SendNickname(nickname, photo); }}));
}

void Title::PlatformLink() {
  std::vector<P_LinkPlatform> links;
  for (const auto& [id, account] : PelvaneManager::Instance()->platformFriendDic) {
    const bool isLinked = std::ranges::count(GameData::Get().linkPlatformDatas, account.platformtype) > 0;
    if (account.me && !isLinked) links.push_back(PelvaneManager::ToLinkPlatformData(account));
  }
  if (links.empty()) return SendPlatformFriends();
  WebServer::Instance()->SendLinkPlatform(links, {this, &Title::OnCompleteLinkPlatform},
                                          RetryOnOk({this, &Title::PlatformLink}));
}

void Title::OnCompleteLinkPlatform() {
  constexpr int kNotConnected = -1;
  // A refused link is undone on this device and does not stop the chain.
  for (const P_LinkPlatformStatus& link : GameData::Get().linkPlatformStatusData) {
    if (link.linkState != kPlatformRefused) continue;
    PelvaneManager::Instance()->SignOut(link.platformType);
    GameOptions::SetPlatformConnectType(link.platformType, kNotConnected);
  }
  SendPlatformFriends();
}

void Title::SendPlatformFriends() {
  std::vector<P_PlatformFriendList> friends;
  for (const auto& [id, account] : PelvaneManager::Instance()->platformFriendDic) {
    if (account.me) continue;
    // A friend goes out under the id found here, or under the dictionary's own key if none is
    // found.
    const std::string userId = PelvaneManager::ExistsFaceBookId(id);
    friends.push_back(userId.empty() ? P_PlatformFriendList{.platformUserId = id}
                                     : P_PlatformFriendList{.userId = userId});
  }
  WebServer::Instance()->SendPlatformFriendList(friends, {this, &Title::OnCompletePlatformFriendList},
                                                RetryOnOk({this, &Title::SendPlatformFriends}));
}

void Title::OnCompletePlatformFriendList() {
  AppsFlyerManager::Instance()->SetUnInstallToken(PelvaneManager::Instance()->GetDeviceToken());
  // LoginProcess picks the flag up at its next wake and calls FinishTitle from there.
  isReadyToFinish = true;
}

void Title::ValidLinkPlatformData() {
  for (const P_LinkPlatformStatus& link : GameData::Get().linkPlatformStatusData) {
    if (link.platformType == ePlatformType::FaceBook && !PelvaneManager::Instance()->IsFaceBookLogin()) {
      WebServer::Instance()->SendLinkPlatformLogOut(link.platformType, {});
    }
  }
}

}  // namespace tambrel
