// What the lobby and game servers send a client that has asked for a room, as records: a message id and a body length,
// two bytes each, little-endian, then the body. Each is framed and signed with the key of the moment and sent on the
// connection of its server. A login reply that holds a key hands it over, as a server's does. The match-complete
// message names the game server that the harness keeps, whatever its body says. An input that begins with 0xFF is
// instead a raw byte stream on the lobby connection, frames and all.

#include <chrono>
#include <optional>

#include "core/app/deployment.h"
#include "core/app/game_options.h"
#include "core/web/web_server/web_server.h"
#include "drive/essentials.h"
#include "engine/base/json_record.h"
#include "engine/platform/http.h"
#include "engine/platform/tcp.h"
#include "engine/scene/world.h"
#include "fuzz_target.h"
#include "protocol/messages.h"
#include "records/sign_in_records.h"
#include "records/social_records.h"
#include "socket/socket_manager.h"
#include "support/scripted_socket_server.h"
#include "support/scripted_web_server.h"

namespace tambrel {
namespace {

using Id = Protocol::MessageId;
constexpr float kFrame = 1.0f / 60.0f;

struct Client {
  Client() {
    GameOptions::SetServerType(GameOptions::eServerType::EN, false);
    if (!Deployment::UseServer(web.Address())) std::abort();
    web.AnswerWith([this](const WebPost& post) { return Answer(post); });
    StartEssentials();
    WebServer::Instance()->SendAuth({}, {});
    Frames(3);
    WebServer::Instance()->SendFindLobbyServer("COOP", "-1", {}, {});
    Frames(3);
  }

  WebReply Answer(const WebPost& post) {
    if (post.path.ends_with("ToS_AUTH")) {
      return {200, "ToC_AUTH|" + ToJson(ToC_AUTH{
                                     .userId = 1, .gameUrl = web.Address(), .accessToken = "token", .password = "pw"})};
    }
    if (post.path.ends_with("ToS_FIND_LOBBY_SERVER")) {
      ToC_FIND_LOBBY_SERVER answer;
      answer.lobbySvrAddr = lobby.Address();
      answer.lobbySvrKey = "lobbyKey";
      return {200, "ToC_FIND_LOBBY_SERVER|" + ToJson(answer)};
    }
    // No race loads in this bare world.
    return {500, ""};
  }

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      Http::Settle(std::chrono::milliseconds(200));
      Tcp::Settle(std::chrono::milliseconds(20));
      Http::Poll(kFrame);
      world.Step(kFrame);
    }
  }

  void Deliver(uint16_t id, const std::string& body) {
    if (id == static_cast<uint16_t>(Id::LS2C_NotifyMatchComplete)) {
      flatbuffers::FlatBufferBuilder builder;
      const auto match = Protocol::CreateLS2C_NOTIFY_MATCH_COMPLETEDirect(
          builder, "127.0.0.1", static_cast<uint16_t>(game.Port()), "gameKey");
      game.SetKey("gameKey");
      lobby.Send(id, FinishBody(builder, match));
      return;
    }
    const bool isGame = id >= 6000 && id < 7000;
    ScriptedSocketServer& server = isGame ? game : lobby;
    server.Send(id, body);
    // The reply is signed with the key before it; what follows, with the one it holds.
    if (id == static_cast<uint16_t>(Id::LS2C_ResponseLogin) || id == static_cast<uint16_t>(Id::GS2C_ResponseLogin)) {
      std::string copy = body;
      if (const auto* reply = OpenBody<Protocol::LS2C_RESPONSE_LOGIN>(copy); reply && reply->LoginInfo()) {
        server.SetKey(std::string(Text(reply->LoginInfo()->Credential())));
      }
    }
  }

  World world;
  ScriptedWebServer web;
  ScriptedSocketServer lobby{"lobbyKey"};
  ScriptedSocketServer game{"gameKey"};
};

}  // namespace
}  // namespace tambrel

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tambrel::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tambrel;
  constexpr size_t kMostRecords = 12;
  static Client client;
  const Ref<SocketManager> sockets = SocketManager::Instance();
  client.lobby.SetKey("lobbyKey");
  client.lobby.Forget();
  sockets->RequestConnectLobby();
  for (int frame = 0; frame < 30 && !client.lobby.LastOf(3001); ++frame) client.Frames(1);

  const std::string_view input = InputText(data, size);
  if (!input.empty() && static_cast<uint8_t>(input[0]) == 0xFF) {
    client.lobby.SendBytes(std::string(input.substr(1)));
    client.Frames(4);
  } else {
    size_t at = 0;
    for (size_t record = 0; record < kMostRecords && at + 4 <= input.size(); ++record) {
      const auto byte = [&](size_t offset) { return static_cast<uint16_t>(static_cast<uint8_t>(input[at + offset])); };
      const uint16_t id = byte(0) | static_cast<uint16_t>(byte(1) << 8);
      const size_t length = std::min<size_t>(byte(2) | static_cast<size_t>(byte(3) << 8), input.size() - at - 4);
      client.Deliver(id, std::string(input.substr(at + 4, length)));
      at += 4 + length;
      client.Frames(3);
    }
  }
  // Whatever came, the next case starts from no connection.
  sockets->LobbySocketDestory();
  sockets->GameSocketDestory();
  client.Frames(1);
  AbortOnFaults();
  return 0;
}
