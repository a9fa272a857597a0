#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace tambrel {

enum class HttpError {
  None,
  BadAddress,  // not an http or https address
  Connection,  // no such host, refused, an untrusted certificate, or closed without an answer
  Timeout,
  ShortBody,  // the connection ended before the announced length had arrived
  TooLarge,
  Status,  // a whole answer with a status of 400 or above
};

struct HttpOptions {
  // Unscaled seconds for the whole request, or 0 for as long as it takes. Half a minute without a byte always ends it.
  float timeout = 0.0f;
  size_t maxBodySize = size_t{512} << 20;
  // Whole lines, such as "Content-Type: application/json".
  std::vector<std::string> headers;
};

struct HttpTransfer;

// One request, under way from the moment it is made. Poll IsDone once a frame; dropping the request cancels it.
class HttpRequest {
 public:
  static HttpRequest Get(const std::string& address, const HttpOptions& options = {});
  static HttpRequest Post(const std::string& address, const std::string& body, const HttpOptions& options = {});
  static HttpRequest Put(const std::string& address, const std::string& body, const HttpOptions& options = {});

  bool IsDone() const;
  // The share of the answer that has arrived, from 0 to 1.
  float Progress() const;

  // 0 when no answer came, and after a time-out.
  int Status() const;
  HttpError Error() const;
  // The answer did not arrive whole: any error but HttpError::Status.
  bool IsNetworkError() const { return Error() != HttpError::None && Error() != HttpError::Status; }
  const std::string& ErrorText() const;
  // Empty after a network error.
  const std::string& Body() const;

 private:
  explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer) : transfer(std::move(transfer)) {}

  std::shared_ptr<HttpTransfer> transfer;
};

namespace Http {

// Moves every request on, without waiting, and counts `step` seconds towards its time-out. The frame loop calls it.
void Poll(float step);
// For a simulated clock, which would outrun any server: blocks until each request is done, or has been silent for
// `patience`.
void Settle(std::chrono::milliseconds patience);

}  // namespace Http
}  // namespace tambrel
