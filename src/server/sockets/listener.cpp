#include "server/sockets/listener.h"

#include "engine/base/log.h"

namespace tambrel::server {

Listener::Listener(boost::asio::io_context& context, OnAccept onAccept)
    : acceptor(context, {boost::asio::ip::address_v4::loopback(), 0}), onAccept(std::move(onAccept)) {
  port = acceptor.local_endpoint().port();
  Accept();
}

void Listener::Close() {
  boost::system::error_code ignored;
  acceptor.close(ignored);
}

void Listener::Accept() {
  acceptor.async_accept([this](const boost::system::error_code& error, boost::asio::ip::tcp::socket socket) {
    if (error == boost::asio::error::operation_aborted || !acceptor.is_open()) return;
    if (error) {
      Log::Warning("socket server: a connection could not be taken: {}", error.message());
    } else {
      onAccept(std::move(socket));
    }
    Accept();
  });
}

}  // namespace tambrel::server
