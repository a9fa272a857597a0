/*
 * Builds a map's columns from left to right. A block's rows are laid over each other in the same
 * columns, while a line of pattern uses adds columns by laying other blocks recursively. Land and
 * elements are kept in two lists of equal length, which become the map's two lines of text at the
 * end.
 */
#include "pack/maps/track.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"

namespace tambrel::pack {
namespace {

constexpr int kLargestNumber = 1000;  // Of rows and repeats: anything beyond is a slip.

// Negative numbers pass: rows may lie below zero, and a repeat count under 1 lays nothing.
int ReadNumber(const MapLine& line, std::string_view text) {
  const std::optional<int> number = ParseNumber<int>(Trim(text));
  if (!number || *number < -kLargestNumber || *number > kLargestNumber)
    line.Refuse(fmt::format("\"{}\" is no row or count", Trim(text)));
  return *number;
}

// "MONS_1_1 DX=0 FL=N" on row 2 is "2:MONS_1_1:DX#0;FL#N".
std::string ElementEntry(const MapLine& meaning, std::string_view element, int row) {
  const std::vector<std::string_view> words = Words(element);
  // These characters separate the parts of the output.
  if (words.empty() || element.find_first_of(",|:;#") != element.npos)
    meaning.Refuse("an element is a code and its options, without , | : ; or #");
  std::vector<std::string> options;
  for (size_t i = 1; i < words.size(); ++i) {
    if (std::ranges::count(words[i], '=') != 1) meaning.Refuse(fmt::format("\"{}\" is not OPTION=value", words[i]));
    options.push_back(ReplaceAll(words[i], "=", "#"));
  }
  return fmt::format("{}:{}{}{}", row, words[0], options.empty() ? "" : ":", Join(options, ";"));
}

// Takes "<mark>N" off the end of a pattern's use.
int TakeNumber(const MapLine& line, std::string_view& use, char mark, int fallback) {
  // Everything after the mark is read as the number, and the use is cut short before it.
  const size_t at = use.find(mark);
  if (at == use.npos) return fallback;
  const int number = ReadNumber(line, use.substr(at + 1));
  use = use.substr(0, at);
  return number;
}

}  // namespace

void Track::Lay(const MapBlock& block, int lift, const Variables& variables) {
  // Compares addresses, so a loop through several patterns is found too. Using a pattern twice in
  // a row is fine, since it is closed in between.
  if (std::ranges::count(openBlocks, &block) > 0) block.heading.Refuse("this pattern uses itself");
  openBlocks.push_back(&block);
  // Rows that follow one another are one drawing.
  size_t drawingStart = lands.size();
  for (const MapLine& line : block.lines) {
    if (Contains(line.text, "|")) {
      LayRow(block, line, drawingStart, lift, variables);
    } else {
      LayPatterns(line, lift, variables);
      // The next row begins to the right of what the patterns added.
      drawingStart = lands.size();
    }
  }
  openBlocks.pop_back();
}

void Track::LayRow(const MapBlock& block, const MapLine& line, size_t start, int lift, Variables variables) {
  const std::vector<std::string> parts = Split(line.text, '|');
  // "3 |== |" splits into "3 ", "== " and an empty part. The closing bar keeps blanks at the end
  // from being trimmed, so they still count as columns.
  if (parts.size() > 3 || (parts.size() == 3 && !parts[2].empty())) line.Refuse("a row is written ROW |signs|");
  const int row = ReadNumber(line, parts[0]) + lift;
  const std::string& signs = parts[1];
  // Only ever grows, so a short row does not cut off a longer one above it.
  lands.resize(std::max(lands.size(), start + signs.size()));
  elements.resize(lands.size());
  // Legends can use the drawing's first column, counted from 0. It is the same for all signs of
  // the drawing.
  variables.values["column"] = std::to_string(start);

  for (size_t i = 0; i < signs.size(); ++i) {
    const char sign = signs[i];
    if (sign == ' ' || sign == '.') continue;
    if (IsLandSign(sign)) {
      if (lands[start + i].drawnAt) line.Refuse(fmt::format("column {} has land on two rows", i + 1));
      // The tile points to its line in the book, which must stay in place until Lands has been
      // called.
      lands[start + i] = {sign, row, variables.values.at("THEME"), &line};
      continue;
    }
    const MapLine* meaning = book.FindSign(block, sign);
    if (!meaning) line.Refuse(fmt::format("no legend explains the sign in column {}", i + 1));
    // One sign may stand for several elements, joined with &. Variables are filled in before the
    // split.
    for (const std::string& element : Split(meaning->Expand(meaning->text, variables), '&')) {
      elements[start + i].push_back(ElementEntry(*meaning, element, row));
    }
  }
}

void Track::LayPatterns(const MapLine& line, int lift, const Variables& variables) {
  // The words are views into this string, so it needs a name to outlive the loop.
  const std::string uses = line.Expand(line.text, variables);
  for (const std::string_view use : Words(uses)) LayPattern(line, use, lift, variables);
}

void Track::LayPattern(const MapLine& line, std::string_view use, int lift, Variables variables) {
  // The count is taken off first, so it is written last: "hill^2*3" lays hill three times, two
  // rows higher.
  const int count = TakeNumber(line, use, '*', 1);
  lift += TakeNumber(line, use, '^', 0);
  const std::vector<std::string> parts = Split(use, ':');
  const MapBlock* pattern = book.FindPattern(parts[0]);
  if (!pattern) line.Refuse(fmt::format("there is no pattern \"{}\"", parts[0]));

  // Insert keeps values that exist, so the pattern's own settings are defaults: with GAP=2 in its
  // heading and GAP=3 around it, GAP is 3. A use with ":GAP=5" overrides both.
  for (const std::string& setting : pattern->settings) variables.values.insert(pattern->heading.Setting(setting));
  for (size_t i = 1; i < parts.size(); ++i) {
    const auto [name, value] = line.Setting(parts[i]);
    variables.values[name] = value;
  }
  for (int i = 0; i < count; ++i) Lay(*pattern, lift, variables);
}

std::string Track::Elements() const {
  std::vector<std::string> fields;
  // A column without elements still gives an empty field, so fields and columns stay aligned:
  // three columns with one element in the middle give ",2:A,".
  for (const std::vector<std::string>& column : elements) fields.push_back(Join(column, "|"));
  return Join(fields, ",");
}

}  // namespace tambrel::pack
