#include "engine/render/shader_values.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/render/look.h"

namespace tambrel {
namespace {

// One to four numbers joined by commas.
std::optional<Vec4> ParseNumbers(std::string_view text) {
  Vec4 value(0);
  const char* at = text.data();
  const char* const end = at + text.size();
  for (int i = 0; i < Vec4::length(); ++i) {
    const auto [next, error] = std::from_chars(at, end, value[i]);
    if (error != std::errc{}) break;
    if (next == end) return value;
    if (*next != ',') break;
    at = next + 1;
  }
  return std::nullopt;
}

bool Assign(ShaderValues& values, std::string_view assignment) {
  const size_t equals = assignment.find('=');
  if (equals == 0 || equals == std::string_view::npos) return false;
  const std::string_view name = assignment.substr(0, equals);
  const std::string_view text = assignment.substr(equals + 1);
  if (text.starts_with('@')) {
    values.SetTexture(name, Texture::Load(text.substr(1)));
    return true;
  }
  if (text.starts_with('#')) {
    const std::optional<Color> color = Color::FromHex(text);
    if (color) values.SetColor(name, *color);
    return color.has_value();
  }
  const std::optional<Vec4> numbers = ParseNumbers(text);
  if (numbers) values.SetVector(name, *numbers);
  return numbers.has_value();
}

}  // namespace

ShaderValues ShaderValues::Parse(std::string_view text) {
  ShaderValues values;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    if (!Assign(values, word)) throw std::invalid_argument(fmt::format("\"{}\" is no shader value", word));
  }
  return values;
}

float ShaderValues::GetFloat(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry ? entry->value.x : 0.0f;
}

const ShaderValues::Entry* ShaderValues::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &*found;
}

ShaderValues::Entry& ShaderValues::Reach(std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  if (found != entries.end()) return *found;
  return entries.emplace_back(Entry{.name = std::string(name), .lookIndex = Look::IndexOf(name)});
}

bool ParseField(std::string_view text, ShaderValues& values) {
  try {
    values = ShaderValues::Parse(text);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

}  // namespace tambrel
