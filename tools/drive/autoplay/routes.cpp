#include "drive/autoplay/routes.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace tambrel {
namespace {

// Longer than a double jump lasts.
constexpr int kBeatsAhead = 23;

constexpr int kHeights = 40;
constexpr int kClimbs = 12;
constexpr int kPoses = kHeights * kClimbs * 2 + kHeights;

// On one beat, figures of the same pose have much the same future.
int PoseOf(const Figure& figure) {
  const int height = std::clamp(static_cast<int>(figure.y / 1.5f), 0, kHeights - 1);
  if (!figure.isAir) return height;
  const int climb = std::clamp(static_cast<int>(figure.dy / 16 + kClimbs / 2.0f), 0, kClimbs - 1);
  return kHeights + (height * kClimbs + climb) * 2 + figure.hasSecondLeap;
}

struct Route {
  Figure figure;
  uint32_t taps = 0;
};

// The best route into each pose, one beat later.
std::vector<Route> Extend(Forecast& forecast, const std::vector<Route>& routes, int beat) {
  const auto [rear, lead] = std::ranges::minmax(routes, {}, [](const Route& route) { return route.figure.x; });
  forecast.Focus(rear.figure.x, lead.figure.x);

  std::vector<Route> extended;
  // Counted from 1.
  std::array<uint16_t, kPoses> placeOfPose{};
  const auto offer = [&](const Route& route) {
    if (route.figure.isLost) return;
    uint16_t& place = placeOfPose[PoseOf(route.figure)];
    if (place == 0) {
      extended.push_back(route);
      place = static_cast<uint16_t>(extended.size());
    } else if (Route& rival = extended[place - 1]; route.figure.gain > rival.figure.gain) {
      rival = route;
    }
  };
  for (const auto& [figure, taps] : routes) {
    offer({forecast.AfterBeat(figure, false), taps});
    if (Forecast::CanTap(figure)) offer({forecast.AfterBeat(figure, true), taps | 1u << beat});
  }
  return extended;
}

}  // namespace

uint32_t ChooseTaps(Forecast& forecast, const Figure& start) {
  std::vector<Route> routes{{start}};
  for (int beat = 0; beat < kBeatsAhead; ++beat) {
    std::vector<Route> extended = Extend(forecast, routes, beat);
    // With no way out, only a leap is left to try.
    if (extended.empty()) return beat == 0 ? 1 : routes.back().taps;
    routes = std::move(extended);
  }
  return std::ranges::max(routes, {}, [](const Route& route) { return route.figure.gain; }).taps;
}

// Depth first, and tapping only where running on has failed.
float FurthestUnhurt(Forecast& forecast, const Figure& start, float goalX) {
  std::set<std::pair<int, int>> tried;
  std::vector<Figure> open{start};
  float furthest = start.x;
  while (!open.empty() && furthest < goalX) {
    const Figure figure = open.back();
    open.pop_back();
    if (figure.isLost || figure.isHurt || !tried.emplace(static_cast<int>(figure.x), PoseOf(figure)).second) continue;
    furthest = std::max(furthest, figure.x);
    forecast.Focus(figure.x, figure.x);
    if (Forecast::CanTap(figure)) open.push_back(forecast.AfterBeat(figure, true));
    open.push_back(forecast.AfterBeat(figure, false));
  }
  return furthest;
}

}  // namespace tambrel
