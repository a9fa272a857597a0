#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tambrel {

// A fault is a mistake of ours that the game survives: it is logged and play goes on, but it fails any test or
// journey that meets it. What a server, a peer or a disk does wrong is no fault; that is handled where it enters.
void ReportFault(std::string_view message);
// A sprite, sound, animation, template or text that should exist and does not. Reported once until the faults are
// taken.
void ReportMissing(std::string_view kind, std::string_view name);
// Returns the faults so far and forgets them.
std::vector<std::string> TakeFaults();

// Runs the action. An exception that escapes it becomes a fault, reported as having happened in `where`.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    ReportFault(std::string(where) + ": " + error.what());
  }
}

// Something is wrong in a content file. The message reads "file:line: problem"; a line of 0 is left out.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string_view file, int line, std::string_view problem);

  std::string file;
  int line;
  std::string problem;
};

}  // namespace tambrel
