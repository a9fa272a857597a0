/*
 * Times how long one racer's action takes to reach another while chat and run commands load the
 * same server. Guild members and racers connect first; then threads keep the load going while the
 * calling thread sends actions on one racer's socket and waits for each on another's. BenchClient
 * carries the web commands, whose answers hold the addresses and keys for the first sockets, and
 * StartRace takes each racer on from web to lobby to game. The load threads share two atomics, one
 * that tells them to stop and one that counts failed players.
 */
#include "bench/relay.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/server_client.h"
#include "bench/server_process.h"
#include "drive/driver.h"
#include "engine/base/json_record.h"
#include "engine/base/strings.h"
#include "protocol/frame.h"
#include "protocol/messages.h"
#include "protocol/records.h"
#include "records/guild_records.h"
#include "records/run_records.h"
#include "records/sign_in_records.h"
#include "records/signature.h"
#include "records/social_records.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kMembers = 10;
constexpr int kRacers = 4;
constexpr int kCommandPlayers = 50;
constexpr int kActions = 500;
// With 500 actions, these pauses alone spread the samples over at least five seconds.
constexpr auto kBetweenActions = milliseconds(10);

// Builds one message body: `create` gets a fresh builder and returns the finished table's offset.
// The builder ends with the call, so the bytes are handed back as a string.
template <class Create>
std::string Body(Create create) {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, create(builder));
}

// One connection to a socket server, speaking the frames by hand.
class Wire {
 public:
  Wire(std::string_view address, std::string key)
      : key(std::move(key)), socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const auto port = ParseNumber<uint16_t>(address.substr(address.find(':') + 1));
    sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port.value_or(0))};
    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
      throw StepFailure(fmt::format("cannot connect to {}", address));
    }
  }
  ~Wire() { close(socket); }
  Wire(const Wire&) = delete;
  Wire& operator=(const Wire&) = delete;

  // A send may take only part of the bytes, so the rest is offered again until none is left.
  // MSG_NOSIGNAL makes a closed connection return false here, where it would otherwise raise
  // SIGPIPE and end the bench.
  bool SendBytes(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
  }
  // Encodes with the key held at this moment, so a change of key affects only frames built after
  // it.
  std::string Frame(MessageId id, const std::string& body) const {
    return EncodeFrame(static_cast<uint16_t>(id), body, key).value();
  }
  bool Send(MessageId id, const std::string& body) const { return SendBytes(Frame(id, body)); }

  // The next frame of that id; throws when none comes in time.
  ReceivedFrame ReceiveOf(MessageId id, milliseconds patience = milliseconds(15'000)) {
    // One deadline covers the whole call, so a stream of other messages cannot stretch the wait.
    const auto deadline = Clock::now() + patience;
    while (true) {
      // Frames already buffered are looked at before the socket is read again, as one read may
      // bring several. Those with another id are dropped for good, so callers must ask for
      // messages in the order in which they arrive.
      while (std::optional<ReceivedFrame> frame = reader.Next(key)) {
        if (frame->id == static_cast<uint16_t>(id)) return *frame;
      }
      const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
      pollfd waiting{.fd = socket, .events = POLLIN};
      char bytes[16384];
      // Time running out, a closed connection and a socket error all come out as zero or less, and
      // end in the same exception.
      const ssize_t count = left.count() > 0 && poll(&waiting, 1, static_cast<int>(left.count())) > 0
                                ? ::recv(socket, bytes, sizeof bytes, 0)
                                : 0;
      if (count <= 0) throw StepFailure(fmt::format("no {} came", MessageName(static_cast<uint16_t>(id))));
      reader.Append(std::string_view(bytes, static_cast<size_t>(count)));
    }
  }

  // Reads whatever has come, without waiting.
  void Discard() const {
    // Each thread has its own sink, since the chat threads and the measuring thread call this at
    // once. The bytes bypass `reader` and may stop in the middle of a frame, so a wire that has
    // been discarded from must not go back to ReceiveOf.
    static thread_local char sink[65536];
    while (recv(socket, sink, sizeof sink, MSG_DONTWAIT) > 0) {
    }
  }

  // Used for both directions. It starts as the key given for logging in, and StartRace replaces it
  // with the credential from the login reply.
  std::string key;

 private:
  int socket;
  FrameReader reader;
};

// Both servers take the same login table, wrapped in a different message. Any id other than
// C2GS_RequestLogin gets the lobby's form.
std::string KeyedLogin(MessageId id, std::string_view key, std::string_view player) {
  flatbuffers::FlatBufferBuilder builder;
  const auto login = Protocol::CreateLogin(builder, builder.CreateString(key), builder.CreateString(player));
  if (id == MessageId::C2GS_RequestLogin) {
    return FinishBody(builder, Protocol::CreateC2GS_REQUEST_LOGIN(builder, login));
  }
  return FinishBody(builder, Protocol::CreateC2LS_REQUEST_LOGIN(builder, login));
}

void Require(bool isDone, std::string_view what) {
  if (!isDone) throw StepFailure(fmt::format("the server would not {}", what));
}

// Named, in one of the server's own guilds, and on line in its room.
std::unique_ptr<Wire> GuildMember(BenchClient& player) {
  Require(player.SignIn(), "sign a member in");
  Require(player.Ask(ToS_INIT{.lang = "en"}).has_value(), "start a member");
  Require(player.Ask(ToS_CHANGE_PROFILE{.nickname = "Member" + std::to_string(player.UserId()), .userpic = "C003_C1"})
              .has_value(),
          "name a member");
  const auto listed = player.Ask(ToS_GUILD_DATAS{});
  Require(listed && listed->guildList, "list its guilds");
  // Stops at the first guild that accepts, so a guild that refuses just leads to the next. An
  // empty list, or refusals from all of them, fails the requirement below.
  const bool hasJoined = std::ranges::any_of(*listed->guildList, [&](const P_GuildInfoData& guild) {
    return player.Ask(ToS_JOIN_GUILD{.guildId = guild.guildId}).has_value();
  });
  Require(hasJoined, "take a member into a guild");
  // The chat server's address and key came with the sign-in, so SignIn must have succeeded before
  // this.
  auto wire = std::make_unique<Wire>(player.Session().commSvrAddr, player.Session().commSvrKey);
  wire->Send(MessageId::C2CS_ReqLogin, Body([&](auto& builder) {
               return Protocol::CreateC2CS_REQ_LOGIN(builder, builder.CreateString(std::to_string(player.UserId())),
                                                     builder.CreateString("GR"));
             }));
  // Waiting for the reply ensures that the login has been answered before the caller sends any
  // chat on this wire.
  wire->ReceiveOf(MessageId::CS2C_RespLogin);
  return wire;
}

struct Racer {
  std::unique_ptr<BenchClient> web;
  std::unique_ptr<Wire> lobby;
  std::unique_ptr<Wire> game;
};

// Four players of quick play, each in a room of its own, make one match, load and start it together.
void StartRace(std::vector<Racer>& racers) {
  const GamePlayerRecord own{.playerSetting = {.character = "C001", .ride = "R001"},
                             .options = GamePlayerRecord::PhotoOptions("")};
  for (Racer& racer : racers) {
    Require(racer.web->SignIn(), "sign a racer in");
    const auto found = racer.web->Ask(ToS_FIND_LOBBY_SERVER{.roomNumber = -1, .type = "COOP"});
    Require(found.has_value(), "find its lobby");
    racer.lobby = std::make_unique<Wire>(found->lobbySvrAddr, found->lobbySvrKey);
    racer.lobby->Send(MessageId::C2LS_RequestLogin, KeyedLogin(MessageId::C2LS_RequestLogin, found->lobbySvrKey,
                                                               std::to_string(racer.web->UserId())));
    // The reply is read in place from the frame's body, so the frame is kept in a local for as
    // long as `reply` is used.
    const ReceivedFrame login = racer.lobby->ReceiveOf(MessageId::LS2C_ResponseLogin);
    const auto* reply = OpenBody<Protocol::LS2C_RESPONSE_LOGIN>(login.body);
    Require(reply && reply->LoginInfo(), "log a racer in to the lobby");
    // The login itself goes out under the key from the web answer; from the room request on, both
    // sides use the credential.
    racer.lobby->key = Text(reply->LoginInfo()->Credential());
    racer.lobby->Send(MessageId::C2LS_RequestCreateRoom, Body([&](auto& builder) {
                        const auto record = own.Write(builder);
                        return Protocol::CreateC2LS_REQUEST_CREATE_ROOM(builder, record,
                                                                        Protocol::RoomType::RoomType_Coop);
                      }));
    racer.lobby->ReceiveOf(MessageId::LS2C_NotifyCreateRoomResult);
    racer.lobby->Send(MessageId::C2LS_RequestStartMatch,
                      Body([](auto& builder) { return Protocol::CreateC2LS_REQUEST_START_MATCH(builder); }));
  }
  // A second loop, because one match is to take all four: waiting for it inside the first loop
  // would hold up the racers who have not yet asked.
  for (Racer& racer : racers) {
    const ReceivedFrame frame = racer.lobby->ReceiveOf(MessageId::LS2C_NotifyMatchComplete);
    const auto* match = OpenBody<Protocol::LS2C_NOTIFY_MATCH_COMPLETE>(frame.body);
    Require(match != nullptr, "match the racers");
    const std::string key(Text(match->CredentialKey()));
    racer.game = std::make_unique<Wire>(fmt::format("127.0.0.1:{}", match->ServerPort()), key);
    racer.game->Send(MessageId::C2GS_RequestLogin,
                     KeyedLogin(MessageId::C2GS_RequestLogin, key, std::to_string(racer.web->UserId())));
    const ReceivedFrame login = racer.game->ReceiveOf(MessageId::GS2C_ResponseLogin);
    const auto* reply = OpenBody<Protocol::GS2C_RESPONSE_LOGIN>(login.body);
    Require(reply && reply->LoginInfo(), "log a racer in to the race");
    racer.game->key = Text(reply->LoginInfo()->Credential());
    racer.game->Send(MessageId::C2GS_NotifyLoadStart,
                     Body([](auto& builder) { return Protocol::CreateC2GS_NOTIFY_LOAD_START(builder); }));
    racer.game->Send(MessageId::C2GS_NotifyLoadFinish,
                     Body([](auto& builder) { return Protocol::CreateC2GS_NOTIFY_LOAD_FINISH(builder); }));
  }
  // Awaited only after every racer has reported its loading finished, for the same reason as the
  // match.
  for (Racer& racer : racers) racer.game->ReceiveOf(MessageId::GS2C_NotifyGameStart);
}

// Runs of the championship, over and over, until told to stop.
void PlayRuns(BenchClient& player, const std::atomic<bool>& isRacing, std::atomic<int>& failed) {
  // A failed sign-in is folded into an empty `init`, so one check covers both. Each player adds at
  // most one to `failed`, which lets the final message count players and not commands.
  const auto init = player.SignIn() ? player.Ask(ToS_INIT{}) : std::nullopt;
  if (!init || !init->playSetting || init->playSetting->empty()) {
    ++failed;
    return;
  }
  const P_PlaySetting team = init->playSetting->front();
  // The flag is read between runs only, so a run that has begun is also finished. The rising score
  // makes each finish differ from the last.
  for (int64_t score = 1; isRacing; ++score) {
    const bool played = player.Ask(ToS_PLAY_GAME{.mode = "NORMAL", .stage = 1, .playSetting = team}) &&
                        player.Ask(ToS_FINISH_GAME{
                            .mode = "NORMAL", .isClear = true, .playScore = score, .playGold = 10, .playTime = 30});
    if (!played) {
      ++failed;
      return;
    }
  }
}

}  // namespace

void MeasureRelayUnderChat() {
  const ServerProcess server;
  std::vector<std::unique_ptr<BenchClient>> members;
  std::vector<std::unique_ptr<Wire>> rooms;
  for (int i = 0; i < kMembers; ++i) {
    members.push_back(std::make_unique<BenchClient>(server.address));
    rooms.push_back(GuildMember(*members.back()));
  }
  std::vector<Racer> racers(kRacers);
  for (Racer& racer : racers) racer.web = std::make_unique<BenchClient>(server.address);
  StartRace(racers);

  std::atomic<bool> isRacing = true;
  std::atomic<int> failed = 0;
  std::vector<double> relayMilliseconds;
  {
    // The threads are declared after the clients they use, so on leaving the block they are joined
    // before those clients are destroyed.
    std::vector<std::unique_ptr<BenchClient>> players;
    std::vector<std::jthread> load;
    for (int i = 0; i < kCommandPlayers; ++i) {
      players.push_back(std::make_unique<BenchClient>(server.address));
      // The pointer is captured by value: the vector may move its elements as it grows, but the
      // client itself stays where it is on the heap.
      load.emplace_back([&, player = players.back().get()] { PlayRuns(*player, isRacing, failed); });
    }
    // Each member says the same line over and over, in bursts, and reads what the room says.
    for (const auto& room : rooms) {
      load.emplace_back([&, wire = room.get()] {
        std::string burst;
        // The frame is encoded once and repeated 64 times, so the sending loop spends its time on
        // the socket and not on building messages.
        const std::string line =
            wire->Frame(MessageId::C2CS_GuildChat, Body([](auto& builder) {
                          return Protocol::CreateC2CS_GUILD_CHAT(builder, builder.CreateString("are we there yet"));
                        }));
        for (int i = 0; i < 64; ++i) burst += line;
        while (isRacing && wire->SendBytes(burst)) wire->Discard();
      });
    }
    // Gives the load a second to build up before the first action is timed.
    std::this_thread::sleep_for(milliseconds(1000));

    Wire& actor = *racers[0].game;
    Wire& listener = *racers[1].game;
    for (int sent = 0; sent < kActions; ++sent) {
      // Started before the body is built, so a sample includes encoding the action and decoding it
      // at the listener, besides the server's own part.
      const auto start = Clock::now();
      actor.Send(MessageId::C2GS_NotifyAction, Body([&](auto& builder) {
                   // The action's number travels as its x position, which marks it for the
                   // listener: action 7 is sent at x = 7. A float holds 0 to 499 exactly, so
                   // comparing with == works.
                   const Protocol::Pos place(static_cast<float>(sent), 0);
                   return Protocol::CreateC2GS_NOTIFY_ACTION(
                       builder, &place, 1.0f, 0.5f, Protocol::ActionType::ActionType_Move, builder.CreateString(""));
                 }));
      while (true) {
        const ReceivedFrame frame = listener.ReceiveOf(MessageId::GS2C_NotifyAction);
        const auto* action = OpenBody<Protocol::GS2C_NOTIFY_ACTION>(frame.body);
        if (action && action->Pos() && action->Pos()->PosX() == static_cast<float>(sent)) break;
      }
      relayMilliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      // Nobody times what these racers receive, but it is still read off, so that it does not pile
      // up in their sockets.
      for (Racer& other : racers) {
        if (other.game.get() != &actor && other.game.get() != &listener) other.game->Discard();
      }
      std::this_thread::sleep_for(kBetweenActions);
    }
    // Must come before the block closes: the threads loop on this flag, and the block's end waits
    // for them.
    isRacing = false;
  }
  if (failed > 0)
    throw StepFailure(fmt::format("{} of {} players' commands went wrong", failed.load(), kCommandPlayers));
  std::ranges::sort(relayMilliseconds);
  // The index needs the sorted order from above. With 500 samples it is 495, the fifth largest.
  fmt::print("server_relay_ms_p99_under_chat {:.4g}\n", relayMilliseconds[relayMilliseconds.size() * 99 / 100]);
}

}  // namespace tambrel
