/*
 * Reads the build's version and carries out the sign-in. The answer to SendSignIn goes through
 * AdoptSession first and to the caller's callback second, so the callback can already use the new
 * session. The kind of sign-in is kept with the session, and UserID chooses the id by it until
 * ResetLogin sets it back to normal.
 */
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/game_options.h"
#include "engine/assets/assets.h"
#include "engine/base/json_record.h"
#include "engine/platform/key_value_store.h"
#include "web/records/sign_in_records.h"
#include "web/web_server/web_server.h"
#include "web/web_server_connector.h"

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

}  // namespace

void WebServer::ReadVersions() {
  // A text that is missing or can't be parsed leaves the defaults, which give version "0.01" and
  // build "0".
  const std::string text = Assets::Current().Read("version.txt").value_or("");
  const BuildVersionData build = FromJson<BuildVersionData>(text).value_or(BuildVersionData{});
  const int hundredths = std::max(build.clientVersion, 1);
  // The padding keeps the hundredths at two digits: 123 becomes "1.23" and 105 becomes "1.05", not
  // "1.5".
  clientVersion = fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
  buildVersion = std::to_string(build.buildCountVersion);
}

void WebServer::SendSignIn(const ToS_AUTH& request, const std::string& url, SignInKind kind,
                           Callback<const ToC_AUTH&> onAnswer) {
  // The text is made now and owned by the writer, because the request is a reference that may be
  // gone when the writer runs. Each run gives the same text, whatever number it is passed.
  auto write = [json = ToJson(request)](int) { return json; };
  auto complete = [this, kind, onAnswer = std::move(onAnswer)](const std::string&, const JsonValue& json) {
    const auto answer = ReadJson<ToC_AUTH>(json);
    AdoptSession(answer, kind);
    onAnswer(answer);
  };
  WebServerConnector::Instance()->SendPacket(std::string(WebCommand<ToS_AUTH>::kRequestName), url, {std::move(write)},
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
  // Comes from the caller, not from the answer, and changes only once an answer has arrived.
  reviewType = kind;
}

void WebServer::ResetLogin() {
  isWebServerError = false;
  // Otherwise the next sign-in would pair the review id with the real password.
  reviewType = SignInKind::Normal;
}

std::string WebServer::UserID() const {
  if (reviewType == SignInKind::Review) return GameOptions::GetReviewId();
  switch (GameOptions::GetServerType()) {
    case GameOptions::eServerType::JA: return KeyValueStore::GetString("USER_ID_GLOBAL");
    case GameOptions::eServerType::EN: return KeyValueStore::GetString("USER_ID_GLOBAL_EN");
    // The other server types have no stored id to read, and get this fixed text.
    default: return "-1";
  }
}

}  // namespace tambrel
