#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json_fields.h"
#include "engine/base/ordered_map.h"

// The names of records, fields and enumerators in this folder are the protocol: keep even their
// misspellings.

namespace tambrel {

template <class T>
using TextMap = OrderedMap<std::string, T>;

// A list or map that was not sent usually means "keep what you have", an empty one "clear it".
template <class T>
using WireList = std::optional<std::vector<T>>;
template <class T>
using WireMap = std::optional<TextMap<T>>;

// For readers to whom "not sent" and "empty" are the same.
template <class Container>
const Container& OrEmpty(const std::optional<Container>& field) {
  static const Container kEmpty{};
  return field ? *field : kEmpty;
}
template <class Container>
void OrEmpty(const std::optional<Container>&&) = delete;

// The four kinds of object that a player owns. Sent by name.
BOOST_DEFINE_ENUM_CLASS(ObjType, NONE, CHAR, RIDE, PET, CAPSULE)

// League grades from none (0) to the highest (30). Sent by name.
BOOST_DEFINE_ENUM_CLASS(ChampionShipGrade, UN, B5, B4, B3, B2, B1, S5, S4, S3, S2, S1, G5, G4, G3, G2, G1, P5, P4, P3,
                        P2, P1, D5, D4, D3, D2, D1, L5, L4, L3, L2, L1)

// Services that a player can sign in with. Sent by number.
enum class ePlatformType : int8_t {
  None = -1,
  FaceBook = 0,
  Twitter = 1,
  Gpgs = 3,
  GameCenter = 4,
};

namespace wire {

// Boxes as the server knows them; the box screens have a `BoxType` of their own. Sent by name.
BOOST_DEFINE_ENUM_CLASS(BoxType, None, ChampionShipBox, BossBox, RubyBox, CostumeBox, SelectBox, EventBox, ChallengeBox,
                        EquipmentBox)

}  // namespace wire
}  // namespace tambrel
