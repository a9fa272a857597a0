#pragma once

#include <optional>
#include <string>

#include "engine/base/json_record.h"
#include "records/packet.h"
#include "records/sign_in_records.h"
#include "records/signature.h"
#include "support/scripted_web_server.h"

namespace tambrel::server {

template <class Answer>
std::optional<Answer> AnswerIn(const WebReply& reply, std::string_view name) {
  if (reply.status != 200 || !reply.body.starts_with(std::string(name) + '|')) return std::nullopt;
  return FromJson<Answer>(reply.body.substr(name.size() + 1));
}

// Speaks the protocol by hand, so that it can also speak it wrongly.
struct PlainClient {
  bool SignIn(const std::string& userId = "-1", const std::string& password = "") {
    return SignIn(ToS_AUTH{.userId = userId, .password = password});
  }
  bool SignIn(const ToS_AUTH& request) {
    lastReply = PostAndWait(address, {"/ToS_AUTH", ToJson(request)});
    const auto answer = AnswerIn<ToC_AUTH>(lastReply, "ToC_AUTH");
    if (answer) session = *answer;
    return answer.has_value();
  }
  bool SignInAgain() { return SignIn(std::to_string(session.userId), session.password); }

  template <class Request>
  WebReply Post(int seq, Request request) const {
    request.seq = seq;
    request.userId = std::to_string(session.userId);
    request.accessToken = session.accessToken;
    return PostAndWait(address,
                       {'/' + std::string(WebCommand<Request>::kRequestName), SignBody(ToJson(request), salt)});
  }

  template <class Request>
  std::optional<AnswerTo<Request>> Ask(int seq, const Request& request) const {
    return AnswerIn<AnswerTo<Request>>(Post(seq, request), WebCommand<Request>::kAnswerName);
  }

  std::string address;
  std::string salt{kLocalSalt};
  ToC_AUTH session;
  WebReply lastReply;  // Of the last sign-in.
};

// A device that numbers its requests as the game does.
struct NumberedClient {
  template <class Request>
  WebReply Post(const Request& request) {
    WebReply reply = client.Post(++seq, request);
    // A refused request leaves its number to the next.
    if (AnswerIn<ToC_ERROR>(reply, kErrorAnswerName)) --seq;
    return reply;
  }
  template <class Request>
  std::optional<AnswerTo<Request>> Ask(const Request& request) {
    return AnswerIn<AnswerTo<Request>>(Post(request), WebCommand<Request>::kAnswerName);
  }

  PlainClient client;
  int seq = 0;
};

}  // namespace tambrel::server
