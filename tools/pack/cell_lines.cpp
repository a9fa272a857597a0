/*
 * Cuts a source into numbered lines of trimmed cells, and joins rows of cells into JSON. Blank
 * lines and comments are dropped first, the UTF-8 check follows, and then the line is split.
 */
#include "pack/cell_lines.h"

#include <fmt/format.h>
#include <glib.h>

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace tambrel::pack {
namespace {

Cells SplitCells(std::string_view line) {
  const auto isBlankOrEdge = [&](size_t at) { return at >= line.size() || line[at] == ' ' || line[at] == '\t'; };
  Cells cells;
  size_t start = 0;
  for (size_t bar = line.find('|'); bar != line.npos; bar = line.find('|', bar + 1)) {
    // The bar splits only with a blank or the line's edge on both sides: "a | b|c" gives "a" and
    // "b|c". A skipped bar leaves start alone, so it stays in its cell.
    if ((bar > 0 && !isBlankOrEdge(bar - 1)) || !isBlankOrEdge(bar + 1)) continue;
    cells.emplace_back(Trim(line.substr(start, bar - start)));
    start = bar + 1;
  }
  cells.emplace_back(Trim(line.substr(start)));
  return cells;
}

}  // namespace

std::vector<CellLine> ReadCellLines(const Source& source) {
  std::vector<CellLine> lines;
  int number = 0;
  for (const std::string& written : Split(source.text, '\n')) {
    ++number;
    const std::string_view line = Trim(written);
    if (line.empty() || line.starts_with('#')) continue;
    // Dumping JSON throws on bad UTF-8, without a line number.
    if (!g_utf8_validate_len(line.data(), line.size(), nullptr)) source.Refuse(number, "this is not UTF-8");
    lines.push_back({number, SplitCells(line)});
  }
  return lines;
}

std::string TableJson(const Cells& header, const std::vector<Cells>& rows) {
  std::string json = "{\"name\":" + nlohmann::json(header).dump();
  // Rows are keyed from "1".
  for (size_t i = 0; i < rows.size(); ++i) json += fmt::format(",\n\"{}\":{}", i + 1, nlohmann::json(rows[i]).dump());
  return json + "}\n";
}

}  // namespace tambrel::pack
