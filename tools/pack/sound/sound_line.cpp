/*
 * Splits a sound source into numbered lines of words and reads the numbers, settings and notes in
 * them. Bad words are refused through the line, so that the message carries its number, while the
 * two note functions return an empty result because their text may still mean something else. The
 * lines hold views into the source's text, which must outlive them.
 */
#include "pack/sound/sound_line.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"

namespace tambrel::pack {

std::string_view SoundLine::Word(size_t index, std::string_view what) const {
  if (index >= words.size()) Refuse(fmt::format("{} is missing", what));
  return words[index];
}

float SoundLine::Number(std::string_view word, float min, float max) const {
  // Skips one leading '+', so that a shift such as "+3" can be read.
  const std::optional<float> value = ParseNumber<float>(word.substr(word.starts_with('+')));
  if (value && *value >= min && *value <= max) return *value;
  Refuse(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
}

void SoundLine::ReadSettings(size_t firstWord, std::initializer_list<Setting> settings) const {
  // The first word must not lie beyond the end of the line; callers make sure by asking for the
  // words before it with Word.
  for (const std::string_view word : std::span(words).subspan(firstWord)) {
    const size_t equals = word.find('=');
    const Setting* setting = std::ranges::find(settings, word.substr(0, equals), &Setting::name);
    // A bare name without '=' can still match a setting, so the sign is checked as well.
    if (equals == word.npos || setting == settings.end()) Refuse(fmt::format("\"{}\" is no setting here", word));
    setting->value = Number(word.substr(equals + 1), setting->min, setting->max);
  }
}

std::vector<SoundLine> ReadSoundLines(const Source& source) {
  std::vector<SoundLine> lines;
  std::string_view rest = source.text;
  for (int number = 1; !rest.empty(); ++number) {
    const std::string_view text = rest.substr(0, rest.find('\n'));
    // The minimum covers a last line without a line break. Skipped lines are counted too, which
    // keeps the numbers true to the file.
    rest.remove_prefix(std::min(rest.size(), text.size() + 1));
    SoundLine line{&source, number, text, Words(text)};
    if (!line.words.empty() && !line.words[0].starts_with('#')) lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<int> TakePitchClass(std::string_view& text) {
  // A letter's place in this string is its semitone: c is 0, e is 4, f is 5 and b is 11.
  constexpr std::string_view kScale = "c d ef g a b";
  const size_t semitones = text.empty() ? kScale.npos : kScale.find(ToLower(text.substr(0, 1)));
  if (semitones == kScale.npos) return std::nullopt;
  text.remove_prefix(1);
  // Gives 1, -1 or 0. In "bb" the first letter is the note and the second the flat, so the result
  // is 10. "cb" gives -1, which ParseNote carries into the octave below.
  const int accidental = text.starts_with('#') - text.starts_with('b');
  if (accidental != 0) text.remove_prefix(1);
  return static_cast<int>(semitones) + accidental;
}

std::optional<int> ParseNote(std::string_view text) {
  const std::optional<int> pitchClass = TakePitchClass(text);
  const std::optional<int> octave = ParseNumber<int>(text);
  if (!pitchClass || !octave || *octave < 0 || *octave > 8) return std::nullopt;
  return *pitchClass + 12 * (*octave + 1);
}

}  // namespace tambrel::pack
