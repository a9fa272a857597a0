/*
 * Keeps one handler table per kind of connection, filled through Adding objects and read through
 * Game. Claim fixes how a message's body is opened and keeps its handlers sorted by layer; Handle
 * opens a body once and passes the result to each of them in turn.
 */
#include "socket/socket_handlers.h"

#include <algorithm>
#include <stdexcept>

namespace tambrel {
namespace {

SocketHandlers& GameTable(SocketHandlers::Connection connection) {
  // Built on first use, so an Adding in another source may run before this file's own statics are
  // set up.
  static SocketHandlers lobbyAndGame;
  static SocketHandlers community;
  return connection == SocketHandlers::Connection::Community ? community : lobbyAndGame;
}

}  // namespace

SocketHandlers::Adding::Adding(Connection connection, void (*add)(SocketHandlers& handlers)) {
  add(GameTable(connection));
}

const SocketHandlers& SocketHandlers::Game(Connection connection) { return GameTable(connection); }

const void* SocketHandlers::AnyBody(std::string_view body) { return body.data() ? body.data() : ""; }

void SocketHandlers::Claim(Layer layer, MessageId id, Open open, Run run) {
  Message& message = messages[id];
  // Two readings of one body would be two messages under one id.
  if (message.open && message.open != open) throw std::logic_error("a message's handlers read different tables");
  message.open = open;
  // After those of its layer that came before it.
  const auto place = std::upper_bound(message.handlers.begin(), message.handlers.end(), layer,
                                      [](Layer own, const Entry& entry) { return own < entry.layer; });
  message.handlers.insert(place, {layer, std::move(run)});
}

void SocketHandlers::Handle(SocketManager& socket, MessageId id, std::string_view body) const {
  const auto found = messages.find(id);
  if (found == messages.end()) return;
  const void* table = found->second.open(body);
  if (!table) return;
  for (const Entry& entry : found->second.handlers) entry.run(socket, table);
}

}  // namespace tambrel
