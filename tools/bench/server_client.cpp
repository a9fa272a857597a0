/*
 * Sends one command at a time to the server over HTTP with libcurl, and notes how long each took.
 * Send does the transfer and checks the answer's name; SignIn fills the session from which Ask
 * stamps later requests, so it comes first.
 */
#include "bench/server_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace tambrel {
namespace {

// libcurl may deliver an answer in several pieces, so each is appended. Returning any other count
// than was given would abort the transfer.
size_t Receive(char* bytes, size_t size, size_t count, void* text) {
  static_cast<std::string*>(text)->append(bytes, size * count);
  return size * count;
}

}  // namespace

BenchClient::BenchClient(std::string address) : address(std::move(address)), easy(curl_easy_init()) {}

BenchClient::~BenchClient() { curl_easy_cleanup(easy); }

std::optional<std::string> BenchClient::Send(std::string_view requestName, std::string_view answerName,
                                             const std::string& body) {
  const auto start = std::chrono::steady_clock::now();
  std::string received;
  const std::string url = fmt::format("{}{}", address, requestName);
  curl_easy_reset(easy);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Keeps libcurl's timeouts from using signals, which matters as clients run on many threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, 30L);
  // The size is set before the body, because libcurl copies that many bytes at the moment it is
  // given them.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
  long status = 0;
  const bool answered = curl_easy_perform(easy) == CURLE_OK &&
                        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200;
  // Failed commands are timed too, as this comes before the answer is judged.
  milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  // "ToC_AUTH|{...}" gives "{...}"; an answer under another name counts as a refusal, even with
  // status 200.
  const std::string prefix = fmt::format("{}|", answerName);
  if (!answered || !received.starts_with(prefix)) return std::nullopt;
  return received.substr(prefix.size());
}

bool BenchClient::SignIn() {
  // Goes through Send directly, since Ask would stamp the request from a session that is not there
  // yet.
  const auto signedIn = Send("ToS_AUTH", "ToC_AUTH", ToJson(ToS_AUTH{.userId = "-1"}));
  const auto auth = signedIn ? FromJson<ToC_AUTH>(*signedIn) : std::nullopt;
  if (!auth) return false;
  session = *auth;
  // Ask counts up before sending, so the first command of a session carries 1.
  seq = 0;
  return true;
}

double Percentile99(const std::vector<double>& milliseconds) {
  if (milliseconds.empty()) return 0;
  std::vector<double> sorted = milliseconds;
  std::ranges::sort(sorted);
  // For 200 times the index is 198; rounding down keeps it below the size.
  return sorted[sorted.size() * 99 / 100];
}

}  // namespace tambrel
