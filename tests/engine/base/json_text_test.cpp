/*
 * Writes the same records with AppendJson and with ToJson and demands equal text. Sample gathers
 * fields of many kinds, Leaf nests inside it and Extended derives from it. The second test hands
 * JsonTextWriter pieces of finished text that take the place of whole fields.
 */
#include "engine/base/json_text.h"

#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tambrel {
namespace {

BOOST_DEFINE_ENUM_CLASS(Weather, Clear, Rain);
// Unlike Weather this one is not described to Boost, and it has a negative value, so both kinds of
// enum are covered.
enum class Lane : int8_t { Low = -1, High = 3 };

struct Leaf {
  std::string name;
  bool flag = false;
  JSON_FIELDS(name, flag);
};

struct Sample {
  bool flag = false;
  int8_t small = 0;
  int number = 0;
  int64_t large = 0;
  double real = 0;
  float single = 0;
  std::string text;
  Weather weather = Weather::Clear;
  Lane lane = Lane::Low;
  std::optional<int> maybe;
  std::optional<std::vector<std::string>> maybeList;
  std::vector<Leaf> leaves;
  std::vector<bool> flags;
  OrderedMap<std::string, Leaf> byName;
  OrderedMap<std::string, std::optional<int64_t>> sparse;
  JSON_FIELDS(flag, small, number, large, real, single, text, weather, lane, maybe, maybeList, leaves, flags, byName,
              sparse);
};

struct Extended : Sample {
  std::string more;
  DERIVED_JSON_FIELDS(Sample, more);
};

// The text writer must give every answer exactly as the tree writer would: peers read it, and replays compare it.
TEST(JsonText, WritesTheSameTextAsTheTree) {
  // The first sample keeps the defaults, with the optionals unset and the lists empty.
  std::vector<Sample> samples(1);
  // An optional that holds 0 or an empty list must not be taken for an unset one, and sparse has
  // both a null value and an empty name.
  samples.push_back({.flag = true,
                     .small = -128,
                     .number = 2'147'483'647,
                     .large = INT64_MIN,
                     .real = 0.1,
                     .single = 1.5f,
                     .text = "say \"hi\"\n\x01\x7F a\xFFz é😀",
                     .weather = Weather::Rain,
                     .lane = Lane::High,
                     .maybe = 0,
                     .maybeList = std::vector<std::string>{},
                     .leaves = {{.name = "a\\b", .flag = true}, {}},
                     .flags = {true, false},
                     .byName = {{"one", {.name = "x"}}, {"t\two", {}}},
                     .sparse = {{"k", std::nullopt}, {"", 9}}});
  samples.push_back({.real = -1e300, .maybeList = std::vector<std::string>{"", "\x1F"}});
  // Neither 7 nor 5 is an enumerator, so the two writers must agree on unnamed values too.
  samples.push_back({.real = 12345678.25, .weather = static_cast<Weather>(7), .lane = static_cast<Lane>(5)});
  for (const Sample& sample : samples) {
    // Text already in the string must stay in front of what is appended.
    std::string text = "kept|";
    AppendJson(text, sample);
    EXPECT_EQ(text, "kept|" + ToJson(sample));
  }
  Extended extended;
  extended.more = "tail";
  std::string text;
  AppendJson(text, std::vector<Extended>{extended, extended});
  EXPECT_EQ(text, ToJson(std::vector<Extended>{extended, extended}));
}

// A piece stands in for a field of the outermost record alone: a leaf's field of the same name keeps its own value.
TEST(JsonText, WrittenPiecesStandInForTheOutermostFieldsOnly) {
  const Sample sample{.text = "own", .leaves = {{.name = "leaf"}}, .byName = {{"one", {.name = "x"}}}};
  const auto piece = [](std::string text) { return std::make_shared<const std::string>(std::move(text)); };
  // Sample has no field called name, only its leaves have, so this piece goes unused and 2 of the
  // 3 are written. The other two come in another order than the fields, so they must be matched by
  // name.
  const JsonPiece pieces[] = {{.field = "name", .text = piece(R"("never")")},
                              {.field = "byName", .text = piece(R"({"two":{"name":"y","flag":true}})")},
                              {.field = "text", .text = piece(R"("written")")}};
  std::string text;
  JsonTextWriter writer(text, pieces);
  writer.Write(sample);
  EXPECT_EQ(writer.PiecesWritten(), 2);

  Sample expected = sample;
  expected.text = "written";
  expected.byName = {{"two", {.name = "y", .flag = true}}};
  EXPECT_EQ(text, ToJson(expected));
}

}  // namespace
}  // namespace tambrel
