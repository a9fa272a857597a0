/*
 * Reads the command line, builds a driver from it and runs one script through it, from a file or
 * from standard input. The options are taken first, then the script's name, and the driver is
 * built once both are known to be good. Problems travel as exceptions up to main, which turns them
 * into a message and an exit status.
 */
#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "drive/script.h"
#include "engine/base/command_line.h"
#include "engine/base/fault.h"
#include "engine/base/strings.h"

namespace tambrel {
namespace {

constexpr char kUsage[] = R"(Usage: tambrel-drive [OPTION]... SCRIPT
Plays the game by a script, on a simulated clock and with no display. A SCRIPT of - is standard input.

  --seed N        the seed of the random numbers (1)
  --size WxH      the size of the screen (1280x720)
  --date Y-M-D    the calendar's day, at noon on the server's clock (2025-01-15, a Wednesday)
  --data-dir DIR  keep the game's data in DIR instead of a temporary folder
  --server URL    play on that server instead of the local one
  --window        run in real time, in a window
  --help          show this text

One step a line; a line that begins with # is a comment. The game is started unless the first step is show.
A NODE is a name, such as btnOk, popup/btnOk or row[2]. X and Y are pixels of a screenshot, from its top left.

)";

glm::ivec2 ParseSize(std::string_view text) {
  const std::vector<std::string> sides = Split(text, 'x');
  // A side that is no number becomes 0. Without an x, front and back are the same part, so 1280
  // alone would read as 1280x1280; the count of sides below turns that down.
  const glm::ivec2 size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
  if (sides.size() != 2 || !Picture::IsAllowedSize(size.x, size.y))
    throw UsageError("--size needs a size like 1280x720");
  return size;
}

// Three in the morning in UTC, as the driver's calendar always is, so that neither clock is near its midnight.
DateTime ParseDate(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '-');
  // A part that is missing gives nothing, so a short date reaches the check below instead of
  // reading past the end.
  const auto part = [&](size_t index) { return index < parts.size() ? ParseNumber<int>(parts[index]) : std::nullopt; };
  const std::chrono::year_month_day day{std::chrono::year(part(0).value_or(0)),
                                        std::chrono::month(static_cast<unsigned>(part(1).value_or(0))),
                                        std::chrono::day(static_cast<unsigned>(part(2).value_or(0)))};
  // The parts are checked besides the day because chrono takes 0 for a valid year. A date like
  // 2025-02-30 fails on ok().
  if (parts.size() != 3 || !part(0) || !part(1) || !part(2) || !day.ok()) {
    throw UsageError("--date needs a day like 2025-01-13");
  }
  // 03:00 in UTC is noon nine hours to the east, the noon that the usage text promises.
  return std::chrono::sys_days(day) + std::chrono::hours(3);
}

DriverOptions TakeOptions(CommandLine& commandLine) {
  DriverOptions options{.launch = LaunchOptions::Take(commandLine), .window = commandLine.TakeFlag("--window")};
  if (const auto size = commandLine.TakeOption("--size")) options.size = ParseSize(*size);
  if (const auto text = commandLine.TakeOption("--seed")) {
    const auto seed = ParseNumber<uint32_t>(*text);
    if (!seed) throw UsageError("--seed needs a whole number");
    options.seed = *seed;
  }
  if (const auto text = commandLine.TakeOption("--date")) options.calendar = ParseDate(*text);
  return options;
}

void Drive(CommandLine& commandLine) {
  const DriverOptions options = TakeOptions(commandLine);
  const std::optional<std::string> name = commandLine.TakeOperand();
  commandLine.Finish();
  if (!name) throw UsageError("no script was given");

  std::ifstream file;
  if (name != "-") file.open(*name);
  // A stream that was never opened is still good, so - passes the first test. A directory is asked
  // about separately, since opening one can succeed on some systems.
  if (!file || std::filesystem::is_directory(*name)) throw std::runtime_error("cannot read " + *name);
  Driver driver(options);
  RunScript(driver, file.is_open() ? file : std::cin, file.is_open() ? *name : "stdin", std::cout);
}

}  // namespace
}  // namespace tambrel

int main(int argc, char** argv) try {
  // When the reader of the output goes away, a write now fails instead of ending the process at
  // once, so destructors still run.
  std::signal(SIGPIPE, SIG_IGN);
  tambrel::CommandLine commandLine(argc, argv);
  if (commandLine.TakeFlag("--help")) {
    fmt::print("{}{}", tambrel::kUsage, tambrel::DescribeSteps());
    return 0;
  }
  // The driver lives inside Drive, so it is already destroyed when the faults are counted below.
  tambrel::Drive(commandLine);
  // The game's own tearing down can go wrong too.
  return tambrel::TakeFaults().empty() ? 0 : 1;
} catch (const tambrel::UsageError& error) {
  fmt::print(stderr, "tambrel-drive: {}; try --help\n", error.what());
  return 2;
} catch (const std::exception& error) {
  fmt::print(stderr, "tambrel-drive: {}\n", error.what());
  return 1;
}
