/*
 * Ties message ids to their FlatBuffers tables and converts between tables and plain values.
 * CheckFrame uses MessageName for the trailer and then VerifyBody, which looks up the id's
 * verifier. The remaining functions build the diagnostic bodies and copy text lists and options in
 * or out of a buffer. On the reading side, an absent list becomes an empty one.
 */
#include "protocol/messages.h"

namespace tambrel {
namespace {

// Checks that the table and what it refers to lie within the body. The null argument means that no
// file identifier is expected, which matches FinishBody, since that writes none. Each table gives
// its own instance, all with the signature of Verify, so VerifierOf can return them as plain
// function pointers.
template <class Table>
bool Holds(std::string_view body) {
  flatbuffers::Verifier verifier(reinterpret_cast<const uint8_t*>(body.data()), body.size());
  return verifier.VerifyBuffer<Table>(nullptr);
}

using Verify = bool (*)(std::string_view body);

// The table of each id that has one.
Verify VerifierOf(uint16_t id) {
  using namespace Protocol;
  // An id that falls through to the default has its body passed by VerifyBody without a look
  // inside. A message whose body gets read therefore needs a case here, naming the same table that
  // its reader opens.
  switch (static_cast<MessageId>(id)) {
    case MessageId::C2CS_ReqLogin: return Holds<C2CS_REQ_LOGIN>;
    case MessageId::C2CS_UpdateStatus: return Holds<C2CS_UPDATE_STATUS>;
    case MessageId::C2CS_ReqGuildRoom: return Holds<C2CS_REQ_GUILD_ROOM>;
    case MessageId::C2CS_GuildChat: return Holds<C2CS_GUILD_CHAT>;
    case MessageId::C2CS_HeartBeat: return Holds<C2CS_HEARTBEAT>;
    case MessageId::CS2C_RespLogin: return Holds<CS2C_RESP_LOGIN>;
    case MessageId::CS2C_StatusUpdated: return Holds<CS2C_STATUS_UPDATED>;
    case MessageId::CS2C_RespGuildRoom: return Holds<CS2C_RESP_GUILD_ROOM>;
    case MessageId::CS2C_GuildChat: return Holds<CS2C_GUILD_CHAT>;
    case MessageId::CS2C_GuildMemberChanged: return Holds<CS2C_GUILD_MEMBER_CHANGED>;
    case MessageId::CS2C_Notification: return Holds<CS2C_NOTIFICATION>;
    case MessageId::CS2C_Error: return Holds<CS2C_ERROR>;
    case MessageId::C2LS_Ping: return Holds<C2LS_PING>;
    case MessageId::C2LS_RequestLogin: return Holds<C2LS_REQUEST_LOGIN>;
    case MessageId::C2LS_RequestCreateRoom: return Holds<C2LS_REQUEST_CREATE_ROOM>;
    case MessageId::C2LS_RequestJoinRoom: return Holds<C2LS_REQUEST_JOIN_ROOM>;
    case MessageId::C2LS_RequestLeaveRoom: return Holds<C2LS_REQUEST_LEAVE_ROOM>;
    case MessageId::C2LS_RequestChangePlayerSetting: return Holds<C2LS_REQUEST_CHANGE_PLAYER_SETTING>;
    case MessageId::C2LS_RequestToggleGameReady: return Holds<C2LS_REQUEST_TOGGLE_GAME_READY>;
    case MessageId::C2LS_RequestToggleLockSlot: return Holds<C2LS_REQUEST_TOGGLE_LOCK_SLOT>;
    case MessageId::C2LS_RequestStartMatch: return Holds<C2LS_REQUEST_START_MATCH>;
    case MessageId::C2LS_RequestStopMatch: return Holds<C2LS_REQUEST_STOP_MATCH>;
    case MessageId::C2LS_Chat: return Holds<C2LS_CHAT>;
    case MessageId::C2LS_Echo: return Holds<ECHO>;
    case MessageId::LS2C_Ping: return Holds<LS2C_PING>;
    case MessageId::LS2C_ResponseLogin: return Holds<LS2C_RESPONSE_LOGIN>;
    case MessageId::LS2C_NotifyCreateRoomResult: return Holds<LS2C_NOTIFY_CREATE_ROOM_RESULT>;
    case MessageId::LS2C_NotifyJoinRoomResult: return Holds<LS2C_NOTIFY_JOIN_ROOM_RESULT>;
    case MessageId::LS2C_NotifyChangeRoomInfo: return Holds<LS2C_NOTIFY_CHANGE_ROOM_INFO>;
    case MessageId::LS2C_CharacterSlotAppear: return Holds<LS2C_CHARACTER_SLOT_APPEAR>;
    case MessageId::LS2C_CharacterSlotChange: return Holds<LS2C_CHARACTER_SLOT_CHANGE>;
    case MessageId::LS2C_CharacterSlotDisappear: return Holds<LS2C_CHARACTER_SLOT_DISAPPEAR>;
    case MessageId::LS2C_NotifyStartMatch: return Holds<LS2C_NOTIFY_START_MATCH>;
    case MessageId::LS2C_NotifyStopMatch: return Holds<LS2C_NOTIFY_STOP_MATCH>;
    case MessageId::LS2C_NotifyMatchComplete: return Holds<LS2C_NOTIFY_MATCH_COMPLETE>;
    case MessageId::LS2C_Chat: return Holds<LS2C_CHAT>;
    case MessageId::LS2C_NotifyError: return Holds<LS2C_NOTIFY_ERROR>;
    case MessageId::C2GS_Ping: return Holds<C2GS_PING>;
    case MessageId::C2GS_RequestLogin: return Holds<C2GS_REQUEST_LOGIN>;
    case MessageId::C2GS_NotifyLoadStart: return Holds<C2GS_NOTIFY_LOAD_START>;
    case MessageId::C2GS_NotifyLoadFinish: return Holds<C2GS_NOTIFY_LOAD_FINISH>;
    case MessageId::C2GS_NotifyAction: return Holds<C2GS_NOTIFY_ACTION>;
    case MessageId::C2GS_NotifySystemAction: return Holds<C2GS_NOTIFY_SYSTEM_ACTION>;
    case MessageId::C2GS_Test: return Holds<C2GS_TEST>;
    case MessageId::GS2C_Ping: return Holds<GS2C_PING>;
    case MessageId::GS2C_ResponseLogin: return Holds<GS2C_RESPONSE_LOGIN>;
    case MessageId::GS2C_NotifyGameRoomInfo: return Holds<GS2C_NOTIFY_GAME_ROOM_INFO>;
    case MessageId::GS2C_NotifyGameStart: return Holds<GS2C_NOTIFY_GAME_START>;
    case MessageId::GS2C_NotifyAction: return Holds<GS2C_NOTIFY_ACTION>;
    case MessageId::GS2C_NotifySystemAction: return Holds<GS2C_NOTIFY_SYSTEM_ACTION>;
    case MessageId::GS2C_NotifyError: return Holds<GS2C_NOTIFY_ERROR>;
    // The diagnostic test request goes out under the answer's id.
    case MessageId::GS2C_Test: return Holds<GS2C_TEST>;
    default: return nullptr;
  }
}

}  // namespace

// The generated function answers an empty string, not null, for a value without a name, hence the
// test of the first character. The result is hashed into the trailer, so renaming an id in the
// schema changes the trailers of its messages, and both ends must change together.
std::string MessageName(uint16_t id) {
  const char* name = Protocol::EnumNameMessageId(static_cast<MessageId>(id));
  return *name ? std::string(name) : std::to_string(id);
}

// Alignment is tested before the verifier runs, so a body at an unsuitable address is refused even
// when its contents are sound. An id without a verifier skips both tests.
bool VerifyBody(uint16_t id, std::string_view body) {
  const Verify verify = VerifierOf(id);
  return !verify || (detail::IsAligned(body) && verify(body));
}

namespace detail {
// The strictest numbers in the tables are 64 bits wide and are read in place. Where the alignment
// is 8, an address ending in hex 8 passes and one ending in 4 does not. A body starts 4 bytes into
// its frame, so a view into an aligned frame would fail; CheckFrame copies the body into its own
// string before verifying it.
bool IsAligned(std::string_view body) { return reinterpret_cast<uintptr_t>(body.data()) % alignof(int64_t) == 0; }
}  // namespace detail

// Each piece is 12 characters plus the digits of its number, so the text comes to 6000 + 1390 =
// 7390 characters, well within one frame. The string is finished before CreateECHO starts its
// table, as the builder cannot nest one object inside another.
std::string EchoRequestBody() {
  std::string text;
  for (int piece = 0; piece < 500; ++piece) text += fmt::format("{0}_{1}_", "abcdefghij", piece);
  flatbuffers::FlatBufferBuilder builder;
  return FinishBody(builder, Protocol::CreateECHO(builder, builder.CreateString(text)));
}

std::string TestRequestBody() {
  flatbuffers::FlatBufferBuilder builder;
  // Pos is a schema struct, stored inside the table itself rather than behind an offset, so it is
  // passed by address and only has to live through the Create call.
  const Protocol::Pos pos(11.54f, 12.01f);
  return FinishBody(builder, Protocol::CreateC2GS_TEST(builder, &pos));
}

// Copies each text, so the result outlives the received body. Order and repeats are kept.
std::vector<std::string> ReadTexts(const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>* texts) {
  std::vector<std::string> result;
  if (!texts) return result;
  result.reserve(texts->size());
  for (const flatbuffers::String* text : *texts) result.emplace_back(Text(text));
  return result;
}

// An empty list is written as a vector of length 0, whereas WriteOptions leaves its field out.
// Both read back as empty.
flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>> WriteTexts(
    flatbuffers::FlatBufferBuilder& builder, const std::vector<std::string>& texts) {
  return builder.CreateVectorOfStrings(texts);
}

// Keeps the pairs in order and does not merge repeated keys: GamePlayerRecord finds its photo and
// relay character by position, not by key. A missing key or value becomes an empty string.
Options ReadOptions(const OptionsVector* options) {
  Options result;
  if (!options) return result;
  result.reserve(options->size());
  for (const Protocol::KeyValuePair* pair : *options) result.emplace_back(Text(pair->Key()), Text(pair->Value()));
  return result;
}

flatbuffers::Offset<OptionsVector> WriteOptions(flatbuffers::FlatBufferBuilder& builder, const Options& options) {
  // A zero offset tells the generated Create function to leave the field out, and ReadOptions
  // turns the absent field back into an empty list.
  if (options.empty()) return 0;
  std::vector<flatbuffers::Offset<Protocol::KeyValuePair>> pairs;
  pairs.reserve(options.size());
  for (const auto& [key, value] : options) {
    // Both strings are complete before the pair's table begins, and all pairs before the vector
    // below. The compiler may write key and value in either order; the offsets keep them apart.
    pairs.push_back(Protocol::CreateKeyValuePair(builder, builder.CreateString(key), builder.CreateString(value)));
  }
  return builder.CreateVector(pairs);
}

}  // namespace tambrel
