#pragma once

#include <string>

// How a race's clock is written: the whole seconds, and beside them the hundredths without a leading zero (".25").
namespace tambrel::RaceClockText {

std::string WholeSeconds(float seconds);
// Rounded to two decimals, but never up to 1.00: 12.996 shows .99 beside 12.
std::string Hundredths(float seconds);

}  // namespace tambrel::RaceClockText
