#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/platform/services/sign_in_services.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "records/wire_types.h"

namespace tambrel {

class JsonValue;
struct P_LinkPlatform;

// The connect state of a service whose sign-in failed or was declined, and the link state of a refused link.
inline constexpr int kPlatformRefused = 1;

// An account on an outside service: the player's own, or a friend's.
struct PlatformFriendsData {
  ePlatformType platformtype = ePlatformType::None;
  bool me = false;
  std::string name;
  std::string id;
  TexturePtr picture;  // From the games service only.
  std::string url;     // Of the picture; from the social network only.
};

// The game's way to the device's identity and to the three sign-in services. Each service has one completion waiting
// at most: a new request replaces it.
class PelvaneManager final : public Component {
  COMPONENT(PelvaneManager, Component);

 public:
  using OnInitComplete = Callback<bool>;

  // Made on first use, and kept across scenes.
  static Ref<PelvaneManager> Instance();

  void OnCreate() override;

  // --- The device (device.cpp) ---

  void InitDeviceHelper();
  void InitNotification();
  std::string GetAdvertisingId() const;
  std::string GetDeviceToken() const;
  std::string GetOsVersion() const;
  static void CopyClipboardUserId(const std::string& usrtId, const std::string& msg);

  // --- The social network (social_network.cpp) ---

  void InitFacebook(OnInitComplete onComplete);
  // Signs in, then reads the player's profile and friends.
  void FacebookLogin(OnInitComplete onComplete);
  void SetOnComplete(OnInitComplete onComplete) { facebookCallback = std::move(onComplete); }
  void GetMyInformation();
  // The friends stay in the table.
  void FacebookLogout();
  bool IsFaceBookLogin() const { return GetMyPlatformData(ePlatformType::FaceBook) != nullptr; }
  static std::string GetFaceBookPictureUrl(std::string_view facebookid);
  // The masked picture, fetched once.
  void LoadPicture(uint64_t facebookid, Callback<TexturePtr> sucess, Callback<> fail);
  // The game user id that the server has named for this social id; empty when it has named none.
  static std::string ExistsFaceBookId(std::string_view facebookid);
  static std::string FaceBookIdToUserId(std::string_view facebookid);

  // --- The microblog (microblog.cpp) ---

  void InitTwitter(OnInitComplete onComplete);
  void SetTwitterCallback(OnInitComplete onComplete) { twitterCallback = std::move(onComplete); }
  void TwitterLogin(OnInitComplete onComplete);
  bool IsTwitterLogIn() const { return HasEntryOf(ePlatformType::Twitter); }
  void TwitterLogOut();

  // --- The games service (games_service.cpp) ---

  void InitGpgsOrGameCenter();
  void LoginGpgsOrGameCenter(OnInitComplete callback);
  void GpgsAndGameCenterLogout();
  bool isGpgsLogin() const { return HasEntryOf(ePlatformType::Gpgs); }
  bool isGameCenterLogin() const { return HasEntryOf(ePlatformType::GameCenter); }
  bool isLogin() const;

  // --- The table of accounts (accounts.cpp) ---

  void FriendAdd(const PlatformFriendsData& data) { platformFriendDic[data.id] = data; }
  bool IsGuestLogin() const { return platformFriendDic.empty(); }
  // The player's first account, on any service or on the given one; null when there is none.
  const PlatformFriendsData* GetMyPlatformData(std::optional<ePlatformType> type = {}) const;
  std::vector<P_LinkPlatform> GetMyPlatformDataToLinkPlatformData(ePlatformType type) const;
  static P_LinkPlatform ToLinkPlatformData(const PlatformFriendsData& account);
  void DeleteMyPlatformData(ePlatformType type);
  void DeletePlatformDataAll() { platformFriendDic.clear(); }
  // Signs out of whichever service has that type.
  void SignOut(ePlatformType type);
  static std::string GetValidNickname(std::string_view text);

  void SetInitCompleteCallback(OnInitComplete callback) { onInitComplete = std::move(callback); }
  void SendInitCompleteCallback(bool isSuccess);

  // By account id.
  OrderedMap<std::string, PlatformFriendsData> platformFriendDic;

 private:
  void GetFriends();
  void AddSocialAccount(const JsonValue& profile, bool isMe);
  void FailFacebookLogin();

  Task StartTwitter();
  void LoginComplete(const ServiceAccount& account);
  void LoginFailed();

  void FinishGamesServiceLogin(const std::optional<ServiceAccount>& account);

  bool HasEntryOf(ePlatformType type) const;
  // Of the entries that match, the last in the table's order.
  void RemoveLastEntry(const std::function<bool(const PlatformFriendsData&)>& matches);

  OnInitComplete onInitComplete;
  OnInitComplete facebookCallback;
  OnInitComplete twitterCallback;
  OnInitComplete gpgsorgamecenterCallback;
  std::unordered_map<uint64_t, TexturePtr> facebookPictureDic;
  bool isDeviceInitialized = false;
  bool isDeviceNotiInitialized = false;
  bool isFacebookInitialized = false;
};

}  // namespace tambrel
