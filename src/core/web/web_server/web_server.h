#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/web/err_code.h"
#include "core/web/state/advertisement_data.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "records/packet.h"

namespace tambrel {

struct P_LinkPlatform;
struct P_PlatformFriendList;
struct PlaySetting;
struct ToC_AUTH;
struct ToS_AUTH;
struct ToS_EVENT;

using OnCompleteRequest = Callback<>;
using OnErrorRequest = Callback<const P_Popup&>;

// The gateway to the web game server. Every command blocks input until it is answered, applies the answer to the
// player's state, and then calls its caller back. Callbacks wait under the request's name, one of each kind at most.
class WebServer final : public Component {
  COMPONENT(WebServer, Component);

 public:
  // Made on first use, and kept across scenes.
  static Ref<WebServer> Instance();

  void OnCreate() override;

  // ---- The mechanism under every send operation (send.h, gateway.cpp)

  // When the waiting overlay shows its indicator.
  enum class Loading { AtOnce, Late };

  struct SendOptions {
    OnCompleteRequest onComplete;
    // Hears of failures on the way, in place of the standard popup. A refusal by the server always opens its popup.
    OnErrorRequest onError;
    Loading loading = Loading::AtOnce;
  };

  // `apply` takes the answer's own fields. It runs before the changes that any answer may carry, and `onComplete`
  // after them.
  template <class Request>
  void Send(Request request, SendOptions options, std::function<void(const AnswerTo<Request>&)> apply = {});

  // ---- Failures (errors.cpp)

  // Set by a failure that ends the sign-in. Nothing is sent from then until ResetLogin.
  bool IsWebServerError() const { return isWebServerError; }
  // How many refusals have come with a popup of their own, without the request's error callback. A screen that waits
  // for the answer to its request tells a refusal from a lost answer's retry popup by it.
  int RefusalCount() const { return refusalCount; }
  void OpenServerPopup(const std::optional<P_Popup>& popup);
  void Restart();

  // ---- The sign-in (sign_in.cpp, initialisation.cpp) and what it leaves (session.cpp)

  enum class SignInKind { Normal = 0, Review = 1 };

  // Opens no overlay: the caller shows its own. `onRefused` is told when the server turns the sign-in down with a popup
  // of its own, so that no account came with the answer.
  void SendAuth(OnCompleteRequest onComplete, OnErrorRequest onError, OnCompleteRequest onRefused = {});
  // Fetches the player's whole state. A restore key takes back the account's deletion.
  void SendInit(OnCompleteRequest onComplete, OnErrorRequest onError, const std::string& restoreKey = {});
  // True from the answer to SendInit until ResetLogin.
  bool IsLogin() const { return isLogin; }

  // Sends the request unsigned to `url`. By the time `onAnswer` runs, the answer's token and addresses are in use.
  void SendSignIn(const ToS_AUTH& request, const std::string& url, SignInKind kind, Callback<const ToC_AUTH&> onAnswer);
  void ResetLogin();

  // Credentials and start address of the current server region.
  std::string UserID() const;
  std::string UserPW() const;
  // Returns false when they could not both be kept on this device, as on a full disk. They are then held for this
  // run, and SaveAccount tries again.
  bool SetUserID(const std::string& userID, const std::string& userPW);
  bool IsAccountUnsaved() const { return isAccountUnsaved; }
  bool SaveAccount() { return SetUserID(UserID(), UserPW()); }
  // Keeps the id that asks the server for a new account. Returns false when the device could not take it.
  bool ForgetAccount();
  // The user id that asks the server for a new account.
  static constexpr char kNoUser[] = "-1";
  std::string GetServerURL() const;
  std::string UserID_JA() const;

  const std::string& GetAccessToken() const { return accessToken; }
  const std::string& GetAssetVersion() const { return assetVer; }
  const std::string& GetServerKind() const { return gameServerKind; }
  const std::string& GetQnA_URL() const { return qnaURL; }
  const std::string& GetCommunityServerAddress() const { return communityServerAddr; }
  const std::string& GetCommunityServerKey() const { return communityServerKey; }
  const std::string& GetLobbyServerAddress() const { return lobbyServerAddr; }
  const std::string& GetLobbyLoginServerKey() const { return lobbyLoginServerKey; }
  // 1 when the sign-in made the account.
  int GetFirstUser() const { return isFirstUser; }
  SignInKind GetReviewType() const { return reviewType; }
  // "1.23", and "1.23.456" with the build.
  const std::string& GetClientVersion() const { return clientVersion; }
  std::string GetClientVersionWithBuildVersion() const { return clientVersion + '.' + buildVersion; }

  // ---- Runs (run_commands.cpp). A start stage counts from 1.

  // What a run counted for the missions, and what it logged.
  using PlayData = WireMap<int64_t>;
  using LogData = WireMap<std::string>;

  void SendPlayGame(const P_PlaySetting& playSetting, int team, const std::string& mode, int startStage,
                    OnCompleteRequest onComplete, OnErrorRequest onError);
  void SendFinishGame(bool isClear, int64_t playScore, int64_t playGold, int64_t bonusGold, int64_t playTime,
                      const P_PlaySetting& playSetting, const PlayData& playData, const LogData& logData,
                      OnCompleteRequest onComplete, OnErrorRequest onError);
  void SendPlayBattleGame(const P_PlaySetting& playSetting, int selectPlaySetting, const std::string& itemId,
                          OnCompleteRequest onComplete);
  // `grade` counts from 0.
  void SendFinishBattleGame(int grade, int64_t playTime, LogData logData, OnCompleteRequest onComplete,
                            OnErrorRequest onError);
  void SendPlayBoss(const std::string& stageId, const P_PlaySetting& playSetting, OnCompleteRequest onComplete,
                    OnErrorRequest onError);
  void SendFinishBoss(const std::string& stageId, bool isClear, int64_t playGold, int64_t playTime,
                      const PlayData& playData, const LogData& logData, OnCompleteRequest onComplete,
                      OnErrorRequest onError);
  void SendPlayGameThemaRun(int startStage, const PlaySetting& playSetting, OnCompleteRequest onComplete,
                            OnErrorRequest onError);
  void SendFinishThemaRun(int endStage, int64_t playScore, int64_t playGold, int64_t bonusGold, int64_t playTime,
                          const PlayData& playData, const LogData& logData, OnCompleteRequest onComplete,
                          OnErrorRequest onError);
  void SendPlayPractice(const std::string& id, const PlaySetting& playSetting, OnCompleteRequest onComplete,
                        OnErrorRequest onError);
  void SendFinishPractice(const std::string& stageId, bool isClear, int64_t playTime, const PlayData& playData,
                          const LogData& logData, OnCompleteRequest onComplete, OnErrorRequest onError);
  void SendPlayChallenge(const std::string& id, const PlaySetting& playSetting, OnCompleteRequest onComplete,
                         OnErrorRequest onError);
  void SendFinishChallenge(const std::string& stageId, bool isClear, int64_t playTime, const PlayData& playData,
                           const LogData& logData, OnCompleteRequest onComplete, OnErrorRequest onError);
  void SendPlayEpisodeGame(const std::string& stageId, int stageType, const P_PlaySetting& playSetting,
                           OnCompleteRequest onComplete, OnErrorRequest onError);
  void SendFinishEpisodeGame(const std::string& stageId, bool isClear, int stageType, int64_t playTime,
                             int64_t playGold, int64_t bonusGold, const PlayData& playData, const LogData& logData,
                             OnCompleteRequest onComplete, OnErrorRequest onError);
  void SendPlayExperienceGame(const P_PlaySetting& playSetting, int objectLv, int startStage,
                              OnCompleteRequest onComplete, OnErrorRequest onError);
  void SendFinishExperienceGame(int64_t playScore, int playGold, int playTime, const PlayData& playData,
                                const LogData& logData, OnCompleteRequest onComplete, OnErrorRequest onError);

  // ---- The modes around the runs (mode_commands.cpp)

  void SendRefreshTermRecordData(OnCompleteRequest onComplete, OnErrorRequest onError);
  void SendRefreshChampionshipTodaySpecial(int changeNum, OnCompleteRequest onComplete);
  void SendRequestSpecialData(OnCompleteRequest onComplete, OnErrorRequest onError);
  void SendSpecialTicketTick(OnCompleteRequest onComplete);
  void SendRequestThemaRunHistoryData(OnCompleteRequest onComplete);
  void SendReceiveThemaRuneward(const std::string& themaRunId, OnCompleteRequest onComplete);
  void SendRequestPracticeDatas(OnCompleteRequest onComplete);
  void SendOpenEpisodeChapter(const std::string& chapterId, int8_t openKind, OnCompleteRequest onComplete);
  void SendRequestEpisodeChapterReward(const std::string& chapterId, int rewardType, OnCompleteRequest onComplete);

  // ---- Teams, objects and the shop (shop_commands.cpp). A price is the text of the one that was chosen.

  // Costume ids, one list for each team.
  using TeamCostumes = std::vector<std::vector<std::string>>;

  void SendChangePlaySetting(const std::vector<P_PlaySetting>& playSetting, int selectPlaySetting,
                             const TeamCostumes& charCostumeSetting, const TeamCostumes& rideCostumeSetting,
                             const TeamCostumes& petCostumeSetting, const TeamCostumes& capsuleCostumeSetting,
                             OnCompleteRequest onComplete);
  void SendUnlockObject(ObjType objType, const std::string& objID, const std::string& priceData,
                        OnCompleteRequest onComplete);
  void SendObjectLevelUp(const std::string& objID, const std::string& priceData, OnCompleteRequest onComplete);
  void SendObjectAwaken(const std::string& objID, const std::string& priceData, OnCompleteRequest onComplete);
  void SendOpenCostume(const std::string& costumeID, const std::string& priceData, OnCompleteRequest onComplete);
  void SendCostumeLvUp(const std::string& costumeID, const std::string& priceData, int level,
                       OnCompleteRequest onComplete);
  void SendPurchaseCard(const std::string& objID, const std::string& priceData, int purchaseCount,
                        OnCompleteRequest onComplete);
  void SendSellCard(const std::string& objID, int sellCount, OnCompleteRequest onComplete);
  void SendPurchaseProduct(const std::string& productType, const std::string& productID, const std::string& price,
                           OnCompleteRequest onComplete);
  void SendOpenBox(const std::string& productID, OnCompleteRequest onComplete);
  void SendInitTodayCard(OnCompleteRequest onComplete);
  void SendRefreshPriceData(OnCompleteRequest onComplete);
  void SendRequestRubyData(OnCompleteRequest onComplete);

  // ---- Missions and rewards (reward_commands.cpp)

  void SendOpenChampionshipBox(int adView, OnCompleteRequest onComplete);
  void SendRefreshMissionData(OnCompleteRequest onComplete);
  void SendReceiveMissionReward(const std::string& missionId, OnCompleteRequest onComplete);
  void SendReceiveAchievementReward(const std::string& achievementId, OnCompleteRequest onComplete);
  void SendReceiveCostumeCollection(const std::string& costumeCollectionId, OnCompleteRequest onComplete);
  void SendReceiveAllReward(int menutype, OnCompleteRequest onComplete);
  void SendEvent(const ToS_EVENT& packet, OnCompleteRequest onComplete, bool isShuffle);
  void SendRequestCouponReward(const std::string& couponCode, OnCompleteRequest onComplete);
  void SendAdReward(AdvertisementData::eAdType advertisementType, OnCompleteRequest onComplete);
  void SendTutorialClear(const std::string& tutorialStep, OnCompleteRequest onComplete);

  // ---- Guilds (guild_commands.cpp)

  void SendRequestGuildSearch(const std::string& guildSearchQuery, OnCompleteRequest onComplete);
  void SendRequestWeeklyGuildDatas(const std::string& searchQuery, OnCompleteRequest onComplete);
  void SendRequestMyGuildInfo(OnCompleteRequest onComplete);
  void SendRequestGuildInfoDetail(const std::string& guildID, OnCompleteRequest onComplete);
  void SendRequestCreateGuild(const std::string& guildName, const std::string& guildDesc, const std::string& guildIcon,
                              const std::string& guildType, int requireLevel, const std::string& price,
                              OnCompleteRequest onComplete);
  void SendRequestJoinGuild(const std::string& guildID, OnCompleteRequest onComplete);
  void SendRequestInviteGuild(const std::string& inviteUserId, OnCompleteRequest onComplete);
  void SendRequestKickOutGuild(const std::string& kickOutUserId, OnCompleteRequest onComplete);
  void SendRequestChangeGuildInfo(const std::string& guildId, const std::string& guildDesc,
                                  const std::string& guildType, int requireRank, OnCompleteRequest onComplete);
  void SendRequestQuitGuild(OnCompleteRequest onComplete);
  void SendRequestChangeMemberGrade(const std::string& memberId, int grade, OnCompleteRequest onComplete);
  void SendTakeGuildMaster(OnCompleteRequest onComplete);
  void SendPurchaseGuildMission(const std::string& priceData, int purchaseCount, OnCompleteRequest onComplete);
  void SendRequestGuildMissionDetail(const std::string& missionId, OnCompleteRequest onComplete);
  void SendReceiveGuildMission(const std::string& missionId, OnCompleteRequest onComplete);
  void SendRequestGuildFairyInfo(OnCompleteRequest onComplete);
  void SendDonationCard(const std::string& cardId, int cardCount, OnCompleteRequest onComplete);
  void SendLevelUpFairy(int fairyNum, const std::string& priceData, OnCompleteRequest onComplete);

  // ---- Other players (social_commands.cpp)

  void SendFriendDatas(int8_t friendType, OnCompleteRequest onComplete, OnErrorRequest onError = {});
  void SendAddFriendDatas(OnCompleteRequest onComplete);
  void SendAddFriend(const std::string& friendId, OnCompleteRequest onComplete);
  void SendDeleteFriend(const std::string& friendId, OnCompleteRequest onComplete);
  void SendChangeAddFriend(const std::string& friendId, OnCompleteRequest onComplete);
  void SendRefreshRecommendFriendList(OnCompleteRequest onComplete);
  void SendRegisterRunningPartner(const std::string& friendId, OnCompleteRequest onComplete);
  void SendRunningPartnerRankReward(OnCompleteRequest onComplete);
  void SendPresentToFriend(int8_t friendType, const std::string& friendId, OnCompleteRequest onComplete);
  void SendAddNpcFriend(const std::string& npcFriendId, OnCompleteRequest onComplete);
  void SendPlatformFriendList(const std::vector<P_PlatformFriendList>& friendList, OnCompleteRequest onComplete,
                              OnErrorRequest onError = {});
  void SendRequestMessageList(OnCompleteRequest onComplete, OnErrorRequest onError);
  void SendAcceptMessage(const std::string& msgId, OnCompleteRequest onComplete);
  void SendRequestUserDetail(const std::string& infoType, const std::string& userID, OnCompleteRequest onComplete);
  void SendRequestTop100(OnCompleteRequest onComplete);
  void SendFindLobbyServer(const std::string& type, const std::string& roomNumber, OnCompleteRequest onComplete,
                           OnErrorRequest onError);
  void SendChampInviteFriend(const std::string& roomNumber, const std::vector<std::string>& inviteIdList,
                             OnCompleteRequest onComplete);
  void SendChampInviteGuildMember(const std::string& roomNumber, OnCompleteRequest onComplete);

  // ---- The account (account_commands.cpp)

  void SendRequestChangeNickName(const std::string& nickName, const std::string& photoURL, OnCompleteRequest onComplete,
                                 OnErrorRequest onError = {});
  // "Y" or "N".
  void SendRequestChangeOption(const std::string& allowPush, OnCompleteRequest onComplete);
  void SendLinkPlatform(const std::vector<P_LinkPlatform>& list, OnCompleteRequest onComplete,
                        OnErrorRequest onError = {});
  void SendLinkPlatformLogOut(ePlatformType platformType, OnCompleteRequest onComplete);
  void SendRefreshTime(OnCompleteRequest onComplete);
  void SendDeleteAccount();

 private:
  void SetBaseData(const std::string& cmd, ToS_PACKETBASE& packet, SendOptions options);
  // An empty callback leaves the one that is waiting in place.
  void SetCompleteRequestCallback(const std::string& cmd, OnCompleteRequest callback);
  void SetErrorRequestCallback(const std::string& cmd, OnErrorRequest callback);
  void ServerComplete(const std::string& cmd, const ToC_PACKETBASE& data);
  void SendCompleteRequestCallback(const std::string& cmd);
  void ServerError(const std::string& cmd, const std::optional<P_Popup>& popup, ErrCode code);

  void ReadVersions();
  void SendAuthProcess(const std::string& url, SignInKind kind);
  void CompleteAuth(const ToC_AUTH& answer);
  void AdoptSession(const ToC_AUTH& answer, SignInKind kind);

  StringMap<OnCompleteRequest> onCompleteRequestDic;
  StringMap<OnErrorRequest> onErrorRequestDic;
  OnCompleteRequest onAuthRefused;
  bool isWebServerError = false;
  int refusalCount = 0;

  std::string clientVersion;
  std::string buildVersion;

  std::string gameServerURL;
  std::string accessToken;
  std::string assetVer;
  std::string qnaURL;
  std::string communityServerAddr;
  std::string communityServerKey;
  std::string lobbyServerAddr;
  std::string lobbyLoginServerKey;
  std::string gameServerKind;
  int isFirstUser = 0;
  SignInKind reviewType = SignInKind::Normal;
  bool isLogin = false;
  bool isAccountUnsaved = false;

  // Of the last event and the last advertisement sent.
  bool isShuffleEventResult = false;
  AdvertisementData::eAdType sendAdRewarddata{};
};

}  // namespace tambrel
