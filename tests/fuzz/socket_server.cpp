// Frames from four players into the lobby, game and community servers. The input is a list of chunks:
//
//   byte 0     bits 0-1: the player; bits 2-3: the server (0 lobby, 1 game, 2 community); bit 4: sent as it stands
//   bytes 1-2  the message id, little-endian
//   bytes 3-4  the length n of what follows, little-endian
//   n bytes    the body, framed and signed with the key in force on that connection; or bytes sent as they stand
//
// Before the first chunk each player has signed in, looked up the lobby, and logged in to the lobby and the community
// as a client does. A player takes up a match that its lobby connection brings by logging in to the game server, and
// switches to the key of each login reply. After each chunk a ping shows that the server is still answering.

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/temporary_folder.h"
#include "fuzz_target.h"
#include "records/social_records.h"
#include "server/local_server.h"
#include "server/plain_client.h"
#include "server/socket_client.h"

namespace tambrel::server {
namespace {

constexpr size_t kPlayers = 4;
constexpr size_t kChunkHeader = 5;
constexpr auto kPatience = std::chrono::milliseconds(2000);

enum Server : uint8_t { kLobby, kGame, kCommunity };

struct Player {
  PlainClient web;
  int seq = 0;
  std::array<std::unique_ptr<SocketClient>, 3> connections;
};

std::string Login(MessageId id, std::string_view key, std::string_view player) {
  flatbuffers::FlatBufferBuilder builder;
  if (id == MessageId::C2CS_ReqLogin) {
    return FinishBody(
        builder, Protocol::CreateC2CS_REQ_LOGIN(builder, builder.CreateString(player), builder.CreateString("LB")));
  }
  const auto login = Protocol::CreateLogin(builder, builder.CreateString(key), builder.CreateString(player));
  if (id == MessageId::C2GS_RequestLogin) {
    return FinishBody(builder, Protocol::CreateC2GS_REQUEST_LOGIN(builder, login));
  }
  return FinishBody(builder, Protocol::CreateC2LS_REQUEST_LOGIN(builder, login));
}

void Fail(std::string_view problem) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(problem.size()), problem.data());
  std::abort();
}

class Harness {
 public:
  Harness() {
    server.emplace(settings);
    for (Player& player : players) {
      player.web.address = server->Address();
      if (!player.web.SignIn()) Fail("a newcomer cannot sign in");
    }
  }

  void Run(std::string_view input) {
    for (Player& player : players) Connect(player);
    while (input.size() >= kChunkHeader) {
      const auto byte = [&](size_t at) { return static_cast<uint8_t>(input[at]); };
      Player& player = players[byte(0) & 3];
      const auto target = static_cast<Server>((byte(0) >> 2) & 3);
      const bool isRaw = (byte(0) & 0x10) != 0;
      const auto id = static_cast<MessageId>(byte(1) | byte(2) << 8);
      const size_t size = std::min<size_t>(byte(3) | byte(4) << 8, input.size() - kChunkHeader);
      const std::string body(input.substr(kChunkHeader, size));
      input.remove_prefix(kChunkHeader + size);
      if (target > kCommunity || !player.connections[target]) continue;

      SocketClient& connection = *player.connections[target];
      if (isRaw) {
        connection.SendBytes(body);
      } else {
        connection.Send(id, body);
      }
      Settle(player, target);
    }
    for (Player& player : players) {
      for (auto& connection : player.connections) connection.reset();
    }
  }

 private:
  void Connect(Player& player) {
    const auto lookup = player.web.Ask(++player.seq, ToS_FIND_LOBBY_SERVER{.roomNumber = -1, .type = "COOP"});
    if (!lookup) Fail("the lobby cannot be looked up");
    const std::string id = std::to_string(player.web.session.userId);
    player.connections[kLobby] = LogIn(server->LobbyAddress(), lookup->lobbySvrKey, MessageId::C2LS_RequestLogin, id);
    player.connections[kCommunity] =
        LogIn(server->CommunityAddress(), player.web.session.commSvrKey, MessageId::C2CS_ReqLogin, id);
    player.connections[kGame].reset();
    if (!player.connections[kLobby] || !player.connections[kCommunity]) Fail("a player cannot log in");
  }

  std::unique_ptr<SocketClient> LogIn(const std::string& address, const std::string& key, MessageId login,
                                      const std::string& id) {
    auto connection = std::make_unique<SocketClient>(address, key);
    connection->Send(login, Login(login, key, id));
    const auto reply = connection->Receive(kPatience);
    if (!reply || reply->verdict != ReceivedFrame::Verdict::kDeliver) return nullptr;
    TakeNewKey(*connection, *reply);
    return connection;
  }

  static void TakeNewKey(SocketClient& connection, const ReceivedFrame& frame) {
    const Protocol::Login* login = nullptr;
    if (frame.id == static_cast<uint16_t>(MessageId::LS2C_ResponseLogin)) {
      if (const auto* reply = OpenBody<Protocol::LS2C_RESPONSE_LOGIN>(frame.body)) login = reply->LoginInfo();
    } else if (frame.id == static_cast<uint16_t>(MessageId::GS2C_ResponseLogin)) {
      if (const auto* reply = OpenBody<Protocol::GS2C_RESPONSE_LOGIN>(frame.body)) login = reply->LoginInfo();
    }
    if (login) connection.key = Text(login->Credential());
  }

  // Pings and waits for the answer, taking up what comes meanwhile as a client would.
  void Settle(Player& player, Server target) {
    SocketClient& connection = *player.connections[target];
    if (target == kCommunity) {
      flatbuffers::FlatBufferBuilder builder;
      connection.Send(MessageId::C2CS_UpdateStatus,
                      FinishBody(builder, Protocol::CreateC2CS_UPDATE_STATUS(builder, builder.CreateString("LB"))));
    } else {
      flatbuffers::FlatBufferBuilder builder;
      connection.Send(target == kLobby ? MessageId::C2LS_Ping : MessageId::C2GS_Ping,
                      FinishBody(builder, Protocol::CreateC2LS_PING(builder, 1)));
    }
    const uint16_t answer = static_cast<uint16_t>(target == kCommunity ? MessageId::CS2C_StatusUpdated
                                                  : target == kLobby   ? MessageId::LS2C_Ping
                                                                       : MessageId::GS2C_Ping);
    while (const auto frame = connection.Receive(kPatience)) {
      TakeNewKey(connection, *frame);
      if (frame->id == static_cast<uint16_t>(MessageId::LS2C_NotifyMatchComplete)) TakeMatch(player, *frame);
      if (frame->id == answer) return;
    }
    // Cut off by the server, or left waiting for the rest of a frame that raw bytes began: it takes no more chunks.
    player.connections[target].reset();
  }

  void TakeMatch(Player& player, const ReceivedFrame& frame) {
    const auto* match = OpenBody<Protocol::LS2C_NOTIFY_MATCH_COMPLETE>(frame.body);
    if (!match) return;
    const std::string address = fmt::format("127.0.0.1:{}", match->ServerPort());
    player.connections[kGame] = LogIn(address, std::string(Text(match->CredentialKey())), MessageId::C2GS_RequestLogin,
                                      std::to_string(player.web.session.userId));
  }

  TemporaryFolder folder;
  ServerSettings settings{.dataFolder = folder.GetPath()};
  std::optional<LocalServer> server;
  std::array<Player, kPlayers> players;
};

}  // namespace
}  // namespace tambrel::server

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tambrel::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tambrel::server::Harness harness;
  harness.Run(tambrel::InputText(data, size));
  tambrel::AbortOnFaults();
  return 0;
}
