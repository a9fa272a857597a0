#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/keys.h"

namespace tambrel {

// Written "least most", or as one number.
struct FloatRange {
  FloatRange(float value = 0) : least(value), most(value) {}

  float least;
  float most;
};

// A factor that changes as an age runs from 0 to 1: written as keys, "0 1 0" or "0:1 0.7:1 1:0". 1 when not given.
struct NumberOverLife {
  float At(float age) const { return keys ? keys->Sample(age).x : 1; }

  std::shared_ptr<const Keys> keys;
};

// The same for a tint: "FFFFFF FFD23F FF6B6B00".
struct ColorOverLife {
  Color At(float age) const { return keys ? KeyToColor(keys->Sample(age)) : Color::White(); }

  std::shared_ptr<const Keys> keys;
};

bool ParseField(std::string_view text, FloatRange& range);
bool ParseField(std::string_view text, NumberOverLife& number);
bool ParseField(std::string_view text, ColorOverLife& color);

}  // namespace tambrel
