#include "hud/battle/race_clock_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/base/format.h"

namespace tambrel::RaceClockText {
namespace {

// A float's fraction may fall just short of the hundredth that it stands for: 10.57 is 10.5699997.
constexpr double kFloatSlack = 1e-3;

}  // namespace

std::string WholeSeconds(float seconds) { return Format("{0}", static_cast<int64_t>(std::floor(seconds))); }

std::string Hundredths(float seconds) {
  const double fraction = seconds - std::floor(static_cast<double>(seconds));
  const int hundredths = std::min(static_cast<int>(std::floor(fraction * 100 + kFloatSlack)), 99);
  return fmt::format(".{:02d}", hundredths);
}

}  // namespace tambrel::RaceClockText
