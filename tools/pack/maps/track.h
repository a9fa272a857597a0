#pragma once

#include <string>
#include <vector>

#include "pack/maps/land.h"
#include "pack/maps/map_book.h"
#include "pack/variables.h"

namespace tambrel::pack {

// The columns of one map, laid down pattern by pattern.
class Track {
 public:
  explicit Track(const MapBook& book) : book(book) {}

  // Lays a map or pattern at the end, `lift` rows higher than it is drawn. Its land takes the variable THEME.
  void Lay(const MapBlock& block, int lift, const Variables& variables);

  std::string Lands() const { return LandLine(lands); }
  std::string Elements() const;

 private:
  void LayRow(const MapBlock& block, const MapLine& line, size_t start, int lift, Variables variables);
  void LayPatterns(const MapLine& line, int lift, const Variables& variables);
  void LayPattern(const MapLine& line, std::string_view use, int lift, Variables variables);

  const MapBook& book;
  std::vector<LandTile> lands;
  std::vector<std::vector<std::string>> elements;  // Of each column.
  std::vector<const MapBlock*> openBlocks;
};

}  // namespace tambrel::pack
