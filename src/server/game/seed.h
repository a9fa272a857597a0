#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/random.h"

namespace tambrel::server {

// The same numbers always give the same seed, so what is drawn from it need not be stored.
template <class... Numbers>
uint32_t SeedOf(Numbers... numbers) {
  constexpr uint32_t kMixingPrime = 16'777'619;
  uint32_t seed = 1;
  ((seed = (seed ^ static_cast<uint32_t>(numbers)) * kMixingPrime), ...);
  return seed;
}

template <class T>
const T& PickOne(const std::vector<T>& choices, RandomSource& random) {
  return choices.at(random.Range(0, static_cast<int>(choices.size())));
}

}  // namespace tambrel::server
