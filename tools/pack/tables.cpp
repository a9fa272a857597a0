/*
 * Builds data tables from text files of cells. A .table file declares the columns with their
 * defaults and may hold rows itself; .rows files of the same name add more. The declarations are
 * gathered before the first .rows file is read, so a table is found wherever it stands among the
 * sources. Each gathered table then goes into the plan as JSON.
 */
#include "pack/tables.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "pack/cell_lines.h"

namespace tambrel::pack {
namespace {

constexpr std::string_view kTableEnding = ".table";
constexpr std::string_view kRowsEnding = ".rows";

bool IsHeader(const CellLine& line) { return line.cells.front().starts_with(':'); }

// The cells of a header line, without its colon.
Cells HeaderCells(const CellLine& line) {
  Cells cells = line.cells;
  cells.front() = std::string(Trim(std::string_view(cells.front()).substr(1)));
  return cells;
}

// A cell with a form of its own, which the game would refuse: "" when it is sound.
struct CellCheck {
  // A check applies only where both the table's name, without its ending, and the column match.
  std::string_view table;
  std::string_view column;
  std::string (*problem)(const std::string& cell);
};

// A dialogue line's characters: one a line, each "id#animation#facing" with an optional fourth part.
std::string CharacterLinesProblem(const std::string& cell) {
  for (const std::string& line : Split(cell, '\n')) {
    // hero#wave splits into 2 parts and is refused; hero#wave#left has 3 and passes.
    if (Split(line, '#').size() < 3) return fmt::format("the character \"{}\" needs id#animation#facing", line);
  }
  return "";
}

constexpr CellCheck kCellChecks[] = {{"textscript", "CHARS", CharacterLinesProblem}};

// "\n" in a cell stands for a line break.
std::string Unescaped(const std::string& cell) { return ReplaceAll(cell, "\\n", "\n"); }

// items.table and items.rows both give items, which is how rows find their table.
std::string TableName(const Source& source) { return std::filesystem::path(source.name).stem(); }

// One table, as it is gathered.
class Table {
 public:
  explicit Table(const Source& declaration) : declaration(declaration) {
    const std::vector<CellLine> lines = ReadCellLines(declaration);
    if (lines.empty() || !IsHeader(lines.front())) {
      declaration.Refuse(lines.empty() ? 1 : lines.front().number, "a table begins with : COLUMN | COLUMN …");
    }
    std::vector<size_t> everyColumn;
    for (const std::string& cell : HeaderCells(lines.front())) {
      const size_t equals = cell.find('=');
      // PRICE = 10 gives the column PRICE with the default 10. Without an equals sign substr takes
      // the whole cell, and the default is empty.
      const std::string column(Trim(cell.substr(0, equals)));
      if (column.empty() || std::ranges::count(columns, column) > 0) {
        declaration.Refuse(lines.front().number, fmt::format("the column name \"{}\" is empty or repeated", column));
      }
      everyColumn.push_back(columns.size());
      columns.push_back(column);
      defaults.emplace_back(equals == cell.npos ? "" : Trim(cell.substr(equals + 1)));
    }
    // Rows may follow at once, and fill all columns in declared order until another header says
    // otherwise.
    AddLines(declaration, {lines.begin() + 1, lines.end()}, everyColumn);
  }

  void AddRows(const Source& source) { AddLines(source, ReadCellLines(source), {}); }

  void AddTo(Plan& plan, const std::string& name) const {
    const bool hasOwnPlace = declaration.destination.kind != Destination::Kind::None;
    plan.Add(fmt::format("data_{}_client.txt", name),
             {hasOwnPlace ? declaration.destination : Destination::Bundle("tables"), declaration.path,
              TableJson(columns, rows)});
  }

  // Held by reference, so the source must outlive the table.
  const Source& declaration;

 private:
  // `given` says which column each cell of a row fills.
  void AddLines(const Source& source, const std::vector<CellLine>& lines, std::vector<size_t> given) {
    for (const CellLine& line : lines) {
      if (IsHeader(line)) {
        // Holds for the lines below, up to the next header. `given` is a copy, so the choice ends
        // with this call.
        given = FindColumns(source, line);
        continue;
      }
      // Rows files start with no columns chosen, so their first line must be a header.
      if (given.empty()) source.Refuse(line.number, "name the columns first: : COLUMN | COLUMN …");
      if (line.cells.size() != given.size()) {
        source.Refuse(line.number, fmt::format("{} cells for {} columns", line.cells.size(), given.size()));
      }
      // Columns that the header leaves out keep their defaults. With ID, NAME and PRICE = 10
      // declared, the header : NAME | ID and the line Sword | 3 give the row 3, Sword, 10.
      Cells& row = rows.emplace_back(defaults);
      for (size_t i = 0; i < given.size(); ++i) row[given[i]] = Unescaped(line.cells[i]);
      // Runs once the row is complete, so a default left in a checked column is tested too.
      Check(source, line.number, row);
    }
  }

  void Check(const Source& source, int lineNumber, const Cells& row) const {
    const std::string name = TableName(declaration);
    for (const auto& [table, column, problem] : kCellChecks) {
      const size_t index = std::ranges::find(columns, column) - columns.begin();
      if (table != name || index == columns.size()) continue;
      if (const std::string found = problem(row[index]); !found.empty()) source.Refuse(lineNumber, found);
    }
  }

  // A header may name some of the columns in any order, but each only once, since a second cell
  // would overwrite the first.
  std::vector<size_t> FindColumns(const Source& source, const CellLine& header) const {
    std::vector<size_t> indexes;
    for (const std::string& column : HeaderCells(header)) {
      const size_t index = std::ranges::find(columns, column) - columns.begin();
      if (index == columns.size())
        source.Refuse(header.number, fmt::format("{} has no column \"{}\"", declaration.path, column));
      if (std::ranges::count(indexes, index) > 0)
        source.Refuse(header.number, fmt::format("{} is named twice", column));
      indexes.push_back(index);
    }
    return indexes;
  }

  Cells columns;
  Cells defaults;
  std::vector<Cells> rows;
};

}  // namespace

void PlanTables(const Sources& sources, Plan& plan) {
  std::map<std::string, Table> tables;
  for (const Source* source : sources) {
    if (!source->name.ends_with(kTableEnding)) continue;
    plan.Try([&] {
      // If the constructor throws, no entry is left behind, and rows files of that name are
      // refused in the second loop.
      const auto [table, isNew] = tables.try_emplace(TableName(*source), *source);
      if (!isNew) source->Refuse(1, "this table is also declared by " + table->second.declaration.path);
    });
  }
  for (const Source* source : sources) {
    if (!source->name.ends_with(kRowsEnding)) continue;
    plan.Try([&] {
      const auto table = tables.find(TableName(*source));
      if (table == tables.end()) source->Refuse(1, fmt::format("there is no sound {}.table", TableName(*source)));
      table->second.AddRows(*source);
    });
  }
  for (const auto& [name, table] : tables) plan.Try([&] { table.AddTo(plan, name); });
}

}  // namespace tambrel::pack
