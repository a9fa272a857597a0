#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "web/err_code.h"
#include "web/records/packet.h"

namespace tambrel {

struct ToC_AUTH;
struct ToS_AUTH;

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
  void OpenServerPopup(const std::optional<P_Popup>& popup);
  void Restart();

  // ---- The sign-in (session.cpp)

  enum class SignInKind { Normal = 0, Review = 1 };

  // Sends the request unsigned to `url`. By the time `onAnswer` runs, the answer's token and addresses are in use.
  void SendSignIn(const ToS_AUTH& request, const std::string& url, SignInKind kind, Callback<const ToC_AUTH&> onAnswer);
  void ResetLogin();

  // The stored id for the current server region.
  std::string UserID() const;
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

 private:
  void SetBaseData(const std::string& cmd, ToS_PACKETBASE& packet, SendOptions options);
  // An empty callback leaves the one that is waiting in place.
  void SetCompleteRequestCallback(const std::string& cmd, OnCompleteRequest callback);
  void SetErrorRequestCallback(const std::string& cmd, OnErrorRequest callback);
  void ServerComplete(const std::string& cmd, const ToC_PACKETBASE& data);
  void SendCompleteRequestCallback(const std::string& cmd);
  void ServerError(const std::string& cmd, const std::optional<P_Popup>& popup, ErrCode code);

  void ReadVersions();
  void AdoptSession(const ToC_AUTH& answer, SignInKind kind);

  StringMap<OnCompleteRequest> onCompleteRequestDic;
  StringMap<OnErrorRequest> onErrorRequestDic;
  bool isWebServerError = false;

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
};

}  // namespace tambrel
