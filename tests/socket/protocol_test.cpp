/*
 * Checks how socket messages are framed, verified and cut out of a stream, and how room and player
 * records survive being written and read. A frame is a 4-byte header with length and id, a
 * FlatBuffers body and a 20-byte SHA-1 trailer over body, message name and key. The helpers build
 * bodies and frames, among them deliberately bad ones; CheckFrame or a FrameReader then gives a
 * verdict, and OpenBody gives typed access to the body. The record tests go through RoundTrip
 * instead, without any frame.
 */
#include <gmock/gmock.h>

#include "engine/base/hash.h"
#include "protocol/frame.h"
#include "protocol/messages.h"
#include "protocol/records.h"

namespace tambrel {
namespace {

using Verdict = ReceivedFrame::Verdict;
using testing::ElementsAre;
using testing::Pair;

// The cases with a trailer made by hand spell this key out again, so the two have to change
// together.
constexpr std::string_view kKey = "4711-lobby-key";

uint16_t Id(MessageId id) { return static_cast<uint16_t>(id); }

// The string and the options are written before the table is begun, since FlatBuffers does not
// allow one to be built inside another.
std::string JumpBody(float x, float y, const Options& options = {}) {
  flatbuffers::FlatBufferBuilder builder;
  const Protocol::Pos pos(x, y);
  const auto id = builder.CreateString("runner-2");
  const auto pairs = WriteOptions(builder, options);
  return FinishBody(builder, Protocol::CreateC2GS_NOTIFY_ACTION(builder, &pos, 1.5f, 7.25f,
                                                                Protocol::ActionType::ActionType_Jump, id, pairs));
}

std::string ErrorBody(Protocol::TBXResult reason) {
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, Protocol::CreateLS2C_NOTIFY_ERROR(builder, reason));
}

// Expects a body that fits: value() has nothing to return when EncodeFrame refuses the length.
std::string Frame(uint16_t id, std::string_view body, std::string_view key = kKey) {
  return EncodeFrame(id, body, key).value();
}

// A frame laid out by hand, so that its header, body and trailer can be anything.
std::string RawFrame(uint16_t id, std::string_view body, std::string_view trailer) {
  // The length field counts the trailer but not the 4 header bytes.
  const size_t length = body.size() + trailer.size();
  // Low byte first: a length of 300 becomes 44 and then 1.
  std::string frame{static_cast<char>(length & 0xFF), static_cast<char>(length >> 8), static_cast<char>(id & 0xFF),
                    static_cast<char>(id >> 8)};
  return frame.append(body).append(trailer);
}

// Stops when the reader has no whole frame left; the beginning of a further one waits there for
// the next Append. Frames that failed their checks are returned too, with their verdict.
std::vector<ReceivedFrame> Drain(FrameReader& reader, std::string_view key = kKey) {
  std::vector<ReceivedFrame> frames;
  while (auto frame = reader.Next(key)) frames.push_back(std::move(*frame));
  return frames;
}

TEST(SocketFrameTest, ActionTravelsWholeBehindItsHeaderAndKeyedTrailer) {
  const std::string body = JumpBody(33.15f, -2.5f, {{"JumpNum", "2"}, {"Power", "11.5"}});
  const std::string frame = Frame(Id(MessageId::C2GS_NotifyAction), body);

  ASSERT_EQ(frame.size(), 4 + body.size() + 20);
  EXPECT_EQ(static_cast<uint8_t>(frame[0]) | static_cast<uint8_t>(frame[1]) << 8, body.size() + 20);
  // The id 5013 is 0x1395, so its low byte 0x95 would turn negative where char is signed. The
  // casts to uint8_t keep the sign from spoiling the sum.
  EXPECT_EQ(static_cast<uint8_t>(frame[2]) | static_cast<uint8_t>(frame[3]) << 8, 5013);
  EXPECT_EQ(frame.substr(4, body.size()), body);
  // The digest covers the body, then the id's name, then the key.
  EXPECT_EQ(frame.substr(4 + body.size()), Sha1(body + "C2GS_NotifyAction" + std::string(kKey)));

  const ReceivedFrame received = CheckFrame(frame, kKey);
  ASSERT_EQ(received.verdict, Verdict::kDeliver);
  EXPECT_EQ(received.id, 5013);
  // The table is a view into received.body, so received has to live as long as action is used.
  const auto* action = OpenBody<Protocol::C2GS_NOTIFY_ACTION>(received.body);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->Pos()->PosX(), 33.15f);
  EXPECT_EQ(action->Pos()->PosY(), -2.5f);
  EXPECT_EQ(action->Speed(), 7.25f);
  EXPECT_EQ(action->Action(), Protocol::ActionType::ActionType_Jump);
  EXPECT_EQ(Text(action->PlayerId()), "runner-2");
  EXPECT_THAT(ReadOptions(action->Options()), ElementsAre(Pair("JumpNum", "2"), Pair("Power", "11.5")));
}

TEST(SocketFrameTest, ActionWithoutValuesCarriesNoOptionsAndAPlaceOfNought) {
  const std::string body = JumpBody(0, 0);
  const auto* action = OpenBody<Protocol::C2GS_NOTIFY_ACTION>(body);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->Options(), nullptr);
  // A struct is stored even when it is all zeros, so the place is present while the empty options
  // are left out.
  ASSERT_NE(action->Pos(), nullptr);
  EXPECT_EQ(action->Pos()->PosX(), 0.0f);
}

// The spelling matters beyond display, because the name is part of what the trailer hashes. An id
// without a name stands as its digits, there as well as here.
TEST(SocketFrameTest, NamesAreTheSchemasLetterForLetterAndDigitsWithout) {
  EXPECT_EQ(MessageName(1009), "C2CS_HeartBeat");
  EXPECT_EQ(MessageName(4001), "LS2C_ResponseLogin");
  EXPECT_EQ(MessageName(1409), "CS2WS_RespServerStatus");
  EXPECT_EQ(MessageName(1105), "1105");
  EXPECT_EQ(MessageName(999), "999");
}

TEST(SocketFrameTest, FramesThatFailTheirChecksAreNotDelivered) {
  // A table without fields is still a real buffer, unlike the empty body among the cases.
  flatbuffers::FlatBufferBuilder heartbeat;
  const std::string empty = FinishBody(heartbeat, Protocol::CreateC2CS_HEARTBEAT(heartbeat));
  const std::string jump = JumpBody(1, 2);
  const std::string error = ErrorBody(Protocol::TBXResult::TBX_FullGameRoom);
  // A root offset to a table whose vtable lies far outside the buffer.
  const std::string junk("\x04\x00\x00\x00\xff\xff\xff\x7f junk", 13);
  struct Case {
    const char* what;
    std::string frame;
    Verdict verdict;
  };
  // The ids 999 and 1000 are dropped although their trailers are right. The size cases lie on both
  // sides of the limit: 4 + 19 = 23 bytes is too short, while 4 + 20 = 24 holds a header and a
  // trailer and passes, since 4999 has no table to check. The error ids 4900 and 6900 need no
  // valid trailer, but their body must still be a sound buffer.
  const Case cases[] = {
      {"signed with another key", Frame(5013, jump, "old-key"), Verdict::kHashMismatch},
      {"hashed under a name in other letters", RawFrame(1009, empty, Sha1(empty + "C2CS_Heartbeat" + "4711-lobby-key")),
       Verdict::kHashMismatch},
      {"a body that is no buffer of its table", Frame(5013, junk), Verdict::kUnsoundBody},
      {"an empty body where a table belongs", Frame(5013, ""), Verdict::kUnsoundBody},
      {"an id of 999", Frame(999, jump), Verdict::kVoid},
      {"an id of 1000", Frame(1000, jump), Verdict::kVoid},
      {"23 bytes", RawFrame(4999, "", std::string(19, 'x')), Verdict::kVoid},
      {"24 bytes without a table", Frame(4999, ""), Verdict::kDeliver},
      {"an unnamed id hashed over its digits", RawFrame(1105, jump, Sha1(jump + "1105" + "4711-lobby-key")),
       Verdict::kDeliver},
      {"an error whose last bytes are no trailer", RawFrame(4900, error, std::string(20, 'z')), Verdict::kDeliver},
      {"an error whose body is no buffer", EncodeUnsignedFrame(6900, junk), Verdict::kUnsoundBody},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CheckFrame(c.frame, kKey).verdict, c.verdict);
  }
}

TEST(SocketFrameTest, ErrorsGoUnsignedAndPaddedToAReadableFrame) {
  const std::string body = ErrorBody(Protocol::TBXResult::TBX_CheckCredentialFail);
  const std::string frame = EncodeUnsignedFrame(Id(MessageId::GS2C_NotifyError), body);
  // An error body alone may be shorter than the least frame that a reader accepts, hence the
  // padding.
  EXPECT_GE(frame.size(), kFrameLeastSize);

  // Any key will do, because the trailer of an error is not compared.
  const ReceivedFrame received = CheckFrame(frame, "any key at all");
  ASSERT_EQ(received.verdict, Verdict::kDeliver);
  // Only the beginning is compared, as padding may follow the body; FlatBuffers finds its fields
  // by offsets from the front and is not disturbed by it.
  EXPECT_EQ(received.body.substr(0, body.size()), body);
  // The body was written as LS2C_NOTIFY_ERROR. Reading it as this table works only while both keep
  // the reason in the same field.
  const auto* error = OpenBody<Protocol::GS2C_NOTIFY_ERROR>(received.body);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->Reason(), Protocol::TBXResult::TBX_CheckCredentialFail);
}

TEST(SocketFrameTest, BodyTooLongForTheLengthFieldIsNotFramed) {
  // The limit itself is still allowed. The 16-bit length also has to hold the 20 trailer bytes,
  // which leaves at most 65,535 - 20 = 65,515 for a body.
  EXPECT_FALSE(EncodeFrame(5013, std::string(kFrameLargestBody + 1, 'x'), kKey));
  EXPECT_TRUE(EncodeFrame(4999, std::string(kFrameLargestBody, 'x'), kKey));
}

TEST(SocketFrameTest, StreamIsCutIntoFramesHoweverItArrives) {
  flatbuffers::FlatBufferBuilder builder;
  // Longer than two reads of 16,384 bytes, so the reader has to gather it over at least three.
  const std::string big = FinishBody(builder, Protocol::CreateECHODirect(builder, std::string(40000, 'e').c_str()));
  const std::string frames[] = {Frame(5013, JumpBody(20, 0)), Frame(5013, JumpBody(33.15f, 0)), Frame(3999, big),
                                Frame(5013, JumpBody(46.3f, 0))};
  const std::string stream = frames[0] + frames[1] + frames[2] + frames[3];

  // Joined: the first two in one read; split: a header across two reads, and the long echo over several.
  FrameReader reader;
  // Ends 2 bytes into the third frame's header, where not even its length is complete.
  reader.Append(stream.substr(0, frames[0].size() + frames[1].size() + 2));
  std::vector<ReceivedFrame> received = Drain(reader);
  ASSERT_EQ(received.size(), 2u);
  // Goes on exactly where the first read stopped; substr shortens the last piece by itself.
  for (size_t at = frames[0].size() + frames[1].size() + 2; at < stream.size(); at += 16384) {
    reader.Append(stream.substr(at, 16384));
    for (ReceivedFrame& frame : Drain(reader)) received.push_back(std::move(frame));
  }
  // Nothing may be left over once the last frame is out.
  EXPECT_EQ(reader.PendingSize(), 0u);

  ASSERT_EQ(received.size(), 4u);
  std::vector<float> places;
  for (const ReceivedFrame& frame : received) {
    ASSERT_EQ(frame.verdict, Verdict::kDeliver);
    if (frame.id == 5013) places.push_back(OpenBody<Protocol::C2GS_NOTIFY_ACTION>(frame.body)->Pos()->PosX());
  }
  EXPECT_THAT(places, ElementsAre(20.0f, 33.15f, 46.3f));
  // The echo keeps its place as the third frame and has lost none of its text.
  EXPECT_EQ(Text(OpenBody<Protocol::ECHO>(received[2].body)->Msg()).size(), 40000u);
}

TEST(SocketFrameTest, BadFrameInTheStreamLeavesTheRestReadable) {
  FrameReader reader;
  // Three frames that fail in different ways, then a good one. The reader steps over each by its
  // length field alone, so a bad trailer, id or body does not shift the start of the next frame.
  reader.Append(Frame(5013, JumpBody(1, 0), "stale key") + Frame(999, JumpBody(2, 0)) + Frame(5013, "\x01\x02\x03") +
                Frame(5013, JumpBody(3, 0)));
  std::vector<Verdict> verdicts;
  for (const ReceivedFrame& frame : Drain(reader)) verdicts.push_back(frame.verdict);
  EXPECT_THAT(verdicts, ElementsAre(Verdict::kHashMismatch, Verdict::kVoid, Verdict::kUnsoundBody, Verdict::kDeliver));
}

TEST(SocketFrameTest, OpeningABodyAsAnotherTableFailsSafely) {
  flatbuffers::FlatBufferBuilder builder;
  // A sound buffer, so only the mismatch with the other table can make opening it fail.
  const std::string room =
      FinishBody(builder, Protocol::CreateLS2C_NOTIFY_MATCH_COMPLETEDirect(builder, "127.0.0.1", 7001, "k"));
  // A string where a table should be.
  EXPECT_EQ(OpenBody<Protocol::LS2C_RESPONSE_LOGIN>(room), nullptr);
  EXPECT_EQ(OpenBody<Protocol::ECHO>(""), nullptr);
}

TEST(SocketFrameTest, DiagnosticRequestsCarryTheirFixedBodies) {
  // Kept in a variable because the table and the text opened from it point into this string.
  const std::string echo = EchoRequestBody();
  const std::string_view text = Text(OpenBody<Protocol::ECHO>(echo)->Msg());
  // Both ends of the numbered text are checked: the pieces start at 0 and finish at 499.
  EXPECT_TRUE(text.starts_with("abcdefghij_0_abcdefghij_1_"));
  EXPECT_TRUE(text.ends_with("_abcdefghij_499_"));
  EXPECT_EQ(CheckFrame(Frame(Id(MessageId::C2LS_Echo), echo), kKey).verdict, Verdict::kDeliver);

  const std::string test = TestRequestBody();
  const ReceivedFrame received = CheckFrame(Frame(Id(MessageId::GS2C_Test), test), kKey);
  ASSERT_EQ(received.verdict, Verdict::kDeliver);
  EXPECT_EQ(OpenBody<Protocol::GS2C_TEST>(received.body)->Pos()->PosY(), 12.01f);
}

GamePlayerRecord Member(const std::string& id, const std::string& nick) {
  GamePlayerRecord player;
  player.playerId = id;
  player.nickName = nick;
  player.level = 12;
  player.playerState = Protocol::PlayerState::PlayerState_Ready;
  // The fifth code is the one that RelayChar() gives when the options name no relay.
  player.playerSetting = {"C001", "R002", "P003", "", "C004"};
  player.startStage = 3;
  return player;
}

// The buffer is gone when this returns, so the record that Read gives must hold its own copies.
GameRoomRecord RoundTrip(const GameRoomRecord& room) {
  flatbuffers::FlatBufferBuilder builder;
  const std::string body =
      FinishBody(builder, Protocol::CreateGS2C_NOTIFY_GAME_ROOM_INFO(builder, room.Write(builder)));
  const auto* info = OpenBody<Protocol::GS2C_NOTIFY_GAME_ROOM_INFO>(body);
  return GameRoomRecord::Read(*info->RoomInfo());
}

TEST(SocketRecordsTest, RoomKeepsEachMemberOnceAndItsRunningOrder) {
  GameRoomRecord room;
  // The id "a" comes twice; the first entry wins, and "again" is dropped on the way.
  room.playerList = {Member("a", "first"), Member("b", "second"), Member("a", "again")};
  room.playerList[0].isLeader = true;
  room.roomNumber = "482913";
  room.roomType = Protocol::RoomType::RoomType_Coop;
  room.gameType = "CHAMP";
  room.roomState = Protocol::RoomState::RoomState_Loading;
  room.mapList = {"18342"};
  // The reverse of the member list, so an order rebuilt from the members would be noticed.
  room.playerOrderList = {"b", "a"};

  const GameRoomRecord read = RoundTrip(room);
  ASSERT_EQ(read.playerList.size(), 2u);
  EXPECT_EQ(read.Find("a")->nickName, "first");
  EXPECT_TRUE(read.Find("a")->isLeader);
  EXPECT_FALSE(read.Find("b")->isLeader);
  EXPECT_EQ(read.Find("b")->playerSetting, room.playerList[1].playerSetting);
  EXPECT_EQ(read.Find("b")->level, 12);
  EXPECT_EQ(read.Find("b")->startStage, 3);
  EXPECT_EQ(read.Find("b")->playerState, Protocol::PlayerState::PlayerState_Ready);
  EXPECT_EQ(read.roomNumber, "482913");
  EXPECT_FALSE(read.roomLock);
  EXPECT_EQ(read.roomType, Protocol::RoomType::RoomType_Coop);
  EXPECT_EQ(read.gameType, "CHAMP");
  EXPECT_EQ(read.roomState, Protocol::RoomState::RoomState_Loading);
  EXPECT_THAT(read.mapList, ElementsAre("18342"));
  EXPECT_THAT(read.playerOrderList, ElementsAre("b", "a"));
}

TEST(SocketRecordsTest, MemberOptionsGivePhotoAndRelayByPlace) {
  struct Case {
    Options options;
    std::string photo;
    std::string relay;
  };
  // The first pair's value is the photo and the second's the relay, whatever their names say, and
  // a third is ignored. In the last case the pair named Relay therefore gives the photo.
  // PhotoOptions turns an empty address into "N", which differs from having no options at all.
  const Case cases[] = {
      {{}, "", "C004"},
      {GamePlayerRecord::PhotoOptions(""), "N", "C004"},
      {GamePlayerRecord::PhotoOptions("http://photo/1"), "http://photo/1", "C004"},
      {{{"Relay", "photo"}, {"PhotoUrl", "C099"}, {"x", "C100"}}, "photo", "C099"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photo);
    GameRoomRecord room;
    room.playerList = {Member("a", "first")};
    room.playerList[0].options = c.options;
    // Taken as a copy, because the room that RoundTrip returns is gone at the end of this
    // statement.
    const GamePlayerRecord player = RoundTrip(room).playerList.at(0);
    EXPECT_EQ(player.PhotoUrl(), c.photo);
    EXPECT_EQ(player.RelayChar(), c.relay);
  }
}

TEST(SocketRecordsTest, NewLoadoutIsOneTableThatTheRequestAndItsMemberShare) {
  GamePlayerRecord player = Member("a", "first");
  player.playerSetting.ride = "R009";
  flatbuffers::FlatBufferBuilder builder;
  // Written once; the offset is then handed to both the player and the request.
  const auto setting = player.playerSetting.Write(builder);
  const std::string body = FinishBody(
      builder, Protocol::CreateC2LS_REQUEST_CHANGE_PLAYER_SETTING(builder, player.Write(builder, setting), setting));

  const auto* request = OpenBody<Protocol::C2LS_REQUEST_CHANGE_PLAYER_SETTING>(body);
  ASSERT_NE(request, nullptr);
  // Compares addresses, not contents: two equal tables written separately would fail here.
  EXPECT_EQ(request->PlayerSetting(), request->Player()->PlayerSetting());
  EXPECT_EQ(GamePlayerRecord::Read(*request->Player()).playerSetting, player.playerSetting);
}

}  // namespace
}  // namespace tambrel
