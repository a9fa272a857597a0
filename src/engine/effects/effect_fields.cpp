/*
 * Parses the effect settings from text, and leaves the target as it was when the text is refused.
 */
#include "engine/effects/effect_fields.h"

#include <cmath>
#include <stdexcept>

#include "engine/animation/key_reader.h"
#include "engine/scene/field.h"

namespace tambrel {
namespace {

// ParseKeys reports bad text by throwing, which becomes false here; `keys` is assigned only once
// parsing has succeeded.
bool ParseOverLife(std::string_view text, const KeyValueReader& readValue, std::shared_ptr<const Keys>& keys) {
  try {
    keys = std::make_shared<const Keys>(ParseKeys(text, 1, Curve::Smooth, readValue));
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

}  // namespace

bool ParseField(std::string_view text, FloatRange& range) {
  Vec2 ends;
  // The sum is not finite when either end is infinite or NaN, so one test covers both.
  if (!ParseField(text, ends) || !std::isfinite(ends.x + ends.y) || ends.x > ends.y) return false;
  range.least = ends.x;
  range.most = ends.y;
  return true;
}

bool ParseField(std::string_view text, NumberOverLife& number) {
  return ParseOverLife(text, KeyValues::Number, number.keys);
}

bool ParseField(std::string_view text, ColorOverLife& color) {
  return ParseOverLife(text, KeyValues::HexColor, color.keys);
}

}  // namespace tambrel
