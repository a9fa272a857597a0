/*
 * Tests guild chat at three depths: the functions that clean and build a line's text, the store
 * that keeps each room's last lines in a database, and a running server reached over raw socket
 * connections. The free functions build message bodies, and the fixture's helpers send one or wait
 * for a frame of a given id, so each server test reads as a conversation. A speaker receives their
 * own line too, so tests that read on from the same connection must account for that echo. Tests
 * that need time to pass call UseOwnClock before they connect, because it restarts the server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "core/web/state/base62.h"
#include "engine/platform/temporary_folder.h"
#include "protocol/records.h"
#include "records/guild_records.h"
#include "server/guild_party.h"
#include "server/socket_client.h"
#include "server/sockets/community_server.h"
#include "server/sockets/guild_rooms.h"

namespace tambrel::server {
namespace {

using std::chrono::milliseconds;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;

TEST(GuildRoomLines, AMembersTextIsTrimmedHeldToFiftyCharactersAndCannotEndItsPart) {
  const std::string fifty(50, 'a');
  // Each of these characters takes three bytes in UTF-8, so the text is 150 bytes long. It is
  // accepted only if the limit counts characters and not bytes.
  const std::string kana50 = [] {
    std::string text;
    for (int index = 0; index < 50; ++index) text += "\u3042";
    return text;
  }();
  struct Case {
    std::string typed;
    std::optional<std::string> kept;
  };
  // Spaces at the ends go before the length is counted, so fifty letters between two spaces pass
  // although 52 characters were typed. Line breaks are kept inside the text, but a blank line
  // refuses the whole of it, and so does a break at the end. A typed bar becomes the full-width
  // U+FF5C, because a plain one would begin a new part of the finished line.
  const Case cases[] = {
      {"  hello  ", "hello"},
      {"line one\nline two", "line one\nline two"},
      {"line one\n \u3000\nline three", std::nullopt},
      {"ends\n", std::nullopt},
      {fifty, fifty},
      {" " + fifty + " ", fifty},
      {fifty + "a", std::nullopt},
      {kana50, kana50},
      {kana50 + "\u3042", std::nullopt},
      {"", std::nullopt},
      {" \t\n ", std::nullopt},
      {"\u3000 \u3000", std::nullopt},
      {"\u3000 hi\u3000", "hi"},
      {"bad \xC3", std::nullopt},
      {"bad \xFF\xFE bytes", std::nullopt},
      {"me|999|forged", "me\uFF5C999\uFF5Cforged"},
  };
  for (const Case& line : cases) EXPECT_EQ(guild_lines::MemberText(line.typed), line.kept) << line.typed;
}

TEST(GuildRoomLines, TheServersLinesCarryTheirKeyAndArgumentsThatStayOneArgumentEach) {
  // Commas divide the arguments and bars divide the parts, so both are replaced inside a name by
  // their full-width forms. Without that, this one name would read as two arguments and an extra
  // part.
  EXPECT_THAT(guild_lines::SystemText("GuildJoin", {"Bo, the|Quick"}),
              Optional(std::string("GuildJoin|TEXT_GUILD_CHAT_JOIN,Bo\uFF0C the\uFF5CQuick")));
  EXPECT_THAT(guild_lines::SystemText("GuildMemberGradeChange", {"Bo", "TEXT_GUILD_GRADE_NAME_2"}),
              Optional(std::string("GuildMemberGradeChange|TEXT_GUILD_CHAT_GRADE_CHANGE,Bo,TEXT_GUILD_GRADE_NAME_2")));
  // An invitation has its own shape: its two values are joined by an underscore, with no text key
  // before them.
  EXPECT_THAT(guild_lines::SystemText("InviteGame", {"12", "4031"}), Optional(std::string("InviteGame|12_4031")));
  // A key that is not one of the server's gives no line at all, and neither does a known key with
  // too few arguments.
  EXPECT_EQ(guild_lines::SystemText("JOIN", {}), std::nullopt);
  EXPECT_EQ(guild_lines::SystemText("InviteGame", {"12"}), std::nullopt);

  // The stamps 61 and 62 lie on either side of the step from one digit to two; 0 must still give a
  // digit that reads back as 0.
  for (const int64_t stamp : {int64_t{0}, int64_t{61}, int64_t{62}, int64_t{1'767'000'000'123}}) {
    EXPECT_EQ(Base62::FromBase62(guild_lines::Base62(stamp)), stamp);
  }
  // 62 is 1 * 62 + 0, hence "10", while 61 is the highest single digit, "z".
  EXPECT_EQ(guild_lines::Base62(62), "10");
  EXPECT_EQ(guild_lines::Stamped(61, "7|hi"), "z|7|hi");
}

TEST(GuildRoomStore, KeepsEachRoomsLastHundredLinesAcrossAReopening) {
  TemporaryFolder folder;
  {
    // The inner block closes this database before the same file is opened again below, so what is
    // read there must have come from the disk.
    Database database(folder.GetPath() / "rooms.sqlite");
    GuildRoomStore rooms(database);
    Transaction transaction(database);
    for (int line = 0; line < 130; ++line) rooms.Keep("1", std::to_string(line));
    rooms.Keep("2", "other");
    transaction.Commit();
  }
  Database database(folder.GetPath() / "rooms.sqlite");
  GuildRoomStore rooms(database);
  const std::vector<std::string> kept = rooms.Lines("1");
  ASSERT_EQ(kept.size(), 100u);
  EXPECT_EQ(kept.front(), "30");
  EXPECT_EQ(kept.back(), "129");
  EXPECT_THAT(rooms.Lines("2"), ElementsAre("other"));
  rooms.Forget("1");
  EXPECT_TRUE(rooms.IsEmpty("1"));
}

std::string LoginBody(const std::string& player) {
  // FlatBuffers does not allow a string to be made while a table is being built. Here the strings
  // are arguments of the Create call, so they are finished before the table begins.
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder,
                    Protocol::CreateC2CS_REQ_LOGIN(builder, builder.CreateString(player), builder.CreateString("LB")));
}

std::string ChatBody(std::string_view text) {
  // The view carries its length, so a text with a zero byte inside is sent whole and not cut off
  // there.
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, Protocol::CreateC2CS_GUILD_CHAT(builder, builder.CreateString(text)));
}

std::string RoomRequestBody() {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, Protocol::CreateC2CS_REQ_GUILD_ROOM(builder));
}

// A championship room of the player's own on the lobby server; answers its number.
std::string OpenRoom(GuildParty::Player& player, std::unique_ptr<SocketClient>& lobby) {
  // Any step that fails gives an empty string, which callers must check before they use the
  // number. The connection is handed back through lobby, so it stays open after this function
  // returns.
  const auto found = player.Ask(ToS_FIND_LOBBY_SERVER{.roomNumber = -1, .type = "COOP"});
  if (!found) return {};
  lobby = std::make_unique<SocketClient>(found->lobbySvrAddr, found->lobbySvrKey);
  flatbuffers::FlatBufferBuilder login;
  // The inner table has to be finished in the same builder before the outer request that refers to
  // it.
  const auto claim =
      Protocol::CreateLogin(login, login.CreateString(found->lobbySvrKey), login.CreateString(player.IdText()));
  lobby->Send(MessageId::C2LS_RequestLogin, FinishBody(login, Protocol::CreateC2LS_REQUEST_LOGIN(login, claim)));
  const auto reply = lobby->ReceiveOf(MessageId::LS2C_ResponseLogin);
  const auto* answer = BodyOf<Protocol::LS2C_RESPONSE_LOGIN>(reply);
  if (!answer || !answer->LoginInfo()) return {};
  // The credential from the reply replaces the key the connection was opened with, and this must
  // happen before the next message is sent.
  lobby->key = Text(answer->LoginInfo()->Credential());

  const GamePlayerRecord own{.isLeader = true,
                             .playerId = player.IdText(),
                             .nickName = player.nickname,
                             .playerSetting = {.character = "C001", .ride = "R001"},
                             .options = GamePlayerRecord::PhotoOptions("")};
  flatbuffers::FlatBufferBuilder create;
  // The returned offset has a meaning only inside this builder, so the request around it is built
  // there too.
  const auto record = own.Write(create);
  lobby->Send(
      MessageId::C2LS_RequestCreateRoom,
      FinishBody(create, Protocol::CreateC2LS_REQUEST_CREATE_ROOM(create, record, Protocol::RoomType::RoomType_Coop)));
  const auto created = lobby->ReceiveOf(MessageId::LS2C_NotifyCreateRoomResult);
  const auto* room = BodyOf<Protocol::LS2C_NOTIFY_CREATE_ROOM_RESULT>(created);
  return room && room->RoomInfo() ? GameRoomRecord::Read(*room->RoomInfo()).roomNumber : std::string();
}

// Two members of a guild and a player outside it, each on a raw community connection.
class GuildChatServerTest : public GuildParty {
 protected:
  void SetUp() override {
    GuildParty::SetUp();
    // The addresses are kept while further players are added, so the references from NewPlayer
    // must stay valid for the whole test.
    master = &NewPlayer("Marlo");
    member = &NewPlayer("Mina");
    outsider = &NewPlayer("Otto");
    guild = Found("Comets", {{master, GuildGrade::MASTER}, {member, GuildGrade::REGULAR}});
  }

  std::unique_ptr<SocketClient> Connect(const Player& player) {
    auto connection = std::make_unique<SocketClient>(server->CommunityAddress(), player.client.session.commSvrKey);
    connection->Send(MessageId::C2CS_ReqLogin, LoginBody(player.IdText()));
    // Waiting for the reply means the player is logged in once Connect returns, so a test can
    // count on them being on line. EXPECT is used because a failing ASSERT returns no value and so
    // cannot stand in a function that has to return one.
    EXPECT_TRUE(connection->ReceiveOf(MessageId::CS2C_RespLogin)) << player.nickname;
    return connection;
  }

  // The room's answer: its lines, and how many of its members are on line.
  std::pair<std::vector<std::string>, int> Room(SocketClient& connection) {
    connection.Send(MessageId::C2CS_ReqGuildRoom, RoomRequestBody());
    const auto frame = connection.ReceiveOf(MessageId::CS2C_RespGuildRoom);
    const auto* room = BodyOf<Protocol::CS2C_RESP_GUILD_ROOM>(frame);
    EXPECT_TRUE(room);
    // Without a readable answer the count is -1, which matches no number of members a test
    // expects.
    return room ? std::pair(ReadTexts(room->ChatList()), room->ConnectedMemberCount())
                : std::pair(std::vector<std::string>{}, -1);
  }

  // Gives nothing when no line comes within the patience. A test that expects silence waits that
  // time out in full, which is why such calls pass 300 milliseconds instead of the usual three
  // seconds.
  static std::optional<std::string> NextLine(SocketClient& connection, milliseconds patience = milliseconds(3000)) {
    const auto frame = connection.ReceiveOf(MessageId::CS2C_GuildChat, patience);
    const auto* chat = BodyOf<Protocol::CS2C_GUILD_CHAT>(frame);
    return chat ? std::optional<std::string>(Text(chat->ChatData())) : std::nullopt;
  }

  // A change of the room's members, past the news of members coming on line.
  static std::optional<ReceivedFrame> NextChange(SocketClient& connection) {
    while (auto frame = connection.ReceiveOf(MessageId::CS2C_GuildMemberChanged)) {
      const auto* change = OpenBody<Protocol::CS2C_GUILD_MEMBER_CHANGED>(frame->body);
      // A frame whose body cannot be opened is returned and not skipped, so the caller's own check
      // fails on it instead of the loop waiting for another.
      if (!change || Text(change->EventType()) != "CONNECT") return frame;
    }
    return std::nullopt;
  }

  static std::string ErrorCodeOf(SocketClient& connection) {
    const auto frame = connection.ReceiveOf(MessageId::CS2C_Error);
    const auto* error = frame ? OpenBody<Protocol::CS2C_ERROR>(frame->body) : nullptr;
    // An empty string means that no readable error came, so a comparison with the expected code
    // fails.
    return error ? std::string(Text(error->ErrCode())) : std::string();
  }

  // The server's clock from now on runs ahead of the machine's by the milliseconds that the answer holds.
  std::shared_ptr<std::atomic<int64_t>> UseOwnClock() {
    // The lambda in the settings and the test share the offset, so it lives as long as either
    // needs it. It is atomic because the server may read the clock on another thread while the
    // test moves it.
    auto later = std::make_shared<std::atomic<int64_t>>(0);
    settings.clock = [later] { return std::chrono::system_clock::now() + milliseconds(later->load()); };
    // The job is empty because only the restart matters: the server that comes up again takes the
    // new clock.
    WhileDown([](Database&) {});
    return later;
  }

  Player* master = nullptr;
  Player* member = nullptr;
  Player* outsider = nullptr;
  int64_t guild = 0;
};

TEST_F(GuildChatServerTest, ALineIsStampedWithTheConnectionsOwnerAndReachesTheGuildOnly) {
  auto masters = Connect(*master);
  auto members = Connect(*member);
  auto outsiders = Connect(*outsider);
  // The outsider is connected as well, yet only the two guild members are counted.
  EXPECT_EQ(Room(*masters).second, 2);

  // Taken just before sending, in milliseconds like the stamp. The comparison allows five seconds
  // either way for the journey.
  const int64_t sent =
      std::chrono::duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  masters->Send(MessageId::C2CS_GuildChat, ChatBody("  hi all|" + outsider->IdText() + "|forged  "));
  const std::optional<std::string> line = NextLine(*members);
  ASSERT_TRUE(line);
  const std::vector<std::string> parts = Split(*line, '|');
  // The typed text holds two bars. Had they been let through, the line would split into five
  // parts, and the outsider's id could pass for a speaker's.
  ASSERT_EQ(parts.size(), 3u) << *line;
  EXPECT_NEAR(static_cast<double>(Base62::FromBase62(parts[0])), static_cast<double>(sent), 5000.0);
  EXPECT_EQ(parts[1], master->IdText());
  EXPECT_EQ(parts[2], "hi all\uFF5C" + outsider->IdText() + "\uFF5Cforged");
  // The speaker gets the very same line back, stamp included, and not one made separately for
  // them.
  EXPECT_EQ(NextLine(*masters), line);
  EXPECT_EQ(NextLine(*outsiders, milliseconds(300)), std::nullopt);

  // The outsider has no room to speak in.
  outsiders->Send(MessageId::C2CS_GuildChat, ChatBody("let me in"));
  EXPECT_EQ(ErrorCodeOf(*outsiders), "invalid_textdata");
  EXPECT_THAT(Room(*outsiders).first, IsEmpty());
}

TEST_F(GuildChatServerTest, TooLongBlankOrBrokenTextIsRefusedAndNeverKept) {
  auto masters = Connect(*master);
  auto members = Connect(*member);
  // Besides long and blank text, the list holds spaces beyond the ASCII one, a broken UTF-8
  // sequence, control characters and an empty middle line. The text with the zero byte needs its
  // length of 8, or the string would end after "nul".
  for (const std::string& refused :
       {std::string(51, 'x'), std::string("   "), std::string("\u3000\u3000"), std::string("\u200B\u00A0"),
        std::string("caf\xC3"), std::string("nul\0here", 8), std::string("bell\a"), std::string("\x1B[2Jwiped"),
        std::string("del\x7F"), std::string("c1\u0085"), std::string("one\n\ntwo")}) {
    masters->Send(MessageId::C2CS_GuildChat, ChatBody(refused));
    EXPECT_EQ(ErrorCodeOf(*masters), "invalid_textdata") << refused;
  }
  // The connection stays, and nothing reached the room.
  masters->Send(MessageId::C2CS_GuildChat, ChatBody(std::string(50, 'x')));
  // This is the first line the other member receives, so none of the refused ones was sent on. The
  // count of one below shows that none was stored either.
  EXPECT_THAT(NextLine(*members), Optional(EndsWith("|" + std::string(50, 'x'))));
  EXPECT_EQ(Room(*members).first.size(), 1u);
}

TEST_F(GuildChatServerTest, AMemberWhoTalksFasterThanTheRoomTakesIsRefusedUntilTimeHasPassed) {
  const auto later = UseOwnClock();
  auto masters = Connect(*master);
  auto members = Connect(*member);
  // The offset stays at 0 here, so the whole burst has to be sent before kChatMillisecondsEach has
  // gone by; otherwise a line would be earned back and the next one accepted.
  for (int number = 0; number < CommunityServer::kChatBurst; ++number) {
    masters->Send(MessageId::C2CS_GuildChat, ChatBody("quick " + std::to_string(number)));
    ASSERT_TRUE(NextLine(*members)) << number;
  }
  masters->Send(MessageId::C2CS_GuildChat, ChatBody("one too many"));
  // This wait also passes over the echoes of the speaker's own burst, so the next line read on
  // this connection is the other member's.
  EXPECT_EQ(ErrorCodeOf(*masters), "invalid_textdata");
  EXPECT_EQ(NextLine(*members, milliseconds(300)), std::nullopt);
  // Another member's allowance is its own.
  members->Send(MessageId::C2CS_GuildChat, ChatBody("my turn"));
  EXPECT_THAT(NextLine(*masters), Optional(EndsWith("|my turn")));
  // Reads the member's own echo, so that the next line on this connection is the one sent after
  // the clock has moved.
  EXPECT_THAT(NextLine(*members), Optional(EndsWith("|my turn")));

  *later += CommunityServer::kChatMillisecondsEach;
  masters->Send(MessageId::C2CS_GuildChat, ChatBody("after a breath"));
  EXPECT_THAT(NextLine(*members), Optional(EndsWith("|after a breath")));
  masters->Send(MessageId::C2CS_GuildChat, ChatBody("and again"));
  EXPECT_EQ(ErrorCodeOf(*masters), "invalid_textdata");
}

TEST_F(GuildChatServerTest, TheRoomKeepsItsLastHundredLinesAcrossARestart) {
  const auto later = UseOwnClock();
  {
    auto masters = Connect(*master);
    for (int number = 0; number < 105; ++number) {
      // A line a second, as fast as a member may talk for long.
      *later += CommunityServer::kChatMillisecondsEach;
      masters->Send(MessageId::C2CS_GuildChat, ChatBody("line " + std::to_string(number)));
      ASSERT_TRUE(NextLine(*masters)) << number;
    }
  }
  WhileDown([](Database&) {});
  auto members = Connect(*member);
  const auto [lines, connected] = Room(*members);
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_THAT(lines.front(), EndsWith("|" + master->IdText() + "|line 5"));
  EXPECT_THAT(lines.back(), EndsWith("|line 104"));
  EXPECT_EQ(connected, 1);
}

TEST_F(GuildChatServerTest, TheGuildsCommandsTellTheRoomOnceDoneAndTheExpelledHearsIt) {
  auto masters = Connect(*master);
  auto members = Connect(*member);
  // A refused command tells no one.
  ASSERT_FALSE(member->Ask(ToS_KICKOUT_GUILD_MEMBER{.memberId = master->IdText()}));
  ASSERT_FALSE(member->Ask(ToS_JOIN_GUILD{.guildId = std::to_string(guild)}));
  ASSERT_TRUE(master->Ask(ToS_KICKOUT_GUILD_MEMBER{.memberId = member->IdText()}));

  // The expelled player is told by a notice of their own, since the room's line no longer reaches
  // them.
  const auto notice = members->ReceiveOf(MessageId::CS2C_Notification);
  const auto* kicked = BodyOf<Protocol::CS2C_NOTIFICATION>(notice);
  ASSERT_TRUE(kicked);
  EXPECT_EQ(Text(kicked->Type()), "GuildKickout");

  const auto change = NextChange(*masters);
  const auto* changed = BodyOf<Protocol::CS2C_GUILD_MEMBER_CHANGED>(change);
  ASSERT_TRUE(changed);
  EXPECT_EQ(Text(changed->EventType()), "QUIT");
  EXPECT_EQ(Text(changed->PlayerId()), member->IdText());
  // Both counts are taken after the removal: Mina's connection is still open, but she is no longer
  // counted among the members on line.
  EXPECT_EQ(changed->TotalMemberCount(), 1);
  EXPECT_EQ(changed->ConnectedMemberCount(), 1);

  const std::optional<std::string> line = NextLine(*masters);
  ASSERT_TRUE(line);
  EXPECT_THAT(*line, EndsWith("|GuildKickout|TEXT_GUILD_CHAT_KICKOUT,Mina"));
  EXPECT_EQ(NextLine(*members, milliseconds(300)), std::nullopt);
  // The line sent live and the line kept in the room are the same text, stamp included.
  EXPECT_EQ(Room(*masters).first.back(), *line);
}

TEST_F(GuildChatServerTest, AHandOverTellsTheRoomOfBothGrades) {
  auto members = Connect(*member);
  ASSERT_TRUE(master->Ask(ToS_CHANGE_MEMBER_GRADE{.memberId = member->IdText(), .memberGrade = "MASTER"}));
  const auto change = NextChange(*members);
  const auto* changed = BodyOf<Protocol::CS2C_GUILD_MEMBER_CHANGED>(change);
  ASSERT_TRUE(changed);
  EXPECT_EQ(Text(changed->EventType()), "GRDCHANGED");
  EXPECT_EQ(changed->TotalMemberCount(), 2);
  // The new master's line comes first, then the former master's. The two grades show as numbers in
  // the text keys, 3 for the master and 1 for a regular.
  EXPECT_THAT(NextLine(*members),
              Optional(EndsWith("|GuildMemberGradeChange|TEXT_GUILD_CHAT_GRADE_CHANGE,Mina,TEXT_GUILD_GRADE_NAME_3")));
  EXPECT_THAT(NextLine(*members),
              Optional(EndsWith("|GuildMemberGradeChange|TEXT_GUILD_CHAT_GRADE_CHANGE,Marlo,TEXT_GUILD_GRADE_NAME_1")));
}

TEST_F(GuildChatServerTest, AMembersRoomInvitationIsACardInTheGuildsChat) {
  auto members = Connect(*member);
  // Declared here so that the lobby connection stays open while the invitation is sent.
  std::unique_ptr<SocketClient> lobby;
  const std::string room = OpenRoom(*master, lobby);
  // Must come before std::stoi, which throws on an empty string.
  ASSERT_THAT(room, Not(IsEmpty()));
  ASSERT_TRUE(master->Ask(ToS_INVITE_GAME{.type = "GUILD", .roomNumber = std::stoi(room)}));
  EXPECT_THAT(NextLine(*members), Optional(EndsWith("|InviteGame|" + master->IdText() + "_" + room)));
}

TEST_F(GuildChatServerTest, TheServersOwnGuildsStartWithTheirMembersJoiningAndANewcomerIsAdded) {
  const auto listed = outsider->Ask(ToS_GUILD_DATAS{});
  ASSERT_TRUE(listed && listed->guildList && !listed->guildList->empty());
  // Any guild other than the fixture's own will do, since the test relies on no particular name or
  // order in the list.
  const auto chosen = std::ranges::find_if(
      *listed->guildList, [&](const P_GuildInfoData& each) { return each.guildId != std::to_string(guild); });
  ASSERT_NE(chosen, listed->guildList->end());
  // Otto joins before he connects, so the lines checked below come from the room's answer and not
  // from live messages.
  ASSERT_TRUE(outsider->Ask(ToS_JOIN_GUILD{.guildId = chosen->guildId}));

  auto outsiders = Connect(*outsider);
  const std::vector<std::string> lines = Room(*outsiders).first;
  // At least one joining from the guild's earlier members, and Otto's own after it.
  ASSERT_GE(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_THAT(line, HasSubstr("|GuildJoin|TEXT_GUILD_CHAT_JOIN,")) << line;
  EXPECT_THAT(lines.back(), EndsWith(",Otto"));
  // The newcomer's joining is said once, although the room's first lines were written as it was said.
  EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.ends_with(",Otto"); }), 1);
}

}  // namespace
}  // namespace tambrel::server
