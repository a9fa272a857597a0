/*
 * Takes one connection at a time: each finished accept hands its socket to the owner and begins
 * the next, while a failed one goes through a timed pause first. The constructor starts this
 * chain, and Close ends it, since both handlers look whether the acceptor is still open before
 * they go on.
 */
#include "server/sockets/listener.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/base/log.h"

namespace tambrel::server {
namespace {

bool IsShortOfFiles(const boost::system::error_code& error) {
  return error == boost::asio::error::no_descriptors || error.value() == ENFILE ||
         error == boost::asio::error::no_buffer_space || error == boost::asio::error::no_memory;
}

}  // namespace

Listener::Listener(boost::asio::io_context& context, OnAccept onAccept, OnShortOfFiles onShortOfFiles)
    : acceptor(context, {boost::asio::ip::address_v4::loopback(), 0}),
      pause(context),
      onAccept(std::move(onAccept)),
      onShortOfFiles(std::move(onShortOfFiles)) {
  port = acceptor.local_endpoint().port();
  Accept();
}

void Listener::Close() {
  boost::system::error_code ignored;
  acceptor.close(ignored);
  pause.cancel();
}

void Listener::Accept() {
  acceptor.async_accept([this](const boost::system::error_code& error, boost::asio::ip::tcp::socket socket) {
    // An accept that had finished before Close may still have its handler queued without an error,
    // so the open acceptor is checked as well.
    if (error == boost::asio::error::operation_aborted || !acceptor.is_open()) return;
    if (!error) {
      onAccept(std::move(socket));
    } else if (error != boost::asio::error::connection_aborted) {
      // A client that went before it was taken is no fault; anything else would fail again at once.
      return Pause(error);
    }
    Accept();
  });
}

void Listener::Pause(const boost::system::error_code& error) {
  // An accept's error is always one of the system's own.
  const std::string reason = std::strerror(error.value());
  const auto now = std::chrono::steady_clock::now();
  // Tries that keep failing come 250 ms apart, so after a first line about 239 are only counted
  // before the next line, a minute later, names that number.
  if (!hasLogged || now - lastLogged >= kLogEvery) {
    if (unlogged > 0) {
      Log::Warning("socket server: a connection could not be taken: {} ({} more times since)", reason, unlogged);
    } else {
      Log::Warning("socket server: a connection could not be taken: {}", reason);
    }
    hasLogged = true;
    lastLogged = now;
    unlogged = 0;
  } else {
    ++unlogged;
  }
  if (IsShortOfFiles(error) && onShortOfFiles) onShortOfFiles();
  pause.expires_after(kPause);
  pause.async_wait([this](const boost::system::error_code& waited) {
    if (!waited && acceptor.is_open()) Accept();
  });
}

}  // namespace tambrel::server
