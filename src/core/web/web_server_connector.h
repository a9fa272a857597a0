#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/web/err_code.h"
#include "engine/base/json.h"
#include "engine/base/json_record.h"
#include "engine/platform/http.h"
#include "engine/scene/component.h"
#include "records/popup_payload.h"

namespace tambrel {

// A request record whose type has been forgotten.
struct RequestData {
  // The record's JSON text, under the sequence number that it leaves with.
  std::function<std::string(int seq)> write;
  // The token that the record was filled with.
  std::string accessToken;
  // Whether an answer is the record that the request expects. An answer that is not counts as unreadable, and leaves
  // the sequence where it was, so that the retry is answered as this request was.
  std::function<bool(const JsonValue&)> fits;
};

// Every field of the answer, where present, is of its record's kind.
template <class Answer>
bool IsAnswerOfKind(const JsonValue& json) {
  JsonReader reader;
  Answer answer{};
  return reader.Read(json, answer) && !reader.HasMisfit();
}

// Takes the request's name and the answer's JSON object.
using RequestComplete = Callback<const std::string&, const JsonValue&>;

// The one channel to the web game server. It sends requests in order and one at a time, numbered and signed, and ends
// each in its completion or in `onRecvError`. It never sends one twice: retrying is up to the caller.
class WebServerConnector final : public Component {
  COMPONENT(WebServerConnector, Component);

 public:
  // Made on first use, and kept across scenes.
  static Ref<WebServerConnector> Instance();

  void OnCreate() override;
  void Update() override { RequestProcess(); }

  // `url` is the base address. While the gateway is blocked the request is dropped without a word.
  void SendPacket(const std::string& cmd, const std::string& url, RequestData data, RequestComplete reqComplete);
  // The request in flight is cancelled too, so its answer cannot pass for that of a later one.
  void ClearRequestList();

  // Takes the request's name, the popup to show, and the code.
  Callback<const std::string&, const std::optional<P_Popup>&, ErrCode> onRecvError;

 private:
  struct ReqestObject {
    bool IsSignIn() const;

    std::string url;
    std::string cmd;
    RequestData data;
    RequestComplete reqComplete;
  };

  void RequestProcess();
  void SendHead();
  ReqestObject TakeHead();
  void RejectHead(ErrCode code, const TextMap<std::string>& reason);
  void HandleOutcome(const ReqestObject& request, const HttpRequest& outcome);
  void HandleAnswer(const ReqestObject& request, std::string_view answer);
  void ServerError(const std::string& cmd, ErrCode code);

  std::deque<ReqestObject> requestList;
  std::optional<HttpRequest> inFlight;  // The head of the list, once it has been sent.
  // Any error leaves both as they are. That is how the server knows a retry from a new request.
  int lastSequence = 0;
  int sequence = 0;
};

}  // namespace tambrel
