/*
 * Keeps a queue of requests and works through it from the frame update. SendHead checks the
 * sequence numbers and the access token before it posts the head; a later update finds the request
 * done, takes it off the list and passes it through HandleOutcome to HandleAnswer. These steps
 * share the two counters, and a sign-in has to succeed before other requests are let through.
 * Errors go to `onRecvError`, some of them after a transport log.
 */
#include "core/web/web_server_connector.h"

#include <utility>

#include "core/app/deployment.h"
#include "core/web/web_front_end.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/single_instance.h"
#include "records/sign_in_records.h"
#include "records/signature.h"

namespace tambrel {
namespace {

constexpr float kTimeoutSeconds = 10.0f;
constexpr size_t kLargestAnswer = size_t{16} << 20;
constexpr int kStatusNone = 0;
constexpr int kStatusOk = 200;
constexpr int kStatusTimeout = 408;

// Neither a body nor a token belongs in `details`.
void SendTransportLog(const std::string& type, const std::string& cmd, const TextMap<std::string>& details) {
  Guarded("a transport log", [&] {
    TextMap<std::string> log{{"type", type}, {"userid", WebServer::Instance()->UserID()}, {"cmd", cmd}};
    // Details are written last, so one named `type`, `userid` or `cmd` replaces the common value.
    for (const auto& [key, value] : details) log[key] = value;
    WebFrontEnd::Current().SendPublicLog(type, ToJson(log));
  });
}

void SendPublicLogWebServer(const std::string& cmd, const HttpRequest& request) {
  SendTransportLog("WebServerError", cmd,
                   {{"responseCode", std::to_string(request.Status())}, {"error", request.ErrorText()}});
}

void SendPublicLogClient(const std::string& cmd, const TextMap<std::string>& data) {
  SendTransportLog("ClientError", cmd, data);
}

}  // namespace

DEFINE_COMPONENT(WebServerConnector) {}

Ref<WebServerConnector> WebServerConnector::Instance() {
  return LastingInstance<WebServerConnector>("WebServerConnector");
}

void WebServerConnector::OnCreate() { ClaimInstance(*this); }

bool WebServerConnector::ReqestObject::IsSignIn() const { return cmd == WebCommand<ToS_AUTH>::kRequestName; }

void WebServerConnector::SendPacket(const std::string& cmd, const std::string& url, RequestData data,
                                    RequestComplete reqComplete) {
  if (WebServer::Instance()->IsWebServerError()) return;
  // An unreachable address is reported before this call returns and nothing is queued, so
  // `onRecvError` may run inside the caller's own SendPacket.
  if (!Device::Current().CanReach(url)) {
    ServerError(cmd, ErrCode::DISCONNECT);
    return;
  }
  requestList.push_back({url + cmd, cmd, std::move(data), std::move(reqComplete)});
}

void WebServerConnector::ClearRequestList() {
  inFlight.reset();
  requestList.clear();
}

void WebServerConnector::RequestProcess() {
  if (!inFlight) {
    // Queued requests wait while the server error stands, but one already in flight is still
    // finished by the branch below.
    if (!requestList.empty() && !WebServer::Instance()->IsWebServerError()) SendHead();
  } else if (inFlight->IsDone()) {
    // Both are taken out first: a callback may send again, or clear the list.
    const HttpRequest outcome = *std::exchange(inFlight, std::nullopt);
    HandleOutcome(TakeHead(), outcome);
  }
}

void WebServerConnector::SendHead() {
  const ReqestObject& head = requestList.front();
  if (head.IsSignIn()) {
    // With both at 0 the check below refuses other requests, until the sign-in's answer leaves
    // `lastSequence` at 0 and `sequence` at 1.
    sequence = lastSequence = 0;
  } else if (sequence != lastSequence + 1) {
    // RejectHead takes the request off the list, so `head` refers to nothing afterwards and must
    // not be used again.
    RejectHead(ErrCode::SEQUENCE_ERROR, {{"reason", "sequence"},
                                         {"sequence", std::to_string(sequence)},
                                         {"lastSequence", std::to_string(lastSequence)}});
    return;
  } else if (head.data.accessToken != WebServer::Instance()->GetAccessToken()) {
    RejectHead(ErrCode::ACCESS_TOKEN_ERROR, {{"reason", "accessToken"}});
    return;
  }

  Log::Debug("<color=white>### Request:</color> {}", head.cmd);
  // The number is written now and not when the request was queued, since the requests ahead of it
  // may have moved it on or a sign-in restarted it.
  const std::string json = head.data.write(sequence);
  inFlight = HttpRequest::Post(head.url, head.IsSignIn() ? json : SignBody(json, Deployment::Current().salt),
                               {.timeout = kTimeoutSeconds, .maxBodySize = kLargestAnswer});
}

WebServerConnector::ReqestObject WebServerConnector::TakeHead() {
  ReqestObject head = std::move(requestList.front());
  requestList.pop_front();
  return head;
}

void WebServerConnector::RejectHead(ErrCode code, const TextMap<std::string>& reason) {
  const std::string cmd = TakeHead().cmd;
  SendPublicLogClient(cmd, reason);
  ServerError(cmd, code);
}

void WebServerConnector::HandleOutcome(const ReqestObject& request, const HttpRequest& outcome) {
  const int status = outcome.Status();
  if (status == kStatusOk && !outcome.IsNetworkError()) {
    HandleAnswer(request, outcome.Body());
    return;
  }
  SendPublicLogWebServer(request.cmd, outcome);
  // No status at all and 408 both count as a timeout; a 500, or a 200 with a network error,
  // becomes HTTP_ERROR.
  const bool isUnanswered = status == kStatusNone || status == kStatusTimeout;
  ServerError(request.cmd, isUnanswered ? ErrCode::REQUEST_TIMEOUT : ErrCode::HTTP_ERROR);
}

// An answer is its record's name, a bar and a JSON object.
void WebServerConnector::HandleAnswer(const ReqestObject& request, std::string_view answer) {
  const size_t bar = answer.find('|');
  const std::optional<JsonValue> json = bar == answer.npos ? std::nullopt : ParseJson(answer.substr(bar + 1));
  // A refusal is told by its name before `fits` is asked, because an error record need not be of
  // the kind that the request expects.
  const bool isRefusal = json && answer.substr(0, bar) == kErrorAnswerName;
  if (!json || !json->AsObject() || (!isRefusal && request.data.fits && !request.data.fits(*json))) {
    Log::Debug("<color=red>Data Error:</color> {}", request.cmd);
    ServerError(request.cmd, ErrCode::DATA_FORMAT_ERROR);
    return;
  }
  if (isRefusal) {
    onRecvError(request.cmd, ReadJson<ToC_ERROR>(*json).errorPopup, ErrCode::WEBSERVER_ERROR);
    return;
  }
  // Only an accepted answer moves the numbers: 4 and 5 become 5 and 6, while after an error the
  // next request goes out as 5 again.
  lastSequence = sequence++;
  request.reqComplete(request.cmd, *json);
  Log::Debug("<color=white>### ServerComplete:</color> {}", request.cmd);
}

void WebServerConnector::ServerError(const std::string& cmd, ErrCode code) {
  onRecvError(cmd, P_Popup{.type = "CLIENTERROR", .text = ErrorMsg::GetErrStr(code)}, code);
}

}  // namespace tambrel
