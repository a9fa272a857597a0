#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_record.h"
#include "records/packet.h"
#include "records/sign_in_records.h"
#include "records/signature.h"

namespace tambrel {

// One player's connection to the local server, a new one for each command as in the game. It keeps how long each
// command took.
class BenchClient {
 public:
  explicit BenchClient(std::string address);
  ~BenchClient();

  BenchClient(const BenchClient&) = delete;
  BenchClient& operator=(const BenchClient&) = delete;

  // The answer's text after its name, or nothing when the server refused or did not answer.
  std::optional<std::string> Send(std::string_view requestName, std::string_view answerName, const std::string& body);

  template <class Request>
  std::optional<AnswerTo<Request>> Ask(Request request) {
    request.seq = ++seq;
    request.userId = std::to_string(session.userId);
    request.accessToken = session.accessToken;
    const auto answer = Send(WebCommand<Request>::kRequestName, WebCommand<Request>::kAnswerName,
                             SignBody(ToJson(request), kLocalSalt));
    return answer ? FromJson<AnswerTo<Request>>(*answer) : std::nullopt;
  }

  // A new device's sign-in. False when it goes wrong.
  bool SignIn();
  int64_t UserId() const { return session.userId; }
  // What the sign-in answered: the socket servers' addresses and keys among it.
  const ToC_AUTH& Session() const { return session; }

  std::vector<double> milliseconds;

 private:
  std::string address;
  CURL* easy = nullptr;
  ToC_AUTH session;
  int seq = 0;
};

// The 99th percentile of all clients' times, in milliseconds.
double Percentile99(const std::vector<double>& milliseconds);

}  // namespace tambrel
