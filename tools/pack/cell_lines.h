#pragma once

#include <string>
#include <vector>

#include "pack/source.h"

namespace tambrel::pack {

using Cells = std::vector<std::string>;

// A line of a text or table source.
struct CellLine {
  int number = 0;
  Cells cells;
};

// The lines that are neither blank nor comments, split at each '|' that stands alone.
std::vector<CellLine> ReadCellLines(const Source& source);

// The client's form of a table: a JSON object of arrays, with the header under "name".
std::string TableJson(const Cells& header, const std::vector<Cells>& rows);

}  // namespace tambrel::pack
