#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace tambrel::server {

struct HttpRequest {
  std::string method;
  std::string path;  // Decoded, without the query.
  std::string contentType;
  std::string body;
};

struct HttpReply {
  int status = 404;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
};

// Takes one request on each connection, and answers it on a worker thread. Every request must arrive whole within a
// short time and within fixed sizes; an address that opens too many connections loses its oldest unfinished one.
class HttpListener {
 public:
  // Runs on a worker thread; any number may run at once.
  using Answer = std::function<HttpReply(const HttpRequest&)>;

  struct Limits {
    std::chrono::milliseconds requestTime{5000};
    std::chrono::milliseconds replyTime{30000};
    size_t headerBytes = size_t{16} << 10;
    size_t headerCount = 100;
    size_t bodyBytes = size_t{1} << 20;
    size_t connectionsPerAddress = 128;
    size_t connections = 512;
  };

  // Listens on the loopback address at `port`, or at a free one for 0. Throws when it cannot.
  HttpListener(boost::asio::io_context& context, int port, Answer answer, size_t workers, Limits limits);
  ~HttpListener();

  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  int Port() const { return port; }

  // Takes no more connections, and drops those whose request has not arrived yet. Waits for the answers under way,
  // and up to `patience` for them to leave.
  void Stop(std::chrono::milliseconds patience);

 private:
  class Connection;
  friend class Connection;

  void Accept();
  void Admit(boost::asio::ip::tcp::socket socket);
  void Forget(Connection& connection);
  bool MakeRoom(const boost::asio::ip::address& address);

  boost::asio::io_context& context;
  const Answer answer;
  const Limits limits;
  boost::asio::thread_pool workers;
  boost::asio::ip::tcp::acceptor acceptor;
  boost::asio::steady_timer acceptPause;
  int port = 0;

  // Only on the loop's thread. Oldest first.
  std::list<Connection*> open;
  std::map<boost::asio::ip::address, size_t> openPerAddress;
  // Connections that still exist, closed or not.
  size_t alive = 0;
  bool stopping = false;
};

}  // namespace tambrel::server
