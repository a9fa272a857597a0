/*
 * Takes the loading overlay down and routes a refusal by its code: to a message that leads back to
 * the title, to the server popup or to the command's own error callback. isWebServerError, once
 * set here, keeps SetBaseData from showing the overlay again.
 */
#include <utility>

#include "core/web/web_front_end.h"
#include "core/web/web_server/send.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/strings.h"
#include "records/sign_in_records.h"

namespace tambrel {

// Only a refusal by the server can come without a popup.
void WebServer::ServerError(const std::string& cmd, const std::optional<P_Popup>& popup, ErrCode code) {
  WebFrontEnd::Current().HideLoading();
  if (!popup) return;
  if (cmd == WebCommand<ToS_AUTH>::kRequestName) {
    // Taken out before it runs, so one refusal uses it up. The handling by code still follows.
    if (const OnCompleteRequest refused = std::exchange(onAuthRefused, {})) refused();
  }

  if (code == ErrCode::SEQUENCE_ERROR || code == ErrCode::ACCESS_TOKEN_ERROR) {
    isWebServerError = true;
    WebFrontEnd::Current().OpenMessage(popup->text, {this, &WebServer::Restart});
  } else if (code == ErrCode::WEBSERVER_ERROR) {
    ++refusalCount;
    OpenServerPopup(popup);
    if (Contains(popup->button, "RESTART")) isWebServerError = true;
  } else if (const OnErrorRequest onError = std::exchange(onErrorRequestDic[cmd], {})) {
    onError(*popup);
  } else {
    // Also reached when an earlier refusal has used up the command's callback.
    OpenServerPopup(popup);
  }
}

void WebServer::OpenServerPopup(const std::optional<P_Popup>& popup) {
  if (!popup) return;
  WebFrontEnd& frontEnd = WebFrontEnd::Current();
  if (frontEnd.IsInTitle() && Contains(popup->type, "SPC")) {
    frontEnd.HandToTitle(*popup);
  } else {
    frontEnd.OpenPopup(*popup);
  }
}

void WebServer::Restart() { WebFrontEnd::Current().LoadTitle(); }

}  // namespace tambrel
