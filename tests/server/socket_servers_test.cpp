/*
 * Runs a server in the test's own process and talks to it as clients do, over HTTP and over the
 * community, lobby and game sockets. A player moves along one path: `SignIn` yields the web
 * session, `LookUp` a lobby key, `LogIn` a lobby connection, `Create` a room, and `IntoGame` takes
 * the match's port and key from the lobby connection to open the game one. Each step needs the key
 * that the step before it left in `Player`. The free functions build request bodies and open
 * answers. `ReceiveOf` drops the frames it passes over, so the tests read each connection in the
 * order in which its frames arrive.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/platform/temporary_folder.h"
#include "protocol/records.h"
#include "records/social_records.h"
#include "server/local_server.h"
#include "server/plain_client.h"
#include "server/socket_client.h"

namespace tambrel::server {
namespace {

using Protocol::PlayerState;
using Protocol::TBXResult;
using std::chrono::milliseconds;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

// Wraps one Login table for either server: `C2GS_RequestLogin` gives the game server's request,
// any other id the lobby's. The credential sits in the body, apart from the key that signs the
// frame, so a test can spoil one and leave the other right, as the refused lobby logins do.
std::string LoginBody(MessageId id, std::string_view credential, std::string_view player) {
  flatbuffers::FlatBufferBuilder builder;
  // FlatBuffers cannot build one table inside another that is still open. The strings are
  // arguments and so are written first, then the Login, and the request that refers to it comes
  // last.
  const auto login = Protocol::CreateLogin(builder, builder.CreateString(credential), builder.CreateString(player));
  if (id == MessageId::C2GS_RequestLogin) {
    return FinishBody(builder, Protocol::CreateC2GS_REQUEST_LOGIN(builder, login));
  }
  return FinishBody(builder, Protocol::CreateC2LS_REQUEST_LOGIN(builder, login));
}

// Unlike `LoginBody`, this carries no credential. The community key shows only in the frame's
// signature, so a test picks the key when it makes the `SocketClient` and the player id here, and
// can make the two disagree.
std::string CommunityLoginBody(std::string_view player, std::string_view status) {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(
      builder, Protocol::CreateC2CS_REQ_LOGIN(builder, builder.CreateString(player), builder.CreateString(status)));
}

// A client's own record, which claims more than the server takes from it.
GamePlayerRecord Claimed(std::string character) {
  // The room test sends this with "C002" and reads back what became of it: the joiner stands under
  // its own id, is no leader, has an empty nickname and level 1, but keeps the character and the
  // start stage of 3. A change to a value here must be followed by the expectations there.
  return {.isLeader = true,
          .playerId = "999",
          .nickName = "Mallory",
          .level = 99,
          .playerSetting = {.character = std::move(character), .ride = "R001"},
          .startStage = 3,
          .options = GamePlayerRecord::PhotoOptions("")};
}

// `Write` puts the player's table into this builder, and the offset it returns means something in
// this builder alone. It has to run before the request's own table is begun.
std::string CreateBody(const GamePlayerRecord& player) {
  flatbuffers::FlatBufferBuilder builder;
  const auto own = player.Write(builder);
  return FinishBody(builder, Protocol::CreateC2LS_REQUEST_CREATE_ROOM(builder, own, Protocol::RoomType::RoomType_Coop));
}

// The room travels as text, so a number such as "000000" arrives with all its digits. The record
// is the joiner's claim about itself, as in `CreateBody`.
std::string JoinBody(const GamePlayerRecord& player, std::string_view room) {
  flatbuffers::FlatBufferBuilder builder;
  const auto own = player.Write(builder);
  return FinishBody(builder, Protocol::CreateC2LS_REQUEST_JOIN_ROOM(builder, own, builder.CreateString(room)));
}

// The value 1 is not looked at by these tests, which check the answer's id and verdict. A ping
// also serves as a marker: once its answer is there, the lobby has dealt with what the same
// connection sent before it.
std::string PingBody() {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, Protocol::CreateC2LS_PING(builder, 1));
}

// For requests whose create function takes the builder alone; such a function can be passed by its
// name. Default arguments are lost when a function is passed that way, so one with further
// parameters needs a lambda around it, as the game ping with its 5 has.
template <class Create>
std::string EmptyBody(Create create) {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, create(builder));
}

// The text goes in with its length and not as a null-terminated string, so a line with a null byte
// in its middle reaches the server whole and can be refused for it.
std::string ChatBody(Protocol::ChatType type, std::string_view text) {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, Protocol::CreateC2LS_CHAT(builder, type, builder.CreateString(text)));
}

// This is a server's message. A client sends it here to see that the lobby does not accept from a
// client what comes the other way.
std::string ErrorBody(TBXResult reason) {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, Protocol::CreateLS2C_NOTIFY_ERROR(builder, reason));
}

// `claimedId` is what the sender says of itself; receivers are expected to see the actor's real id
// instead. The place 12.5 and the speed 7 are read back by the race test, so they change together.
// `place` is a FlatBuffers struct, copied into the table, and may be a local. The options are
// written before the table that holds them.
std::string ActionBody(Protocol::ActionType action, std::string_view claimedId, const Options& options = {}) {
  flatbuffers::FlatBufferBuilder builder;
  const Protocol::Pos place(12.5f, 3.0f);
  const auto pairs = WriteOptions(builder, options);
  return FinishBody(builder, Protocol::CreateC2GS_NOTIFY_ACTION(builder, &place, 1.0f, 7.0f, action,
                                                                builder.CreateString(claimedId), pairs));
}

// The "1" is again a claimed id: the race test expects the pause to arrive under the id of the
// player who sent it.
std::string SystemActionBody(Protocol::SystemActionType action) {
  flatbuffers::FlatBufferBuilder builder;
  const Protocol::Pos place(1, 2);
  return FinishBody(builder,
                    Protocol::CreateC2GS_NOTIFY_SYSTEM_ACTION(builder, &place, 0, action, builder.CreateString("1")));
}

// Gives `TBX_Ok` when there is no frame or its body does not open, so a test that expects a reason
// fails on the comparison and not on a null pointer. The frame's id is not looked at; which frame
// is read is the caller's choice. A temporary frame may be passed, which `BodyOf` itself forbids,
// because the reason is copied out before the frame goes.
TBXResult ErrorIn(const std::optional<ReceivedFrame>& frame) {
  const auto* error = BodyOf<Protocol::LS2C_NOTIFY_ERROR>(frame);
  return error ? error->Reason() : TBXResult::TBX_Ok;
}

// A null room becomes an empty record, so that a missing room shows up as a wrong field in the
// expectation after it. `stateIn` in the loading test passes null here when a frame has no room
// information.
GameRoomRecord RoomIn(const Protocol::GameRoom* room) { return room ? GameRoomRecord::Read(*room) : GameRoomRecord{}; }

// Keeps the order of the room's list, which the room test relies on to see that the leader stands
// first and the joiner second.
std::vector<std::string> IdsOf(const GameRoomRecord& room) {
  std::vector<std::string> ids;
  for (const GamePlayerRecord& member : room.playerList) ids.push_back(member.playerId);
  return ids;
}

// GoogleTest makes a new fixture for each test, so each one has a server, a data folder and
// accounts of its own. The players are locals of the test body and go before the fixture does, so
// their connections are closed while the server still runs.
class SocketServersTest : public testing::Test {
 protected:
  // A player signed in over HTTP, with its lobby key looked up and its connection logged in.
  struct Player {
    PlainClient web;
    // The number of the last web request. It is raised before each `Ask` or `Post`, so the first
    // request goes out as 1. The invitation test lowers it again after a refusal.
    int seq = 0;
    std::string id;
    // Set by each successful `LookUp` and left alone by a login: after `LogIn` the connection's
    // own `key` has moved on, while this one stays as the lobby gave it out.
    std::string lobbyKey;
    // Null until `InLobby` fills it, as `game` is until `IntoGame`. A player fresh from `SignIn`
    // has a web session and nothing else.
    std::unique_ptr<SocketClient> lobby;
    std::unique_ptr<SocketClient> game;
    std::string gameAddress;
    // Kept because `IntoGame` replaces `game->key` with the key from the login's answer, while a
    // second login to the same match has to show this one.
    std::string gameKey;  // As the match gave it.
  };

  void SetUp() override { server.emplace(settings); }

  // The checks are EXPECT because GoogleTest's ASSERT works only in functions that return nothing.
  // The id is kept as text, the form in which login bodies and friend lists want it.
  std::unique_ptr<Player> SignIn() {
    auto player = std::make_unique<Player>();
    player->web.address = server->Address();
    EXPECT_TRUE(player->web.SignIn());
    player->id = std::to_string(player->web.session.userId);
    return player;
  }

  // A failed lookup leaves the earlier key in place. A successful one replaces it, and the lobby
  // then refuses the earlier key for new logins, so a test that wants the old key must copy it
  // first.
  std::optional<ToC_FIND_LOBBY_SERVER> LookUp(Player& player, std::string type = "COOP") {
    auto answer = player.web.Ask(++player.seq, ToS_FIND_LOBBY_SERVER{.roomNumber = -1, .type = std::move(type)});
    if (answer) player.lobbyKey = answer->lobbySvrKey;
    return answer;
  }

  // Logged in to the lobby with the key of its last lookup; the connection then speaks under the login's new key.
  std::unique_ptr<Player> InLobby() {
    auto player = SignIn();
    EXPECT_TRUE(LookUp(*player));
    player->lobby = LogIn(*player, player->lobbyKey);
    return player;
  }

  // Uses the one key twice, to sign the frame and as the credential in its body. The connection
  // comes back even if the login failed, with the failure recorded and the key unchanged.
  std::unique_ptr<SocketClient> LogIn(const Player& player, const std::string& key) {
    auto connection = std::make_unique<SocketClient>(server->LobbyAddress(), key);
    connection->Send(MessageId::C2LS_RequestLogin, LoginBody(MessageId::C2LS_RequestLogin, key, player.id));
    const auto reply = connection->ReceiveOf(MessageId::LS2C_ResponseLogin);
    const auto* login = BodyOf<Protocol::LS2C_RESPONSE_LOGIN>(reply);
    EXPECT_TRUE(login && login->LoginInfo()) << "no login reply";
    // Changed only after the answer has been read, for that answer is still signed with the key
    // before it. From here on the new key both signs what the client sends and checks what it
    // receives.
    if (login && login->LoginInfo()) connection->key = Text(login->LoginInfo()->Credential());
    return connection;
  }

  // Its new room's number.
  std::string Create(Player& player) {
    // Sends the overstated record, so every room in these tests starts from claims that the server
    // has to correct. If no answer comes, the failure is recorded and the number is empty.
    player.lobby->Send(MessageId::C2LS_RequestCreateRoom, CreateBody(Claimed("C001")));
    const auto reply = player.lobby->ReceiveOf(MessageId::LS2C_NotifyCreateRoomResult);
    const auto* created = BodyOf<Protocol::LS2C_NOTIFY_CREATE_ROOM_RESULT>(reply);
    EXPECT_TRUE(created && created->Result() == TBXResult::TBX_Ok);
    return created ? RoomIn(created->RoomInfo()).roomNumber : "";
  }

  // What the match sends each racer: the game server's port and a key for it.
  std::pair<int, std::string> MatchOf(Player& player) {
    // Twelve seconds and not the usual five: a pool with too few players holds them back first,
    // for at least seven seconds as the lone player's test measures.
    const auto frame = player.lobby->ReceiveOf(MessageId::LS2C_NotifyMatchComplete, std::chrono::seconds(12));
    const auto* match = BodyOf<Protocol::LS2C_NOTIFY_MATCH_COMPLETE>(frame);
    EXPECT_TRUE(match) << "no match for " << player.id;
    if (!match) return {};
    EXPECT_EQ(Text(match->ServerAddr()), "127.0.0.1");
    // The key is copied into a string because the text points into `frame`, which ends with this
    // function. Without a match the caller gets port 0 and an empty key, and a failure that names
    // the player.
    return {match->ServerPort(), std::string(Text(match->CredentialKey()))};
  }

  void IntoGame(Player& player) {
    const auto [port, key] = MatchOf(player);
    player.gameAddress = fmt::format("127.0.0.1:{}", port);
    player.gameKey = key;
    player.game = std::make_unique<SocketClient>(player.gameAddress, key);
    player.game->Send(MessageId::C2GS_RequestLogin, LoginBody(MessageId::C2GS_RequestLogin, key, player.id));
    const auto reply = player.game->ReceiveOf(MessageId::GS2C_ResponseLogin);
    const auto* login = BodyOf<Protocol::GS2C_RESPONSE_LOGIN>(reply);
    ASSERT_TRUE(login && login->LoginInfo());
    player.game->key = Text(login->LoginInfo()->Credential());
  }

  // The order of these three matters. `settings` reads the folder's path while it is being built,
  // so the folder comes first; members are destroyed in reverse, so the server is gone before the
  // folder that holds its data.
  TemporaryFolder folder;
  ServerSettings settings{.dataFolder = folder.GetPath()};
  std::optional<LocalServer> server;
};

TEST_F(SocketServersTest, EachSignInGivesAFreshCommunityKeyThatLogsInOnlyItsOwner) {
  auto player = SignIn();
  // A copy, because `SignInAgain` replaces the session that `web` holds, and the old key is needed
  // below to show that it no longer works.
  const ToC_AUTH first = player->web.session;
  ASSERT_TRUE(player->web.SignInAgain());
  const ToC_AUTH second = player->web.session;
  EXPECT_EQ(second.commSvrAddr, server->CommunityAddress());
  EXPECT_THAT(second.commSvrKey, Not(IsEmpty()));
  EXPECT_NE(second.commSvrKey, first.commSvrKey);
  const auto stranger = SignIn();

  struct Case {
    const char* what;
    std::string key;
    std::string player;
  };
  // In the last two cases the key and the id are both current but belong to different players,
  // once with the stranger's key and once with the stranger's id. The check must therefore tie the
  // key to its owner, and not just find that such a key exists.
  for (const Case& refused : {Case{"the key of the sign-in before", first.commSvrKey, player->id},
                              Case{"another player's key", stranger->web.session.commSvrKey, player->id},
                              Case{"a key under another's id", second.commSvrKey, stranger->id}}) {
    SocketClient community(server->CommunityAddress(), refused.key);
    community.Send(MessageId::C2CS_ReqLogin, CommunityLoginBody(refused.player, "LB"));
    const auto error = community.Receive();
    ASSERT_TRUE(error) << refused.what;
    EXPECT_EQ(error->id, static_cast<uint16_t>(MessageId::CS2C_Error)) << refused.what;
    // `body` comes without its header, so the header's size is added before comparing. An error
    // says little, which makes it the kind of frame that could fall below the least size.
    EXPECT_GE(error->body.size() + kFrameHeaderSize, kFrameLeastSize) << refused.what;
    EXPECT_TRUE(community.ClosedWithin(milliseconds(2000))) << refused.what;
  }

  SocketClient community(server->CommunityAddress(), second.commSvrKey);
  community.Send(MessageId::C2CS_ReqLogin, CommunityLoginBody(player->id, "LB"));
  // `Receive` and not `ReceiveOf`, so that the login's answer has to be the very first frame,
  // ahead of the presence update that follows it. Its verdict is reached under the sign-in's key,
  // which this connection keeps after the login.
  const auto reply = community.Receive();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->verdict, ReceivedFrame::Verdict::kDeliver);
  const auto* login = BodyOf<Protocol::CS2C_RESP_LOGIN>(reply);
  ASSERT_TRUE(login);
  const int64_t now =
      std::chrono::duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // Both times are milliseconds since the epoch, hence the system clock and not the steady one
  // used for waiting. They are far below 2^53, so the conversion to double loses nothing, and the
  // answer may be five seconds off.
  EXPECT_NEAR(static_cast<double>(login->ServerTimeMS()), static_cast<double>(now), 5000.0);

  // Its presence comes back confirmed, each time it changes.
  for (const char* status : {"LB", "GR"}) {
    // The first round sends nothing: "LB" was given with the login, and its confirmation comes
    // without being asked for. The second round has to send "GR" to get one.
    if (std::string_view(status) != "LB") {
      flatbuffers::FlatBufferBuilder builder;
      community.Send(MessageId::C2CS_UpdateStatus,
                     FinishBody(builder, Protocol::CreateC2CS_UPDATE_STATUS(builder, builder.CreateString(status))));
    }
    const auto frame = community.ReceiveOf(MessageId::CS2C_StatusUpdated);
    const auto* update = BodyOf<Protocol::CS2C_STATUS_UPDATED>(frame);
    ASSERT_TRUE(update) << status;
    EXPECT_EQ(Text(update->PlayerId()), player->id);
    EXPECT_EQ(Text(update->Status()), status);
  }
}

// Presence goes to those who have the player on their list, its going off line too; a list is one-way.
TEST_F(SocketServersTest, FriendsHearThePresenceOfThoseOnTheirListUntilTheyGoOffLine) {
  auto watcher = SignIn();
  auto watched = SignIn();
  for (Player* player : {watcher.get(), watched.get()}) {
    ASSERT_TRUE(player->web.Ask(++player->seq, ToS_INIT{.lang = "en"}));
  }
  ASSERT_TRUE(watcher->web.Ask(++watcher->seq, ToS_ADD_FRIEND{.friendId = watched->id}));
  // Returns without reading the answer, since the watcher's answer holds the list that the test
  // wants to examine.
  const auto logIn = [&](const Player& player) {
    auto connection = std::make_unique<SocketClient>(server->CommunityAddress(), player.web.session.commSvrKey);
    connection->Send(MessageId::C2CS_ReqLogin, CommunityLoginBody(player.id, "LB"));
    return connection;
  };
  // Copies both texts out, so it can take a frame straight from `ReceiveOf`. No frame gives two
  // empty strings, which match none of the pairs expected below.
  const auto presence = [](const std::optional<ReceivedFrame>& frame) {
    const auto* update = BodyOf<Protocol::CS2C_STATUS_UPDATED>(frame);
    return update ? std::pair(std::string(Text(update->PlayerId())), std::string(Text(update->Status())))
                  : std::pair(std::string(), std::string());
  };
  const auto setStatus = [](SocketClient& connection, const char* status) {
    flatbuffers::FlatBufferBuilder builder;
    connection.Send(MessageId::C2CS_UpdateStatus,
                    FinishBody(builder, Protocol::CreateC2CS_UPDATE_STATUS(builder, builder.CreateString(status))));
  };

  // The watched player goes first, so that it is already on line when the watcher's login is
  // answered. Its own "LB" update is read here as well; left unread, it would be taken for the
  // "GM" one later.
  auto watchedLine = logIn(*watched);
  ASSERT_TRUE(watchedLine->ReceiveOf(MessageId::CS2C_RespLogin));
  EXPECT_EQ(presence(watchedLine->ReceiveOf(MessageId::CS2C_StatusUpdated)), std::pair(watched->id, std::string("LB")));

  // The login's answer tells who of the list is on line already.
  auto watcherLine = logIn(*watcher);
  const auto reply = watcherLine->ReceiveOf(MessageId::CS2C_RespLogin);
  const auto* login = BodyOf<Protocol::CS2C_RESP_LOGIN>(reply);
  ASSERT_TRUE(login && login->StatusList());
  ASSERT_EQ(login->StatusList()->size(), 1u);
  EXPECT_EQ(Text(login->StatusList()->Get(0)->PlayerId()), watched->id);
  EXPECT_EQ(Text(login->StatusList()->Get(0)->Status()), "LB");
  EXPECT_EQ(presence(watcherLine->ReceiveOf(MessageId::CS2C_StatusUpdated)), std::pair(watcher->id, std::string("LB")));

  setStatus(*watchedLine, "GM");
  EXPECT_EQ(presence(watchedLine->ReceiveOf(MessageId::CS2C_StatusUpdated)), std::pair(watched->id, std::string("GM")));
  EXPECT_EQ(presence(watcherLine->ReceiveOf(MessageId::CS2C_StatusUpdated)), std::pair(watched->id, std::string("GM")));
  setStatus(*watcherLine, "GR");
  EXPECT_EQ(presence(watcherLine->ReceiveOf(MessageId::CS2C_StatusUpdated)), std::pair(watcher->id, std::string("GR")));
  // The watcher's own "GR" has been read by now, so the server has already dealt with that change.
  // The wait of 300 ms is for a copy that might still be on its way to the watched player.
  EXPECT_FALSE(watchedLine->ReceiveOf(MessageId::CS2C_StatusUpdated, milliseconds(300)))
      << "the watched one does not list the watcher";

  // Nothing is sent to say goodbye. "OFF" has to come from the server noticing that the connection
  // has ended.
  watchedLine->Close();
  EXPECT_EQ(presence(watcherLine->ReceiveOf(MessageId::CS2C_StatusUpdated)),
            std::pair(watched->id, std::string("OFF")));
}

TEST_F(SocketServersTest, ALobbyLoginIsCheckedAndItsNewKeyTakesOverOnlyWhenTheClientUsesIt) {
  auto player = SignIn();
  const auto lookup = LookUp(*player);
  ASSERT_TRUE(lookup);
  EXPECT_EQ(lookup->lobbySvrAddr, server->LobbyAddress());
  const auto stranger = SignIn();
  ASSERT_TRUE(LookUp(*stranger));

  struct Case {
    const char* what;
    std::string credential;
    std::string signingKey;
    std::string player;
  };
  // Each case spoils one of the three things that must agree. The first, for instance, signs with
  // the right key under the right id but puts "guess" in the body. All four get the same reason,
  // so an answer does not tell which part was wrong.
  for (const Case& refused : {
           Case{"a wrong credential", "guess", player->lobbyKey, player->id},
           Case{"a trailer under another key", player->lobbyKey, stranger->lobbyKey, player->id},
           Case{"another player's id", player->lobbyKey, player->lobbyKey, stranger->id},
           Case{"an id that is no number", player->lobbyKey, player->lobbyKey, "me"},
       }) {
    SocketClient lobby(server->LobbyAddress());
    lobby.SendSigned(MessageId::C2LS_RequestLogin,
                     LoginBody(MessageId::C2LS_RequestLogin, refused.credential, refused.player), refused.signingKey);
    const auto error = lobby.Receive();
    ASSERT_TRUE(error) << refused.what;
    EXPECT_EQ(error->id, static_cast<uint16_t>(MessageId::LS2C_NotifyError)) << refused.what;
    EXPECT_EQ(ErrorIn(error), TBXResult::TBX_CheckCredentialFail) << refused.what;
    EXPECT_GE(error->body.size() + kFrameHeaderSize, kFrameLeastSize) << refused.what;
    EXPECT_TRUE(lobby.ClosedWithin(milliseconds(2000))) << refused.what;
  }

  SocketClient lobby(server->LobbyAddress(), player->lobbyKey);
  lobby.Send(MessageId::C2LS_RequestLogin, LoginBody(MessageId::C2LS_RequestLogin, player->lobbyKey, player->id));
  const auto reply = lobby.Receive();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->verdict, ReceivedFrame::Verdict::kDeliver) << "the reply is signed with the key before it";
  const auto* login = BodyOf<Protocol::LS2C_RESPONSE_LOGIN>(reply);
  ASSERT_TRUE(login && login->LoginInfo());
  const std::string newKey(Text(login->LoginInfo()->Credential()));
  EXPECT_THAT(newKey, Not(IsEmpty()));
  EXPECT_NE(newKey, player->lobbyKey);

  // Until the client speaks under the new key, it is answered under the old one; then only under the new.
  lobby.Send(MessageId::C2LS_Ping, PingBody());
  // `lobby.key` is still the looked-up key, although the new one has been handed out. This ping is
  // signed and its answer checked under the old key, which shows that handing out the new key
  // alone changes nothing.
  auto pong = lobby.Receive();
  ASSERT_TRUE(pong);
  EXPECT_EQ(pong->id, static_cast<uint16_t>(MessageId::LS2C_Ping));
  EXPECT_EQ(pong->verdict, ReceivedFrame::Verdict::kDeliver);
  // Changes both directions at once: the next ping is signed with the new key, which is the
  // server's sign to switch, and its answer has to be signed with the new key too.
  lobby.key = newKey;
  lobby.Send(MessageId::C2LS_Ping, PingBody());
  pong = lobby.Receive();
  ASSERT_TRUE(pong);
  EXPECT_EQ(pong->verdict, ReceivedFrame::Verdict::kDeliver);

  // A frame under the old key is dropped now, and so is one that only a server may send without a trailer; a few of
  // them cut the connection off.
  lobby.SendSigned(MessageId::C2LS_Ping, PingBody(), player->lobbyKey);
  lobby.SendBytes(
      EncodeUnsignedFrame(static_cast<uint16_t>(MessageId::LS2C_NotifyError), ErrorBody(TBXResult::TBX_Unexpected)));
  // Two bad frames have gone out by now, and neither may bring any answer, not even an error. The
  // good ping after them is answered, so the connection still stands, yet it does not clear the
  // count: the next bad frame, the third, ends the connection.
  EXPECT_FALSE(lobby.Receive(milliseconds(300)));
  lobby.Send(MessageId::C2LS_Ping, PingBody());
  EXPECT_TRUE(lobby.Receive());
  lobby.SendSigned(MessageId::C2LS_Ping, PingBody(), player->lobbyKey);
  EXPECT_TRUE(lobby.ClosedWithin(milliseconds(2000)));

  // The looked-up key logs in again after a lost connection, until the next lookup.
  EXPECT_TRUE(LogIn(*player, player->lobbyKey)->IsOpen());
  // Taken before the lookup, which overwrites `lobbyKey`. The login after it fails with the old
  // key although the id is right.
  const std::string before = player->lobbyKey;
  ASSERT_TRUE(LookUp(*player));
  SocketClient late(server->LobbyAddress(), before);
  late.Send(MessageId::C2LS_RequestLogin, LoginBody(MessageId::C2LS_RequestLogin, before, player->id));
  EXPECT_EQ(ErrorIn(late.Receive()), TBXResult::TBX_CheckCredentialFail);
}

TEST_F(SocketServersTest, RoomsHoldFourUnderTheirLeaderWithMembersAsTheirAccountsSayAndRefuseWhomTheyCannotTake) {
  std::vector<std::unique_ptr<Player>> players;
  // Four to fill the room and a fifth to be turned away from it.
  for (int i = 0; i < 5; ++i) players.push_back(InLobby());
  Player& leader = *players[0];
  const std::string room = Create(leader);
  EXPECT_EQ(room.size(), 6u);
  EXPECT_TRUE(std::ranges::all_of(room, [](char digit) { return digit >= '0' && digit <= '9'; }));

  Player& second = *players[1];
  second.lobby->Send(MessageId::C2LS_RequestJoinRoom, JoinBody(Claimed("C002"), room));
  const auto joined = second.lobby->ReceiveOf(MessageId::LS2C_NotifyJoinRoomResult);
  const GameRoomRecord seen = RoomIn(BodyOf<Protocol::LS2C_NOTIFY_JOIN_ROOM_RESULT>(joined)->RoomInfo());
  EXPECT_THAT(IdsOf(seen), ElementsAre(leader.id, second.id));
  EXPECT_TRUE(seen.playerList[0].isLeader);
  EXPECT_FALSE(seen.playerList[1].isLeader);
  EXPECT_EQ(seen.playerList[1].nickName, "");
  EXPECT_EQ(seen.playerList[1].level, 1);
  EXPECT_EQ(seen.playerList[1].playerSetting.character, "C002");
  EXPECT_EQ(seen.playerList[1].startStage, 3);
  const auto appeared = leader.lobby->ReceiveOf(MessageId::LS2C_CharacterSlotAppear);
  EXPECT_EQ(GamePlayerRecord::Read(*BodyOf<Protocol::LS2C_CHARACTER_SLOT_APPEAR>(appeared)->Player()).playerId,
            second.id);

  // A chat line goes to everyone in the room, its sender too, under the sender's own id.
  second.lobby->Send(MessageId::C2LS_Chat, ChatBody(Protocol::ChatType::ChatType_Normal, "hello"));
  for (Player* member : {&leader, &second}) {
    const auto line = member->lobby->ReceiveOf(MessageId::LS2C_Chat);
    const auto* chat = BodyOf<Protocol::LS2C_CHAT>(line);
    ASSERT_TRUE(chat);
    EXPECT_EQ(Text(chat->PlayerId()), second.id);
    EXPECT_EQ(Text(chat->Msg()), "hello");
  }
  // The rule of the guild's room: sound UTF-8, no control characters but the line break, no line of blanks alone.
  for (const std::string& refused :
       {std::string(400, 'a'), std::string(), std::string(" \u3000 "), std::string("\u200B"), std::string("bad \xFF"),
        std::string("nul\0here", 8), std::string("bell\a"), std::string("\x1B[31mred"), std::string("del\x7F"),
        std::string("two\n\u200B\nlines")}) {
    // The refusal goes to the sender, one for each line. In the list, the length of 8 keeps what
    // follows the null byte, where a plain literal would end at "nul". The last entry has a middle
    // line with nothing but a zero-width space, which counts as blank although the lines around it
    // do not.
    second.lobby->Send(MessageId::C2LS_Chat, ChatBody(Protocol::ChatType::ChatType_Normal, refused));
    EXPECT_EQ(ErrorIn(second.lobby->ReceiveOf(MessageId::LS2C_NotifyError)), TBXResult::TBX_WrongChat) << refused;
  }
  second.lobby->Send(MessageId::C2LS_Chat, ChatBody(Protocol::ChatType::ChatType_Normal, "two\nlines"));
  // The leader's first chat frame since "hello". Had any refused line got through, it would be
  // waiting ahead of this one and be read in its place.
  const auto lines = leader.lobby->ReceiveOf(MessageId::LS2C_Chat);
  ASSERT_TRUE(BodyOf<Protocol::LS2C_CHAT>(lines));
  EXPECT_EQ(Text(BodyOf<Protocol::LS2C_CHAT>(lines)->Msg()), "two\nlines") << "nothing refused reached the room";

  for (Player* member : {players[2].get(), players[3].get()}) {
    member->lobby->Send(MessageId::C2LS_RequestJoinRoom, JoinBody(Claimed("C003"), room));
    EXPECT_TRUE(member->lobby->ReceiveOf(MessageId::LS2C_NotifyJoinRoomResult));
  }
  Player& outsider = *players[4];
  // Tries to join with the fifth player and gives the reason for the refusal. The same connection
  // serves for every try, so a refused join must leave it open. Were a join accepted, no error
  // would come and the result would be `TBX_Ok`.
  const auto refusal = [&](std::string_view number) {
    outsider.lobby->Send(MessageId::C2LS_RequestJoinRoom, JoinBody(Claimed("C004"), number));
    return ErrorIn(outsider.lobby->ReceiveOf(MessageId::LS2C_NotifyError));
  };
  EXPECT_EQ(refusal("000000"), TBXResult::TBX_NoGameRoom);
  EXPECT_EQ(refusal(room), TBXResult::TBX_FullGameRoom);

  // A member's drop is a leave; only the leader locks.
  players[3]->lobby->Close();
  const auto gone = leader.lobby->ReceiveOf(MessageId::LS2C_CharacterSlotDisappear);
  ASSERT_TRUE(gone);
  EXPECT_EQ(Text(BodyOf<Protocol::LS2C_CHARACTER_SLOT_DISAPPEAR>(gone)->PlayerId()), players[3]->id);
  // The member's toggle should count for nothing. If it did count, the two would cancel each other
  // and leave the room open, and the refusal below would not be for a lock. With one member gone
  // the room has a free place, so being full cannot be the reason either.
  second.lobby->Send(MessageId::C2LS_RequestToggleLockSlot, EmptyBody(Protocol::CreateC2LS_REQUEST_TOGGLE_LOCK_SLOT));
  leader.lobby->Send(MessageId::C2LS_RequestToggleLockSlot, EmptyBody(Protocol::CreateC2LS_REQUEST_TOGGLE_LOCK_SLOT));
  const auto locked = second.lobby->ReceiveOf(MessageId::LS2C_NotifyChangeRoomInfo);
  EXPECT_TRUE(RoomIn(BodyOf<Protocol::LS2C_NOTIFY_CHANGE_ROOM_INFO>(locked)->RoomInfo()).roomLock);
  EXPECT_EQ(refusal(room), TBXResult::TBX_LockedGameRoom);
  // Opens the room again, so that the next refusal can come only from the match being under way.
  leader.lobby->Send(MessageId::C2LS_RequestToggleLockSlot, EmptyBody(Protocol::CreateC2LS_REQUEST_TOGGLE_LOCK_SLOT));
  for (Player* member : {&second, players[2].get()}) {
    member->lobby->Send(MessageId::C2LS_RequestToggleGameReady,
                        EmptyBody(Protocol::CreateC2LS_REQUEST_TOGGLE_GAME_READY));
    // Heard by the leader before it starts: the members' connections are not its own, and keep no order with it.
    EXPECT_TRUE(leader.lobby->ReceiveOf(MessageId::LS2C_CharacterSlotChange));
  }
  leader.lobby->Send(MessageId::C2LS_RequestStartMatch, EmptyBody(Protocol::CreateC2LS_REQUEST_START_MATCH));
  EXPECT_TRUE(second.lobby->ReceiveOf(MessageId::LS2C_NotifyStartMatch));
  EXPECT_EQ(refusal(room), TBXResult::TBX_MatchingGameRoom);
  leader.lobby->Send(MessageId::C2LS_RequestStopMatch, EmptyBody(Protocol::CreateC2LS_REQUEST_STOP_MATCH));
  EXPECT_TRUE(second.lobby->ReceiveOf(MessageId::LS2C_NotifyStopMatch));

  // The leader's leaving ends the room.
  leader.lobby->Send(MessageId::C2LS_RequestLeaveRoom, EmptyBody(Protocol::CreateC2LS_REQUEST_LEAVE_ROOM));
  for (Player* member : {&second, players[2].get()}) {
    EXPECT_EQ(ErrorIn(member->lobby->ReceiveOf(MessageId::LS2C_NotifyError)), TBXResult::TBX_DestroyedGameRoom);
  }
  EXPECT_EQ(refusal(room), TBXResult::TBX_NoGameRoom);
}

TEST_F(SocketServersTest, ARoomOfFriendsStartsOnceAllButItsLeaderAreReadyAndRacesWithoutStrangers) {
  auto leader = InLobby();
  auto member = InLobby();
  const std::string room = Create(*leader);
  member->lobby->Send(MessageId::C2LS_RequestJoinRoom, JoinBody(Claimed("C002"), room));
  ASSERT_TRUE(member->lobby->ReceiveOf(MessageId::LS2C_NotifyJoinRoomResult));
  // A quick player waits in the public pool meanwhile.
  auto stranger = InLobby();
  Create(*stranger);
  stranger->lobby->Send(MessageId::C2LS_RequestStartMatch, EmptyBody(Protocol::CreateC2LS_REQUEST_START_MATCH));
  ASSERT_TRUE(stranger->lobby->ReceiveOf(MessageId::LS2C_NotifyStartMatch));

  // Used three times: for a start that must not happen, for one that is stopped again, and for the
  // one that leads to the race.
  const auto start = [&] {
    leader->lobby->Send(MessageId::C2LS_RequestStartMatch, EmptyBody(Protocol::CreateC2LS_REQUEST_START_MATCH));
  };
  // Too early: the member is not ready, and the room still takes a join.
  start();
  // The notice goes to everyone in the room, so the member's silence stands for the whole room. It
  // also means that no early notice is left over to be mistaken for a later one.
  EXPECT_FALSE(member->lobby->ReceiveOf(MessageId::LS2C_NotifyStartMatch, milliseconds(600)));
  member->lobby->Send(MessageId::C2LS_RequestToggleGameReady,
                      EmptyBody(Protocol::CreateC2LS_REQUEST_TOGGLE_GAME_READY));
  // Read before the next start, because the member's and the leader's connections keep no order
  // between them. Without this wait the start could overtake the readiness and be ignored again.
  const auto ready = leader->lobby->ReceiveOf(MessageId::LS2C_CharacterSlotChange);
  ASSERT_TRUE(ready);
  EXPECT_EQ(GamePlayerRecord::Read(*BodyOf<Protocol::LS2C_CHARACTER_SLOT_CHANGE>(ready)->Player()).playerState,
            PlayerState::PlayerState_Ready);

  // A stop returns the room to waiting, and a new start matches it again.
  start();
  for (Player* each : {leader.get(), member.get()})
    EXPECT_TRUE(each->lobby->ReceiveOf(MessageId::LS2C_NotifyStartMatch));
  // The start's notices were read just before and the stop's are read just after, so the notice
  // that the member gets from the last start must be a new one. The leader's copy stays unread,
  // and `IntoGame` passes over it.
  leader->lobby->Send(MessageId::C2LS_RequestStopMatch, EmptyBody(Protocol::CreateC2LS_REQUEST_STOP_MATCH));
  for (Player* each : {leader.get(), member.get()})
    EXPECT_TRUE(each->lobby->ReceiveOf(MessageId::LS2C_NotifyStopMatch));
  start();
  ASSERT_TRUE(member->lobby->ReceiveOf(MessageId::LS2C_NotifyStartMatch));

  for (Player* each : {leader.get(), member.get()}) {
    IntoGame(*each);
    each->game->Send(MessageId::C2GS_NotifyLoadStart, EmptyBody(Protocol::CreateC2GS_NOTIFY_LOAD_START));
  }
  const auto info = leader->game->ReceiveOf(MessageId::GS2C_NotifyGameRoomInfo);
  const GameRoomRecord race = RoomIn(BodyOf<Protocol::GS2C_NOTIFY_GAME_ROOM_INFO>(info)->RoomInfo());
  // Exactly the two friends, leader first. The stranger was waiting in the pool all this time and
  // would appear here if the room were filled up from it.
  EXPECT_THAT(race.playerOrderList, ElementsAre(leader->id, member->id));
  // The stranger races alone, in a match of its own.
  IntoGame(*stranger);
  stranger->game->Send(MessageId::C2GS_NotifyLoadStart, EmptyBody(Protocol::CreateC2GS_NOTIFY_LOAD_START));
  const auto alone = stranger->game->ReceiveOf(MessageId::GS2C_NotifyGameRoomInfo);
  EXPECT_THAT(RoomIn(BodyOf<Protocol::GS2C_NOTIFY_GAME_ROOM_INFO>(alone)->RoomInfo()).playerOrderList,
              ElementsAre(stranger->id));
}

TEST_F(SocketServersTest, AnInvitationIsAnsweredOnlyFromTheRoomThatTheInviterIsInAndReachesOnlyFriends) {
  auto player = InLobby();
  // Posts and opens the raw reply in two ways, as an answer and as an error, since the text of a
  // refusal matters here. The lookup took number 1, so the first invitation goes as 2; it is
  // refused, the count steps back to 1, and the next goes as 2 again. A reply that is neither
  // gives an empty text.
  const auto invite = [&](std::string type, int room, std::vector<std::string> invitees = {}) {
    const WebReply reply = player->web.Post(
        ++player->seq,
        ToS_INVITE_GAME{.type = std::move(type), .inviteUserIdList = std::move(invitees), .roomNumber = room});
    const auto answer = AnswerIn<ToC_INVITE_GAME>(reply, WebCommand<ToS_INVITE_GAME>::kAnswerName);
    const auto refusal = AnswerIn<ToC_ERROR>(reply, kErrorAnswerName);
    // A refused request leaves its number to the next.
    if (refusal) --player->seq;
    return answer ? std::string(answer->result ? "sent" : "not sent") : refusal ? refusal->errorPopup->text : "";
  };
  EXPECT_EQ(invite("FRIEND", 123456), "TEXT_SERVER_NOT_IN_ROOM");
  const std::string room = Create(*player);
  const int number = std::stoi(room);
  EXPECT_EQ(invite("FRIEND", number), "sent");
  // Without a guild, there is no guild to invite.
  EXPECT_EQ(invite("GUILD", number), "TEXT_SERVER_NO_GUILD");
  EXPECT_EQ(invite("FRIEND", number, {"7"}), "TEXT_SERVER_NOT_A_FRIEND");
  // Another six-digit number that is surely not the player's own room: 123456 becomes 123457,
  // while 999999, where one more would make seven digits, becomes 100000.
  EXPECT_EQ(invite("FRIEND", number == 999'999 ? 100'000 : number + 1), "TEXT_SERVER_NOT_IN_ROOM");

  // Once the lobby has taken the leave, which it answers before the ping after it.
  player->lobby->Send(MessageId::C2LS_RequestLeaveRoom, EmptyBody(Protocol::CreateC2LS_REQUEST_LEAVE_ROOM));
  player->lobby->Send(MessageId::C2LS_Ping, PingBody());
  // The invitation goes over HTTP and the leave over the lobby connection, so the two have no
  // order between them. Waiting for the ping's answer makes sure that the leave is done before the
  // web server is asked.
  ASSERT_TRUE(player->lobby->ReceiveOf(MessageId::LS2C_Ping));
  EXPECT_EQ(invite("FRIEND", number), "TEXT_SERVER_NOT_IN_ROOM");
}

TEST_F(SocketServersTest, AFriendInvitedIntoARoomHasALetterAndOnLineAToastInTheirOwnLanguage) {
  auto inviter = InLobby();
  auto invitee = SignIn();
  using Named = std::tuple<Player*, const char*, const char*>;
  for (const auto& [player, name, language] :
       {Named{inviter.get(), "Pipe|Dream", "en"}, Named{invitee.get(), "Ami", "ja"}}) {
    ASSERT_TRUE(player->web.Ask(++player->seq, ToS_INIT{.lang = language}));
    ASSERT_TRUE(player->web.Ask(++player->seq, ToS_CHANGE_PROFILE{.nickname = name, .userpic = "C004_C1"}));
  }
  ASSERT_TRUE(inviter->web.Ask(++inviter->seq, ToS_ADD_FRIEND{.friendId = invitee->id}));
  // The invitee has to be on the community connection before the invitation is sent, or there
  // would be nowhere for the toast to go. The letter is read over HTTP further down.
  SocketClient community(server->CommunityAddress(), invitee->web.session.commSvrKey);
  community.Send(MessageId::C2CS_ReqLogin, CommunityLoginBody(invitee->id, "LB"));
  ASSERT_TRUE(community.ReceiveOf(MessageId::CS2C_RespLogin));

  const std::string room = Create(*inviter);
  ASSERT_TRUE(inviter->web.Ask(
      ++inviter->seq,
      ToS_INVITE_GAME{.type = "FRIEND", .inviteUserIdList = std::vector{invitee->id}, .roomNumber = std::stoi(room)}));
  const auto frame = community.ReceiveOf(MessageId::CS2C_Notification);
  const auto* notice = BodyOf<Protocol::CS2C_NOTIFICATION>(frame);
  ASSERT_TRUE(notice);
  EXPECT_EQ(Text(notice->Type()), "InviteGame");
  // Three parts, the name in the words without the bar that would cut them.
  EXPECT_EQ(Text(notice->Datas()), room + "|C004_C1|PipeDreamさんからレースのお誘いが届きました！");

  const auto inbox = invitee->web.Ask(++invitee->seq, ToS_MESSAGE_LIST{});
  ASSERT_TRUE(inbox && inbox->messages);
  const auto invitation =
      std::ranges::find_if(*inbox->messages, [](const auto& entry) { return entry.second.type == "INVITE"; });
  ASSERT_NE(invitation, inbox->messages->end());
  const P_Message& letter = invitation->second;
  EXPECT_EQ(letter.sender, inviter->id);
  // Two seconds of leeway, since time runs on between the invitation and the reading of the inbox.
  EXPECT_NEAR(letter.leftSec, 600, 2);
  EXPECT_EQ(OrEmpty(letter.etc).ValueOr("INVITETYPE"), "GAME");
  EXPECT_EQ(OrEmpty(letter.etc).ValueOr("ROOMNUMBER"), room);
  // The letter keeps its values in separate fields, so the name still has the bar here that the
  // toast had to leave out.
  EXPECT_EQ(OrEmpty(letter.etc).ValueOr("GUILDNAME"), "Pipe|Dream");

  // Accepting it only deletes it.
  const auto accepted = invitee->web.Ask(++invitee->seq, ToS_ACCEPT_MESSAGE{.msgId = invitation->first});
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->deletedMsgIdList, invitation->first);
}

TEST_F(SocketServersTest, FourQuickPlayersRaceAtOnceLoadingTogetherAndHearingEachOther) {
  std::vector<std::unique_ptr<Player>> players;
  for (int i = 0; i < 4; ++i) {
    players.push_back(InLobby());
    // Each player has a room of its own and starts it alone. The four are brought together by the
    // pool, and the order in which they started is the order expected in the race below.
    Create(*players.back());
    players.back()->lobby->Send(MessageId::C2LS_RequestStartMatch, EmptyBody(Protocol::CreateC2LS_REQUEST_START_MATCH));
  }
  std::vector<std::string> keys;
  for (auto& player : players) {
    IntoGame(*player);
    keys.push_back(player->game->key);
    player->game->Send(MessageId::C2GS_NotifyLoadStart, EmptyBody(Protocol::CreateC2GS_NOTIFY_LOAD_START));
  }
  // `unique` finds only equal neighbours, so the keys are sorted first. It returns the part left
  // over after the duplicates are squeezed out; when that part begins at the end, all keys differ.
  std::ranges::sort(keys);
  EXPECT_EQ(std::ranges::unique(keys).begin(), keys.end()) << "each racer has a key of its own";

  std::vector<std::string> order;
  for (auto& player : players) order.push_back(player->id);
  const auto first = players[0]->game->ReceiveOf(MessageId::GS2C_NotifyGameRoomInfo);
  const GameRoomRecord room = RoomIn(BodyOf<Protocol::GS2C_NOTIFY_GAME_ROOM_INFO>(first)->RoomInfo());
  EXPECT_THAT(room.playerOrderList, ElementsAreArray(order));
  ASSERT_EQ(room.mapList.size(), 1u);
  EXPECT_TRUE(std::ranges::all_of(room.mapList[0], [](char digit) { return digit >= '0' && digit <= '9'; }));
  EXPECT_EQ(room.Find(players[1]->id)->playerState, PlayerState::PlayerState_Loading);

  for (auto& player : players) {
    player->game->Send(MessageId::C2GS_NotifyLoadFinish, EmptyBody(Protocol::CreateC2GS_NOTIFY_LOAD_FINISH));
  }
  for (auto& player : players) EXPECT_TRUE(player->game->ReceiveOf(MessageId::GS2C_NotifyGameStart)) << player->id;

  // Actions go to the others under the actor's own id; a trigger comes back to its sender too.
  Player& actor = *players[0];
  // Sent under another racer's id on purpose: the others must hear the jump from `actor`. The
  // trigger after it claims no id at all.
  actor.game->Send(MessageId::C2GS_NotifyAction, ActionBody(Protocol::ActionType::ActionType_Jump, players[1]->id));
  actor.game->Send(MessageId::C2GS_NotifyAction,
                   ActionBody(Protocol::ActionType::ActionType_Triger, "", {{"TYPE", "GS"}}));
  for (auto& player : players) {
    // The first action that each racer hears tells the two kinds apart. The other three get the
    // jump and then the trigger, in the order sent. The actor's first is already the trigger,
    // since its own jump is not sent back.
    const auto frame = player->game->ReceiveOf(MessageId::GS2C_NotifyAction);
    const auto* action = BodyOf<Protocol::GS2C_NOTIFY_ACTION>(frame);
    ASSERT_TRUE(action) << player->id;
    if (player.get() != &actor) {
      EXPECT_EQ(action->Action(), Protocol::ActionType::ActionType_Jump);
      EXPECT_EQ(Text(action->PlayerId()), actor.id);
      EXPECT_EQ(action->Pos()->PosX(), 12.5f);
      EXPECT_EQ(action->Speed(), 7.0f);
      const auto next = player->game->ReceiveOf(MessageId::GS2C_NotifyAction);
      const auto* trigger = BodyOf<Protocol::GS2C_NOTIFY_ACTION>(next);
      ASSERT_TRUE(trigger);
      EXPECT_EQ(trigger->Action(), Protocol::ActionType::ActionType_Triger);
    } else {
      EXPECT_EQ(action->Action(), Protocol::ActionType::ActionType_Triger) << "the own jump does not come back";
      EXPECT_EQ(Text(action->PlayerId()), actor.id);
      EXPECT_THAT(ReadOptions(action->Options()), ElementsAre(std::pair<std::string, std::string>{"TYPE", "GS"}));
    }
  }

  // A pause goes to the others; a member that drops out is reported gone.
  players[1]->game->Send(MessageId::C2GS_NotifySystemAction,
                         SystemActionBody(Protocol::SystemActionType::SystemActionType_Pause));
  const auto paused = players[2]->game->ReceiveOf(MessageId::GS2C_NotifySystemAction);
  const auto* pause = BodyOf<Protocol::GS2C_NOTIFY_SYSTEM_ACTION>(paused);
  ASSERT_TRUE(pause);
  EXPECT_EQ(pause->Action(), Protocol::SystemActionType::SystemActionType_Pause);
  EXPECT_EQ(Text(pause->PlayerId()), players[1]->id);
  players[3]->game->Close();
  for (int i = 0; i < 3; ++i) {
    std::optional<ReceivedFrame> frame;
    const Protocol::GS2C_NOTIFY_SYSTEM_ACTION* gone = nullptr;
    // The first racer has not read the pause yet, while the second sent it and the third has read
    // it, so the loop skips a pause if there is one. `frame` is declared outside the loop because
    // `gone` points into it.
    do {
      frame = players[i]->game->ReceiveOf(MessageId::GS2C_NotifySystemAction);
      gone = BodyOf<Protocol::GS2C_NOTIFY_SYSTEM_ACTION>(frame);
    } while (gone && gone->Action() == Protocol::SystemActionType::SystemActionType_Pause);
    ASSERT_TRUE(gone) << i;
    EXPECT_EQ(gone->Action(), Protocol::SystemActionType::SystemActionType_Disconnected);
    EXPECT_EQ(Text(gone->PlayerId()), players[3]->id);
  }
}

TEST_F(SocketServersTest, TheLoadedStartWithoutThoseWhoDroppedOrAreLateWhoStillHearTheRace) {
  std::vector<std::unique_ptr<Player>> players;
  for (int i = 0; i < 4; ++i) {
    players.push_back(InLobby());
    Create(*players.back());
    players.back()->lobby->Send(MessageId::C2LS_RequestStartMatch, EmptyBody(Protocol::CreateC2LS_REQUEST_START_MATCH));
  }
  for (auto& player : players) {
    IntoGame(*player);
    player->game->Send(MessageId::C2GS_NotifyLoadStart, EmptyBody(Protocol::CreateC2GS_NOTIFY_LOAD_START));
  }
  // Gives `PlayerState_None` when the frame, its room or the player is missing. The loops below
  // end when no frame comes, and this makes the check after them fail in the ordinary way.
  const auto stateIn = [](const std::optional<ReceivedFrame>& frame, const std::string& id) {
    const auto* info = BodyOf<Protocol::GS2C_NOTIFY_GAME_ROOM_INFO>(frame);
    const GameRoomRecord room = RoomIn(info ? info->RoomInfo() : nullptr);
    const GamePlayerRecord* member = room.Find(id);
    return member ? member->playerState : PlayerState::PlayerState_None;
  };
  Player& late = *players[3];
  // One racer drops while loading and `late` never says that it has finished, so the two ways of
  // missing the start are tried in the same match.
  players[2]->game->Close();
  for (int i : {0, 1})
    players[i]->game->Send(MessageId::C2GS_NotifyLoadFinish, EmptyBody(Protocol::CreateC2GS_NOTIFY_LOAD_FINISH));
  const auto loaded = std::chrono::steady_clock::now();

  // Each change of state goes round; the one that dropped is out before the race.
  std::optional<ReceivedFrame> info;
  while ((info = players[0]->game->ReceiveOf(MessageId::GS2C_NotifyGameRoomInfo)) &&
         stateIn(info, players[2]->id) != PlayerState::PlayerState_LeaveGame) {
  }
  EXPECT_EQ(stateIn(info, players[2]->id), PlayerState::PlayerState_LeaveGame);

  // The late one is left behind at the deadline: told first, then the others start.
  while ((info = players[1]->game->ReceiveOf(MessageId::GS2C_NotifyGameRoomInfo, std::chrono::seconds(30))) &&
         stateIn(info, late.id) != PlayerState::PlayerState_LeaveGame) {
  }
  EXPECT_EQ(stateIn(info, late.id), PlayerState::PlayerState_LeaveGame);
  // Looked up in the same frame that shows the late one as gone: both changes must arrive
  // together, ahead of the start.
  EXPECT_EQ(stateIn(info, players[0]->id), PlayerState::PlayerState_Playing);
  EXPECT_TRUE(players[1]->game->ReceiveOf(MessageId::GS2C_NotifyGameStart));
  // Shows that the two loaded racers really were held back for the late one. A server that started
  // as soon as they were ready would be here almost at once.
  EXPECT_GE(std::chrono::steady_clock::now() - loaded, std::chrono::seconds(15));
  players[0]->game->Send(MessageId::C2GS_NotifyAction,
                         ActionBody(Protocol::ActionType::ActionType_Triger, "", {{"TYPE", "FST"}}));
  // The late racer kept its connection, and though it is out of the race the relay still includes
  // it.
  const auto relayed = late.game->ReceiveOf(MessageId::GS2C_NotifyAction);
  const auto* heard = BodyOf<Protocol::GS2C_NOTIFY_ACTION>(relayed);
  ASSERT_TRUE(heard);
  EXPECT_EQ(Text(heard->PlayerId()), players[0]->id);
}

TEST_F(SocketServersTest, ALonePlayerRacesAloneOnceThePoolHasWaited) {
  auto player = InLobby();
  Create(*player);
  player->lobby->Send(MessageId::C2LS_RequestStartMatch, EmptyBody(Protocol::CreateC2LS_REQUEST_START_MATCH));
  EXPECT_TRUE(player->lobby->ReceiveOf(MessageId::LS2C_NotifyStartMatch));
  const auto started = std::chrono::steady_clock::now();
  IntoGame(*player);
  // `IntoGame` waits for the match, so the time measured is nearly all the pool's. Together with
  // the patience in `MatchOf`, the match has to come between 7 and 12 seconds after the start.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(7));

  // Its game key is its own, and no other player's.
  const auto other = SignIn();
  SocketClient intruder(player->gameAddress, player->game->key);
  intruder.Send(MessageId::C2GS_RequestLogin, LoginBody(MessageId::C2GS_RequestLogin, player->gameKey, other->id));
  const auto refused = intruder.Receive();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->id, static_cast<uint16_t>(MessageId::GS2C_NotifyError));
  EXPECT_EQ(BodyOf<Protocol::GS2C_NOTIFY_ERROR>(refused)->Reason(), TBXResult::TBX_CheckCredentialFail);

  // The player goes on with the connection it had before the intruder's try: a refused login must
  // not disturb the one whose place it asked for.
  player->game->Send(MessageId::C2GS_NotifyLoadStart, EmptyBody(Protocol::CreateC2GS_NOTIFY_LOAD_START));
  EXPECT_TRUE(player->game->ReceiveOf(MessageId::GS2C_NotifyGameRoomInfo));
  player->game->Send(MessageId::C2GS_NotifyLoadFinish, EmptyBody(Protocol::CreateC2GS_NOTIFY_LOAD_FINISH));
  EXPECT_TRUE(player->game->ReceiveOf(MessageId::GS2C_NotifyGameStart));
  player->game->Send(MessageId::C2GS_Ping,
                     EmptyBody([](auto& builder) { return Protocol::CreateC2GS_PING(builder, 5); }));
  EXPECT_TRUE(player->game->ReceiveOf(MessageId::GS2C_Ping));

  // The match's key logs in again after a lost connection, while the match lasts.
  SocketClient again(player->gameAddress, player->gameKey);
  // Signs and identifies with the match's key, not with the one that the first login handed out.
  // The answer is checked under the match's key as well, as with any first login.
  again.Send(MessageId::C2GS_RequestLogin, LoginBody(MessageId::C2GS_RequestLogin, player->gameKey, player->id));
  const auto relogin = again.Receive();
  ASSERT_TRUE(relogin);
  EXPECT_EQ(relogin->id, static_cast<uint16_t>(MessageId::GS2C_ResponseLogin));
  EXPECT_EQ(relogin->verdict, ReceivedFrame::Verdict::kDeliver);
  // Passes over whatever the server sent earlier and waits for the close itself. A player has one
  // connection to its race, so the old one has to go once the new one is in.
  EXPECT_TRUE(player->game->ClosedWithin(milliseconds(2000))) << "the new connection takes the old one's place";
}

}  // namespace
}  // namespace tambrel::server
