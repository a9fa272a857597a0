#pragma once

#include <boost/describe.hpp>

#include "engine/base/random.h"

namespace tambrel::pack {

// The timbres of effects. Noise is a band around the pitch; the last five are sung vowels.
BOOST_DEFINE_ENUM_CLASS(Wave, Sine, Triangle, Square, Saw, Bell, Wood, Noise, A, E, I, O, U)

// Sounds one wave at a pitch that may change with every frame. All waves are about equally strong.
class Oscillator {
 public:
  Oscillator(Wave wave, uint32_t seed) : wave(wave), random(seed) {}

  float Next(float hertz);

 private:
  float Harmonics(float hertz) const;
  float Struck(float hertz) const;
  float Noise(float hertz);

  Wave wave;
  RandomSource random;
  double cycles = 0;
  float seconds = 0;
  float noiseBand = 0;
  float noiseLow = 0;
};

}  // namespace tambrel::pack
