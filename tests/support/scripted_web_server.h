#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace tambrel {

struct WebPost {
  std::string path;
  std::string body;
};

struct WebReply {
  int status = 0;
  std::string body;
};

// Plain blocking requests, from any thread. The status is 0 when nothing answers.
WebReply PostAndWait(const std::string& server, const WebPost& post);
WebReply GetAndWait(const std::string& server, const std::string& path);

// A loopback HTTP server that answers posts as a test tells it to, and remembers them.
class ScriptedWebServer {
 public:
  // Runs on one of the server's threads.
  using Script = std::function<WebReply(const WebPost&)>;

  ScriptedWebServer();
  ~ScriptedWebServer();

  const std::string& Address() const { return address; }
  void AnswerWith(Script newScript);
  std::vector<WebPost> Posts() const;

 private:
  mutable std::mutex mutex;
  Script script;
  std::vector<WebPost> posts;
  std::string address;
  std::unique_ptr<httplib::Server> http;
  std::thread listener;
};

}  // namespace tambrel
