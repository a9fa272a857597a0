/*
 * Gathers key, English and Japanese cells from text sources and plans them as JSON tables. The
 * ending of a source's name picks its table, whose Add checks and stores the lines one at a time.
 * The assets are planned only after the loop over the sources, because several sources can feed
 * one table.
 */
#include "pack/texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/strings.h"
#include "pack/cell_lines.h"

namespace tambrel::pack {
namespace {

constexpr std::array<std::string_view, 2> kLanguages = {"en", "ja"};

// One of the client's text tables, as it is gathered.
struct TextTable {
  std::string_view sourceEnding;
  std::string_view assetPrefix;
  Destination destination;
  std::vector<Cells> rows = {};
  std::map<std::string, std::string> placeOfKey = {};

  void Add(const Source& source, const CellLine& line) {
    // The key and the two languages make three cells, and an empty cell is refused too.
    if (line.cells.size() != 1 + kLanguages.size() || std::ranges::count(line.cells, "") > 0) {
      source.Refuse(line.number, "a text is written KEY | English | Japanese");
    }
    const std::string& key = line.cells.front();
    if (Words(key).size() != 1) source.Refuse(line.number, fmt::format("the key \"{}\" has a space in it", key));
    // On a duplicate, emplace keeps the first entry, so place is where the key was first written.
    // Keys must be unique across all sources of one table, but two tables may share a key.
    const auto [place, isNew] = placeOfKey.emplace(key, fmt::format("{}:{}", source.path, line.number));
    if (!isNew) source.Refuse(line.number, fmt::format("{} is also written at {}", key, place->second));
    rows.push_back(line.cells);
  }

  void AddTo(Plan& plan) const {
    // Column 0 holds the key, so kLanguages must follow the order of the cells: "ja" reads column
    // 2.
    for (size_t column = 1; const std::string_view language : kLanguages) {
      std::vector<Cells> translated;
      for (const Cells& row : rows) translated.push_back({row.front(), row[column]});
      plan.Add(fmt::format("{}{}.txt", assetPrefix, language),
               {destination, "", TableJson({"ID", std::string(language)}, translated)});
      ++column;
    }
  }
};

}  // namespace

void PlanTexts(const Sources& sources, Plan& plan) {
  // The first matching ending wins, so ".texts" must come last: it also matches a name that ends
  // with ".system.texts".
  std::array<TextTable, 3> tables = {{{".system.texts", "data_system_text_", Destination::BuiltIn()},
                                      {".nickname.texts", "data_nickname_text_", Destination::BuiltIn()},
                                      {".texts", "data_text_", Destination::Bundle("texts")}}};
  for (const Source* source : sources) {
    TextTable& table =
        *std::ranges::find_if(tables, [&](auto& each) { return source->name.ends_with(each.sourceEnding); });
    plan.Try([&] {
      for (const CellLine& line : ReadCellLines(*source)) plan.Try([&] { table.Add(*source, line); });
    });
  }
  for (const TextTable& table : tables) table.AddTo(plan);
}

}  // namespace tambrel::pack
