/*
 * Parses map sources into blocks and files them by kind: patterns by name, legends by scope, maps
 * and groups in reading order. A line that starts at the margin opens a block, and indented lines
 * go to the latest one. Blocks and lines keep pointers to their source, which must therefore
 * outlive the book.
 */
#include "pack/maps/map_book.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "pack/maps/land.h"

namespace tambrel::pack {
namespace {

// Serves both the reading of a block and the merging of legends, so a sign explained twice in one
// scope is refused in either case.
void AddSign(Legend& legend, char sign, const MapLine& meaning) {
  if (IsLandSign(sign) || sign == '.' || sign == '|')
    meaning.Refuse(fmt::format("the sign {} has a fixed meaning", sign));
  const auto [first, isNew] = legend.emplace(sign, meaning);
  if (!isNew)
    meaning.Refuse(
        fmt::format("the sign {} is also explained at {}:{}", sign, first->second.source->path, first->second.number));
}

MapBlock BeginBlock(const MapLine& heading) {
  // The heading is never blank here, because Add skips blank lines, so there is a first word.
  const std::vector<std::string_view> words = Words(heading.text);
  MapBlock block{.heading = heading, .kind = std::string(words[0])};
  if (words.size() > 1) {
    block.name = words[1];
    block.settings.assign(words.begin() + 2, words.end());
  }
  const bool isLegend =
      block.kind == "legend" && (block.name.empty() || block.name == "shared") && block.settings.empty();
  const bool isNamed = (block.kind == "pattern" || block.kind == "map" || block.kind == "group") && !block.name.empty();
  if (!isLegend && !isNamed) heading.Refuse("expected legend, legend shared, pattern NAME, map NAME or group NAME");
  return block;
}

void AddLine(MapBlock& block, MapLine line) {
  // "m = MONS_1 DX=0" explains the sign m as "MONS_1 DX=0". The form is accepted in every kind of
  // block, which gives a pattern or map its own legend.
  if (line.text.size() > 4 && line.text.compare(1, 3, " = ") == 0) {
    AddSign(block.legend, line.text[0], {line.source, line.number, line.text.substr(4)});
  } else if (block.kind == "legend") {
    line.Refuse("a sign is explained as: x = CODE OPTION=value …");
  } else {
    block.lines.push_back(std::move(line));
  }
}

}  // namespace

std::string MapLine::Expand(std::string_view part, const Variables& variables) const {
  try {
    return variables.Expand(part);
  } catch (const BadValue& error) {
    // The failed expansion knows no line, so it is refused again here with this one.
    Refuse(error.what());
  }
}

std::pair<std::string, std::string> MapLine::Setting(std::string_view part) const {
  const std::vector<std::string> halves = Split(part, '=');
  if (halves.size() != 2) Refuse(fmt::format("\"{}\" is not NAME=value", part));
  return {halves[0], halves[1]};
}

void MapBook::Add(const Source& source) {
  // Blocks are filed after the whole source has been read, so a line refused while reading leaves
  // the book unchanged.
  std::vector<MapBlock> blocks;
  int number = 0;
  for (const std::string& written : Split(source.text, '\n')) {
    const MapLine line{&source, ++number, std::string(Trim(written))};
    if (line.text.empty() || line.text.starts_with('#')) continue;
    // Trimming leaves the first character in place only when the line is not indented.
    if (written.front() == line.text.front()) {
      blocks.push_back(BeginBlock(line));
    } else if (blocks.empty()) {
      line.Refuse("an indented line needs a heading above it");
    } else {
      AddLine(blocks.back(), line);
    }
  }
  for (MapBlock& block : blocks) Add(std::move(block));
}

void MapBook::Add(MapBlock block) {
  if (block.kind == "legend") {
    // Several plain legends in one file merge into one, keyed by the address of the source.
    Legend& legend = block.name.empty() ? legendOfFile[block.heading.source] : sharedLegend;
    for (const auto& [sign, meaning] : block.legend) AddSign(legend, sign, meaning);
  } else if (block.lines.empty()) {
    // Explained signs are not kept among the lines, so a block with nothing but signs is refused
    // too.
    block.heading.Refuse(fmt::format("the {} is empty", block.kind));
  } else if (block.kind != "pattern") {
    products.push_back(std::move(block));
  } else if (const MapBlock* first = FindPattern(block.name)) {
    block.heading.Refuse(
        fmt::format("this pattern is also written at {}:{}", first->heading.source->path, first->heading.number));
  } else {
    patterns.emplace(block.name, block);
  }
}

const MapBlock* MapBook::FindPattern(const std::string& name) const {
  // Map nodes do not move, so the pointer stays valid when more patterns are added.
  const auto found = patterns.find(name);
  return found == patterns.end() ? nullptr : &found->second;
}

const MapLine* MapBook::FindSign(const MapBlock& block, char sign) const {
  const auto file = legendOfFile.find(block.heading.source);
  // The first match wins. For a file without a legend the shared one takes its place in the list.
  for (const Legend* legend :
       {&block.legend, file == legendOfFile.end() ? &sharedLegend : &file->second, &sharedLegend}) {
    if (const auto found = legend->find(sign); found != legend->end()) return &found->second;
  }
  return nullptr;
}

}  // namespace tambrel::pack
