#include "socket/socket_handlers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "drive/essentials.h"
#include "engine/scene/world.h"
#include "protocol/messages.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

using Layer = SocketHandlers::Layer;

std::string ChatBody(const std::string& text) {
  flatbuffers::FlatBufferBuilder builder;
  const auto chat = Protocol::CreateLS2C_CHATDirect(builder, "7", Protocol::ChatType::ChatType_Normal, text.c_str());
  return FinishBody(builder, chat);
}

// Handlers added from the top down still run from the bottom up, those of one layer in the order they came; a body
// that is not its table runs none of them, and an id without handlers is passed over.
TEST(SocketHandlers, RunFromTheBottomUpOnSoundBodiesOnly) {
  World world;
  StartEssentials();
  SocketManager& socket = *SocketManager::Instance();
  SocketHandlers table;
  std::vector<std::string> ran;
  const auto note = [&ran](std::string name) {
    return [&ran, name](SocketManager&, const Protocol::LS2C_CHAT& chat) {
      ran.push_back(name + ":" + std::string(Text(chat.Msg())));
    };
  };
  table.Add<Protocol::LS2C_CHAT>(Layer::Screens, MessageId::LS2C_Chat, note("screens"));
  table.Add<Protocol::LS2C_CHAT>(Layer::Run, MessageId::LS2C_Chat, note("run"));
  table.Add<Protocol::LS2C_CHAT>(Layer::Socket, MessageId::LS2C_Chat, note("socket"));
  table.Add<Protocol::LS2C_CHAT>(Layer::Socket, MessageId::LS2C_Chat, note("socket2"));
  table.Add(Layer::Screens, MessageId::LS2C_NotifyStartMatch, [&ran](SocketManager&) { ran.push_back("start"); });

  table.Handle(socket, MessageId::LS2C_Chat, ChatBody("hi"));
  EXPECT_EQ(ran, (std::vector<std::string>{"socket:hi", "socket2:hi", "run:hi", "screens:hi"}));

  ran.clear();
  table.Handle(socket, MessageId::LS2C_Chat, std::string("not a table"));
  table.Handle(socket, MessageId::LS2C_NotifyStopMatch, ChatBody("hi"));
  EXPECT_TRUE(ran.empty());

  table.Handle(socket, MessageId::LS2C_NotifyStartMatch, std::string());
  EXPECT_EQ(ran, std::vector<std::string>{"start"});

  // One id, two readings of its body.
  EXPECT_THROW(table.Add<Protocol::LS2C_NOTIFY_ERROR>(Layer::Screens, MessageId::LS2C_Chat,
                                                      [](SocketManager&, const Protocol::LS2C_NOTIFY_ERROR&) {}),
               std::logic_error);
  EXPECT_THROW(table.Add(Layer::Screens, MessageId::LS2C_Chat, [](SocketManager&) {}), std::logic_error);
}

}  // namespace
}  // namespace tambrel
