#include "server/local_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>
#include <utility>

#include "engine/assets/archive.h"
#include "server/asset_files.h"
#include "server/dispatcher.h"
#include "server/handlers/handlers.h"
#include "server/publisher_log.h"

namespace tambrel::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kThreads = 4;
constexpr size_t kLargestRequest = size_t{1} << 20;

// The library's own options would let a second server share the port, and take half of the requests.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// Read by hand, so that the limit holds for a chunked body too, and nothing is taken for a web form.
std::optional<std::string> ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
  std::string body;
  const auto append = [&body](const char* bytes, size_t count) {
    return body.append(bytes, count).size() <= kLargestRequest;
  };
  if (request.is_multipart_form_data() || !read(append)) return std::nullopt;
  return body;
}

}  // namespace

LocalServer::LocalServer(const ServerSettings& settings) : LocalServer(settings, GameCommands()) {}

LocalServer::LocalServer(const ServerSettings& settings, CommandTable commands)
    : dispatcher(std::make_unique<Dispatcher>(settings, std::move(commands))),
      http(std::make_unique<httplib::Server>()) {
  Bind(settings.port);
  RouteCommands();
  RoutePublisherLog(settings.dataFolder);
  RoutePictures(settings.ownContent);
  RouteAssets(settings.bundleFolder);
  StartListening();
}

LocalServer::~LocalServer() {
  http->stop();
  listener.join();
}

std::string LocalServer::Address() const { return fmt::format("http://{}:{}/", kLoopback, port); }

void LocalServer::Bind(int wantedPort) {
  http->set_socket_options(AllowQuickRestart);
  http->set_tcp_nodelay(true);
  // A connection kept alive would hold a thread, and hold up stopping.
  http->set_keep_alive_max_count(1);
  http->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };

  if (wantedPort == 0) {
    port = http->bind_to_any_port(kLoopback);
  } else if (http->bind_to_port(kLoopback, wantedPort)) {
    port = wantedPort;
  }
  if (port <= 0) throw std::runtime_error(fmt::format("cannot listen on port {}", wantedPort));
}

void LocalServer::RouteCommands() {
  http->Post(R"(/(ToS_\w{1,64}))",
             [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
               const std::optional<std::string> body = ReadBody(request, read);
               const Dispatcher::Reply reply =
                   body ? dispatcher->Handle(request.matches.str(1), *body, Address()) : Dispatcher::Reply{400};
               response.status = reply.status;
               response.set_content(reply.body, "text/plain; charset=utf-8");
             });
}

void LocalServer::RoutePictures(const Path& ownContent) {
  http->Get(fmt::format(R"(/({}\w{{1,64}}\.png))", kPictureFolder),
            [ownContent](const httplib::Request& request, httplib::Response& response) {
              // Opened for each request, because an archive cannot be shared between threads.
              if (const std::optional<std::string> bytes = Archive::Open(ownContent)->Read(request.matches.str(1))) {
                response.set_content(*bytes, "image/png");
              } else {
                response.status = 404;
              }
            });
}

void LocalServer::RoutePublisherLog(const Path& dataFolder) {
  http->Put(R"(/(p\d{3}/\w{1,64}))",
            [log = std::make_shared<PublisherLog>(dataFolder)](
                const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
              const std::optional<std::string> body = ReadBody(request, read);
              response.status = body && log->Append(request.matches.str(1), *body) ? 204 : 400;
            });
}

void LocalServer::RouteAssets(const Path& bundleFolder) {
  // Bounded, because matching recurses once for each character.
  http->Get("/.{1,256}", [bundleFolder](const httplib::Request& request, httplib::Response& response) {
    const std::optional<Path> file = FindAssetFile(bundleFolder, request.path);
    if (const std::optional<std::string> bytes = file ? ReadFile(*file) : std::nullopt) {
      response.set_content(*bytes, file->extension() == ".html" ? "text/html" : "application/octet-stream");
    } else {
      response.status = 404;
    }
  });
}

void LocalServer::StartListening() {
  listener = std::thread([this] { http->listen_after_bind(); });
  // Until it runs, a call to stop would go unheard.
  while (!http->is_running()) std::this_thread::yield();
}

}  // namespace tambrel::server
