#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tambrel {

// The command line is wrong. The message is meant for whoever typed it.
class UsageError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A program's arguments, taken out one by one: options first, then operands, then Finish.
class CommandLine {
 public:
  CommandLine(int argc, const char* const* argv) : arguments(argv + 1, argv + argc) {}

  bool TakeFlag(std::string_view name);
  // Written "--name VALUE" or "--name=VALUE".
  std::optional<std::string> TakeOption(std::string_view name);
  std::optional<std::string> TakeOperand();
  // Throws UsageError if anything is left.
  void Finish() const;

 private:
  std::vector<std::string> arguments;
};

}  // namespace tambrel
