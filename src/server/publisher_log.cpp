#include "server/publisher_log.h"

#include <fstream>
#include <optional>

#include "engine/base/json.h"

namespace tambrel::server {

bool PublisherLog::Append(std::string_view topic, std::string_view record) {
  const std::optional<JsonValue> json = ParseJson(record);
  if (!json || !json->AsObject()) return false;
  const std::scoped_lock lock(writing);
  std::ofstream out(file, std::ios::app);
  // Written anew, so that a record cannot break its line.
  out << topic << ' ' << json->Write() << std::endl;
  return out.good();
}

}  // namespace tambrel::server
