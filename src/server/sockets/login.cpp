/*
 * Turns a login frame into a claim of who is logging in, without deciding whether the claim is
 * true. ReadLogin matches the id in the header, then reads the player and the key or status from
 * that message's table. The caller can then look up the key kept for that player and test the
 * frame with IsSignedWith, or two keys with IsSameKey.
 */
#include "server/sockets/login.h"

#include <openssl/crypto.h>

#include "engine/base/strings.h"
#include "protocol/frame.h"
#include "protocol/messages.h"

namespace tambrel::server {
namespace {

// From the start of the year 1 to that of 1970.
constexpr int64_t kTicksBeforeUnix = 621'355'968'000'000'000;

template <class Table>
std::optional<LoginClaim> ReadKeyedLogin(const std::string& body, uint16_t id) {
  const Table* login = OpenBody<Table>(body);
  if (!login || !login->LoginInfo()) return std::nullopt;
  const std::optional<int64_t> player = ParseNumber<int64_t>(Text(login->LoginInfo()->PlayerId()));
  if (!player) return std::nullopt;
  return LoginClaim{.id = id, .player = *player, .credential = std::string(Text(login->LoginInfo()->Credential()))};
}

}  // namespace

std::optional<LoginClaim> ReadLogin(const std::string& frame, uint16_t loginId) {
  // Also keeps the unsigned subtraction below from wrapping round.
  if (frame.size() < kFrameLeastSize) return std::nullopt;
  // Low byte first: 0x34 then 0x12 give 0x1234. Without the inner casts, a signed char from 0x80
  // up would fill the high bits with ones.
  const auto id = static_cast<uint16_t>(static_cast<uint8_t>(frame[2]) | static_cast<uint8_t>(frame[3]) << 8);
  if (id != loginId) return std::nullopt;
  // In storage of its own, for its numbers to be read in place.
  const std::string body = frame.substr(kFrameHeaderSize, frame.size() - kFrameLeastSize);
  switch (static_cast<MessageId>(id)) {
    case MessageId::C2LS_RequestLogin: return ReadKeyedLogin<Protocol::C2LS_REQUEST_LOGIN>(body, id);
    case MessageId::C2GS_RequestLogin: return ReadKeyedLogin<Protocol::C2GS_REQUEST_LOGIN>(body, id);
    case MessageId::C2CS_ReqLogin: {
      const auto* login = OpenBody<Protocol::C2CS_REQ_LOGIN>(body);
      if (!login) return std::nullopt;
      const std::optional<int64_t> player = ParseNumber<int64_t>(Text(login->PlayerId()));
      if (!player) return std::nullopt;
      return LoginClaim{.id = id, .player = *player, .status = std::string(Text(login->Status()))};
    }
    default: return std::nullopt;
  }
}

bool IsSignedWith(const std::string& frame, std::string_view key) {
  return CheckFrame(frame, key).verdict == ReceivedFrame::Verdict::kDeliver;
}

bool IsSameKey(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp takes one length for both, so the sizes are compared first. Two empty keys do
  // not match.
  return a.size() == b.size() && !a.empty() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// A millisecond has 10,000 ticks, so 1,000 ms gives 621,355,968,010,000,000.
int64_t PingTicks(int64_t unixMilliseconds) { return kTicksBeforeUnix + unixMilliseconds * 10'000; }

}  // namespace tambrel::server
