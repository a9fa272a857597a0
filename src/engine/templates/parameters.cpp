/*
 * Copies the text from left to right, putting a value in place of each "${…}". FillParameters
 * tries the whole content as a parameter's name and passes it to Arithmetic only if there is none.
 * There Sum calls Product, Product calls Operand, and a bracket leads back to Sum, all of them
 * eating from the front of one shared view, `rest`.
 */
#include "engine/templates/parameters.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/format.h"

namespace tambrel {
namespace {

// + - * / and brackets, over numbers and parameters.
class Arithmetic {
 public:
  Arithmetic(std::string_view text, const TemplateParameters& parameters) : rest(text), parameters(parameters) {}

  float Evaluate() {
    const float value = Sum();
    // Sum stops at the first thing it cannot use: "2 3" gives 2 and leaves "3", which is refused
    // here.
    if (!Trim(rest).empty()) throw std::invalid_argument(fmt::format("cannot work out '{}'", rest));
    return value;
  }

 private:
  bool Take(char sign) {
    // Trimmed even when the sign does not match, so Operand can cut its word from the front
    // without skipping spaces.
    rest = Trim(rest);
    if (!rest.starts_with(sign)) return false;
    rest.remove_prefix(1);
    return true;
  }

  float Sum() {
    for (float value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  float Product() {
    for (float value = Operand();;) {
      if (Take('*')) {
        value *= Operand();
      } else if (Take('/')) {
        value /= Operand();
      } else {
        return value;
      }
    }
  }

  float Operand() {
    if (Take('-')) return -Operand();
    if (Take('(')) {
      const float value = Sum();
      if (!Take(')')) throw std::invalid_argument("a bracket is not closed");
      return value;
    }
    const std::string_view word = rest.substr(0, rest.find_first_of(" +-*/()"));
    rest.remove_prefix(word.size());
    const auto number = ParseNumber<float>(word);
    return number ? *number : Parameter(word);
  }

  float Parameter(std::string_view word) const {
    const bool wantsY = word.ends_with(".y");
    // With the value "30 40", `size` and `size.x` give 30 and `size.y` gives 40. A single number
    // serves both axes.
    const auto found = parameters.find(wantsY || word.ends_with(".x") ? word.substr(0, word.size() - 2) : word);
    if (found == parameters.end()) throw std::invalid_argument(fmt::format("there is no parameter '{}'", word));
    const std::vector<std::string_view> axes = Words(found->second);
    const auto number = axes.empty() ? std::nullopt : ParseNumber<float>(axes[wantsY && axes.size() > 1 ? 1 : 0]);
    if (!number) throw std::invalid_argument(fmt::format("the parameter '{}' is not a number", word));
    return *number;
  }

  std::string_view rest;
  const TemplateParameters& parameters;
};

}  // namespace

std::string FillParameters(std::string_view text, const TemplateParameters& parameters) {
  std::string result;
  for (size_t open; (open = text.find("${")) != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) throw std::invalid_argument("a '${' is not closed");
    const std::string_view inside = text.substr(open + 2, close - open - 2);
    // Looked up before any arithmetic, so a value that is not a number can be inserted too, and a
    // name with a hyphen is found whole.
    const auto named = parameters.find(inside);
    result += text.substr(0, open);
    result += named != parameters.end() ? named->second : ToText(Arithmetic(inside, parameters).Evaluate());
    // The search goes on behind the bracket, so a "${" inside an inserted value stays as it is.
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

}  // namespace tambrel
