/*
 * Connects the player's Facebook account to the game's friend list. Sign-in is a chain of
 * asynchronous steps: SignIn, then the player's own profile, then the friends. Each step starts
 * the next or ends the chain through FailFacebookLogin. Starting and signing in share
 * facebookCallback, which each of them replaces, so the latest request is the one that hears the
 * result. Pictures and stored user ids are looked up separately and use callbacks or return values
 * of their own.
 */
#include <fmt/format.h>

#include <utility>

#include "core/app/game_options.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/resources/photo_download_manager.h"
#include "engine/base/json.h"
#include "engine/platform/key_value_store.h"

namespace tambrel {
namespace {

using GraphAnswer = std::optional<std::string>;

// A missing member and one that is not text both come back as an empty string, so callers test for
// empty alone.
std::string TextOf(const JsonValue& object, std::string_view name) {
  const JsonValue* member = object.Find(name);
  return member && member->AsText() ? *member->AsText() : std::string();
}

std::optional<JsonValue> ReadAnswer(const GraphAnswer& answer) { return answer ? ParseJson(*answer) : std::nullopt; }

}  // namespace

void PelvaneManager::InitFacebook(OnInitComplete onComplete) {
  facebookCallback = std::move(onComplete);
  // The exchange raises the flag and returns its old value in one step, so a repeated call skips
  // Start and answers true at once.
  if (std::exchange(isFacebookInitialized, true)) return facebookCallback(true);
  SocialNetwork::Current().Start({this, [this] { facebookCallback(true); }});
}

void PelvaneManager::FacebookLogin(OnInitComplete onComplete) {
  facebookCallback = std::move(onComplete);
  const auto onResult = [this](bool isSignedIn) {
    if (!isSignedIn) return FailFacebookLogin();
    AppsFlyerManager::Instance()->SendEventTrack("6_1_2_load_facebook_success");
    GetMyInformation();
  };
  SocialNetwork::Current().SignIn({"public_profile", "email", "user_friends"}, {this, onResult});
}

void PelvaneManager::GetMyInformation() {
  const auto onAnswer = [this](const GraphAnswer& answer) {
    const std::optional<JsonValue> profile = ReadAnswer(answer);
    // AddSocialAccount skips a profile without an id in silence, so the check is made here.
    // Otherwise the login could succeed with no entry for the player.
    if (!profile || TextOf(*profile, "id").empty()) return FailFacebookLogin();
    // The player's own entry goes in before the friends are requested, and FailFacebookLogin does
    // not take it back if that request fails.
    AddSocialAccount(*profile, true);
    GetFriends();
  };
  SocialNetwork::Current().Get("/me", {this, onAnswer});
}

void PelvaneManager::GetFriends() {
  const auto onAnswer = [this](const GraphAnswer& answer) {
    const std::optional<JsonValue> page = ReadAnswer(answer);
    if (!page) return FailFacebookLogin();
    // An answer that can be read but holds no "data" array counts as an empty friend list, and the
    // login still succeeds.
    if (const JsonValue* friends = page->Find("data"); friends && friends->AsArray()) {
      for (const JsonValue& profile : *friends->AsArray()) AddSocialAccount(profile, false);
    }
    facebookCallback(true);
  };
  SocialNetwork::Current().Get("/me/friends", {this, onAnswer});
}

void PelvaneManager::AddSocialAccount(const JsonValue& profile, bool isMe) {
  const std::string id = TextOf(profile, "id");
  // The id identifies the entry and is built into the picture's address, so one bad friend record
  // is passed over without ending the loop.
  if (id.empty()) return;
  FriendAdd({.platformtype = ePlatformType::FaceBook,
             .me = isMe,
             .name = GetValidNickname(TextOf(profile, "name")),
             .id = id,
             .url = GetFaceBookPictureUrl(id)});
}

void PelvaneManager::FailFacebookLogin() {
  AppsFlyerManager::Instance()->SendEventTrack("6_1_1_load_facebook_fail");
  facebookCallback(false);
}

void PelvaneManager::FacebookLogout() {
  DeleteMyPlatformData(ePlatformType::FaceBook);
  SocialNetwork::Current().SignOut();
}

// Builds the address from the id alone, without a request: id 42 gives the host followed by
// "/42/picture?type=large".
std::string PelvaneManager::GetFaceBookPictureUrl(std::string_view facebookid) {
  return fmt::format("{}/{}/picture?type=large", SocialNetwork::Current().GraphHost(), facebookid);
}

void PelvaneManager::LoadPicture(uint64_t facebookid, Callback<TexturePtr> sucess, Callback<> fail) {
  // A picture already in the dictionary is handed over before this call returns, so callers must
  // be ready for `sucess` to run immediately.
  if (const auto kept = facebookPictureDic.find(facebookid); kept != facebookPictureDic.end())
    return sucess(kept->second);
  const std::string address = GetFaceBookPictureUrl(std::to_string(facebookid));
  const auto onAnswer = [this, facebookid, address, sucess, fail](const GraphAnswer& answer) {
    // No answer and bytes that do not decode end the same way. Nothing is stored then, so a later
    // call requests the picture again.
    const std::optional<Picture> picture = answer ? Picture::Decode(*answer) : std::nullopt;
    if (!picture) return fail();
    sucess(facebookPictureDic[facebookid] =
               Texture::FromPicture(address, PhotoDownloadManager::Instance()->GetFaceByMasking(*picture)));
  };
  SocialNetwork::Current().Get(address, {this, onAnswer});
}

std::string PelvaneManager::ExistsFaceBookId(std::string_view facebookid) {
  // The id comes from outside, and must not read one of the game's own settings.
  return GameOptions::IsSettingsKey(facebookid) ? std::string() : KeyValueStore::GetString(facebookid);
}

// An id with no stored user id is returned unchanged, so the result is empty only when the given
// id is.
std::string PelvaneManager::FaceBookIdToUserId(std::string_view facebookid) {
  const std::string userId = ExistsFaceBookId(facebookid);
  return userId.empty() ? std::string(facebookid) : userId;
}

}  // namespace tambrel
