#pragma once

#include <mutex>
#include <string_view>

#include "engine/base/files.h"

namespace tambrel::server {

// The clients' diagnostic records, one a line, in the data folder's "publisher.log". Any thread may add to it.
class PublisherLog {
 public:
  explicit PublisherLog(const Path& dataFolder) : file(dataFolder / "publisher.log") {}

  // False when the record is no JSON object, or cannot be written.
  bool Append(std::string_view topic, std::string_view record);

 private:
  Path file;
  std::mutex writing;
};

}  // namespace tambrel::server
