#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace tambrel::pack {

// A mistake in a value. Whoever knows its file and line adds them.
struct BadValue : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The values that `${name}` stands for. Its operations throw BadValue.
struct Variables {
  // Fills in each `${name}` and `${name|change|change…}`.
  std::string Expand(std::string_view text) const;
  // "#RGB", "#RRGGBB", "#RRGGBBAA", or the name of a variable that holds one of them.
  Color ColorOf(std::string_view word) const;

  std::map<std::string, std::string, std::less<>> values;
};

// A colour that is mixed into others.
struct Tint {
  // From the words "COLOUR PERCENT".
  static Tint Read(std::string_view color, std::string_view percent, const Variables& variables);

  // Keeps the alpha.
  Color Apply(Color original) const;
  // Changes every colour in an attribute's value or a style sheet.
  std::string ApplyToText(std::string_view text) const;

  Color color;
  float amount = 0;
};

}  // namespace tambrel::pack
