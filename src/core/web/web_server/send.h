#pragma once

#include <string>
#include <utility>

#include "core/web/web_server/web_server.h"
#include "core/web/web_server_connector.h"
#include "engine/base/fault.h"
#include "engine/base/json_record.h"

// For the files that define send operations.

namespace tambrel {

template <class Request>
void WebServer::Send(Request request, SendOptions options, std::function<void(const AnswerTo<Request>&)> apply) {
  const std::string cmd(WebCommand<Request>::kRequestName);
  SetBaseData(cmd, request, std::move(options));

  auto write = [request = std::move(request)](int seq) mutable {
    request.seq = seq;
    return ToJson(request);
  };
  auto complete = [this, apply = std::move(apply)](const std::string& name, const JsonValue& json) {
    const auto answer = ReadJson<AnswerTo<Request>>(json);
    // Guarded, so that a fault does not leave the overlay up and the caller waiting.
    if (apply) Guarded(name, [&] { apply(answer); });
    ServerComplete(name, answer);
  };
  WebServerConnector::Instance()->SendPacket(cmd, gameServerURL,
                                             {std::move(write), accessToken, &IsAnswerOfKind<AnswerTo<Request>>},
                                             {this, std::move(complete)});
}

}  // namespace tambrel
