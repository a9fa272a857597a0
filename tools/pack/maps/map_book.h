#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pack/source.h"
#include "pack/variables.h"

namespace tambrel::pack {

// A line of a *.maps file.
struct MapLine {
  const Source* source = nullptr;
  int number = 0;
  std::string text;

  // Both take a part of this line, and blame the line for it. A setting is NAME=value.
  std::string Expand(std::string_view part, const Variables& variables) const;
  std::pair<std::string, std::string> Setting(std::string_view part) const;
  [[noreturn]] void Refuse(const std::string& message) const { source->Refuse(number, message); }
};

// Each sign of a drawing, and the line that says what it stands for.
using Legend = std::map<char, MapLine>;

// A pattern, map or group: a heading and the indented lines below it.
struct MapBlock {
  MapLine heading;
  std::string kind;
  std::string name;
  std::vector<std::string> settings;  // The rest of the heading, word by word.
  Legend legend;
  std::vector<MapLine> lines;  // All but the legend.
};

// The blocks of every *.maps file. Patterns and the shared legend serve them all.
class MapBook {
 public:
  void Add(const Source& source);

  const MapBlock* FindPattern(const std::string& name) const;
  // Looks in the block's own legend, then in its file's, then in the shared one.
  const MapLine* FindSign(const MapBlock& block, char sign) const;

  std::vector<MapBlock> products;  // The maps and groups.

 private:
  void Add(MapBlock block);

  std::map<std::string, MapBlock> patterns;
  std::map<const Source*, Legend> legendOfFile;
  Legend sharedLegend;
};

}  // namespace tambrel::pack
