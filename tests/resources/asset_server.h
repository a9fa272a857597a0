#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tambrel {

// A loopback asset server whose files, and whose ways of failing, a test chooses. It goes by a path's last name.
class AssetServer {
 public:
  enum class Fault { None, CutOff, ErrorPage, ShortFile };

  AssetServer() {
    http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
    address = "http://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1")) + "/assets";
    http.set_keep_alive_max_count(1);
    listener = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
  }

  ~AssetServer() {
    http.stop();
    listener.join();
  }

  void Put(const std::string& name, std::string bytes) {
    const std::scoped_lock lock(mutex);
    files[name] = std::move(bytes);
  }

  // For the next request of that file only.
  void FailOnce(const std::string& name, Fault fault) {
    const std::scoped_lock lock(mutex);
    faults[name] = fault;
  }

  // The paths asked for since the last call.
  std::vector<std::string> TakeRequests() {
    const std::scoped_lock lock(mutex);
    return std::exchange(requests, {});
  }

  std::string address;

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request.path);
    const std::string name = request.path.substr(request.path.rfind('/') + 1);
    if (!files.contains(name)) {
      response.status = 404;
      return;
    }
    const std::string& bytes = files[name];
    const std::string half = bytes.substr(0, bytes.size() / 2);
    switch (std::exchange(faults[name], Fault::None)) {
      case Fault::None: return response.set_content(bytes, kType);
      case Fault::ShortFile: return response.set_content(half, kType);
      case Fault::ErrorPage:
        // Of the right length, so that only its status gives it away.
        response.status = 503;
        return response.set_content(std::string(bytes.size(), '!'), kType);
      case Fault::CutOff:
        return response.set_content_provider(bytes.size(), kType, [half](size_t, size_t, httplib::DataSink& sink) {
          sink.write(half.data(), half.size());
          return false;
        });
    }
  }

  static constexpr char kType[] = "application/octet-stream";

  std::mutex mutex;
  std::map<std::string, std::string> files;
  std::map<std::string, Fault> faults;
  std::vector<std::string> requests;
  httplib::Server http;
  std::thread listener;
};

}  // namespace tambrel
