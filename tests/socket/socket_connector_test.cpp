/*
 * Drives a SocketConnector against a loopback listener and checks what its callbacks hear. The
 * fixture's Connect hooks up recorders that turn callbacks into the events and packets lists, and
 * each socket test then sends raw frames and polls until those lists show the outcome. Callbacks
 * arrive while the test itself settles or polls Tcp, so nothing is observed between those calls.
 * The last two tests need no connection: they check how errors are classified and worded.
 */
#include "socket/socket_connector.h"

#include <gmock/gmock.h>

#include <thread>

#include "core/resources/text_data_manager.h"
#include "engine/platform/loopback_listener.h"
#include "engine/scene/world.h"
#include "protocol/messages.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

// Connect gives the connector this key and Frame signs with it by default, so both ends agree
// until a test changes one of them.
constexpr std::string_view kGameKey = "31337";

std::string ActionBody(float x) {
  flatbuffers::FlatBufferBuilder builder;
  const Protocol::Pos pos(x, 0);
  return FinishBody(builder, Protocol::CreateGS2C_NOTIFY_ACTIONDirect(builder, &pos, 0, 0,
                                                                      Protocol::ActionType::ActionType_Jump, "rival"));
}

std::string LoginBody(const char* credential) {
  flatbuffers::FlatBufferBuilder builder;
  const auto login = Protocol::CreateLoginDirect(builder, credential, "me");
  return FinishBody(builder, Protocol::CreateGS2C_RESPONSE_LOGIN(builder, login));
}

std::string Frame(MessageId id, std::string_view body, std::string_view key = kGameKey) {
  return EncodeFrame(static_cast<uint16_t>(id), body, key).value();
}

class SocketConnectorTest : public testing::Test {
 protected:
  // The callbacks are added before the attempt begins, so that no outcome can go unrecorded.
  void Connect(uint16_t port) {
    connector = SocketConnector::Create();
    connector->onConnect.Add([this](const std::string& type, const std::string& remote) {
      events.push_back("connect " + type + " " + remote);
    });
    connector->onDisconnect.Add([this](const std::string& type, SocketConnector* from) {
      EXPECT_EQ(from, connector.get());
      events.push_back("disconnect " + type);
    });
    connector->onException.Add(
        [this](const std::string& type, const SocketConnector::Error& error, SocketConnector*, const std::string& log) {
          EXPECT_EQ(log, "");
          events.push_back("exception " + type + " " + error.message);
        });
    connector->packetParser.Add([this](const std::string&, uint16_t id, const std::string& body) {
      // The packet is stored before the hook runs, because the hook may destroy the connector and
      // PollFor must still see the count.
      packets.emplace_back(id, body);
      if (onPacket) onPacket();
    });
    connector->Connect("Game", "127.0.0.1", port, std::string(kGameKey));
  }

  // Returns whether the condition held within about the given number of milliseconds. A condition
  // that ends the loop is evaluated once more for the result, so it must stay true once it is
  // true, and any side effect in it happens again.
  static bool PollUntil(const std::function<bool()>& condition, int tries = 5000) {
    for (; tries > 0 && !condition(); --tries) {
      std::this_thread::sleep_for(1ms);
      Tcp::Poll();
    }
    return condition();
  }
  bool PollFor(size_t packetCount) {
    return PollUntil([&] { return packets.size() >= packetCount; });
  }

  // Declared first, so it is destroyed last, after the listener and the connector.
  World world;
  LoopbackListener server;
  std::shared_ptr<SocketConnector> connector;
  std::vector<std::string> events;
  std::vector<std::pair<uint16_t, std::string>> packets;
  std::function<void()> onPacket;
};

TEST_F(SocketConnectorTest, FramesTravelSignedWithTheKeyOfTheirMoment) {
  Connect(server.port);
  // Not yet connected: dropped, not kept for later.
  connector->Send(5012, "early");
  Tcp::Settle(10s);
  ASSERT_TRUE(connector->IsConnected());
  EXPECT_THAT(events, ElementsAre("connect Game 127.0.0.1:" + std::to_string(server.port)));

  flatbuffers::FlatBufferBuilder builder;
  const std::string loadFinish = FinishBody(builder, Protocol::CreateC2GS_NOTIFY_LOAD_FINISH(builder));
  connector->Send(static_cast<uint16_t>(MessageId::C2GS_NotifyLoadFinish), loadFinish);
  const std::string sent = Frame(MessageId::C2GS_NotifyLoadFinish, loadFinish);
  // Equality also proves the drop: had "early" been kept, its bytes would stand before this frame.
  EXPECT_EQ(server.ReceiveUntil(sent), sent);

  // The new key comes inside a reply signed with the old one, and holds only once the listener has put it in place.
  server.Send(Frame(MessageId::GS2C_ResponseLogin, LoginBody("fresh")) +
              Frame(MessageId::GS2C_NotifyAction, ActionBody(20)));
  ASSERT_TRUE(PollFor(2));
  EXPECT_EQ(packets[0].first, 6001);
  EXPECT_EQ(Text(OpenBody<Protocol::GS2C_RESPONSE_LOGIN>(packets[0].second)->LoginInfo()->Credential()), "fresh");
  connector->SetSecretKey("fresh");

  const std::string late = Frame(MessageId::GS2C_NotifyAction, ActionBody(33.15f));
  const std::string next = Frame(MessageId::GS2C_NotifyAction, ActionBody(46.3f), "fresh");
  // The late frame still carries the old key and must fail the check. The first three bytes of the
  // next frame arrive with it, so the connector has to drop the one and hold the fragment of the
  // other until its rest comes.
  server.Send(late + next.substr(0, 3));
  ASSERT_TRUE(PollUntil([&] { return events.size() == 2; }));
  server.Send(next.substr(3));
  ASSERT_TRUE(PollFor(3));
  EXPECT_EQ(events.back(), "exception Game HASH_CHECK_ERROR");
  EXPECT_EQ(OpenBody<Protocol::GS2C_NOTIFY_ACTION>(packets[2].second)->Pos()->PosX(), 46.3f);

  // The connection goes on past frames that are no messages or whose bodies are unsound; errors come unsigned.
  flatbuffers::FlatBufferBuilder error;
  const std::string reason =
      FinishBody(error, Protocol::CreateGS2C_NOTIFY_ERROR(error, Protocol::TBXResult::TBX_DestroyedGameRoom));
  server.Send(EncodeFrame(999, ActionBody(1), "fresh").value() + Frame(MessageId::GS2C_NotifyAction, "xyz", "fresh") +
              EncodeUnsignedFrame(6900, reason));
  ASSERT_TRUE(PollFor(4));
  // The fourth packet is the error itself, so neither the unknown id 999 nor the "xyz" body was
  // delivered; the event count below shows that they raised no exception either.
  EXPECT_EQ(packets[3].first, 6900);
  EXPECT_EQ(OpenBody<Protocol::GS2C_NOTIFY_ERROR>(packets[3].second)->Reason(),
            Protocol::TBXResult::TBX_DestroyedGameRoom);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_TRUE(connector->IsConnected());
}

TEST_F(SocketConnectorTest, RefusalIsADisconnectAndTheConnectorFallsSilent) {
  // The temporary listener is gone when this statement ends, so nothing listens on its port while
  // the attempt is settled.
  Connect(LoopbackListener().port);
  Tcp::Settle(10s);
  ASSERT_TRUE(PollUntil([&] { return !events.empty(); }));
  EXPECT_THAT(events, ElementsAre("disconnect Game"));
  EXPECT_TRUE(connector->IsDestroyed());
  EXPECT_FALSE(connector->IsConnected());
}

TEST_F(SocketConnectorTest, ClosedStreamShowsOnlyWhenAWriteFails) {
  Connect(server.port);
  Tcp::Settle(10s);
  flatbuffers::FlatBufferBuilder builder;
  server.Send(
      Frame(MessageId::GS2C_NotifyGameStart, FinishBody(builder, Protocol::CreateGS2C_NOTIFY_GAME_START(builder))));
  server.HangUp();
  // Some fifty polls after the hang-up there is still just the connect event: the end of the
  // stream is not reported by reading.
  EXPECT_FALSE(PollUntil([&] { return events.size() > 1; }, 50));
  ASSERT_THAT(packets, ElementsAre(Pair(6012, testing::_)));

  // TCP may accept a first write after the peer has closed and fail a later one, so the ping is
  // repeated until the loss is reported.
  ASSERT_TRUE(PollUntil([&] {
    connector->Send(5000, "ping");
    return events.size() > 1;
  }));
  EXPECT_EQ(events.back(), "disconnect Game");
  EXPECT_TRUE(connector->IsDestroyed());
}

TEST_F(SocketConnectorTest, ListenerMayDestroyAndDropTheConnectorMidRead) {
  Connect(server.port);
  Tcp::Settle(10s);
  // The hook gives up the fixture's pointer while the connector is still delivering a packet. It
  // could not run twice, since connector is empty afterwards.
  onPacket = [&] {
    connector->Destroy();
    connector.reset();
  };
  // Both frames go out in one send, so the second may already be buffered when the first destroys
  // the connector; it must not be delivered.
  server.Send(Frame(MessageId::GS2C_NotifyAction, ActionBody(1)) + Frame(MessageId::GS2C_NotifyAction, ActionBody(2)));
  ASSERT_TRUE(PollFor(1));
  server.Send(Frame(MessageId::GS2C_NotifyAction, ActionBody(3)));
  EXPECT_FALSE(PollUntil([&] { return packets.size() > 1; }, 50));
}

TEST(SocketConnectorErrors, LossesAreDisconnectsAndFailedAttemptsExceptions) {
  struct Case {
    SocketError::Code code;
    bool wasConnected;
    bool disconnect;
  };
  // The code decides alone except for kOther, where wasConnected does: true makes it a disconnect,
  // false an exception. A refused or timed-out attempt counts as a disconnect although it never
  // connected.
  const Case cases[] = {
      {SocketError::kReset, true, true},
      {SocketError::kAborted, true, true},
      {SocketError::kTimedOut, false, true},
      {SocketError::kRefused, false, true},
      {SocketError::kHostNotFound, false, true},
      {SocketError::kHostUnreachable, false, false},
      {SocketError::kNetworkUnreachable, false, false},
      {SocketError::kOther, true, true},
      {SocketError::kOther, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(SocketConnector::IsDisconnect({c.code, "", c.wasConnected}), c.disconnect);
  }
}

using SocketErrorTexts = EssentialsTest;

TEST_F(SocketErrorTexts, EachCodeHasItsTextAndOthersTheUnknownOne) {
  std::set<std::string> texts;
  for (int code = SocketErrCode::DISCONNECT; code <= SocketErrCode::TIMEOUT_INGAME; ++code) {
    const std::string text = SocketErrorMsg::GetErrStr(code);
    EXPECT_FALSE(text.starts_with("TEXT ID")) << code;
    // The set merges equal texts, so the count of five below fails if two codes share one.
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 5u);
  EXPECT_EQ(SocketErrorMsg::GetErrStr(SocketErrCode::DEFAULT), "SOCKET UNKNOWN");
  EXPECT_EQ(SocketErrorMsg::GetErrStr(7), "SOCKET UNKNOWN");
}

}  // namespace
}  // namespace tambrel
