#include "bench/server.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/server_process.h"
#include "drive/driver.h"
#include "engine/base/json_record.h"
#include "web/records/run_records.h"
#include "web/records/sign_in_records.h"
#include "web/records/signature.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClients = 20;
constexpr auto kPlayTime = std::chrono::seconds(4);

// One player's connection to the server, a new one for each command as in the game.
class BenchClient {
 public:
  explicit BenchClient(std::string address) : address(std::move(address)) {}
  ~BenchClient() { curl_easy_cleanup(easy); }

  BenchClient(const BenchClient&) = delete;
  BenchClient& operator=(const BenchClient&) = delete;

  // The answer's text after its name, or nothing when the server refused or did not answer.
  std::optional<std::string> Send(std::string_view requestName, std::string_view answerName, const std::string& body) {
    const auto start = Clock::now();
    std::string received;
    const std::string url = fmt::format("{}{}", address, requestName);
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    long status = 0;
    const bool answered = curl_easy_perform(easy) == CURLE_OK &&
                          curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200;
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    const std::string prefix = fmt::format("{}|", answerName);
    if (!answered || !received.starts_with(prefix)) return std::nullopt;
    return received.substr(prefix.size());
  }

  template <class Request>
  std::optional<AnswerTo<Request>> Ask(Request request) {
    request.seq = ++seq;
    request.userId = std::to_string(session.userId);
    request.accessToken = session.accessToken;
    const auto answer = Send(WebCommand<Request>::kRequestName, WebCommand<Request>::kAnswerName,
                             SignBody(ToJson(request), kLocalSalt));
    return answer ? FromJson<AnswerTo<Request>>(*answer) : std::nullopt;
  }

  // Signs a newcomer in, and plays runs until `end`. False at the first command that goes wrong.
  bool Play(Clock::time_point end) {
    const auto signedIn = Send("ToS_AUTH", "ToC_AUTH", ToJson(ToS_AUTH{.userId = "-1"}));
    const auto auth = signedIn ? FromJson<ToC_AUTH>(*signedIn) : std::nullopt;
    if (!auth) return false;
    session = *auth;
    const auto init = Ask(ToS_INIT{});
    if (!init || !init->playSetting || init->playSetting->empty()) return false;
    const P_PlaySetting team = init->playSetting->front();
    for (int64_t score = 1; Clock::now() < end; ++score) {
      if (!Ask(ToS_PLAY_GAME{.mode = "NORMAL", .stage = 1, .playSetting = team})) return false;
      if (!Ask(
              ToS_FINISH_GAME{.mode = "NORMAL", .isClear = true, .playScore = score, .playGold = 10, .playTime = 30})) {
        return false;
      }
    }
    return true;
  }

  std::vector<double> milliseconds;

 private:
  static size_t Receive(char* bytes, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    return size * count;
  }

  std::string address;
  CURL* easy = curl_easy_init();
  ToC_AUTH session;
  int seq = 0;
};

}  // namespace

void MeasureServer() {
  const ServerProcess server;
  std::vector<std::unique_ptr<BenchClient>> clients;
  for (int i = 0; i < kClients; ++i) clients.push_back(std::make_unique<BenchClient>(server.address));

  std::atomic<int> failed = 0;
  const auto start = Clock::now();
  {
    std::vector<std::jthread> players;
    for (const auto& client : clients) {
      players.emplace_back([&, player = client.get()] {
        if (!player->Play(start + kPlayTime)) ++failed;
      });
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (failed > 0)
    throw StepFailure(fmt::format("{} of {} players were refused or not answered", failed.load(), kClients));

  std::vector<double> milliseconds;
  for (const auto& client : clients)
    milliseconds.insert(milliseconds.end(), client->milliseconds.begin(), client->milliseconds.end());
  std::ranges::sort(milliseconds);
  fmt::print("server_commands_per_s {:.4g}\n", static_cast<double>(milliseconds.size()) / seconds);
  fmt::print("server_command_ms_p99 {:.4g}\n", milliseconds[milliseconds.size() * 99 / 100]);
}

}  // namespace tambrel
