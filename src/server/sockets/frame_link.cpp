#include "server/sockets/frame_link.h"

#include <boost/asio/write.hpp>
#include <utility>

#include "engine/base/log.h"
#include "socket/protocol/messages.h"

namespace tambrel::server {
namespace {

// As much as a client's connector reads at once.
constexpr size_t kReadSize = 32'768;

}  // namespace

FrameLink::FrameLink(boost::asio::ip::tcp::socket socket, std::chrono::seconds silence)
    : socket(std::move(socket)), silenceTimer(this->socket.get_executor()), silence(silence) {}

void FrameLink::Start(Events newEvents) {
  events = std::move(newEvents);
  boost::system::error_code ignored;
  socket.set_option(boost::asio::ip::tcp::no_delay(true), ignored);
  Watch();
  Read();
}

void FrameLink::SetKey(std::string newKey) {
  key = std::move(newKey);
  offered.reset();
}

void FrameLink::Offer(std::string newKey) { offered = std::move(newKey); }

void FrameLink::Send(uint16_t id, const std::string& body) {
  if (!isOpen || isClosingAfterSending || !key) return;
  std::optional<std::string> frame = EncodeFrame(id, body, *key);
  if (!frame) {
    Log::Error("socket server: a {} of {} bytes is too long for a frame and is not sent", MessageName(id), body.size());
    return;
  }
  outgoing.push_back(std::move(*frame));
  if (outgoing.size() == 1) WriteNext();
}

void FrameLink::SendUnsigned(uint16_t id, const std::string& body) {
  if (!isOpen || isClosingAfterSending) return;
  outgoing.push_back(EncodeUnsignedFrame(id, body));
  if (outgoing.size() == 1) WriteNext();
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

void FrameLink::Read() {
  readBuffer.resize(kReadSize);
  socket.async_read_some(boost::asio::buffer(readBuffer),
                         [self = shared_from_this()](const boost::system::error_code& error, size_t size) {
                           if (!self->isOpen) return;
                           if (error) {
                             self->Close();
                             return;
                           }
                           self->reader.Append(std::string_view(self->readBuffer).substr(0, size));
                           while (self->isOpen && !self->isClosingAfterSending) {
                             std::optional<std::string> frame = self->reader.Cut();
                             if (!frame) break;
                             self->Take(std::move(*frame));
                           }
                           if (self->isOpen && !self->isClosingAfterSending) self->Read();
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

void FrameLink::WriteNext() {
  boost::asio::async_write(socket, boost::asio::buffer(outgoing.front()),
                           [self = shared_from_this()](const boost::system::error_code& error, size_t) {
                             if (!self->isOpen) return;
                             if (error) {
                               self->Close();
                               return;
                             }
                             self->outgoing.pop_front();
                             if (!self->outgoing.empty()) {
                               self->WriteNext();
                             } else if (self->isClosingAfterSending) {
                               self->Close();
                             }
                           });
}

void FrameLink::Watch() {
  silenceTimer.expires_after(silence);
  silenceTimer.async_wait([weak = weak_from_this()](const boost::system::error_code& error) {
    const auto self = weak.lock();
    if (error || !self || !self->isOpen) return;
    Log::Info("socket server: a client silent for {} s is cut off", self->silence.count());
    self->Close();
  });
}

void FrameLink::Close() {
  if (!isOpen) return;
  isOpen = false;
  boost::system::error_code ignored;
  socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
  socket.close(ignored);
  silenceTimer.cancel();
  if (auto onClosed = std::exchange(events, {}).onClosed) onClosed();
}

}  // namespace tambrel::server
