/*
 * Fills the game's global state from the packed tables and a few made-up server answers. The
 * tables come first, because the list of owned objects is found by probing them. A test can swap a
 * table's rows on the way in: the real text is read for its header, then rebuilt as JSON around
 * the given rows.
 */
#include "support/player_state.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/app/game_options.h"
#include "core/resources/game_tables.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/platform/key_value_store.h"

namespace tambrel {
namespace {

// The rows become entries keyed by their index, after the header under "name". With the columns a,
// b and c, the row "30|10" gives {"name":["a", "b", "c"],"0":["30", "10", ""]}.
std::string WithRows(std::string_view tableText, const std::vector<std::string>& rows) {
  const TextList header = TableText::Parse(tableText).header;
  std::string json = fmt::format(R"({{"name":{})", header);
  for (size_t index = 0; index < rows.size(); ++index) {
    TextList cells = Split(rows[index], '|');
    // Pads a short row with empty cells and cuts a long one, so that each row matches the header.
    cells.resize(header.size());
    json += fmt::format(R"(,"{}":{})", index, cells);
  }
  return json + "}";
}

// Every object of one kind, numbered from 1, that has a first costume in the tables.
template <class Payload>
TextMap<Payload> AllObjects(char kind) {
  // Tries C001, C002 and so on, and stops at the first number whose default costume has no entry,
  // so the tables must be loaded before this runs.
  TextMap<Payload> objects;
  for (int number = 1;; ++number) {
    const std::string id = fmt::format("{}{:03}", kind, number);
    const std::string costume = CostumeData::DefaultIdOf(id);
    if (!Tables().GetCostumeDetailData(costume)) return objects;
    objects.Add(id, {{.open = "OPEN", .level = 1, .costume = std::vector<P_Costume>{{costume, "OPEN", 0}}}});
  }
}

}  // namespace

void LoadRealTables(const TableRows& replaced) {
  Assets& assets = Assets::Current();
  // Regular files without an extension are taken for bundles; others in the folder are passed
  // over.
  for (const auto& file : std::filesystem::directory_iterator(ShareFolder() / "bundles")) {
    if (file.is_regular_file() && !file.path().has_extension()) assets.Mount(Archive::Open(file.path()));
  }
  LoadTables([&](const std::string& assetName) {
    std::optional<std::string> text = assets.Read(assetName + ".txt");
    for (const auto& [table, rows] : replaced) {
      // The key "objawake" replaces the asset "data_objawake_client". The header comes from the
      // real text, so value() throws if that asset could not be read. A key that matches no
      // requested asset changes nothing.
      if (assetName == fmt::format("data_{}_client", table)) text = WithRows(text.value(), rows);
    }
    return text;
  });
}

GameData& SignInSamplePlayer(const TableRows& replaced) {
  GameOptions::SetServerType(GameOptions::eServerType::EN, false);
  KeyValueStore::SetString("USER_ID_GLOBAL_EN", kSampleUserId);
  LoadRealTables(replaced);

  GameData& state = GameData::Get();
  state.InitDatas();
  state.ParseInitOptions(TextMap<std::string>{{"SERVERTIME", "1800000000"}, {"NICKNAME", "Sam"}});
  state.completedTutorials = {"TUTO_START",    "TUTO_CAMP",   "TUTO_SHOP",   "TUTO_GUILD",
                              "TUTO_PRACTICE", "TUTO_CHAMP1", "TUTO_CHAMP2", "TUTO_CHAMP3"};
  state.ParsePlayerDatas({{"EXP", "EXP:1000"},
                          {"GOLD", "GOLD:12000"},
                          {"RUBY", "RUBY:300"},
                          {"CRYSTAL", "CRYSTAL:40"},
                          {"SPECIALTICKET", "SPECIALTICKET:5"}});
  // AllObjects looks into the tables that LoadRealTables has filled above. The selected team
  // follows the objects that it names.
  state.ParseCharacterDatas(AllObjects<P_Character>('C'));
  state.ParseRideDatas(AllObjects<P_Ride>('R'));
  state.ParsePetDatas(AllObjects<P_Pet>('P'));
  state.ParseCapsuleDatas(AllObjects<P_Capsule>('K'));
  state.ParsePlaySettingDatas(std::vector<P_PlaySetting>{{"C001_C1", "R001_C1", "P001_C1", "K001_C1", "C002_C1"}}, 0);
  return state;
}

}  // namespace tambrel
