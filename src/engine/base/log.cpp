#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace tambrel::Log {
namespace {

constexpr std::string_view kLevelNames[] = {"debug", "info", "warning", "error"};

std::mutex mutex;
Level printedLevel = Level::Info;
Listener currentListener;

}  // namespace

void SetLevel(Level level) {
  const std::scoped_lock lock(mutex);
  printedLevel = level;
}

void SetListener(Listener listener) {
  const std::scoped_lock lock(mutex);
  currentListener = std::move(listener);
}

void Write(Level level, std::string_view line) {
  const std::scoped_lock lock(mutex);
  if (currentListener) currentListener(level, line);
  if (level < printedLevel || level == Level::Off) return;
  std::fputs(fmt::format("{}: {}\n", kLevelNames[static_cast<int>(level)], line).c_str(), stderr);
}

}  // namespace tambrel::Log
