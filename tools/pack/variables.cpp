/*
 * Fills variable references into text and computes colours from them. Expand hands the inside of
 * each reference to Evaluate, which returns a variable's value or passes a colour through a chain
 * of changes. Each change is a Tint, and ApplyToText uses the same mixing to recolour whole texts.
 */
#include "pack/variables.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/base/strings.h"

namespace tambrel::pack {
namespace {

// Returns nullopt for a word that is no colour, which ColorOf turns into an error and ApplyToText
// takes as text to keep.
std::optional<Color> ReadColor(std::string_view word) {
  if (word == "white") return Color::White();
  if (word == "black") return Color::Black();
  if (!word.starts_with('#')) return std::nullopt;
  // The short form doubles each digit, so "#1AF" becomes "#11AAFF".
  return Color::FromHex(word.size() == 4 ? fmt::format("{0}{0}{1}{1}{2}{2}", word[1], word[2], word[3]) : word);
}

std::string WriteColor(Color color) {
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  const std::string rgb = fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
  // Alpha is written only when below 1, so an opaque colour keeps the six-digit form.
  return color.a < 1 ? fmt::format("{}{:02X}", rgb, byte(color.a)) : rgb;
}

Tint ReadChange(std::string_view change, const Variables& variables) {
  const std::vector<std::string_view> words = Words(change);
  if (words.size() == 2 && words[0] == "lighten") return Tint::Read("#FFF", words[1], variables);
  if (words.size() == 2 && words[0] == "darken") return Tint::Read("#000", words[1], variables);
  if (words.size() == 3 && words[0] == "mix") return Tint::Read(words[1], words[2], variables);
  throw BadValue(fmt::format("\"{}\" is none of: lighten N, darken N, mix COLOUR N", change));
}

// Without a change the value is returned as it stands and need not be a colour. With one, the name
// goes through ColorOf, so a literal works too: "#F00|darken 50" halves red to 127.5, which rounds
// to 128 and gives "#800000".
std::string Evaluate(std::string_view expression, const Variables& variables) {
  const std::vector<std::string> steps = Split(expression, '|');
  const std::string_view name = Trim(steps.front());
  if (steps.size() == 1) {
    const auto found = variables.values.find(name);
    if (found == variables.values.end()) throw BadValue(fmt::format("there is no variable \"{}\"", name));
    return found->second;
  }
  Color color = variables.ColorOf(name);
  // Changes run from left to right, each on the result of the one before.
  for (size_t i = 1; i < steps.size(); ++i) color = ReadChange(steps[i], variables).Apply(color);
  return WriteColor(color);
}

}  // namespace

std::string Variables::Expand(std::string_view text) const {
  std::string result;
  // Text is cut off past each closing brace, so an inserted value is not searched for further
  // references.
  for (size_t start; (start = text.find("${")) != text.npos;) {
    const size_t end = text.find('}', start);
    if (end == text.npos) throw BadValue("a \"${\" is not closed");
    result.append(text.substr(0, start)).append(Evaluate(text.substr(start + 2, end - start - 2), *this));
    text.remove_prefix(end + 1);
  }
  return result.append(text);
}

Color Variables::ColorOf(std::string_view word) const {
  // Variables come before the built-in names, so one called "white" replaces that colour. The
  // lookup goes one level deep: the value must itself be a colour, not another variable's name.
  const auto variable = values.find(word);
  const std::optional<Color> color = ReadColor(variable != values.end() ? variable->second : word);
  if (!color) throw BadValue(fmt::format("\"{}\" is not a colour", word));
  return *color;
}

Tint Tint::Read(std::string_view color, std::string_view percent, const Variables& variables) {
  // An unreadable number becomes -1 and fails the range check, whose negated form also catches
  // NaN.
  const float number = ParseNumber<float>(percent).value_or(-1);
  if (!(number >= 0 && number <= 100)) throw BadValue(fmt::format("\"{}\" is not a number from 0 to 100", percent));
  return {variables.ColorOf(color), number / 100};
}

Color Tint::Apply(Color original) const { return (original + (color - original) * amount).WithAlpha(original.a); }

// Splits the text at separators and copies what is no colour unchanged. A separator is taken as a
// word of one character, which keeps the loop advancing: "fill:#FFF;" is read as "fill", ":",
// "#FFF" and ";".
std::string Tint::ApplyToText(std::string_view text) const {
  std::string result;
  while (!text.empty()) {
    // An address such as url(#face) stays one word, and so is no colour.
    const std::string_view word = text.substr(0, std::max<size_t>(text.find_first_of(" \t\n:;{}"), 1));
    const std::optional<Color> original = ReadColor(word);
    result += original ? WriteColor(Apply(*original)) : word;
    text.remove_prefix(word.size());
  }
  return result;
}

}  // namespace tambrel::pack
