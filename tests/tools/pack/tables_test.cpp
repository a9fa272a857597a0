/*
 * Plans tables, rows and texts given as strings and compares the JSON that they become. A `.table`
 * declares columns and defaults, `.rows` files of other features add to it, and `.texts` files are
 * split into one table for each language. `Json` drops line breaks where only the values matter;
 * the refusals check the place and wording of one error at a time.
 */
#include "engine/base/strings.h"
#include "tools/pack/planning.h"

namespace tambrel::pack {
namespace {

std::string Json(const Plan& plan, const std::string& name) { return ReplaceAll(plan.assets.at(name).bytes, "\n", ""); }

// The table's own rows come before those of `a/boss.rows`, though that file is given first. A
// later `:` line changes which columns the next rows fill, so row 2 takes the default `NORMAL` and
// an empty `MAPS`. Only a bar with spaces around it parts cells, so `A|B` stays whole, and the
// carriage return is dropped.
TEST(PackTables, RowsFromEveryFeatureFillTheDeclaredColumns) {
  const Plan plan = SoundPlanOf({
      {"a/boss.rows", ": MAPS | ID\nC | 3\n | 4"},
      {"b/boss.table", "# The bosses.\n: ID | TYPE=NORMAL | MAPS\n1 | \"BIG\" | A|B\r\n\n: ID\n2"},
      {"b/server/prices.table", ": ID"},
  });
  EXPECT_EQ(
      Json(plan, "data_boss_client.txt"),
      R"({"name":["ID","TYPE","MAPS"],"1":["1","\"BIG\"","A|B"],"2":["2","NORMAL",""],"3":["3","NORMAL","C"],"4":["4","NORMAL",""]})");
  EXPECT_EQ(plan.assets.at("data_boss_client.txt").destination.bundle, "tables");
  EXPECT_EQ(plan.assets.at("data_prices_client.txt").destination.kind, Destination::Kind::Server);
}

// Compares the raw bytes: the cell's backslash and n become one real line break, which JSON writes
// again as a single escape. The row's key is its number, not its ID.
TEST(PackTables, ABackslashNInACellIsALineBreak) {
  const Plan plan = SoundPlanOf({{"a/textscript.table", ": ID | CHARS"},
                                 {"b/textscript.rows", ": ID | CHARS\nD1 | PLAYER#idle#R\\nNPC_1#idle#L#x"}});
  EXPECT_EQ(plan.assets.at("data_textscript_client.txt").bytes,
            "{\"name\":[\"ID\",\"CHARS\"],\n\"1\":[\"D1\",\"PLAYER#idle#R\\nNPC_1#idle#L#x\"]}\n");
}

TEST(PackTexts, EachLanguageGetsItsOwnTable) {
  const Plan plan = SoundPlanOf({{"a/a.texts", R"(HELLO | Hi,\nyou | やあ)"},
                                 {"b/b.texts", "BYE | Bye | またね"},
                                 {"b/b.system.texts", "BYE | Quit | 終了"}});
  // In texts, unlike in script cells, backslash and n stay two characters, so JSON doubles the
  // backslash.
  EXPECT_EQ(Json(plan, "data_text_en.txt"), R"({"name":["ID","en"],"1":["HELLO","Hi,\\nyou"],"2":["BYE","Bye"]})");
  // System texts fill a table of their own, so `BYE` may stand in both without clashing.
  EXPECT_EQ(Json(plan, "data_system_text_ja.txt"), R"({"name":["ID","ja"],"1":["BYE","終了"]})");
  EXPECT_EQ(plan.assets.at("data_text_ja.txt").destination.bundle, "texts");
  // No source supplies nicknames, yet their table is planned.
  EXPECT_EQ(plan.assets.at("data_nickname_text_en.txt").destination, Destination::BuiltIn());
}

TEST(PackTables, RefusesBrokenTablesAndTextsWithFileAndLine) {
  ExpectRefusals({
      {{{"a/t.table", "1 | 2"}}, "a/t.table:1", "begins with"},
      {{{"a/t.table", ": A | A"}}, "a/t.table:1", "repeated"},
      {{{"a/t.table", ": A | B\n\n1 | 2 | 3"}}, "a/t.table:3", "3 cells for 2"},
      {{{"a/t.table", ": A"}, {"b/t.table", ": A"}}, "b/t.table:1", "a/t.table"},
      {{{"a/t.table", ": A"}, {"b/t.rows", "#\n: B"}}, "b/t.rows:2", "no column \"B\""},
      {{{"a/t.table", ": A"}, {"b/t.rows", "1"}}, "b/t.rows:1", "columns first"},
      {{{"b/t.rows", ": A"}}, "b/t.rows:1", "t.table"},
      {{{"a/textscript.table", ": ID | CHARS"}, {"b/textscript.rows", ": ID | CHARS\nD1 | PLAYER#idle#R\\nNPC_1#idle"}},
       "b/textscript.rows:2",
       "\"NPC_1#idle\" needs"},
      {{{"a/textscript.table", ": ID | CHARS"}, {"b/textscript.rows", ": ID\n\nD1"}}, "b/textscript.rows:3", "needs"},
      {{{"a/a.texts", "\nKEY | English"}}, "a/a.texts:2", "Japanese"},
      {{{"a/a.texts", "KEY | English |"}}, "a/a.texts:1", "Japanese"},
      {{{"a/a.texts", "KEY | a | \x82\xa0"}}, "a/a.texts:1", "UTF-8"},
      {{{"a/a.texts", "KEY | a | b"}, {"b/b.texts", "KEY | a | b"}}, "b/b.texts:1", "a/a.texts:1"},
  });
}

}  // namespace
}  // namespace tambrel::pack
