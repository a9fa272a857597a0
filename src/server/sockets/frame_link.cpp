#include "server/sockets/frame_link.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <utility>

#include "engine/base/log.h"
#include "protocol/messages.h"

namespace tambrel::server {
namespace {

// As much as a client's connector reads at once.
constexpr size_t kReadSize = 32'768;

}  // namespace

FrameLink::FrameLink(boost::asio::ip::tcp::socket socket, std::chrono::seconds silence)
    : socket(std::move(socket)),
      silenceTimer(this->socket.get_executor()),
      stallTimer(this->socket.get_executor()),
      silence(silence) {}

void FrameLink::Start(Events newEvents) {
  events = std::move(newEvents);
  boost::system::error_code ignored;
  socket.set_option(boost::asio::ip::tcp::no_delay(true), ignored);
  Watch();
  TakeSome();
}

void FrameLink::SetKey(std::string newKey) {
  key = std::move(newKey);
  offered.reset();
  // The time-out of the session from now on, no longer the login's.
  Watch();
}

void FrameLink::Offer(std::string newKey) { offered = std::move(newKey); }

// While no read is under way, nothing else keeps the connection.
void FrameLink::Hold() {
  isHeld = true;
  heldSelf = shared_from_this();
}

void FrameLink::Resume() {
  if (!std::exchange(isHeld, false)) return;
  TakeLater();
  heldSelf.reset();
}

void FrameLink::Send(uint16_t id, const std::string& body) {
  if (!isOpen || isClosingAfterSending || isCutOff || !key) return;
  std::optional<std::string> frame = EncodeFrame(id, body, *key);
  if (!frame) {
    Log::Error("socket server: a {} of {} bytes is too long for a frame and is not sent", MessageName(id), body.size());
    return;
  }
  Queue(std::move(*frame));
}

void FrameLink::SendUnsigned(uint16_t id, const std::string& body) {
  if (!isOpen || isClosingAfterSending || isCutOff) return;
  Queue(EncodeUnsignedFrame(id, body));
}

void FrameLink::CloseAfterSending() {
  if (!isOpen) return;
  isClosingAfterSending = true;
  if (outgoing.empty()) Close();
}

void FrameLink::Drop() {
  events = {};
  Close();
}

bool FrameLink::CanTake() const {
  return isOpen && !isClosingAfterSending && !isCutOff && !isHeld && queuedBytes < kBackedUpBytes;
}

// Reads again only once every whole frame of the last read is taken, so that what waits of one client is at most one
// read.
void FrameLink::TakeSome() {
  for (int taken = 0; CanTake(); ++taken) {
    if (taken == kFramesPerTurn) return TakeLater();
    std::optional<std::string> frame = reader.Cut();
    if (!frame) return Read();
    Take(std::move(*frame));
  }
}

void FrameLink::TakeLater() {
  if (std::exchange(isTakeDue, true)) return;
  boost::asio::post(socket.get_executor(), [self = shared_from_this()] {
    self->isTakeDue = false;
    self->TakeSome();
  });
}

void FrameLink::Read() {
  if (std::exchange(isReading, true)) return;
  readBuffer.resize(kReadSize);
  socket.async_read_some(boost::asio::buffer(readBuffer),
                         [self = shared_from_this()](const boost::system::error_code& error, size_t size) {
                           self->isReading = false;
                           if (!self->isOpen) return;
                           if (error) {
                             self->Close();
                             return;
                           }
                           self->reader.Append(std::string_view(self->readBuffer).substr(0, size));
                           self->TakeSome();
                         });
}

void FrameLink::Take(std::string frame) {
  if (!key) {
    // A copy, for the call may hand the connection to other hands.
    if (const auto onUnkeyed = events.onUnkeyed) onUnkeyed(frame);
    return;
  }
  ReceivedFrame received = CheckFrame(frame, offered ? *offered : *key);
  // Only a server sends the messages that go without a trailer: from a client, one is a frame that proves nothing.
  if (received.verdict != ReceivedFrame::Verdict::kVoid && IsUnsignedMessage(received.id)) {
    Log::Info("socket server: a {} from a client is dropped", MessageName(received.id));
    CountBadFrame();
    return;
  }
  if (offered && received.verdict == ReceivedFrame::Verdict::kHashMismatch) {
    received = CheckFrame(frame, *key);
  } else if (offered && received.verdict == ReceivedFrame::Verdict::kDeliver) {
    key = std::exchange(offered, std::nullopt);
  }
  switch (received.verdict) {
    case ReceivedFrame::Verdict::kVoid: return;
    case ReceivedFrame::Verdict::kHashMismatch:
      Log::Info("socket server: a {} that fails its trailer is dropped", MessageName(received.id));
      CountBadFrame();
      return;
    case ReceivedFrame::Verdict::kUnsoundBody: CountBadFrame(); return;
    case ReceivedFrame::Verdict::kDeliver:
      Watch();
      if (const auto onMessage = events.onMessage) onMessage(received.id, received.body);
      return;
  }
}

void FrameLink::CountBadFrame() {
  if (++badFrames < kMostBadFrames) return;
  Log::Info("socket server: a client that keeps sending frames that cannot be read is cut off");
  Close();
}

void FrameLink::Queue(std::string frame) {
  if (queuedBytes + frame.size() > kMostQueuedBytes) {
    Log::Info("socket server: a client that lets {} KB of answers pile up unread is cut off", queuedBytes >> 10);
    return CutOff();
  }
  queuedBytes += frame.size();
  outgoing.push_back(std::move(frame));
  if (outgoing.size() == 1) {
    lastWritten = std::chrono::steady_clock::now();
    WriteNext();
  }
}

void FrameLink::WriteNext() {
  WatchWrites();
  boost::asio::async_write(socket, boost::asio::buffer(outgoing.front()),
                           [self = shared_from_this()](const boost::system::error_code& error, size_t) {
                             if (!self->isOpen) return;
                             if (error) {
                               self->Close();
                               return;
                             }
                             const bool wasBackedUp = self->queuedBytes >= kBackedUpBytes;
                             self->queuedBytes -= self->outgoing.front().size();
                             self->outgoing.pop_front();
                             self->lastWritten = std::chrono::steady_clock::now();
                             if (!self->outgoing.empty()) {
                               self->WriteNext();
                             } else if (self->isClosingAfterSending) {
                               self->Close();
                               return;
                             }
                             if (wasBackedUp && self->CanTake()) self->TakeLater();
                           });
}

// One timer for however many writes: when it rings it looks at how long ago the last one moved.
void FrameLink::WatchWrites() {
  if (std::exchange(areWritesWatched, true)) return;
  stallTimer.expires_at(lastWritten + kStallTime);
  stallTimer.async_wait([weak = weak_from_this()](const boost::system::error_code& error) {
    const auto self = weak.lock();
    if (error || !self || !self->isOpen) return;
    self->areWritesWatched = false;
    if (self->outgoing.empty()) return;
    if (std::chrono::steady_clock::now() - self->lastWritten >= kStallTime) {
      Log::Info("socket server: a client that has read nothing for {} s is cut off", kStallTime.count());
      self->Close();
      return;
    }
    self->WatchWrites();
  });
}

void FrameLink::Watch() {
  const std::chrono::seconds limit = key ? silence : kLoginTime;
  silenceTimer.expires_after(limit);
  silenceTimer.async_wait([weak = weak_from_this(), limit](const boost::system::error_code& error) {
    const auto self = weak.lock();
    if (error || !self || !self->isOpen) return;
    // Many connections that never log in may come at once: each of them is not worth a line.
    if (self->key) Log::Info("socket server: a client silent for {} s is cut off", limit.count());
    self->Close();
  });
}

// From a loop's turn of its own, for the owner may be walking its connections as it sends.
void FrameLink::CutOff() {
  if (std::exchange(isCutOff, true)) return;
  boost::asio::post(socket.get_executor(), [self = shared_from_this()] { self->Close(); });
}

void FrameLink::Close() {
  if (!isOpen) return;
  isOpen = false;
  boost::system::error_code ignored;
  socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
  socket.close(ignored);
  silenceTimer.cancel();
  stallTimer.cancel();
  // Let go of later, for the caller may still be in one of this one's calls.
  if (heldSelf) boost::asio::post(socket.get_executor(), [held = std::move(heldSelf)] {});
  if (auto onClosed = std::exchange(events, {}).onClosed) onClosed();
}

}  // namespace tambrel::server
