#pragma once

#include <cstdint>
#include <random>

namespace tambrel {

// A repeatable random sequence: the same seed gives the same numbers on every platform.
class RandomSource {
 public:
  explicit RandomSource(uint32_t seed = 1) : generator(seed) {}

  // From `min` up to but not including `max`; `min` when the two are equal.
  int Range(int min, int max);
  // From `min` to `max`, both included.
  float Range(float min, float max);
  float Value();

 private:
  std::mt19937 generator;
};

// The sequence that the game's rules draw from. Mere decoration keeps a source of its own.
namespace Random {

void Seed(uint32_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();

}  // namespace Random
}  // namespace tambrel
