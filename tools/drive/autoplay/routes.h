#pragma once

#include <cstdint>

#include "drive/autoplay/forecast.h"

// Searches through the ways in which a runner may tap.
namespace tambrel {

// The taps of the best route over the next second and a half: bit n stands for beat n.
uint32_t ChooseTaps(Forecast& forecast, const Figure& start);

// How far any route gets without a hit. It looks no further than `goalX`.
float FurthestUnhurt(Forecast& forecast, const Figure& start, float goalX);

}  // namespace tambrel
