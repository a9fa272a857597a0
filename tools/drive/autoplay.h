#pragma once

#include <functional>
#include <string>

namespace tambrel {

class Driver;

// Plays the run that is under way, by looking ahead in the map and touching the screen. It uses no skill button.
// It stops after so many seconds, when the run ends, or when `isDone` holds.
void Autoplay(Driver& driver, float seconds, const std::function<bool()>& isDone = {});

// One line on how the run stands.
std::string DescribeRun();

}  // namespace tambrel
