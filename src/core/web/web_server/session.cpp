/*
 * Keeps what a sign-in leaves behind: the build's version texts, the session opened by the answer,
 * and the credentials of the chosen server region. SendSignIn sends the request and runs
 * AdoptSession on the answer before the caller's callback. Storage keys and the start address are
 * looked up through CurrentRegion, by the server type in GameOptions. The id goes to the key-value
 * store and the password to the credential store. While no region is chosen, reads give a fallback
 * text and nothing is written to either store.
 */
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/app/deployment.h"
#include "core/app/game_options.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/web/web_server/web_server.h"
#include "core/web/web_server_connector.h"
#include "engine/assets/assets.h"
#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/key_value_store.h"
#include "records/sign_in_records.h"

namespace tambrel {
namespace {

// The built-in text "version".
struct BuildVersionData {
  int clientVersion = 0;  // In hundredths.
  int buildCountVersion = 0;
  int realBuildVersion = 0;
  int notRealBuildVersion = 0;
  JSON_FIELDS(clientVersion, buildCountVersion, realBuildVersion, notRealBuildVersion);
};

// Where one server region is found, and where its credentials are kept.
struct Region {
  // A pointer to member, so that the table can be constexpr while the address is read from the
  // Deployment current at the time of the call.
  std::string Deployment::* startAddress;
  const char* idKey;
  const char* passwordName;
};

// Separate keys for each region let one device hold an account in both, and changing the region
// does not overwrite the other one.
constexpr Region kJapan{&Deployment::startAddressJa, "USER_ID_GLOBAL", "USER_PW_GLOBAL"};
constexpr Region kEnglish{&Deployment::startAddressEn, "USER_ID_GLOBAL_EN", "USER_PW_GLOBAL_EN"};

// Null until one has been chosen.
const Region* CurrentRegion() {
  switch (GameOptions::GetServerType()) {
    case GameOptions::eServerType::JA: return &kJapan;
    case GameOptions::eServerType::EN: return &kEnglish;
    default: return nullptr;
  }
}

}  // namespace

void WebServer::ReadVersions() {
  const std::string text = Assets::Current().Read("version.txt").value_or("");
  const BuildVersionData build = FromJson<BuildVersionData>(text).value_or(BuildVersionData{});
  // At least 1, so a file that gives no record shows as "0.01". 123 becomes "1.23", and 105
  // becomes "1.05" because the remainder is padded to two digits.
  const int hundredths = std::max(build.clientVersion, 1);
  clientVersion = fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
  buildVersion = std::to_string(build.buildCountVersion);
}

void WebServer::SendSignIn(const ToS_AUTH& request, const std::string& url, SignInKind kind,
                           Callback<const ToC_AUTH&> onAnswer) {
  // The text is made once and the sequence number is ignored, unlike in Send, which stamps `seq`
  // into the request at each write.
  auto write = [json = ToJson(request)](int) { return json; };
  auto complete = [this, kind, onAnswer = std::move(onAnswer)](const std::string&, const JsonValue& json) {
    const auto answer = ReadJson<ToC_AUTH>(json);
    AdoptSession(answer, kind);
    onAnswer(answer);
  };
  WebServerConnector::Instance()->SendPacket(std::string(WebCommand<ToS_AUTH>::kRequestName), url,
                                             {std::move(write), {}, &IsAnswerOfKind<ToC_AUTH>},
                                             {this, std::move(complete)});
}

void WebServer::AdoptSession(const ToC_AUTH& answer, SignInKind kind) {
  accessToken = answer.accessToken;
  gameServerURL = answer.gameUrl;
  qnaURL = answer.supportUrl;
  communityServerAddr = answer.commSvrAddr;
  communityServerKey = answer.commSvrKey;
  assetVer = answer.assetVer;
  isFirstUser = answer.newUser;
  gameServerKind = answer.serverKind;
  // Kept because UserID depends on it: after a Review answer it returns the review id, until the
  // answer to a Normal sign-in is adopted.
  reviewType = kind;
}

// Clears the two flags alone. The token, the addresses and `reviewType` stay until another answer
// replaces them.
void WebServer::ResetLogin() {
  isLogin = false;
  isWebServerError = false;
}

std::string WebServer::UserID() const {
  if (reviewType == SignInKind::Review) return GameOptions::GetReviewId();
  const Region* region = CurrentRegion();
  // With no region the result is the same text as kNoUser, the id that asks for a new account.
  return region ? KeyValueStore::GetString(region->idKey) : "-1";
}

std::string WebServer::UserPW() const {
  const Region* region = CurrentRegion();
  return region ? CredentialStore::Get(region->passwordName) : "";
}

bool WebServer::SetUserID(const std::string& userID, const std::string& userPW) {
  AppsFlyerManager::Instance()->SetUserId(userID);
  const Region* region = CurrentRegion();
  if (!region) return true;
  // Both writes are made before either result is looked at, and Save comes first in the condition
  // below, so one failed write does not keep the other from being saved.
  const bool isIdKept = KeyValueStore::SetString(region->idKey, userID);
  const bool isPasswordKept = CredentialStore::Set(region->passwordName, userPW);
  // At once: nobody else knows which account is this device's.
  isAccountUnsaved = !(KeyValueStore::Save() && isIdKept && isPasswordKept);
  if (isAccountUnsaved) Log::Warning("The account {} could not be kept on this device", userID);
  return !isAccountUnsaved;
}

bool WebServer::ForgetAccount() {
  isAccountUnsaved = false;
  AppsFlyerManager::Instance()->SetUserId(kNoUser);
  const Region* region = CurrentRegion();
  if (!region) return true;
  CredentialStore::Delete(region->passwordName);
  return KeyValueStore::SetString(region->idKey, kNoUser) && KeyValueStore::Save();
}

std::string WebServer::GetServerURL() const {
  const Region* region = CurrentRegion();
  // `->` binds tighter than `.*`: the member pointer is taken from the region first, then applied
  // to the current Deployment.
  return region ? Deployment::Current().*region->startAddress : "";
}

// Reads the Japanese entry whatever region is chosen, and ignores a review sign-in, unlike UserID.
std::string WebServer::UserID_JA() const { return KeyValueStore::GetString(kJapan.idKey); }

}  // namespace tambrel
