/*
 * Drives requests through one curl multi handle per world, on the thread that calls Poll or
 * Settle. Making an HttpTransfer configures a curl handle and enters it in the pool. Advancing the
 * pool brings bytes to Receive and the outcome to Finish, which closes the handle. HttpRequest
 * merely reads the transfer, and a null handle is what tells it that the transfer is over.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/base/untrusted.h"
#include "engine/platform/network.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kLongestSilence = 30.0f;
constexpr long kMaxRedirects = 5;
constexpr char kProtocols[] = "http,https";

// The transfers under way. Requests share it, because one may outlive the world that made it.
class TransferPool {
 public:
  TransferPool() = default;
  TransferPool(const TransferPool&) = delete;
  // Each transfer holds a share of the pool, so this runs only after their handles have been
  // removed, as curl requires.
  ~TransferPool() { curl_multi_cleanup(multi); }

  void Advance();

  CURLM* const multi = curl_multi_init();
  // Not owned. A transfer enters itself when it is made and leaves in Close.
  std::vector<HttpTransfer*> running;
};

struct HttpState {
  std::shared_ptr<TransferPool> pool = std::make_shared<TransferPool>();
};

HttpError ErrorOf(CURLcode code) {
  switch (code) {
    case CURLE_OK: return HttpError::None;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpError::BadAddress;
    case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
    case CURLE_PARTIAL_FILE: return HttpError::ShortBody;
    // Receive causes this one by refusing bytes beyond the limit.
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED: return HttpError::TooLarge;
    default: return HttpError::Connection;
  }
}

}  // namespace

// A request's dealings with curl, and their outcome.
struct HttpTransfer {
  HttpTransfer(const char* method, const std::string& address, const std::string* upload, const HttpOptions& options)
      : options(options) {
    if (!IsWebAddress(address)) {
      // The request is over before it began: the handle is still null, so IsDone is true at once
      // and nothing enters the pool.
      Finish(CURLE_URL_MALFORMAT);
      return;
    }
    easy = curl_easy_init();
    SetAddress(address);
    if (upload) {
      SetUpload(method, *upload);
    } else {
      // Uploads do not follow redirects. A 302 in answer to a POST is handed to the caller as it
      // is, without an error.
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    }
    for (const std::string& line : options.headers) headers = curl_slist_append(headers, line.c_str());
    // curl keeps a pointer to this list and makes no copy, so the list has to live until Close.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // Stops an answer whose announced length is too great. Receive catches those that announce
    // none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, Saturate<curl_off_t>(options.maxBodySize));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Lets TransferPool::Advance get from a curl handle back to its transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request waits for its name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_multi_add_handle(pool->multi, easy);
    pool->running.push_back(this);
  }
  HttpTransfer(const HttpTransfer&) = delete;
  ~HttpTransfer() { Close(); }

  void SetAddress(const std::string& address) {
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that starts on https may not be redirected to plain http.
    const bool secure = ToLower(address).starts_with("https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : kProtocols);
    if (!IsLoopback(address)) return;
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // A connection kept open would save nothing here, and would hold up a local server that wants to stop.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  }

  void SetUpload(const char* method, const std::string& bytes) {
    // Setting a body makes curl choose POST, so the method is named here for PUT to work.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method);
    // The size must be set before the body. curl copies the bytes in the next call, and without a
    // size it would stop at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, bytes.data());
    // Left alone, curl calls the bytes a web form and asks leave before it sends many.
    headers = curl_slist_append(headers, "Expect:");
    const auto namesType = [](const std::string& line) { return ToLower(line).starts_with("content-type:"); };
    if (std::ranges::none_of(options.headers, namesType)) {
      headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
    }
  }

  // Any return value other than count makes curl end the transfer with CURLE_WRITE_ERROR.
  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    // With a limit of 10 and 8 bytes held, 2 more fit but 3 are refused.
    if (transfer.body.size() + count > transfer.options.maxBodySize) return CURL_WRITEFUNC_ERROR;
    transfer.body.append(bytes, count);
    transfer.silence = 0.0f;
    transfer.lastHeard = Clock::now();
    curl_off_t length = 0;
    // The length is not positive when the server announced none; progress then stays at 0 until
    // Finish sets it to 1.
    curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0) transfer.progress = Clamp01(static_cast<float>(transfer.body.size()) / length);
    return count;
  }

  // The step before a request's first poll passed before it could be sent, so it does not count.
  void CountTime(float step) {
    if (!std::exchange(polled, true)) return;
    age += step;
    silence += step;
    // A timeout of 0 switches off the limit on age only, not the one on silence.
    if ((options.timeout > 0.0f && age >= options.timeout) || silence >= kLongestSilence) {
      Finish(CURLE_OPERATION_TIMEDOUT);
    }
  }

  // Records the outcome, then closes. The status has to be read first, while the handle exists. A
  // network error drops the part of the body that came, but a status of 400 or above keeps it, so
  // the caller can read the server's explanation.
  void Finish(CURLcode result) {
    error = ErrorOf(result);
    if (easy && error != HttpError::Timeout) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (error != HttpError::None) {
      errorText = error == HttpError::TooLarge ? "The answer is too large" : curl_easy_strerror(result);
      body = {};
    } else {
      progress = 1.0f;
      if (status >= 400) {
        error = HttpError::Status;
        errorText = "HTTP status " + std::to_string(status);
      }
    }
    Close();
  }

  // Runs from Finish and again from the destructor, where a null handle makes it do nothing. If
  // the transfer is still going, this is what cancels it. The handle leaves the multi handle
  // before it is destroyed, and the headers go last because it refers to them.
  void Close() {
    if (!easy) return;
    std::erase(pool->running, this);
    curl_multi_remove_handle(pool->multi, easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
    curl_slist_free_all(std::exchange(headers, nullptr));
  }

  // Fetched once, so that Close reaches the pool it was entered in even when another world is
  // current.
  const std::shared_ptr<TransferPool> pool = WorldState<HttpState>().pool;
  const HttpOptions options;
  CURL* easy = nullptr;  // null once the transfer is over
  curl_slist* headers = nullptr;

  bool polled = false;
  float age = 0.0f;
  float silence = 0.0f;
  // Real time, for Settle; silence adds up the caller's steps, for Poll.
  Clock::time_point lastHeard = Clock::now();

  float progress = 0.0f;
  long status = 0;
  HttpError error = HttpError::None;
  std::string errorText;
  std::string body;
};

void TransferPool::Advance() {
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    char* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Finish destroys the handle, and the message with it, so neither may be used after this call.
    reinterpret_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
  }
}

HttpRequest HttpRequest::Get(const std::string& address, const HttpOptions& options) {
  return HttpRequest(std::make_shared<HttpTransfer>("GET", address, nullptr, options));
}

HttpRequest HttpRequest::Post(const std::string& address, const std::string& body, const HttpOptions& options) {
  return HttpRequest(std::make_shared<HttpTransfer>("POST", address, &body, options));
}

HttpRequest HttpRequest::Put(const std::string& address, const std::string& body, const HttpOptions& options) {
  return HttpRequest(std::make_shared<HttpTransfer>("PUT", address, &body, options));
}

bool HttpRequest::IsDone() const { return transfer->easy == nullptr; }
float HttpRequest::Progress() const { return transfer->progress; }
int HttpRequest::Status() const { return static_cast<int>(transfer->status); }
HttpError HttpRequest::Error() const { return transfer->error; }
const std::string& HttpRequest::ErrorText() const { return transfer->errorText; }
const std::string& HttpRequest::Body() const { return transfer->body; }

void Http::Poll(float step) {
  TransferPool& pool = *WorldState<HttpState>().pool;
  if (pool.running.empty()) return;

  // One pass reads only so much from each socket, which would tie a download's speed to the frame rate.
  const auto deadline = Clock::now() + std::chrono::milliseconds(3);
  int ready = 0;
  do {
    pool.Advance();
    // With a wait of 0 this only asks whether a socket has more to read. The loop goes on while
    // one has, for about 3 ms at most.
    curl_multi_wait(pool.multi, nullptr, 0, 0, &ready);
  } while (ready > 0 && Clock::now() < deadline);

  // Goes through a copy, because a time-out removes the transfer from the list.
  for (HttpTransfer* transfer : std::vector(pool.running)) transfer->CountTime(step);
}

void Http::Settle(std::chrono::milliseconds patience) {
  TransferPool& pool = *WorldState<HttpState>().pool;
  const auto deservesTime = [&](const HttpTransfer* transfer) { return Clock::now() - transfer->lastHeard < patience; };
  // Finished transfers leave the list, and each piece of a body renews lastHeard. With a patience
  // of 200 ms, a request made 150 ms ago that has received nothing gets about 50 more. Steps are
  // not counted here, so Settle itself times nothing out.
  while (std::ranges::any_of(pool.running, deservesTime)) {
    curl_multi_poll(pool.multi, nullptr, 0, 5, nullptr);
    pool.Advance();
  }
}

}  // namespace tambrel
