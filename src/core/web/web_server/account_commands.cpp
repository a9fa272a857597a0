/*
 * Sends the commands on the player's account and stores what the answers bring. A change of
 * nickname or photo is spread from the answer to the copies in GameData, and the nickname to the
 * locally saved account. Linked platforms are kept twice, as a list in GameData and as a connect
 * state in GameOptions. The option, logout and delete commands pass no step of their own for the
 * answer.
 */
#include "core/app/game_options.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/web_server/send.h"
#include "records/social_records.h"

namespace tambrel {
namespace {

// The profile is changed from the profile popup, so the detail on view is the player's own.
void ShowProfileEverywhere(const ToC_CHANGE_PROFILE& answer) {
  GameData& state = GameData::Get();
  state.myNickname = answer.nickname;
  state.myPhotoURL = answer.userpic;

  // GameData holds the new name and photo even when no detail is open; the lists below are
  // refreshed just when one is.
  const auto user = state.userDetailData;
  if (!user) return;
  // Must come before the friend and ranking lists, which are refreshed from this user.
  user->RefreshProfileData(answer.nickname, answer.userpic);
  state.RefreshFriendData(user);
  state.RefreshChampionshipRankingList(user);
  if (state.guildData) state.guildData->RefreshGuildMemberData(user->userID, answer.nickname, answer.userpic);
}

}  // namespace

void WebServer::SendRequestChangeNickName(const std::string& nickName, const std::string& photoURL,
                                          OnCompleteRequest onComplete, OnErrorRequest onError) {
  Send(ToS_CHANGE_PROFILE{.nickname = nickName, .userpic = photoURL}, {onComplete, onError},
       [this](const auto& answer) {
         ShowProfileEverywhere(answer);
         GameData::SaveLocalAccountData(UserID(), GameData::Get().level, answer.nickname);
       });
}

void WebServer::SendRequestChangeOption(const std::string& allowPush, OnCompleteRequest onComplete) {
  Send(ToS_CHANGE_OPTION{.options = TextMap<std::string>{{"ALLOW_PUSH", allowPush}}}, {onComplete});
}

void WebServer::SendLinkPlatform(const std::vector<P_LinkPlatform>& list, OnCompleteRequest onComplete,
                                 OnErrorRequest onError) {
  Send(ToS_LINK_PLATFORM{.linkPlatforms = list}, {onComplete, onError}, [](const auto& answer) {
    // An answer without link states empties the list but leaves GameOptions as it was.
    GameData::Get().linkPlatformStatusData = OrEmpty(answer.linkStates);
    for (const P_LinkPlatformStatus& link : OrEmpty(answer.linkStates))
      GameOptions::SetPlatformConnectType(link.platformType, link.linkState);
  });
}

void WebServer::SendLinkPlatformLogOut(ePlatformType platformType, OnCompleteRequest onComplete) {
  Send(ToS_LOGOUT_PLATFORM{.platformType = platformType}, {onComplete});
}

void WebServer::SendRefreshTime(OnCompleteRequest onComplete) {
  Send(ToS_REFRESH_TIME{}, {onComplete},
       [](const auto& answer) { GameData::Get().ParseServerTime(std::to_string(answer.time)); });
}

void WebServer::SendDeleteAccount() { Send(ToS_DELETE_ACCOUNT{}, {}); }

}  // namespace tambrel
