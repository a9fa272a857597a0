#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "pack/source.h"

namespace tambrel::pack {

// A number that a line may set as "name=value".
struct Setting {
  std::string_view name;
  float& value;
  float min = 0;
  float max = 0;
};

// One line of a tune or of a list of effects, split at blanks. It has at least one word.
struct SoundLine {
  const Source* source = nullptr;
  int number = 0;
  std::string_view text;
  std::vector<std::string_view> words;

  [[noreturn]] void Refuse(const std::string& problem) const { source->Refuse(number, problem); }
  // These three refuse what is missing, unknown or out of range.
  std::string_view Word(size_t index, std::string_view what) const;
  float Number(std::string_view word, float min, float max) const;
  void ReadSettings(size_t firstWord, std::initializer_list<Setting> settings) const;
};

// All but empty lines and those that begin with '#'.
std::vector<SoundLine> ReadSoundLines(const Source& source);

// Removes a letter with its sharp or flat ("c", "F#", "bb") from the text, and gives its semitones above C.
std::optional<int> TakePitchClass(std::string_view& text);
// The MIDI key of a note such as "c4" (60) or "f#5".
std::optional<int> ParseNote(std::string_view text);

}  // namespace tambrel::pack
