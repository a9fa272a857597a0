#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keys.h"
#include "engine/assets/xml.h"

namespace tambrel {

// Reads the value of one key; nothing when the text is not a value of its kind.
using KeyValueReader = std::function<std::optional<Vec4>(std::string_view text)>;

namespace KeyValues {

std::optional<Vec4> Number(std::string_view text);
std::optional<Vec4> Pair(std::string_view text);
// Up to three numbers: one serves every axis, and z is otherwise 1.
std::optional<Vec4> Scale(std::string_view text);
// Up to four numbers: one serves for all.
std::optional<Vec4> Numbers(std::string_view text);
std::optional<Vec4> HexColor(std::string_view text);
// Gives a name's index in `names`, which it extends.
KeyValueReader Names(std::vector<std::string>& names);

}  // namespace KeyValues

// The index of a name, which is added if it is new. "-" stands for the empty name.
int InternName(std::vector<std::string>& names, std::string_view name);

// Reads keys such as "0:0 0.1:30/out 0.4:0" or "0 30 0". Throws std::invalid_argument.
Keys ParseKeys(std::string_view text, float length, Curve curve, const KeyValueReader& readValue);

// The same for an attribute, with the element's own `curve` if it names one. Throws ContentError.
Keys ReadKeys(const XmlElement& element, const XmlAttribute& attribute, float length, Curve curve,
              const KeyValueReader& readValue);
Curve ReadCurve(const XmlElement& element, Curve fallback);
// An animation's `length`, else the length that it inherits, else the time of its last key or event.
float ReadLength(const XmlElement& animation, float inherited);

}  // namespace tambrel
