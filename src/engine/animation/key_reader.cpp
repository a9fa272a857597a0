/*
 * Parses the text of keys into Keys, turning times into phases of the animation's length.
 * ParseKeys splits the text into words, and each word into time, value and curve, and leaves the
 * value to a KeyValueReader chosen by the caller. Inside, bad text throws std::invalid_argument;
 * ReadKeys turns that into a failure of the element, with the attribute's name.
 */
#include "engine/animation/key_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/strings.h"

namespace tambrel {
namespace {

// One word of "time:value/curve".
struct KeyText {
  std::optional<std::string_view> time;
  std::string_view value;
  std::optional<std::string_view> curve;
};

// "0.1:30/out" gives time "0.1", value "30" and curve "out", while "30" gives only a value. The
// time is cut off first, so a slash is looked for only after the colon.
KeyText SplitKey(std::string_view word) {
  KeyText key;
  if (const size_t colon = word.find(':'); colon != word.npos) {
    key.time = word.substr(0, colon);
    word.remove_prefix(colon + 1);
  }
  const size_t slash = word.find('/');
  if (slash != word.npos) key.curve = word.substr(slash + 1);
  key.value = word.substr(0, slash);
  return key;
}

// A NaN would pass the range check in PhaseOfTime, since its comparisons are all false, so it is
// refused here along with infinities.
std::optional<float> FiniteNumber(std::string_view text) {
  const auto number = ParseNumber<float>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<Vec4> ReadNumbers(std::string_view text, size_t fewest, size_t most, float rest) {
  const auto pieces = Split(text, ',');
  if (pieces.size() < fewest || pieces.size() > most) return std::nullopt;
  Vec4 value{rest};
  for (int i = 0; i < std::ssize(pieces); ++i) {
    const auto number = FiniteNumber(pieces[i]);
    if (!number) return std::nullopt;
    value[i] = *number;
  }
  // A single number fills all four components; otherwise those not given keep `rest`. As a Scale,
  // "2" is 2,2,2,2 and "2,3" is 2,3,1,1.
  return pieces.size() == 1 ? Vec4{value.x} : value;
}

template <class T>
T Expect(std::optional<T> value, std::string_view what, std::string_view text) {
  if (!value) throw std::invalid_argument(fmt::format("'{}' is not {}", text, what));
  return *value;
}

float PhaseOfTime(std::string_view text, float length) {
  const float time = Expect(FiniteNumber(text), "a time", text);
  if (time < 0 || time > length)
    throw std::invalid_argument(fmt::format("{} is outside the length of {}", time, length));
  // At length 0 the check above lets only time 0 through, which is phase 0 without a division.
  return length > 0 ? time / length : 0;
}

// Looks at all attributes, even those that hold no keys, and counts a word without a readable time
// as 0. It reports no bad keys; that is left to the real parse, which needs the length first.
float LastTime(const XmlElement& element) {
  if (element.name == "event") return element.Number("at", 0);
  float last = 0;
  for (const XmlAttribute& attribute : element.attributes) {
    for (const std::string_view word : Words(attribute.value)) {
      last = std::max(last, FiniteNumber(SplitKey(word).time.value_or("")).value_or(0));
    }
  }
  return last;
}

}  // namespace

namespace KeyValues {

std::optional<Vec4> Number(std::string_view text) { return ReadNumbers(text, 1, 1, 0); }
std::optional<Vec4> Pair(std::string_view text) { return ReadNumbers(text, 2, 2, 0); }
std::optional<Vec4> Scale(std::string_view text) { return ReadNumbers(text, 1, 3, 1); }
std::optional<Vec4> Numbers(std::string_view text) { return ReadNumbers(text, 1, 4, 0); }

std::optional<Vec4> HexColor(std::string_view text) {
  const auto color = Color::FromHex(text);
  return color ? std::optional(ColorToKey(*color)) : std::nullopt;
}

KeyValueReader Names(std::vector<std::string>& names) {
  // Holds `names` by reference, so the vector must outlive the reader. It accepts any text, and
  // the value is the index, which must not be blended.
  return [&names](std::string_view text) { return Vec4(static_cast<float>(InternName(names, text))); };
}

}  // namespace KeyValues

int InternName(std::vector<std::string>& names, std::string_view name) {
  if (name == "-") name = {};
  const auto index = std::ranges::find(names, name) - names.begin();
  if (index == std::ssize(names)) names.emplace_back(name);
  return static_cast<int>(index);
}

Keys ParseKeys(std::string_view text, float length, Curve curve, const KeyValueReader& readValue) {
  const auto words = Words(text);
  if (words.empty()) throw std::invalid_argument("there are no keys");
  // The first key decides whether all have times; a mix is refused below.
  const bool timed = SplitKey(words.front()).time.has_value();
  if (!timed && words.size() > 1 && length <= 0) throw std::invalid_argument("keys without times need a length");

  std::vector<Keys::Key> keys;
  for (const std::string_view word : words) {
    const KeyText written = SplitKey(word);
    if (written.time.has_value() != timed) throw std::invalid_argument("give a time to every key or to none");
    // `keys.size()` is the index of the key being read, so three keys fall at 0, 0.5 and 1. The
    // lower bound of 1 keeps a single key from dividing 0 by 0 and puts it at phase 0.
    const float evenPhase = static_cast<float>(keys.size()) / static_cast<float>(std::max<size_t>(words.size() - 1, 1));
    const float phase = timed ? PhaseOfTime(*written.time, length) : evenPhase;
    // Equal times are refused too, because Keys divides by the distance between neighbouring
    // phases.
    if (!keys.empty() && phase <= keys.back().phase) throw std::invalid_argument("the times must rise");
    keys.push_back({.phase = phase,
                    .value = Expect(readValue(written.value), "a value for it", written.value),
                    .curve = written.curve ? Expect(CurveNamed(*written.curve), "a curve", *written.curve) : curve});
  }
  return Keys(std::move(keys));
}

Keys ReadKeys(const XmlElement& element, const XmlAttribute& attribute, float length, Curve curve,
              const KeyValueReader& readValue) {
  try {
    return ParseKeys(attribute.value, length, ReadCurve(element, curve), readValue);
  } catch (const std::invalid_argument& error) {
    element.Fail(fmt::format("{}: {}", attribute.name, error.what()));
  }
}

Curve ReadCurve(const XmlElement& element, Curve fallback) {
  const std::string* name = element.Find("curve");
  if (!name) return fallback;
  const auto curve = CurveNamed(*name);
  if (!curve) element.Fail(fmt::format("'{}' is not a curve", *name));
  return *curve;
}

float ReadLength(const XmlElement& animation, float inherited) {
  float implied = inherited;
  // With an inherited length the children are not looked at, so a key beyond it fails later unless
  // `length` is given. Otherwise keys up to 0.4 and an event at 0.6 imply 0.6. Keys without times
  // imply nothing.
  if (inherited <= 0) {
    for (const XmlElement& child : animation.children) implied = std::max(implied, LastTime(child));
  }
  const float length = animation.Number("length", implied);
  if (length < 0) animation.Fail("the length is negative");
  return length;
}

}  // namespace tambrel
