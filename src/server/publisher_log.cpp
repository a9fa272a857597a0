#include "server/publisher_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <system_error>

#include "engine/base/json.h"

namespace tambrel::server {

PublisherLog::PublisherLog(const Path& dataFolder) : file(dataFolder / "publisher.log") {
  std::error_code absent;
  const uintmax_t existing = std::filesystem::file_size(file, absent);
  if (!absent) size = existing;
}

int PublisherLog::Append(std::string_view topic, std::string_view record) {
  if (record.size() > kLargestRecord) return 413;
  const std::optional<JsonValue> json = ParseJson(record);
  if (!json || !json->AsObject()) return 400;
  // Written anew, so that a record cannot break its line.
  const std::string line = std::string(topic) + ' ' + json->Write() + '\n';
  const std::scoped_lock lock(writing);
  return Write(line) ? 204 : 507;
}

bool PublisherLog::Write(std::string_view line) {
  if (size + line.size() > kFileCap) {
    std::error_code error;
    std::filesystem::rename(file, Path(file).concat(".1"), error);
    if (error && error != std::errc::no_such_file_or_directory) return false;
    size = 0;
  }
  const int out = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (out < 0) return false;
  const ssize_t written = write(out, line.data(), line.size());
  const bool whole = written == static_cast<ssize_t>(line.size());
  // A full disk may take part of a line: it goes again, so that the next record starts a line of its own.
  if (!whole && written > 0 && ftruncate(out, static_cast<off_t>(size)) != 0) {
    size += static_cast<uint64_t>(written);
  }
  if (whole) size += line.size();
  return close(out) == 0 && whole;
}

}  // namespace tambrel::server
