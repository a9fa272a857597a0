/*
 * Turns template text into strings, flags, colours, vectors and lists, reporting a mismatch by
 * returning false. The vector overloads share ParseVector, which reads each axis as a number.
 */
#include "engine/scene/field.h"

namespace tambrel {
namespace {

// For a Vec3 with leastAxes 2, "2" gives (2, 2, 2), "1 2" leaves z alone, and four words are
// refused. A bad later word returns false with the earlier axes already written.
template <int Axes>
bool ParseVector(std::string_view text, glm::vec<Axes, float>& value, size_t leastAxes) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != 1 && (words.size() < leastAxes || words.size() > Axes)) return false;
  for (size_t axis = 0; axis < words.size(); ++axis) {
    if (!ParseField(words[axis], value[axis])) return false;
  }
  if (words.size() == 1) value = glm::vec<Axes, float>(value[0]);
  return true;
}

}  // namespace

bool ParseField(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseField(std::string_view text, bool& value) {
  value = text == "true";
  return value || text == "false";
}

bool ParseField(std::string_view text, Color& value) {
  const auto color = Color::FromHex(Trim(text));
  if (color) value = *color;
  return color.has_value();
}

bool ParseField(std::string_view text, Vec2& value) { return ParseVector(text, value, 2); }
bool ParseField(std::string_view text, Vec3& value) { return ParseVector(text, value, 2); }
bool ParseField(std::string_view text, Vec4& value) { return ParseVector(text, value, 4); }

std::vector<std::string> SplitFieldList(std::string_view text) {
  std::vector<std::string> entries;
  // A comma lets entries contain blanks: "a b, c" gives "a b" and "c", while "a b" gives two
  // entries.
  if (Contains(text, ",")) {
    for (const std::string& entry : Split(text, ',')) entries.emplace_back(Trim(entry));
  } else {
    for (const std::string_view word : Words(text)) entries.emplace_back(word);
  }
  return entries;
}

}  // namespace tambrel
