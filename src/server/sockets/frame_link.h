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

#include "socket/protocol/frame.h"

namespace tambrel::server {

// One client's connection to a socket server. It cuts the client's frames from the stream, checks them under the
// connection's key and hands on the sound ones; it writes frames in the order they are sent. A frame that fails its
// trailer or its table is dropped, and a few of those close the connection, as does silence past its time-out.
// Everything runs on the servers' loop.
class FrameLink : public std::enable_shared_from_this<FrameLink> {
 public:
  // Dropped frames that a client may send before it is cut off: one a stray, more a peer that cannot be trusted.
  static constexpr int kMostBadFrames = 3;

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
  void Read();
  void Take(std::string frame);
  void CountBadFrame();
  void WriteNext();
  void Watch();
  void Close();

  boost::asio::ip::tcp::socket socket;
  boost::asio::steady_timer silenceTimer;
  const std::chrono::seconds silence;
  Events events;
  FrameReader reader;
  std::string readBuffer;
  std::deque<std::string> outgoing;
  std::optional<std::string> key;
  std::optional<std::string> offered;
  int badFrames = 0;
  bool isOpen = true;
  bool isClosingAfterSending = false;
};

}  // namespace tambrel::server
