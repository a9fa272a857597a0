/*
 * Checks the JSON text of a table and turns its rows into typed values. Parse splits the object
 * into a header and rows of texts, and a TableRow then walks one such row. The typed readers all
 * reach their cell through Text, which moves the shared position on by one, so a record must read
 * in column order and skip no column. ExpectEnd, called last, catches a row with cells left over.
 */
#include "records/tables/table_row.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"

namespace tambrel {
namespace {

template <class Number>
Number ParseStrictly(std::string_view column, std::string_view cell) {
  const auto number = ParseNumber<Number>(Trim(cell));
  // An infinity or a NaN is refused as well, should the parse give one.
  if (!number || !std::isfinite(*number)) throw TableError(fmt::format("{} is not a number: \"{}\"", column, cell));
  return *number;
}

}  // namespace

TableText TableText::Parse(std::string_view json) {
  const std::optional<JsonValue> document = ParseJson(json);
  if (!document || !document->AsObject()) throw TableError("it is not a JSON object");
  TableText table;
  for (const auto& [key, row] : *document->AsObject()) {
    if (!row.AsArray()) throw TableError(fmt::format("the row \"{}\" is not an array", key));
    TextList& cells = key == "name" ? table.header : table.rows.emplace_back();
    for (const JsonValue& cell : *row.AsArray()) {
      if (!cell.AsText() && !cell.IsNull())
        throw TableError(fmt::format("the row \"{}\" has a cell that is no text", key));
      // A null keeps its place as an empty text, so that the cells after it stay under their
      // columns.
      cells.push_back(cell.IsNull() ? "" : *cell.AsText());
    }
  }
  return table;
}

const std::string& TableRow::Text(std::string_view column) {
  if (next == cells.size()) throw TableError(fmt::format("a row ends before the column {}", column));
  // The reference points into the list given to the constructor, which must outlive it.
  return cells[next++];
}

int TableRow::Int(std::string_view column) { return Util::ParseInt(Text(column)); }
int64_t TableRow::Long(std::string_view column) { return Util::ParseLong(Text(column)); }
float TableRow::Float(std::string_view column) { return Util::ParseFloat(Text(column)); }
int TableRow::StrictInt(std::string_view column) { return ParseStrictly<int>(column, Text(column)); }
float TableRow::StrictFloat(std::string_view column) { return ParseStrictly<float>(column, Text(column)); }

TextList TableRow::Pieces(std::string_view column, char separator) { return Split(Text(column), separator); }

TextList TableRow::List(std::string_view column, char separator) {
  const std::string& cell = Text(column);
  return cell.empty() ? TextList() : Split(cell, separator);
}

std::vector<int> TableRow::Ints(std::string_view column) {
  std::vector<int> numbers;
  for (const std::string& piece : Pieces(column, ',')) numbers.push_back(Util::ParseInt(piece));
  return numbers;
}

std::pair<std::string, std::string> TableRow::Pair(std::string_view column) {
  const TextList parts = Pieces(column, ':');
  // "GOLD:500:x" gives GOLD and 500; a third piece is dropped.
  if (parts.size() < 2) return {};
  return {parts[0], parts[1]};
}

std::optional<PriceData> TableRow::Price(std::string_view column) {
  const std::string& cell = Text(column);
  return cell.empty() ? std::nullopt : std::optional(PriceData::FromText(cell));
}

void TableRow::ExpectEnd() const {
  // Text never lets the position pass the size, so a smaller one means unread cells: 12 cells
  // after 10 reads throw.
  if (next < cells.size()) throw TableError(fmt::format("a row has {} cells for {} columns", cells.size(), next));
}

}  // namespace tambrel
