#pragma once

#include <cstdint>
#include <mutex>
#include <string_view>

#include "engine/base/files.h"

namespace tambrel::server {

// The clients' diagnostic records, one a line, in the data folder's "publisher.log". Any thread may add to it. When the
// file would pass its cap it becomes "publisher.log.1", in place of the one before, so that the two hold at most twice
// the cap.
class PublisherLog {
 public:
  static constexpr uint64_t kFileCap = uint64_t{4} << 20;
  static constexpr size_t kLargestRecord = size_t{64} << 10;

  explicit PublisherLog(const Path& dataFolder);

  // The answer's status: 204 when it was written; 413 for a record over the limit and 400 for one that is no JSON
  // object; 507 when it could not be written, and is dropped.
  int Append(std::string_view topic, std::string_view record);

 private:
  bool Write(std::string_view line);

  Path file;
  std::mutex writing;
  uint64_t size = 0;
};

}  // namespace tambrel::server
