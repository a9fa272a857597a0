#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace tambrel {

class Driver;

// Runs a script's steps, one a line, as they are read. A blank driver starts the game first, unless the script
// begins with "show". Throws StepFailure, whose message begins "name:line: ".
void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& output);

// The steps and what they do, for --help.
std::string DescribeSteps();

}  // namespace tambrel
