#include "engine/base/random.h"

namespace tambrel {

int RandomSource::Range(int min, int max) {
  const int64_t span = int64_t{max} - min;
  const auto offset = static_cast<int64_t>(generator() * static_cast<uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

float RandomSource::Value() {
  constexpr float kLargest = (1 << 24) - 1;
  return static_cast<float>(generator() >> 8) / kLargest;
}

namespace Random {
namespace {

RandomSource source{std::random_device{}()};

}  // namespace

void Seed(uint32_t seed) { source = RandomSource(seed); }
int Range(int min, int max) { return source.Range(min, max); }
float Range(float min, float max) { return source.Range(min, max); }
float Value() { return source.Value(); }

}  // namespace Random
}  // namespace tambrel
