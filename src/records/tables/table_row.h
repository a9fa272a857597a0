#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/tables/price_data.h"

namespace tambrel {

// A table is missing, is not of the tables' form, or has a row that cannot be used.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using TextList = std::vector<std::string>;

// A table file: one JSON object whose members are arrays of texts. The member "name" is the header.
struct TableText {
  // Throws TableError.
  static TableText Parse(std::string_view json);

  TextList header;
  std::vector<TextList> rows;
};

// Hands out a row's cells from left to right. A record takes them in its columns' order; the column names serve the
// reader of the code, and the TableError that a missing or unusable cell throws.
class TableRow {
 public:
  explicit TableRow(const TextList& cells) : cells(cells) {}

  const std::string& Text(std::string_view column);
  int Int(std::string_view column);
  int64_t Long(std::string_view column);
  float Float(std::string_view column);
  int StrictInt(std::string_view column);
  float StrictFloat(std::string_view column);
  // Keeps every piece, so an empty cell gives one empty text.
  TextList Pieces(std::string_view column, char separator);
  // The same, but an empty cell gives an empty list.
  TextList List(std::string_view column, char separator);
  std::vector<int> Ints(std::string_view column);
  // "key:value". Both are empty when the cell has no colon.
  std::pair<std::string, std::string> Pair(std::string_view column);
  // Nothing for an empty cell.
  std::optional<PriceData> Price(std::string_view column);

  void ExpectEnd() const;

 private:
  const TextList& cells;
  size_t next = 0;
};

}  // namespace tambrel
