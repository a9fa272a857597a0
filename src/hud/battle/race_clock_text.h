#pragma once

#include <string>

// How a race's clock is written: the whole seconds, and beside them the hundredths without a leading zero (".25").
namespace tambrel::RaceClockText {

std::string WholeSeconds(float seconds);
// Cut, never rounded up, so that 12.996 shows .99 beside 12 and not 1.00.
std::string Hundredths(float seconds);

}  // namespace tambrel::RaceClockText
