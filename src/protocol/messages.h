#pragma once

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "protocol/common_generated.h"
#include "protocol/community_generated.h"
#include "protocol/game_generated.h"
#include "protocol/lobby_generated.h"

// The bodies of the socket messages are the tables of the schemas beside this file, one table per message id. Build
// one with its generated Create function and FinishBody; read a received one with OpenBody.
namespace tambrel {

namespace Protocol = ::TBX::Protocol;
using Protocol::MessageId;

// The name that goes into a frame's trailer: the id's name exactly as the schema spells it, or its decimal digits for
// a value without one.
std::string MessageName(uint16_t id);

// Whether the body is a sound buffer of its id's table, so that every field of it can be read safely. A body of an id
// without a table (the servers' traffic among themselves, the echoes' answers, values without a name) carries nothing
// that anyone reads, and passes.
bool VerifyBody(uint16_t id, std::string_view body);

// The builder's finished buffer, as a body: the table at its root, no identifier, no size in front.
template <class Table>
std::string FinishBody(flatbuffers::FlatBufferBuilder& builder, flatbuffers::Offset<Table> root) {
  builder.Finish(root);
  return std::string(reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize());
}

namespace detail {
bool IsAligned(std::string_view body);
}

// The table at the root of a received body, or null, with a log line, when the body is not a sound buffer of it. The
// body must lie in storage of its own (a string of its own is), because its numbers are read in place.
template <class Table>
const Table* OpenBody(std::string_view body) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
  flatbuffers::Verifier verifier(bytes, body.size());
  if (!detail::IsAligned(body) || !verifier.VerifyBuffer<Table>(nullptr)) {
    Log::Warning("A message body of {} bytes does not hold the table it should and is passed over", body.size());
    return nullptr;
  }
  return flatbuffers::GetRoot<Table>(bytes);
}

// An absent string reads as empty.
inline std::string_view Text(const flatbuffers::String* text) {
  return text ? std::string_view(text->data(), text->size()) : std::string_view();
}

std::vector<std::string> ReadTexts(const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>* texts);
flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>> WriteTexts(
    flatbuffers::FlatBufferBuilder& builder, const std::vector<std::string>& texts);

// The bodies of the two diagnostic requests, which the game itself never sends: a long echo for the lobby connection
// (C2LS_Echo) and a test position for the game connection (under GS2C_Test).
std::string EchoRequestBody();
std::string TestRequestBody();

// Named values, in the order of their writer.
using Options = std::vector<std::pair<std::string, std::string>>;
using OptionsVector = flatbuffers::Vector<flatbuffers::Offset<Protocol::KeyValuePair>>;

Options ReadOptions(const OptionsVector* options);
// No vector at all when there are no values, so that a message without them carries none.
flatbuffers::Offset<OptionsVector> WriteOptions(flatbuffers::FlatBufferBuilder& builder, const Options& options);

}  // namespace tambrel
