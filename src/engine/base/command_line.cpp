/*
 * Removes each argument from the list as it is recognised, so that Finish finds only what nothing
 * asked for.
 */
#include "engine/base/command_line.h"

#include <algorithm>

namespace tambrel {

// Removes every repeat of the flag, so giving it twice is no error.
bool CommandLine::TakeFlag(std::string_view name) { return std::erase(arguments, name) > 0; }

std::optional<std::string> CommandLine::TakeOption(std::string_view name) {
  const std::string joined = std::string(name) + "=";
  const auto found = std::ranges::find_if(
      arguments, [&](const std::string& argument) { return argument == name || argument.starts_with(joined); });
  if (found == arguments.end()) return std::nullopt;

  auto end = found + 1;
  std::string value;
  // A separate value is taken only if it does not begin with "--"; "--name=" and "--name --other"
  // both leave the value empty and throw below.
  if (*found != name) {
    value = found->substr(joined.size());
  } else if (end != arguments.end() && !end->starts_with("--")) {
    value = *end++;
  }
  if (value.empty()) throw UsageError(std::string(name) + " needs a value");
  // Only the first occurrence goes; a second one stays in the list.
  arguments.erase(found, end);
  return value;
}

std::optional<std::string> CommandLine::TakeOperand() {
  if (arguments.empty() || arguments.front().starts_with("--")) return std::nullopt;
  std::string operand = std::move(arguments.front());
  arguments.erase(arguments.begin());
  return operand;
}

void CommandLine::Finish() const {
  if (!arguments.empty()) throw UsageError("unexpected argument " + arguments.front());
}

}  // namespace tambrel
