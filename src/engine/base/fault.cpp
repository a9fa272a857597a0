/*
 * Logs faults and keeps them until TakeFaults collects them, with one mutex guarding the shared
 * lists against calls from several threads.
 */
#include "engine/base/fault.h"

#include <mutex>
#include <set>
#include <utility>

#include "engine/base/log.h"

namespace tambrel {
namespace {

// A fault that repeats every frame must not fill the memory of a player's machine.
constexpr size_t kMostFaultsKept = 64;

std::mutex mutex;
std::vector<std::string> faults;
std::set<std::string> missing;

}  // namespace

void ReportFault(std::string_view message) {
  Log::Write(Log::Level::Error, message);
  const std::scoped_lock lock(mutex);
  // Once 64 faults are kept, a further message is still logged but not stored.
  if (faults.size() < kMostFaultsKept) faults.emplace_back(message);
}

void ReportMissing(std::string_view kind, std::string_view name) {
  const std::string message = fmt::format("missing {} \"{}\"", kind, name);
  {
    // The lock ends with this block because ReportFault takes the same mutex, which a thread must
    // not lock twice.
    const std::scoped_lock lock(mutex);
    if (!missing.insert(message).second) return;
  }
  ReportFault(message);
}

std::vector<std::string> TakeFaults() {
  const std::scoped_lock lock(mutex);
  // Forgetting these too lets a name that is still missing be reported again.
  missing.clear();
  return std::exchange(faults, {});
}

ContentError::ContentError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, problem)
                                  : fmt::format("{}: {}", file, problem)),
      file(file),
      line(line),
      problem(problem) {}

}  // namespace tambrel
