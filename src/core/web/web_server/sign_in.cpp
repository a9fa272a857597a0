/*
 * Signs the device in to the web server. SendAuth files the callbacks and starts SendAuthProcess
 * at the region's start address, which gathers credentials, device facts and platform accounts
 * into one request. CompleteAuth takes the answer after the session has been adopted. A redirect
 * address in a normal answer starts a second round as a review sign-in, and the callbacks stay
 * filed until a round ends without one.
 */
#include "core/app/game_options.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_front_end.h"
#include "core/web/web_server/language_name.h"
#include "core/web/web_server/send.h"
#include "engine/base/utf8.h"
#include "engine/platform/device.h"
#include "records/sign_in_records.h"

namespace tambrel {
namespace {

// The sign-in does not go through Send, which files callbacks itself, so this name is needed to
// file them and to call them.
const std::string kAuthName(WebCommand<ToS_AUTH>::kRequestName);
constexpr int kLongestOsVersion = 10;

void SendLog(const std::string& type, const TextMap<std::string>& details) {
  TextMap<std::string> record{{"type", type}};
  for (const auto& [key, value] : details) record.Add(key, value);
  WebFrontEnd::Current().SendPublicLog(type, ToJson(record));
}

std::string OsVersion(const std::string& userId) {
  std::string version = PelvaneManager::Instance()->GetOsVersion();
  // Counted in UTF-16 units, with 10 still allowed: "13.5.1" has 6 and passes, while a text of 11
  // is logged in full and sent as "UNKNOWN".
  if (Utf16Length(version) <= kLongestOsVersion) return version;
  SendLog("OsVersionLog", {{"userid", userId}, {"osVer", version}});
  return "UNKNOWN";
}

// The server finds an account by these ids. "New game" must not find the social one; "load" must find no other.
void AddPlatformAccounts(ToS_AUTH& request, const std::string& userId) {
  const bool isNewAccount = GameData::Get().isNewAccount;
  for (const auto& [key, account] : PelvaneManager::Instance()->platformFriendDic) {
    if (!account.me) continue;
    // The split relies on the order of the enum: values up to Twitter use the first slot, Gpgs and
    // later ones the second, and any in between neither. If two own accounts fall in one group,
    // the later one visited wins.
    if (account.platformtype <= ePlatformType::Twitter) {
      request.platformType = account.platformtype;
      // Blank only when a new account is wanted and the device has no id. The second slot below
      // works the other way round: its id is sent only for a new account.
      request.platformUserId = isNewAccount && userId == "-1" ? "" : account.id;
    } else if (account.platformtype >= ePlatformType::Gpgs) {
      request.platformType02 = account.platformtype;
      request.platformUserId02 = isNewAccount ? account.id : "";
    }
  }
}

}  // namespace

void WebServer::SendAuth(OnCompleteRequest onComplete, OnErrorRequest onError, OnCompleteRequest onRefused) {
  SetCompleteRequestCallback(kAuthName, std::move(onComplete));
  SetErrorRequestCallback(kAuthName, std::move(onError));
  // Replaced even by an empty callback, unlike the two above, so a refusal cannot reach the caller
  // of an earlier sign-in.
  onAuthRefused = std::move(onRefused);
  WebServerConnector::Instance()->ClearRequestList();
  SendAuthProcess(GetServerURL(), SignInKind::Normal);
}

void WebServer::SendAuthProcess(const std::string& url, SignInKind kind) {
  // Decided by `kind` and not by `reviewType`, which still says Normal while a redirected request
  // is being built.
  const bool isReview = kind == SignInKind::Review;
  const DeviceFacts& device = Device::Current().facts;
  ToS_AUTH request{
      .userId = isReview ? GameOptions::GetReviewId() : UserID(),
      .password = isReview ? GameOptions::GetReviewPW() : UserPW(),
      .platform = "G",
      .version = clientVersion,
      .device = device.model,
      .osVer = OsVersion(UserID()),
      .adid = PelvaneManager::Instance()->GetAdvertisingId(),
      .lang = TextDataManager::GetNowLanguageString(),
      .deviceLang = std::string(LanguageName(device.language, device.country)),
  };
  AddPlatformAccounts(request, UserID());
  SendSignIn(request, url, kind, {this, &WebServer::CompleteAuth});
}

void WebServer::CompleteAuth(const ToC_AUTH& answer) {
  if (const auto resources = ResourceManager::Instance()) resources->SetAssetBundleURI(answer.assetUrl);

  const std::string userId = std::to_string(answer.userId);
  // AdoptSession has just set `reviewType` from this answer's kind. Review is tested first, so a
  // redirect address in a review answer is not followed and the rounds end there.
  if (reviewType == SignInKind::Review) {
    GameOptions::SetReviewId(userId);
    GameOptions::SetReviewPW(answer.password);
  } else if (!answer.redirectAuthUrl.empty()) {
    SendAuthProcess(answer.redirectAuthUrl, SignInKind::Review);
    // Leaves before the popups and the callback: the caller is still waiting, and the second
    // answer will finish the sign-in.
    return;
  } else if (answer.userId < 1 || answer.password.empty()) {
    // An id such as 0, or an empty password, is logged and not stored, so it does not overwrite
    // the account kept on the device.
    SendLog("ClientIdPwError", {{"saveduserid", UserID()}, {"tocuserid", userId}, {"cmd", kAuthName}});
  } else {
    SetUserID(userId, answer.password);
  }

  if (answer.popups) WebFrontEnd::Current().QueuePopups(*answer.popups);
  SendCompleteRequestCallback(kAuthName);
}

}  // namespace tambrel
