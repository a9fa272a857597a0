#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/messages.h"

namespace tambrel {

class SocketManager;

// What the client does with each message that the socket servers send, by its id. Every layer adds the handlers of
// what it serves from its own sources, and they are added at start-up, as components register themselves:
//
//   const SocketHandlers::Adding kAdding{SocketHandlers::Connection::LobbyAndGame, [](SocketHandlers& handlers) {
//     handlers.Add<Protocol::LS2C_CHAT>(SocketHandlers::Layer::Screens, MessageId::LS2C_Chat, OnChat);
//   }};
//
// A message's handlers run in the order of their layers, from the bottom up, so that a screen finds the socket
// client's state as the message has left it. A body that is not a sound one of its message's table runs none.
class SocketHandlers {
 public:
  // From the bottom up.
  enum class Layer { Socket, Run, Screens };

  // Each has a table of its own: a message reaches only the handlers of the connection it came on.
  enum class Connection { LobbyAndGame, Community };

  struct Adding {
    Adding(Connection connection, void (*add)(SocketHandlers& handlers));
  };

  // Every layer's, as they were added.
  static const SocketHandlers& Game(Connection connection);

  // Of a message whose body is a `Table`: `handler(SocketManager&, const Table&)`. All the handlers of one message
  // read the same table.
  template <class Table, class Handler>
  void Add(Layer layer, MessageId id, Handler handler) {
    Claim(layer, id, &OpenTable<Table>, [handler = std::move(handler)](SocketManager& socket, const void* table) {
      handler(socket, *static_cast<const Table*>(table));
    });
  }
  // Of a message whose body nobody reads: `handler(SocketManager&)`.
  template <class Handler>
  void Add(Layer layer, MessageId id, Handler handler) {
    Claim(layer, id, &AnyBody, [handler = std::move(handler)](SocketManager& socket, const void*) { handler(socket); });
  }

  void Handle(SocketManager& socket, MessageId id, std::string_view body) const;

 private:
  using Open = const void* (*)(std::string_view body);
  using Run = std::function<void(SocketManager&, const void*)>;
  struct Entry {
    Layer layer;
    Run run;
  };
  struct Message {
    Open open = nullptr;
    std::vector<Entry> handlers;
  };

  template <class Table>
  static const void* OpenTable(std::string_view body) {
    return OpenBody<Table>(body);
  }
  static const void* AnyBody(std::string_view body);
  void Claim(Layer layer, MessageId id, Open open, Run run);

  std::map<MessageId, Message> messages;
};

}  // namespace tambrel
