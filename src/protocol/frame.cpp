/*
 * Packs message bodies into length-prefixed frames and turns a byte stream back into checked
 * messages. FrameReader gathers bytes, cuts off a whole frame and hands it to CheckFrame, which
 * tests id, trailer and table in that order. Both directions get the trailer from MakeHash, so
 * sender and receiver must agree on message name and key.
 */
#include "protocol/frame.h"

#include "engine/base/hash.h"
#include "engine/base/log.h"
#include "protocol/messages.h"

namespace tambrel {
namespace {

// The casts to uint8_t keep a byte of 0x80 or more from spreading its sign into the other half.
// Bytes 34 12 (hex) read as 0x1234. The caller makes sure that at + 1 is in range.
uint16_t ReadUint16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

// Writes the low 16 bits only, so callers keep the value at 65535 or less.
void AppendUint16(std::string& bytes, size_t value) {
  bytes.push_back(static_cast<char>(value & 0xFF));
  bytes.push_back(static_cast<char>(value >> 8 & 0xFF));
}

std::string Header(size_t length, uint16_t id) {
  std::string header;
  AppendUint16(header, length);
  AppendUint16(header, id);
  return header;
}

}  // namespace

// The parameters are not in hash order: the body is hashed first, then key, then secret.
std::string Crypt::MakeHash(std::string_view key, std::string_view body, std::string_view secret) {
  return SHA1(body, std::string(key).append(secret));
}

std::string Crypt::SHA1(std::string_view data, std::string_view salt) {
  std::string salted;
  salted.reserve(data.size() + salt.size());
  return Sha1(salted.append(data).append(salt));
}

bool IsUnsignedMessage(uint16_t id) {
  switch (static_cast<MessageId>(id)) {
    case MessageId::CS2C_Error:
    case MessageId::LS2C_NotifyError:
    case MessageId::GS2C_NotifyError: return true;
    default: return false;
  }
}

// The largest body is 65515 bytes; with the 20 of the trailer that makes 65535, the most the
// length field can hold.
std::optional<std::string> EncodeFrame(uint16_t id, std::string_view body, std::string_view key) {
  if (body.size() > kFrameLargestBody) return std::nullopt;
  std::string frame = Header(body.size() + kFrameHashSize, id);
  frame.append(body).append(Crypt::MakeHash(MessageName(id), body, key));
  return frame;
}

// The body is cut at 65535 bytes to fit the length field and filled up to 20, so that even an
// empty one makes the 24 bytes CheckFrame asks for.
std::string EncodeUnsignedFrame(uint16_t id, std::string_view body) {
  std::string padded(body.substr(0, 0xFFFF));
  if (padded.size() < kFrameHashSize) padded.resize(kFrameHashSize, '\0');
  return Header(padded.size(), id).append(padded);
}

// Expects exactly one frame, as Cut returns it, because the trailer is taken from the last 20
// bytes. The early returns leave the verdict at kVoid.
ReceivedFrame CheckFrame(std::string_view frame, std::string_view key) {
  ReceivedFrame received;
  if (frame.size() < kFrameLeastSize) return received;
  received.id = ReadUint16(frame, 2);
  if (received.id <= kFrameLastVoidId) return received;

  std::string_view body = frame.substr(kFrameHeaderSize);
  if (!IsUnsignedMessage(received.id)) {
    // Cannot run short: the frame has at least 24 bytes, so at least 20 remain after the header.
    body.remove_suffix(kFrameHashSize);
    const std::string_view trailer = frame.substr(frame.size() - kFrameHashSize);
    if (!IsSameSecret(trailer, Crypt::MakeHash(MessageName(received.id), body, key))) {
      received.verdict = ReceivedFrame::Verdict::kHashMismatch;
      return received;
    }
  }
  received.body = body;
  // A signed frame still comes from outside: a body that is not a sound buffer of its table would have its readers
  // follow offsets past its end, so it goes no further than here.
  if (!VerifyBody(received.id, received.body)) {
    Log::Warning("A {} of {} bytes does not hold its table and is dropped", MessageName(received.id), body.size());
    received.body.clear();
    received.verdict = ReceivedFrame::Verdict::kUnsoundBody;
    return received;
  }
  received.verdict = ReceivedFrame::Verdict::kDeliver;
  return received;
}

void FrameReader::Append(std::string_view bytes) {
  // What was consumed goes only now, so that cutting several frames off one read moves the rest once.
  pending.erase(0, start);
  // Goes with the erase above: start is an offset into pending, and the unread bytes now begin at
  // 0.
  start = 0;
  pending.append(bytes);
}

std::optional<std::string> FrameReader::Cut() {
  const std::string_view rest = std::string_view(pending).substr(start);
  if (rest.size() < kFrameHeaderSize) return std::nullopt;
  // With a length field of 20 the frame takes 24 bytes; if 30 are pending, 6 stay for the next
  // call.
  const size_t size = kFrameHeaderSize + ReadUint16(rest, 0);
  if (rest.size() < size) return std::nullopt;
  start += size;
  return std::string(rest.substr(0, size));
}

// Nothing means that more bytes are needed. A rejected frame still comes back, with its verdict,
// and is already consumed.
std::optional<ReceivedFrame> FrameReader::Next(std::string_view key) {
  std::optional<std::string> frame = Cut();
  if (!frame) return std::nullopt;
  return CheckFrame(*frame, key);
}

void FrameReader::Clear() {
  pending.clear();
  start = 0;
}

}  // namespace tambrel
