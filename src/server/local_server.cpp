/*
 * Ties the web listener, the command dispatcher and the socket servers together. The constructor
 * fills a table of routes, each with a method, a path pattern and a handler, and only then starts
 * the listener. Each request reaches Answer on one of the listener's worker threads, which hands
 * it to the first route that fits. The table is not changed after construction, so the workers
 * read it without a lock. The socket servers call back into the same dispatcher that the command
 * route uses.
 */
#include "server/local_server.h"

#include <fmt/format.h>

#include <regex>
#include <utility>
#include <vector>

#include "engine/assets/archive.h"
#include "server/asset_files.h"
#include "server/dispatcher.h"
#include "server/handlers/handlers.h"
#include "server/http/http_listener.h"
#include "server/http/io_loop.h"
#include "server/publisher_log.h"
#include "server/sockets/socket_servers.h"

namespace tambrel::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Commands take turns in the dispatcher; more threads let files and the log be served beside them.
constexpr size_t kWorkers = 4;
// Long enough for the answers under way to leave, and well inside the two seconds that a stop may take.
constexpr std::chrono::milliseconds kStopPatience{1000};

}  // namespace

// Defined here because the header only declares it, which keeps regular expressions out of the
// header. The destructor has to stay in this file too, where the types behind the unique pointers
// are complete.
struct LocalServer::Routes {
  using Handler = std::function<HttpReply(const std::smatch& matches, const HttpRequest& request)>;
  struct Route {
    std::string method;
    std::regex path;
    Handler handler;
  };

  std::vector<Route> table;
};

LocalServer::LocalServer(const ServerSettings& settings) : LocalServer(settings, GameCommands()) {}

LocalServer::LocalServer(const ServerSettings& settings, CommandTable commands)
    : dispatcher(std::make_unique<Dispatcher>(settings, std::move(commands))),
      routes(std::make_unique<Routes>()),
      loop(std::make_unique<IoLoop>()) {
  RemoveDrafts(settings.bundleFolder);
  auto& table = routes->table;
  // The pattern must match the whole path, and its group leaves out the slash:
  // "/ToS_PLAY_THEME_RUN_GAME" hands "ToS_PLAY_THEME_RUN_GAME" to the dispatcher. A name over 64
  // characters fits no POST route and ends as a 404.
  table.push_back(
      {"POST", std::regex(R"(/(ToS_\w{1,64}))"), [this](const std::smatch& matches, const HttpRequest& request) {
         // Nothing is taken for a web form.
         if (request.contentType.starts_with("multipart/form-data")) return HttpReply{.status = 400};
         const Dispatcher::Reply reply = dispatcher->Handle(matches.str(1), request.body, Address());
         return HttpReply{.status = reply.status, .body = reply.body};
       }});
  // The log sits behind a shared pointer because std::function needs a handler that can be copied,
  // and the log's mutex cannot be. "/p123/start" is logged under the topic "p123/start".
  table.push_back({"PUT", std::regex(R"(/(p\d{3}/\w{1,64}))"),
                   [log = std::make_shared<PublisherLog>(settings.dataFolder)](const std::smatch& matches,
                                                                               const HttpRequest& request) {
                     return HttpReply{.status = log->Append(matches.str(1), request.body)};
                   }});
  // This has to stay ahead of the general GET route below, which would match the same paths and
  // look for them in the bundle folder. The doubled braces are fmt's escape for single ones.
  table.push_back({"GET", std::regex(fmt::format(R"(/({}\w{{1,64}}\.png))", kPictureFolder)),
                   [ownContent = settings.ownContent](const std::smatch& matches, const HttpRequest&) {
                     // Opened for each request, because an archive cannot be shared between threads.
                     const std::optional<std::string> bytes = Archive::Open(ownContent)->Read(matches.str(1));
                     return bytes ? HttpReply{.status = 200, .body = *bytes, .contentType = "image/png"} : HttpReply{};
                   }});
  // Bounded, because matching recurses once for each character.
  table.push_back({"GET", std::regex("/.{1,256}"),
                   [bundleFolder = settings.bundleFolder](const std::smatch&, const HttpRequest& request) {
                     // No file found and a file that cannot be read both end in the default reply,
                     // a 404.
                     const std::optional<Path> file = FindAssetFile(bundleFolder, request.path);
                     const std::optional<std::string> bytes = file ? ReadFile(*file) : std::nullopt;
                     if (!bytes) return HttpReply{};
                     return HttpReply{
                         .status = 200,
                         .body = *bytes,
                         .contentType = file->extension() == ".html" ? "text/html" : "application/octet-stream"};
                   }});

  // Listening before the web server, whose sign-ins tell where they are.
  sockets = std::make_unique<SocketServers>(SocketServices{
      .signIns = dispatcher->SignIns(),
      .factsOf = [this](int64_t player) { return dispatcher->FactsOf(player); },
      .clock = settings.clock,
      .roomLines = [this](const std::string& guild) { return dispatcher->RoomLines(guild); },
      .keepLine = [this](const std::string& guild, const std::string& line) { dispatcher->KeepLine(guild, line); },
  });
  // Built last, because requests may be accepted as soon as it exists, and they need the routes
  // and the dispatcher.
  listener = std::make_unique<HttpListener>(
      loop->Context(), settings.port, [this](const HttpRequest& request) { return Answer(request); }, kWorkers,
      HttpListener::Limits{});
}

// The order matters. Stop posts its steps to the loop's thread and waits for them, so the loop
// must still be running. The dispatcher and the routes go after this body, once no worker can use
// them.
LocalServer::~LocalServer() {
  sockets.reset();
  listener->Stop(kStopPatience);
  listener.reset();
  loop.reset();
}

// The port really bound, so a setting of 0 gives the free port that was picked.
int LocalServer::Port() const { return listener->Port(); }

std::string LocalServer::Address() const { return fmt::format("http://{}:{}/", kLoopback, Port()); }

std::string LocalServer::LobbyAddress() const { return dispatcher->SignIns().GetAddresses().lobby; }

std::string LocalServer::CommunityAddress() const { return dispatcher->SignIns().GetAddresses().community; }

HttpReply LocalServer::Answer(const HttpRequest& request) const {
  for (const Routes::Route& route : routes->table) {
    std::smatch matches;
    // The matches point into the request's path, so a handler may use them only while the request
    // lives.
    if (route.method == request.method && std::regex_match(request.path, matches, route.path)) {
      return route.handler(matches, request);
    }
  }
  // A known path asked for with another method ends here as well, with 404.
  return {};
}

void LocalServer::StopGameServer() { sockets->StopGame(); }

}  // namespace tambrel::server
