#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/temporary_folder.h"
#include "protocol/records.h"
#include "records/guild_records.h"
#include "records/social_records.h"
#include "server/plain_client.h"
#include "server/raw_connection.h"
#include "server/server_program.h"
#include "server/socket_client.h"
#include "server/sockets/frame_link.h"
#include "server/sockets/guild_rooms.h"
#include "server/store/database.h"

namespace tambrel::server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

template <class Create>
std::string Body(Create create) {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, create(builder));
}

std::string KeyedLoginBody(MessageId id, std::string_view key, std::string_view player) {
  flatbuffers::FlatBufferBuilder builder;
  const auto login = Protocol::CreateLogin(builder, builder.CreateString(key), builder.CreateString(player));
  if (id == MessageId::C2GS_RequestLogin) {
    return FinishBody(builder, Protocol::CreateC2GS_REQUEST_LOGIN(builder, login));
  }
  return FinishBody(builder, Protocol::CreateC2LS_REQUEST_LOGIN(builder, login));
}

std::string ChatBody(std::string_view text) {
  return Body([&](auto& builder) { return Protocol::CreateC2CS_GUILD_CHAT(builder, builder.CreateString(text)); });
}

std::string ActionBody(float x) {
  return Body([&](auto& builder) {
    const Protocol::Pos place(x, 0);
    return Protocol::CreateC2GS_NOTIFY_ACTION(builder, &place, 1.0f, 0.5f, Protocol::ActionType::ActionType_Move,
                                              builder.CreateString(""));
  });
}

// Many connections at once, and sends to a server that has stopped reading, that must not kill the test.
void AllowManyFiles() {
  std::signal(SIGPIPE, SIG_IGN);
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

// Reads whatever has come, without waiting.
void Discard(const SocketClient& connection) {
  static thread_local char sink[65536];
  while (recv(connection.Descriptor(), sink, sizeof sink, MSG_DONTWAIT) > 0) {
  }
}

// The frame, many times over in one piece, to send as fast as a client can.
std::string Burst(const SocketClient& connection, MessageId id, const std::string& body) {
  const std::string frame = EncodeFrame(static_cast<uint16_t>(id), body, connection.key).value();
  std::string burst;
  for (int i = 0; i < 64; ++i) burst += frame;
  return burst;
}

// Sends the frame over and over and reads nothing, until the server cuts the connection or `patience` runs out;
// answers how long the server took to cut it.
std::optional<Clock::duration> FloodUntilCut(const SocketClient& connection, MessageId id, const std::string& body,
                                             Clock::duration patience) {
  const timeval tick{.tv_sec = 0, .tv_usec = 200'000};
  setsockopt(connection.Descriptor(), SOL_SOCKET, SO_SNDTIMEO, &tick, sizeof tick);
  const std::string burst = Burst(connection, id, body);
  const auto start = Clock::now();
  // Whole frames only, however the sends split them: a cut frame would be a fault of the sender's.
  for (size_t offset = 0; Clock::now() - start < patience;) {
    const ssize_t sent = send(connection.Descriptor(), burst.data() + offset, burst.size() - offset, MSG_NOSIGNAL);
    if (sent > 0) {
      offset = (offset + static_cast<size_t>(sent)) % burst.size();
    } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      return Clock::now() - start;
    }
  }
  return std::nullopt;
}

// A player of the real program, who speaks the protocols by hand.
struct WirePlayer {
  NumberedClient web;
  std::string id;
  std::string guild;
  std::unique_ptr<SocketClient> lobby;
  std::unique_ptr<SocketClient> game;
  std::unique_ptr<SocketClient> community;
};

class SocketLimitsTest : public testing::Test {
 protected:
  void SetUp() override { AllowManyFiles(); }

  void Start(const ServerProcess::Options& options = {}) { server.emplace(folder.GetPath(), options); }

  WirePlayer& NewPlayer() {
    WirePlayer& player = players.emplace_back();
    player.web.client = PlainClient{.address = server->address, .salt = std::string(kProgramSalt)};
    EXPECT_TRUE(player.web.client.SignIn());
    player.id = std::to_string(player.web.client.session.userId);
    EXPECT_TRUE(player.web.Ask(ToS_INIT{.lang = "en"}));
    EXPECT_TRUE(player.web.Ask(ToS_CHANGE_PROFILE{.nickname = "Runner" + player.id, .userpic = "C003_C1"}));
    return player;
  }

  // Into the first of the server's own guilds that takes a newcomer.
  void JoinAGuild(WirePlayer& player) {
    const auto listed = player.web.Ask(ToS_GUILD_DATAS{});
    ASSERT_TRUE(listed && listed->guildList);
    for (const P_GuildInfoData& guild : *listed->guildList) {
      if (player.web.Ask(ToS_JOIN_GUILD{.guildId = guild.guildId})) {
        player.guild = guild.guildId;
        return;
      }
    }
    FAIL() << "no guild takes " << player.id;
  }

  void IntoCommunity(WirePlayer& player) {
    const ToC_AUTH& session = player.web.client.session;
    player.community = std::make_unique<SocketClient>(session.commSvrAddr, session.commSvrKey);
    player.community->Send(MessageId::C2CS_ReqLogin, Body([&](auto& builder) {
                             return Protocol::CreateC2CS_REQ_LOGIN(builder, builder.CreateString(player.id),
                                                                   builder.CreateString("GR"));
                           }));
    ASSERT_TRUE(player.community->ReceiveOf(MessageId::CS2C_RespLogin)) << player.id;
  }

  void IntoLobby(WirePlayer& player) {
    const auto found = player.web.Ask(ToS_FIND_LOBBY_SERVER{.roomNumber = -1, .type = "COOP"});
    ASSERT_TRUE(found);
    player.lobby = std::make_unique<SocketClient>(found->lobbySvrAddr, found->lobbySvrKey);
    player.lobby->Send(MessageId::C2LS_RequestLogin,
                       KeyedLoginBody(MessageId::C2LS_RequestLogin, found->lobbySvrKey, player.id));
    const auto reply = player.lobby->ReceiveOf(MessageId::LS2C_ResponseLogin);
    const auto* login = BodyOf<Protocol::LS2C_RESPONSE_LOGIN>(reply);
    ASSERT_TRUE(login && login->LoginInfo());
    player.lobby->key = Text(login->LoginInfo()->Credential());
  }

  // Four players of quick play, each in a room of its own, make one match and start it together.
  void Race(const std::vector<WirePlayer*>& racers) {
    const GamePlayerRecord own{.playerSetting = {.character = "C001", .ride = "R001"},
                               .options = GamePlayerRecord::PhotoOptions("")};
    for (WirePlayer* racer : racers) {
      ASSERT_NO_FATAL_FAILURE(IntoLobby(*racer));
      racer->lobby->Send(MessageId::C2LS_RequestCreateRoom, Body([&](auto& builder) {
                           const auto record = own.Write(builder);
                           return Protocol::CreateC2LS_REQUEST_CREATE_ROOM(builder, record,
                                                                           Protocol::RoomType::RoomType_Coop);
                         }));
      ASSERT_TRUE(racer->lobby->ReceiveOf(MessageId::LS2C_NotifyCreateRoomResult));
      racer->lobby->Send(MessageId::C2LS_RequestStartMatch,
                         Body([](auto& builder) { return Protocol::CreateC2LS_REQUEST_START_MATCH(builder); }));
    }
    for (WirePlayer* racer : racers) {
      const auto frame = racer->lobby->ReceiveOf(MessageId::LS2C_NotifyMatchComplete, seconds(12));
      const auto* match = BodyOf<Protocol::LS2C_NOTIFY_MATCH_COMPLETE>(frame);
      ASSERT_TRUE(match) << racer->id;
      const std::string key(Text(match->CredentialKey()));
      racer->game = std::make_unique<SocketClient>(fmt::format("127.0.0.1:{}", match->ServerPort()), key);
      racer->game->Send(MessageId::C2GS_RequestLogin, KeyedLoginBody(MessageId::C2GS_RequestLogin, key, racer->id));
      const auto reply = racer->game->ReceiveOf(MessageId::GS2C_ResponseLogin);
      const auto* login = BodyOf<Protocol::GS2C_RESPONSE_LOGIN>(reply);
      ASSERT_TRUE(login && login->LoginInfo());
      racer->game->key = Text(login->LoginInfo()->Credential());
      racer->game->Send(MessageId::C2GS_NotifyLoadStart,
                        Body([](auto& builder) { return Protocol::CreateC2GS_NOTIFY_LOAD_START(builder); }));
      racer->game->Send(MessageId::C2GS_NotifyLoadFinish,
                        Body([](auto& builder) { return Protocol::CreateC2GS_NOTIFY_LOAD_FINISH(builder); }));
    }
    for (WirePlayer* racer : racers) ASSERT_TRUE(racer->game->ReceiveOf(MessageId::GS2C_NotifyGameStart));
  }

  TemporaryFolder folder;
  std::optional<ServerProcess> server;
  std::deque<WirePlayer> players;
};

TEST_F(SocketLimitsTest, AClientThatReadsNothingIsCutOffBeforeItsAnswersCostMuchMemory) {
  // What a checking build keeps back of freed memory would hide what the server holds.
  const ServerProcess::Options options{.freedMemoryKept = 1};
  Start(options);
  WirePlayer& pinger = NewPlayer();
  WirePlayer& asker = NewPlayer();
  ASSERT_NO_FATAL_FAILURE(JoinAGuild(asker));

  // A room of a hundred long lines, as a long game leaves it, makes each answer to its request a large one.
  ASSERT_EQ(server->Stop(SIGTERM), 0);
  {
    Database database(folder.GetPath() / "accounts.sqlite");
    GuildRoomStore rooms(database);
    std::string text;
    while (text.size() < 3 * guild_lines::kLongestText) text += "\u3042";
    for (int line = 0; line < GuildRoomStore::kKeptLines; ++line) {
      rooms.Keep(asker.guild, guild_lines::Stamped(1'767'000'000'000 + line, asker.id + "|" + text));
    }
  }
  Start(options);
  for (WirePlayer* player : {&pinger, &asker}) {
    player->web.client.address = server->address;
    ASSERT_TRUE(player->web.client.SignInAgain());
    player->web.seq = 0;
  }
  ASSERT_NO_FATAL_FAILURE(IntoLobby(pinger));
  ASSERT_NO_FATAL_FAILURE(IntoCommunity(asker));
  const double atStart = server->Megabytes("VmRSS");

  // Once what they were sent has stopped leaving, they are cut off; until then their frames wait unread.
  constexpr auto kPatience = FrameLink::kStallTime + seconds(30);
  std::optional<Clock::duration> pingsCut;
  std::optional<Clock::duration> roomsCut;
  {
    const std::jthread pings([&] {
      pingsCut = FloodUntilCut(*pinger.lobby, MessageId::C2LS_Ping,
                               Body([](auto& builder) { return Protocol::CreateC2LS_PING(builder, 1); }), kPatience);
    });
    const std::jthread rooms([&] {
      roomsCut =
          FloodUntilCut(*asker.community, MessageId::C2CS_ReqGuildRoom,
                        Body([](auto& builder) { return Protocol::CreateC2CS_REQ_GUILD_ROOM(builder); }), kPatience);
    });
  }
  EXPECT_TRUE(pingsCut) << "a lobby client that never reads keeps its connection";
  EXPECT_TRUE(roomsCut) << "a guild member that never reads keeps its connection";
  // Each connection holds at most its cap of unsent bytes and a read of its own frames.
  EXPECT_LT(server->Megabytes("VmHWM") - atStart, 32) << "the two clients' answers piled up in memory";

  // Those that read what they are sent are answered as before.
  ASSERT_NO_FATAL_FAILURE(IntoLobby(pinger));
  ASSERT_NO_FATAL_FAILURE(IntoCommunity(asker));
  asker.community->Send(MessageId::C2CS_ReqGuildRoom,
                        Body([](auto& builder) { return Protocol::CreateC2CS_REQ_GUILD_ROOM(builder); }));
  const auto room = asker.community->ReceiveOf(MessageId::CS2C_RespGuildRoom);
  const auto* answer = BodyOf<Protocol::CS2C_RESP_GUILD_ROOM>(room);
  ASSERT_TRUE(answer);
  EXPECT_EQ(ReadTexts(answer->ChatList()).size(), size_t{GuildRoomStore::kKeptLines});
}

TEST_F(SocketLimitsTest, ARacesRelayWaitsForNoGuildChatNorAnyoneElsesBacklog) {
  Start();
  std::vector<WirePlayer*> members;
  for (int i = 0; i < 10; ++i) {
    members.push_back(&NewPlayer());
    ASSERT_NO_FATAL_FAILURE(JoinAGuild(*members.back()));
    ASSERT_NO_FATAL_FAILURE(IntoCommunity(*members.back()));
  }
  std::vector<WirePlayer*> racers;
  for (int i = 0; i < 4; ++i) racers.push_back(&NewPlayer());
  ASSERT_NO_FATAL_FAILURE(Race(racers));

  // Nine members chat as fast as they can send, and one asks for its room over and over; all of them read.
  std::atomic<bool> isRacing = true;
  std::vector<std::jthread> talkers;
  for (size_t i = 0; i < members.size(); ++i) {
    talkers.emplace_back([&, member = members[i], asksForRoom = i == 0] {
      const std::string burst =
          asksForRoom ? Burst(*member->community, MessageId::C2CS_ReqGuildRoom,
                              Body([](auto& builder) { return Protocol::CreateC2CS_REQ_GUILD_ROOM(builder); }))
                      : Burst(*member->community, MessageId::C2CS_GuildChat, ChatBody("are we there yet"));
      while (isRacing && member->community->SendBytes(burst)) Discard(*member->community);
    });
  }
  std::this_thread::sleep_for(milliseconds(500));

  // The racer's actions reach the others, one every 10 ms as a runner's jumps might.
  std::vector<double> relayMilliseconds;
  for (int sent = 0; sent < 200; ++sent) {
    const auto start = Clock::now();
    racers[0]->game->Send(MessageId::C2GS_NotifyAction, ActionBody(static_cast<float>(sent)));
    const Protocol::GS2C_NOTIFY_ACTION* heard = nullptr;
    std::optional<ReceivedFrame> frame;
    do {
      frame = racers[1]->game->ReceiveOf(MessageId::GS2C_NotifyAction, seconds(5));
      heard = BodyOf<Protocol::GS2C_NOTIFY_ACTION>(frame);
    } while (heard && heard->Pos()->PosX() != static_cast<float>(sent));
    ASSERT_TRUE(heard) << "action " << sent << " was not relayed";
    relayMilliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    std::this_thread::sleep_for(milliseconds(10));
  }
  isRacing = false;
  talkers.clear();

  std::ranges::sort(relayMilliseconds);
  // A quiet server relays in well under a millisecond; chat that took the race's turn cost hundreds.
  EXPECT_LT(relayMilliseconds[relayMilliseconds.size() / 2], 10);
  EXPECT_LT(relayMilliseconds[relayMilliseconds.size() * 99 / 100], 50);
}

TEST_F(SocketLimitsTest, OutOfOpenFilesTheServerWaitsQuietlyLetsIdleConnectionsGoAndStillSignsIn) {
  const TemporaryFolder logFolder;
  const Path log = logFolder.GetPath() / "server.log";
  Start({.fileLimit = 120, .log = log});
  WirePlayer& player = NewPlayer();

  const auto found = player.web.Ask(ToS_FIND_LOBBY_SERVER{.roomNumber = -1, .type = "COOP"});
  ASSERT_TRUE(found);
  const auto portOf = [](std::string_view address) {
    return ParseNumber<int>(address.substr(address.find(':') + 1)).value();
  };

  // More connections that never send a thing than the server may have files: the web server's take what is left.
  {
    std::vector<RawConnection> idle;
    for (int i = 0; i < 150; ++i) idle.emplace_back(server->Port());
    for (int i = 0; i < 150; ++i) {
      idle.emplace_back(portOf(player.web.client.session.commSvrAddr));
      idle.emplace_back(portOf(found->lobbySvrAddr));
    }
    std::this_thread::sleep_for(seconds(1));
    const double busyBefore = server->ProcessorSeconds();
    const auto logBefore = std::filesystem::file_size(log);
    std::this_thread::sleep_for(seconds(3));
    EXPECT_LT(server->ProcessorSeconds() - busyBefore, 0.3) << "the server keeps trying what cannot work";
    EXPECT_LT(std::filesystem::file_size(log) - logBefore, 1024) << "the server logs each try";
  }

  // Those that never log in hold only a few files between them, whatever else waits: a sign-in finds one.
  {
    std::vector<RawConnection> idle;
    for (int i = 0; i < 150; ++i) {
      idle.emplace_back(portOf(player.web.client.session.commSvrAddr));
      idle.emplace_back(portOf(found->lobbySvrAddr));
    }
    std::this_thread::sleep_for(seconds(1));
    const auto signingIn = Clock::now();
    WirePlayer& newcomer = NewPlayer();
    EXPECT_LT(Clock::now() - signingIn, seconds(3));
    ASSERT_NO_FATAL_FAILURE(IntoCommunity(newcomer));
  }

  // A connection that never logs in goes soon.
  const RawConnection silent(portOf(player.web.client.session.commSvrAddr));
  EXPECT_TRUE(silent.ClosedWithin(FrameLink::kLoginTime + seconds(3)));
  EXPECT_LT(std::filesystem::file_size(log), 16 * 1024);
}

}  // namespace
}  // namespace tambrel::server
