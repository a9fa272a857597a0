// Frames from four players into the lobby, game and community servers. The input is a list of chunks:
//
//   byte 0     bits 0-1: the player; bits 2-3: the server (0 lobby, 1 game, 2 community); bit 4: sent as it stands
//   bytes 1-2  the message id, little-endian
//   bytes 3-4  the length n of what follows, little-endian
//   n bytes    the body, framed and signed with the key in force on that connection; or bytes sent as they stand
//
// The players sign in and look up the lobby once, for all inputs: a lobby's key logs in again until the next lookup.
// Before the first chunk of each input each player has logged in to the lobby and the community as a client does, so
// that an input starts from fresh connections. A player takes up a match that its lobby connection brings by logging in
// to the game server, and switches to the key of each login reply. After each chunk a marker frame (a ping, or a status
// on the community) goes with it in the same write, and its answer shows that the server is still answering. When the
// bytes sent so far end inside a frame, the server waits for the rest of it, so no marker is sent and nothing awaited:
// the next chunk on that connection goes on with the frame.

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/temporary_folder.h"
#include "fuzz_target.h"
#include "protocol/frame.h"
#include "records/social_records.h"
#include "server/local_server.h"
#include "server/plain_client.h"
#include "server/socket_client.h"

namespace tambrel::server {
namespace {

constexpr size_t kPlayers = 4;
constexpr size_t kChunkHeader = 5;
// Only for an answer that is due: a server that answers at all does so within milliseconds.
constexpr auto kPatience = std::chrono::milliseconds(2000);

enum Server : uint8_t { kLobby, kGame, kCommunity };

// A connection, and what it has sent cut into frames as the server cuts it.
struct Link {
  std::unique_ptr<SocketClient> client;
  FrameReader sent;

  void Note(std::string_view bytes) {
    sent.Append(bytes);
    while (sent.Cut()) {
    }
  }
  bool Send(std::string_view bytes) {
    Note(bytes);
    return client->SendBytes(bytes);
  }
  // The server holds the beginning of a frame and reads on into it.
  bool IsInsideAFrame() const { return sent.PendingSize() > 0; }
};

struct Player {
  PlainClient web;
  int seq = 0;
  std::string lobbyKey;
  std::array<Link, 3> connections;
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
      const auto lookup = player.web.Ask(++player.seq, ToS_FIND_LOBBY_SERVER{.roomNumber = -1, .type = "COOP"});
      if (!lookup) Fail("the lobby cannot be looked up");
      player.lobbyKey = lookup->lobbySvrKey;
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
      if (target > kCommunity || !player.connections[target].client) continue;

      Link& link = player.connections[target];
      std::optional<std::string> bytes = isRaw ? body : EncodeFrame(static_cast<uint16_t>(id), body, link.client->key);
      if (bytes) Settle(player, target, std::move(*bytes));
    }
    for (Player& player : players) {
      for (Link& link : player.connections) link = {};
    }
  }

 private:
  void Connect(Player& player) {
    const std::string id = std::to_string(player.web.session.userId);
    player.connections[kLobby] = LogIn(server->LobbyAddress(), player.lobbyKey, MessageId::C2LS_RequestLogin, id);
    player.connections[kCommunity] =
        LogIn(server->CommunityAddress(), player.web.session.commSvrKey, MessageId::C2CS_ReqLogin, id);
    player.connections[kGame] = {};
    if (!player.connections[kLobby].client || !player.connections[kCommunity].client) Fail("a player cannot log in");
  }

  Link LogIn(const std::string& address, const std::string& key, MessageId login, const std::string& id) {
    Link link{.client = std::make_unique<SocketClient>(address, key)};
    link.Send(EncodeFrame(static_cast<uint16_t>(login), Login(login, key, id), key).value());
    const auto reply = link.client->Receive(kPatience);
    if (!reply || reply->verdict != ReceivedFrame::Verdict::kDeliver) return {};
    TakeNewKey(*link.client, *reply);
    return link;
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

  static std::string Marker(Server target, std::string_view key) {
    flatbuffers::FlatBufferBuilder builder;
    if (target == kCommunity) {
      return EncodeFrame(static_cast<uint16_t>(MessageId::C2CS_UpdateStatus),
                         FinishBody(builder, Protocol::CreateC2CS_UPDATE_STATUS(builder, builder.CreateString("LB"))),
                         key)
          .value();
    }
    return EncodeFrame(static_cast<uint16_t>(target == kLobby ? MessageId::C2LS_Ping : MessageId::C2GS_Ping),
                       FinishBody(builder, Protocol::CreateC2LS_PING(builder, 1)), key)
        .value();
  }

  // Sends the chunk with a marker behind it, in one write so that neither waits for the other's acknowledgement, and
  // waits for the marker's answer, taking up what comes meanwhile as a client would. A chunk that ends inside a frame
  // goes alone, and what the server answers to that frame is taken up after a later chunk.
  void Settle(Player& player, Server target, std::string bytes) {
    Link& link = player.connections[target];
    const auto reset = [&] { player.connections[target] = {}; };
    link.Note(bytes);
    if (link.IsInsideAFrame()) {
      if (!link.client->SendBytes(bytes)) reset();
      return;
    }
    const std::string marker = Marker(target, link.client->key);
    link.Note(marker);
    if (!link.client->SendBytes(bytes + marker)) return reset();
    const uint16_t answer = static_cast<uint16_t>(target == kCommunity ? MessageId::CS2C_StatusUpdated
                                                  : target == kLobby   ? MessageId::LS2C_Ping
                                                                       : MessageId::GS2C_Ping);
    while (const auto frame = link.client->Receive(kPatience)) {
      TakeNewKey(*link.client, *frame);
      if (frame->id == static_cast<uint16_t>(MessageId::LS2C_NotifyMatchComplete)) TakeMatch(player, *frame);
      if (frame->id == answer) return;
    }
    // Cut off by the server: it takes no more chunks.
    reset();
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
