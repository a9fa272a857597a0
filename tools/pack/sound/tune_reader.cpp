/*
 * Turns the lines of a tune into notes timed in seconds. Patterns are stored per section as steps
 * measured in bars, and nothing is timed until a "play" line walks through its sections and
 * appends their notes to the parts, each section starting where the last one ended. Parts and
 * sections must stand above the lines that use them, and the tempo in force at a "play" line is
 * the one that counts. Steps and names point into the lines and the source, but the finished tune
 * does not.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/strings.h"
#include "pack/sound/chord.h"
#include "pack/sound/tune.h"

namespace tambrel::pack {
namespace {

constexpr std::string_view kChords = "chords";
constexpr double kLongestTune = 300;
constexpr int kSoftVelocity = 68;
constexpr int kPlainVelocity = 96;
constexpr int kAccentVelocity = 116;

// Times are in bars.
struct Step {
  double start = 0;
  double length = 0;
  std::string text;
  // Kept so that a problem found only while playing is still reported at the line that wrote the
  // step.
  const SoundLine* line = nullptr;
};

// What a part, or the chords, do in a section.
struct Pattern {
  int bars = 0;
  std::vector<Step> steps;
  // Set on patterns copied from another section, which the first line of their own replaces
  // instead of extending.
  bool inherited = false;
};

using Section = std::map<std::string_view, Pattern>;

// A bar is shared evenly by its words, and a word by its pieces between commas.
void AppendBar(Pattern& pattern, std::string_view bar, const SoundLine& line) {
  const std::vector<std::string_view> words = Words(bar);
  if (words.empty()) line.Refuse("a bar is empty; write \".\" for a rest");
  for (size_t i = 0; i < words.size(); ++i) {
    const std::vector<std::string> pieces = Split(words[i], ',');
    // In the bar "c4 e4,g4" the first word lasts 1/2 bar, while the pieces of the second last 1/4
    // each and start at 1/2 and 3/4.
    const double length = 1.0 / (words.size() * pieces.size());
    for (size_t j = 0; j < pieces.size(); ++j) {
      pattern.steps.push_back({pattern.bars + (i * pieces.size() + j) * length, length, pieces[j], &line});
    }
  }
  ++pattern.bars;
}

// The longest pattern sets the length of a section; shorter ones are repeated to fill it. A
// section without patterns has 0 bars.
int BarsOf(const Section& section) {
  int bars = 0;
  for (const auto& [name, pattern] : section) bars = std::max(bars, pattern.bars);
  return bars;
}

Chord ChordAt(const Section& section, double bar, const Step& asker) {
  const auto chords = section.find(kChords);
  const Step* current = nullptr;
  if (chords != section.end()) {
    // Chords repeat like any pattern: with 2 bars of them, bar 5.5 looks at 1.5. The small
    // addition makes up for rounding, which could put a note just before the chord that starts
    // with it.
    const double time = std::fmod(bar + 1e-6, chords->second.bars);
    for (const Step& step : chords->second.steps) {
      // Steps are stored in order of time, so the last one that fits is the chord in force. A "-"
      // leaves the chord before it standing.
      if (step.start <= time && step.text != "-") current = &step;
    }
  }
  if (!current) asker.line->Refuse(fmt::format("\"{}\" is no note, and no chord is given for it", asker.text));
  const std::optional<Chord> chord = Chord::Parse(current->text);
  // A missing chord is blamed on the note that needs it, a misspelt one on the line of the chords.
  if (!chord) current->line->Refuse(fmt::format("\"{}\" is no chord", current->text));
  return *chord;
}

// Also removes the mark, since the rest must read as a bare note: "c4!" leaves "c4" and gives 116.
int TakeVelocity(std::string_view& text) {
  if (!text.ends_with('!') && !text.ends_with('?')) return kPlainVelocity;
  const bool accent = text.ends_with('!');
  text.remove_suffix(1);
  return accent ? kAccentVelocity : kSoftVelocity;
}

// Reads a tune's lines in order, and writes out the notes when it meets "play".
class TuneReader {
 public:
  void Read(const SoundLine& line) {
    const std::string_view keyword = line.words[0];
    if (keyword == "tempo") return ReadTempo(line);
    if (keyword == "part") return ReadPart(line);
    if (keyword == "section") return ReadSection(line);
    if (keyword == "play") return ReadPlay(line);
    // Any other first word is taken for the name of a part, or for "chords".
    ReadPattern(line);
  }

  Tune tune;

 private:
  bool HasPart(std::string_view name) const { return std::ranges::count(tune.parts, name, &TunePart::name) > 0; }

  const Section& SectionNamed(std::string_view name, const SoundLine& line) const {
    const auto found = sections.find(name);
    if (found == sections.end()) line.Refuse(fmt::format("there is no section \"{}\" above", name));
    return found->second;
  }

  void ReadTempo(const SoundLine& line) {
    // Notes already written keep their times, so a tune can change its tempo between two "play"
    // lines. The lower limit also keeps SecondsAt from dividing by 0.
    tempo = line.Number(line.Word(1, "the tempo"), 30, 300);
    line.ReadSettings(2, {{"beats", beats, 1, 12}, {"swing", swing, 0, 1}});
  }

  void ReadPart(const SoundLine& line) {
    TunePart part{.name = std::string(line.Word(1, "the part's name"))};
    // Patterns find their part by name alone, so a name may be given only once.
    if (HasPart(part.name)) line.Refuse(fmt::format("there is a part \"{}\" already", part.name));
    const std::optional<Instrument> instrument = FindInstrument(line.Word(2, "the instrument"));
    if (!instrument) line.Refuse(fmt::format("\"{}\" is no instrument", line.words[2]));
    part.instrument = *instrument;
    line.ReadSettings(3, {{"level", part.level, -40, 12},
                          {"pan", part.pan, -1, 1},
                          {"reverb", part.reverb, 0, 1},
                          {"octave", part.octave, 1, 7},
                          {"gate", part.gate, 0.1f, 1}});
    tune.parts.push_back(std::move(part));
  }

  void ReadSection(const SoundLine& line) {
    Section section;
    if (line.words.size() > 2) {
      if (line.words.size() != 4 || line.words[2] != "like") line.Refuse("expected \"section NAME like OTHER\"");
      section = SectionNamed(line.words[3], line);
      // The copy is independent of the other section. The mark lets this section replace single
      // patterns and keep the rest.
      for (auto& [name, pattern] : section) pattern.inherited = true;
    }
    const auto [entry, isNew] = sections.emplace(line.Word(1, "the section's name"), std::move(section));
    if (!isNew) line.Refuse(fmt::format("there is a section \"{}\" already", entry->first));
    // The pointer stays good as sections are added, because a std::map does not move its entries.
    current = &entry->second;
  }

  void ReadPattern(const SoundLine& line) {
    const std::string_view name = line.words[0];
    if (name != kChords && !HasPart(name)) line.Refuse(fmt::format("there is no part \"{}\" above", name));
    if (!current) line.Refuse("notes belong in a section");
    const std::string_view first = line.Word(1, "the pattern");
    // Copies the other pattern as it stands now; bars added to that one later do not reach this
    // part.
    if (first == "like") {
      const auto other = current->find(line.Word(2, "the part to follow"));
      if (other == current->end()) line.Refuse(fmt::format("\"{}\" plays nothing here yet", line.words[2]));
      (*current)[name] = other->second;
      return;
    }
    Pattern& pattern = (*current)[name];
    // Clearing also removes the mark, so a second line for the same part adds its bars after the
    // first.
    if (pattern.inherited) pattern = {};
    // Bars are cut from the raw text, because a '|' may touch the words beside it. The offset
    // works since the words are views into that same text.
    for (const std::string& bar : Split(line.text.substr(first.data() - line.text.data()), '|')) {
      AppendBar(pattern, bar, line);
    }
  }

  void ReadPlay(const SoundLine& line) {
    for (const std::string_view word : std::span(line.words).subspan(1)) {
      // "verse+3" plays the section "verse" three semitones higher. The word is cut at the first
      // sign, so a section's name must not contain one.
      const size_t sign = word.find_first_of("+-");
      const Section& section = SectionNamed(word.substr(0, sign), line);
      const int semitones = sign == word.npos ? 0 : static_cast<int>(line.Number(word.substr(sign), -12, 12));
      Play(section, semitones);
      // Checked after each section, so a long list of repeats stops early.
      if (tune.seconds > kLongestTune) line.Refuse(fmt::format("the tune is longer than {} seconds", kLongestTune));
    }
  }

  void Play(const Section& section, int semitones) {
    const int bars = BarsOf(section);
    for (const auto& [name, pattern] : section) {
      // In a section of 8 bars a pattern of 2 is played four times, while one of 3 is refused.
      // This is checked before any note of the section is written.
      if (bars % pattern.bars == 0) continue;
      pattern.steps.back().line->Refuse(
          fmt::format("the {} bars of \"{}\" do not repeat evenly in a section of {}", pattern.bars, name, bars));
    }
    for (TunePart& part : tune.parts) {
      if (section.contains(part.name)) PlayPart(part, section, semitones);
    }
    // Moved on only after all parts are written, because SecondsAt counts from the start of the
    // section.
    tune.seconds = SecondsAt(bars);
  }

  void PlayPart(TunePart& part, const Section& section, int semitones) const {
    const Pattern& pattern = section.at(part.name);
    // Marks the first note of the step that is still sounding. It starts at the end of the list,
    // so a "-" that opens a section does not prolong notes of the section before.
    size_t firstSounding = part.notes.size();
    for (int offset = 0; offset < BarsOf(section); offset += pattern.bars) {
      for (const Step& step : pattern.steps) {
        const double bar = offset + step.start;
        // A rest moves the mark too, so a "-" after it finds nothing to prolong.
        if (step.text != "-") firstSounding = part.notes.size();
        if (step.text != "-" && step.text != ".") Strike(part, section, step, bar, semitones);
        // Sets the end of new notes and moves that of held ones. With "c4 -" in a bar of 2 seconds
        // and a gate of 0.9, the note first ends at 0.9 seconds and then at 1.9.
        for (Note& note : std::span(part.notes).subspan(firstSounding)) {
          note.end = SecondsAt(bar + step.length * part.gate);
        }
      }
    }
  }

  void Strike(TunePart& part, const Section& section, const Step& step, double bar, int semitones) const {
    std::string_view text = step.text;
    const int velocity = TakeVelocity(text);
    std::vector<int> keys;
    if (part.instrument.drumKey) {
      if (text == "x") keys = {*part.instrument.drumKey};
      // Shifting a drum's key would strike a different drum.
      semitones = 0;
    } else if (const std::optional<int> key = ParseNote(text)) {
      keys = {*key};
    } else {
      // What is no note by itself is read against the chord in force at this place, in the part's
      // octave.
      keys = ChordAt(section, bar, step).Keys(text, static_cast<int>(part.octave));
    }
    if (keys.empty()) step.line->Refuse(fmt::format("\"{}\" cannot play \"{}\"", part.name, step.text));
    // The end stays 0 only until PlayPart sets it, right after this call.
    for (const int key : keys) part.notes.push_back({SecondsAt(bar), 0, key + semitones, velocity});
  }

  // Of a place in the section being played. Full swing moves the middle of a beat to its last third.
  double SecondsAt(double bar) const {
    double wholeBeats = 0;
    const double fraction = std::modf(bar * beats, &wholeBeats);
    // The delay is 0 on the beat and greatest in its middle, so notes keep their order. With a
    // swing of 1, a fraction of 0.5 is delayed by 1/6 and lands on 2/3.
    const double delay = swing / 3 * std::min(fraction, 1 - fraction);
    return tune.seconds + (wholeBeats + fraction + delay) * 60 / tempo;
  }

  float tempo = 120;
  float beats = 4;
  float swing = 0;
  std::map<std::string_view, Section> sections;
  // The section that pattern lines go into; null until the first "section" line.
  Section* current = nullptr;
};

}  // namespace

Tune ReadTune(const Source& source, std::span<const SoundLine> lines) {
  TuneReader reader;
  for (const SoundLine& line : lines) reader.Read(line);
  // Removes parts that were declared but never played, so an empty list afterwards means that
  // nothing was played.
  std::erase_if(reader.tune.parts, [](const TunePart& part) { return part.notes.empty(); });
  if (reader.tune.parts.empty()) source.Refuse(0, "no note is played; is the \"play\" line missing?");
  return std::move(reader.tune);
}

}  // namespace tambrel::pack
