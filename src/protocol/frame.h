#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A frame on a socket connection, integers little-endian:
//   length   2 bytes  what follows the header: the body and the trailer
//   id       2 bytes  the message id
//   body              the message's table, a finished buffer
//   trailer 20 bytes  SHA-1 of the body, the message's name and the connection's key, one after the other
// The three error messages travel without a trailer: their body is everything after the header.
namespace tambrel {

inline constexpr size_t kFrameHeaderSize = 4;
inline constexpr size_t kFrameHashSize = 20;
// Shorter frames are not frames at all.
inline constexpr size_t kFrameLeastSize = kFrameHeaderSize + kFrameHashSize;
inline constexpr size_t kFrameLargestBody = 0xFFFF - kFrameHashSize;
// Ids up to this are never a message.
inline constexpr uint16_t kFrameLastVoidId = 1000;

namespace Crypt {
// A frame's trailer: SHA-1 over the body, then the message's name (`key`), then the connection's key (`secret`), with
// nothing between.
std::string MakeHash(std::string_view key, std::string_view body, std::string_view secret);
// SHA-1 over the data followed by the salt.
std::string SHA1(std::string_view data, std::string_view salt);
}  // namespace Crypt

bool IsUnsignedMessage(uint16_t id);

// The whole frame, signed with the key; nothing when the body is too long for one.
std::optional<std::string> EncodeFrame(uint16_t id, std::string_view body, std::string_view key);
// An error message's frame: no trailer, and the body padded with zeros so that the frame is not too short to read.
std::string EncodeUnsignedFrame(uint16_t id, std::string_view body);

struct ReceivedFrame {
  enum class Verdict {
    kDeliver,
    // Not a message (an id of 1000 or less, or too short): dropped without a word.
    kVoid,
    // The trailer does not match the key.
    kHashMismatch,
    // The trailer matches but the body is not a sound buffer of its table. It was logged.
    kUnsoundBody,
  };
  Verdict verdict = Verdict::kVoid;
  uint16_t id = 0;
  // In storage of its own, so that its tables can be read in place.
  std::string body;
};

// The checks of one whole frame, in order: a message at all; an error message's body taken whole; the trailer against
// the key; the body against its table.
ReceivedFrame CheckFrame(std::string_view frame, std::string_view key);

// Cuts a byte stream into frames, however the stream was split into reads.
class FrameReader {
 public:
  void Append(std::string_view bytes);
  // The next whole frame, still unchecked, or nothing until more bytes arrive.
  std::optional<std::string> Cut();
  // The next whole frame, checked against the key.
  std::optional<ReceivedFrame> Next(std::string_view key);
  size_t PendingSize() const { return pending.size() - start; }
  void Clear();

 private:
  std::string pending;
  size_t start = 0;
};

}  // namespace tambrel
