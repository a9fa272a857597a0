// What the local server is asked, a request on each line, by a newcomer that has just signed in:
//
//   ToS_PLAY_GAME {"seq":$SEQ,"userId":"$USER","accessToken":"$TOKEN",...}   signed, as the game sends it
//   !ToS_PLAY_GAME {...}                                                     sent as it stands
//   /assets/1/Android/map                                                    a file from the asset folder
//
// $SEQ is the number of the signed request, from 1. The clock stands still, so that a case always gives the same.

#include <chrono>

#include "engine/base/json_record.h"
#include "engine/base/strings.h"
#include "engine/platform/temporary_folder.h"
#include "fuzz_target.h"
#include "records/sign_in_records.h"
#include "records/signature.h"
#include "server/asset_files.h"
#include "server/dispatcher.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

// More than the longest journey.
constexpr size_t kMaxRequests = 32;
constexpr std::string_view kAddress = "http://127.0.0.1:1/";

struct Server {
  TemporaryFolder folder;
  ServerSettings settings{.dataFolder = folder.GetPath(),
                          .clock = [] { return std::chrono::system_clock::from_time_t(1'800'000'000); }};
  Dispatcher dispatcher{settings, GameCommands()};
};

void Fail(std::string_view problem, std::string_view line) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(problem.size()), problem.data(), static_cast<int>(line.size()),
               line.data());
  std::abort();
}

void FetchAsset(const Server& server, std::string_view path) {
  const std::optional<Path> file = FindAssetFile(server.settings.bundleFolder, path);
  if (!file) return;
  const Path folder = server.settings.bundleFolder.lexically_normal();
  const Path found = file->lexically_normal();
  if (std::mismatch(folder.begin(), folder.end(), found.begin(), found.end()).first != folder.end()) {
    Fail("a file outside the asset folder is served", path);
  }
}

}  // namespace
}  // namespace tambrel::server

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tambrel::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tambrel;
  using namespace tambrel::server;
  static Server server;
  const std::string address(kAddress);

  const Dispatcher::Reply signIn = server.dispatcher.Handle("ToS_AUTH", ToJson(ToS_AUTH{.userId = "-1"}), address);
  const std::optional<ToC_AUTH> session = FromJson<ToC_AUTH>(std::string_view(signIn.body).substr(9));
  if (!session) Fail("a newcomer cannot sign in", signIn.body);

  std::vector<std::string> lines = Split(InputText(data, size), '\n');
  lines.resize(std::min(lines.size(), kMaxRequests));
  int seq = 0;
  for (const std::string& line : lines) {
    if (line.starts_with('/')) {
      FetchAsset(server, line);
      continue;
    }
    const bool isSigned = !line.starts_with('!');
    const std::string_view request = std::string_view(line).substr(isSigned ? 0 : 1);
    const size_t space = std::min(request.find(' '), request.size());
    std::string body(request.substr(std::min(space + 1, request.size())));
    if (isSigned) {
      body = ReplaceAll(body, "$SEQ", std::to_string(++seq));
      body = ReplaceAll(body, "$USER", std::to_string(session->userId));
      body = ReplaceAll(body, "$TOKEN", session->accessToken);
      body = SignBody(body, server.settings.salt);
    }
    const Dispatcher::Reply reply = server.dispatcher.Handle(request.substr(0, space), body, address);
    if (reply.status == 200 && reply.body.find('|') == std::string::npos) Fail("an answer has no name", reply.body);
  }
  AbortOnFaults();
  return 0;
}
