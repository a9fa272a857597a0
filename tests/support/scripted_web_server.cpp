/*
 * Serves posts on a loopback port from a background thread, recording each before the test's
 * script answers it. The mutex guards the script and the posts, which server threads and the test
 * share. The free functions are the client side, and turn a failed request into an empty reply.
 */
#include "support/scripted_web_server.h"

#include <httplib.h>

namespace tambrel {
namespace {

// Cuts from the last slash on, so the address must end in one, as Address() does.
httplib::Client Connect(const std::string& server) { return httplib::Client(server.substr(0, server.rfind('/'))); }

WebReply ReplyOf(const httplib::Result& result) { return result ? WebReply{result->status, result->body} : WebReply{}; }

}  // namespace

WebReply PostAndWait(const std::string& server, const WebPost& post) {
  return ReplyOf(Connect(server).Post(post.path, post.body, "application/octet-stream"));
}

WebReply GetAndWait(const std::string& server, const std::string& path) { return ReplyOf(Connect(server).Get(path)); }

ScriptedWebServer::ScriptedWebServer() : http(std::make_unique<httplib::Server>()) {
  http->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
    const WebPost post{request.path, request.body};
    std::unique_lock lock(mutex);
    posts.push_back(post);
    // Copied so that it runs unlocked: a script may then call Posts or AnswerWith without a
    // deadlock. One must be set before the first post, as calling an empty function throws.
    const Script answer = script;
    lock.unlock();
    const WebReply reply = answer(post);
    response.status = reply.status;
    response.set_content(reply.body, "text/plain");
  });
  http->set_socket_options([](socket_t) {});  // By default it would share its port with tests running beside it.
  http->set_keep_alive_max_count(1);
  address = "http://127.0.0.1:" + std::to_string(http->bind_to_any_port("127.0.0.1")) + "/";
  // listen_after_bind blocks until stop, hence the thread. The constructor waits until the server
  // runs, because a stop before that would have no effect and the join would hang.
  listener = std::thread([this] { http->listen_after_bind(); });
  while (!http->is_running()) std::this_thread::yield();
}

ScriptedWebServer::~ScriptedWebServer() {
  http->stop();
  listener.join();
}

void ScriptedWebServer::AnswerWith(Script newScript) {
  const std::scoped_lock lock(mutex);
  script = std::move(newScript);
}

std::vector<WebPost> ScriptedWebServer::Posts() const {
  const std::scoped_lock lock(mutex);
  return posts;
}

}  // namespace tambrel
