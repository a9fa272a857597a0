#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/json_record.h"
#include "engine/base/json_text.h"
#include "engine/base/strings.h"
#include "records/packet.h"
#include "server/outside_accounts.h"
#include "server/refusal.h"
#include "server/store/account_store.h"

namespace tambrel::server {

class GameContent;
class GuildStore;
class SocketSignIns;
struct Call;

// Brings an answer the events that have changed since the last one (server/game/events.h).
void ReportEventChanges(Call& call, ToC_PACKETBASE& answer);

// What a handler works with. Handlers run one at a time, each inside its command's transaction.
struct Call {
  Account account;  // Whoever sent the command; signature, token and sequence number have been checked.
  AccountStore& accounts;
  GuildStore& guilds;
  GameContent& content;
  int64_t now;               // Unix seconds.
  std::string_view address;  // This server's own, ending in a slash.
  const OutsideVerifiers& verifiers;
  SocketSignIns* sockets = nullptr;  // Where the socket servers listen, and the keys they take.
};

template <class Request>
Request ReadRequest(std::string_view json) {
  std::optional<Request> request = FromJsonStrict<Request>(json);
  if (!request) throw MalformedRequest();
  return std::move(*request);
}

// Written straight to text: the rankings' and friends' answers are large, and a tree of them would cost more than the
// command's own work.
template <class Answer>
std::string WriteAnswer(std::string_view name, const Answer& answer) {
  std::string text(name);
  text += '|';
  AppendJson(text, answer);
  return text;
}

// An answer with some of its fields as text written before, in place of their values in `answer`.
template <class Answer>
struct Prewritten {
  Answer answer;
  std::vector<JsonPiece> pieces;
};

template <class Answer>
std::string WriteAnswer(std::string_view name, const Prewritten<Answer>& written) {
  std::string text(name);
  text += '|';
  JsonTextWriter writer(text, written.pieces);
  writer.Write(written.answer);
  // A piece for a field that the answer lacks would leave that field's value empty without a word.
  if (writer.PiecesWritten() != written.pieces.size()) throw std::logic_error("an answer lacks a written field");
  return text;
}

// The handlers of the signed commands, by request name.
//
// A request that comes again unchanged after a lost answer never reaches its handler a second time, unless the first
// time changed nothing stored, when it is answered afresh. If another command got through in between, it comes under a
// new number and does: so pay for a thing by using it up (the open run, the waiting reward), not for being asked.
class CommandTable {
 public:
  // From the request's JSON text to the whole answer text.
  using Handler = std::function<std::string(Call&, std::string_view)>;

  template <class Request>
  void Add(AnswerTo<Request> (*handler)(Call&, const Request&)) {
    using Command = WebCommand<Request>;
    handlers[std::string(Command::kRequestName)] = [handler](Call& call, std::string_view json) {
      AnswerTo<Request> answer = handler(call, ReadRequest<Request>(json));
      ReportEventChanges(call, answer);
      return WriteAnswer(Command::kAnswerName, answer);
    };
  }
  template <class Request>
  void Add(Prewritten<AnswerTo<Request>> (*handler)(Call&, const Request&)) {
    using Command = WebCommand<Request>;
    handlers[std::string(Command::kRequestName)] = [handler](Call& call, std::string_view json) {
      Prewritten<AnswerTo<Request>> written = handler(call, ReadRequest<Request>(json));
      ReportEventChanges(call, written.answer);
      return WriteAnswer(Command::kAnswerName, written);
    };
  }

  // Hands each call of one command to `first` before its handler. The test driver sets up accounts so.
  void Precede(std::string_view requestName, std::function<void(Call&)> first) {
    const auto found = handlers.find(requestName);
    if (found == handlers.end()) return;
    found->second = [first = std::move(first), handler = found->second](Call& call, std::string_view json) {
      first(call);
      return handler(call, json);
    };
  }

  const Handler* Find(std::string_view requestName) const {
    const auto found = handlers.find(requestName);
    return found == handlers.end() ? nullptr : &found->second;
  }

 private:
  StringMap<Handler> handlers;
};

}  // namespace tambrel::server
