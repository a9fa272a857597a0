#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/frame.h"

namespace tambrel::server {

// One client's connection to a socket server. It cuts the client's frames from the stream, checks them under the
// connection's key and hands on the sound ones; it writes frames in the order they are sent. A frame that fails its
// trailer or its table is dropped, and a few of those close the connection, as does silence past its time-out.
//
// What one client may cost is bounded: it takes a few of the client's frames at a time, and lets other connections
// have their turn before the next few; while much of what it was sent still waits to leave, it takes none of the
// client's frames, which then count as silence; and a client that lets even more pile up, or reads nothing of it for
// a while, is cut off. A connection that has not logged in goes soon. Everything runs on its server's loop.
class FrameLink : public std::enable_shared_from_this<FrameLink> {
 public:
  // Dropped frames that a client may send before it is cut off: one a stray, more a peer that cannot be trusted.
  static constexpr int kMostBadFrames = 3;
  // A client logs in as soon as it is connected.
  static constexpr std::chrono::seconds kLoginTime{10};
  // Frames taken in one turn.
  static constexpr int kFramesPerTurn = 16;
  // Bytes waiting to be written: past the first, the client's frames wait; past the second, the client is cut off.
  static constexpr size_t kBackedUpBytes = size_t{64} << 10;
  static constexpr size_t kMostQueuedBytes = size_t{1} << 20;
  // How long a write may make no progress before the client counts as one that has stopped reading.
  static constexpr std::chrono::seconds kStallTime{15};

  struct Events {
    // A frame whose trailer matched the key in force, with a sound body.
    std::function<void(uint16_t id, const std::string& body)> onMessage;
    // Before a key is set, every whole frame comes here unchecked: it is the login, which names the key.
    std::function<void(const std::string& frame)> onUnkeyed;
    // Once, when the connection is gone for whatever reason.
    std::function<void()> onClosed;
  };

  FrameLink(boost::asio::ip::tcp::socket socket, std::chrono::seconds silence);
  FrameLink(const FrameLink&) = delete;
  FrameLink& operator=(const FrameLink&) = delete;

  void Start(Events events);
  // The same connection, heard by other hands: the login's, then the session's.
  void SetEvents(Events newEvents) { events = std::move(newEvents); }

  // The key that checks the client's frames and signs the answers from now on.
  void SetKey(std::string key);
  // A key that replaces the one in force as soon as a frame of the client is signed with it: until then the client,
  // which switches only when it has read the answer that carries it, is still sent frames under the old one.
  void Offer(std::string key);
  bool IsKeyed() const { return key.has_value(); }

  // While the answer to a frame is worked out elsewhere: the client's next frames wait until `Resume`.
  void Hold();
  void Resume();

  // Signed with the key in force.
  void Send(uint16_t id, const std::string& body);
  // The three error messages go without a trailer.
  void SendUnsigned(uint16_t id, const std::string& body);
  // After what has been sent so far has left.
  void CloseAfterSending();
  // At once, and without telling the owner: the server is going.
  void Drop();

  bool IsOpen() const { return isOpen; }

 private:
  bool CanTake() const;
  void TakeSome();
  void TakeLater();
  void Read();
  void Take(std::string frame);
  void CountBadFrame();
  void Queue(std::string frame);
  void WriteNext();
  void WatchWrites();
  void Watch();
  void CutOff();
  void Close();

  boost::asio::ip::tcp::socket socket;
  boost::asio::steady_timer silenceTimer;
  boost::asio::steady_timer stallTimer;
  const std::chrono::seconds silence;
  Events events;
  FrameReader reader;
  std::string readBuffer;
  std::deque<std::string> outgoing;
  size_t queuedBytes = 0;
  // When the write under way began, or the one before it ended.
  std::chrono::steady_clock::time_point lastWritten;
  std::optional<std::string> key;
  std::optional<std::string> offered;
  std::shared_ptr<FrameLink> heldSelf;
  int badFrames = 0;
  bool isOpen = true;
  bool isClosingAfterSending = false;
  bool isCutOff = false;
  bool isHeld = false;
  bool isReading = false;
  bool isTakeDue = false;
  bool areWritesWatched = false;
};

}  // namespace tambrel::server
