#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

// The debug log. Any thread may write to it.
namespace tambrel::Log {

enum class Level { Debug, Info, Warning, Error, Off };
using Listener = std::function<void(Level, std::string_view)>;

// Lines below this level are not printed. It starts at Info.
void SetLevel(Level level);
// The listener hears every line, printed or not. An empty one removes it.
void SetListener(Listener listener);
void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tambrel::Log
