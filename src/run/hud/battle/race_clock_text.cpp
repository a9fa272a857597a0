#include "run/hud/battle/race_clock_text.h"

#include <cmath>
#include <cstdint>

#include "engine/base/format.h"

namespace tambrel::RaceClockText {

std::string WholeSeconds(float seconds) { return Format("{0}", static_cast<int64_t>(std::floor(seconds))); }

std::string Hundredths(float seconds) {
  const std::string text = Format("{0:#.00}", seconds - std::floor(seconds));
  // Without this a fraction from .995 up would round to a whole second and the clock would read 12 and 1.00.
  return text == "1.00" ? ".99" : text;
}

}  // namespace tambrel::RaceClockText
