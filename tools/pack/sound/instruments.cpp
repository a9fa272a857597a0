/*
 * Turns the instrument word of a tune into a General MIDI sound by trying the melodic names, then
 * the drum names, and last a plain number. The first match wins. A word that fits none of them
 * gives an empty result, which leaves the wording of the error to the caller.
 */
#include "pack/sound/instruments.h"

#include <utility>

#include "engine/base/strings.h"

namespace tambrel::pack {
namespace {

constexpr std::pair<std::string_view, int> kPrograms[] = {
    {"piano", 0},        {"electric-piano", 4}, {"harpsichord", 6}, {"celesta", 8},       {"glockenspiel", 9},
    {"music-box", 10},   {"vibraphone", 11},    {"marimba", 12},    {"xylophone", 13},    {"bells", 14},
    {"organ", 16},       {"accordion", 21},     {"guitar", 24},     {"steel-guitar", 25}, {"clean-guitar", 27},
    {"rock-guitar", 29}, {"upright-bass", 32},  {"bass", 33},       {"slap-bass", 36},    {"synth-bass", 38},
    {"violin", 40},      {"pizzicato", 45},     {"harp", 46},       {"timpani", 47},      {"strings", 48},
    {"choir", 52},       {"trumpet", 56},       {"trombone", 57},   {"tuba", 58},         {"horn", 60},
    {"brass", 61},       {"sax", 65},           {"oboe", 68},       {"bassoon", 70},      {"clarinet", 71},
    {"piccolo", 72},     {"flute", 73},         {"pan-flute", 75},  {"ocarina", 79},      {"square", 80},
    {"saw", 81},         {"pad", 89},           {"sitar", 104},     {"banjo", 105},       {"koto", 107},
    {"kalimba", 108},    {"steel-drum", 114},
};

// These are keys of the drum kit, not programs. A drum leaves the program at 0 and is told apart
// by its drumKey being set.
constexpr std::pair<std::string_view, int> kDrums[] = {
    {"kick", 36},     {"rim", 37},      {"snare", 38},  {"clap", 39},      {"hat", 42},        {"low-tom", 45},
    {"open-hat", 46}, {"high-tom", 48}, {"crash", 49},  {"ride", 51},      {"tambourine", 54}, {"cowbell", 56},
    {"bongo", 60},    {"conga", 63},    {"shaker", 70}, {"woodblock", 76}, {"triangle", 81},
};

}  // namespace

std::optional<Instrument> FindInstrument(std::string_view name) {
  for (const auto& [known, program] : kPrograms) {
    if (known == name) return Instrument{.program = program};
  }
  for (const auto& [known, key] : kDrums) {
    if (known == name) return Instrument{.drumKey = key};
  }
  // A word that is no number becomes 0 here and so fails the same range check as a number that is
  // too small.
  const int number = ParseNumber<int>(name).value_or(0);
  if (number < 1 || number > 128) return std::nullopt;
  // Written numbers count from 1 but programs from 0: "1" gives program 0, the same as "piano",
  // and "128" gives 127.
  return Instrument{.program = number - 1};
}

}  // namespace tambrel::pack
