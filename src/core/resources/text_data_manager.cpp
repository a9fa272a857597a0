/*
 * Keeps tables of texts by key and answers lookups in the language that is set at the moment of
 * the call. The tables and the banned words live in one TextTables object held by WorldState. A
 * lookup asks TextTable::Current, which reads the file if the language is not loaded yet, and
 * LookUp then turns written line breaks into real ones or returns a visible mark for a missing
 * key. FillText puts arguments into a text that has already been looked up.
 */
#include "core/resources/text_data_manager.h"

#include "core/app/game_options.h"
#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/world_state.h"
#include "records/tables/table_row.h"

namespace tambrel::TextDataManager {
namespace {

using Texts = OrderedMap<std::string, std::string>;

// One kind of text, in the languages of the file that was read last.
class TextTable {
 public:
  // Only a view is kept, so the prefix must outlive the table; the literals in TextTables do.
  explicit TextTable(std::string_view assetPrefix) : assetPrefix(assetPrefix) {}

  void Read() {
    // For the game texts in Japanese this is "data_text_ja.txt".
    const std::string assetName = fmt::format("{}{}.txt", assetPrefix, GetNowLanguageString());
    try {
      // Parsing finishes before LoadData clears anything, so a malformed file throws while the old
      // texts are still in place.
      if (const auto text = Assets::Current().Read(assetName)) LoadData(TableText::Parse(*text));
    } catch (const std::runtime_error& error) {
      Log::Warning("{} cannot be read: {}", assetName, error.what());
    }
  }

  // The reference is good only until the next Read, which may clear the map. While a language
  // cannot be loaded, each call tries the file again and then returns the empty table.
  const Texts& Current() {
    static const Texts kNone;
    const std::string language = GetNowLanguageString();
    if (!languages.contains(language)) Read();
    const auto found = languages.find(language);
    return found == languages.end() ? kNone : found->second;
  }

 private:
  // The first column holds the keys; the header names the language of each further one.
  void LoadData(const TableText& table) {
    // The file replaces all languages, so one that it lacks is read again when it is next asked
    // for.
    languages.clear();
    for (size_t column = 1; column < table.header.size(); ++column) {
      Texts& texts = languages[table.header[column]];
      for (const TextList& row : table.rows) {
        // A row that is too short has no text in this language, so its key counts as missing there
        // rather than as empty. The check also guarantees that row[0] exists.
        if (column < row.size()) texts.Add(row[0], row[column]);
      }
    }
  }

  std::string_view assetPrefix;
  StringMap<Texts> languages;
};

struct TextTables {
  TextTable system{"data_system_text_"};
  TextTable nicknames{"data_nickname_text_"};
  TextTable game{"data_text_"};
  std::vector<std::string> invalidWords;
};

TextTables& State() { return WorldState<TextTables>(); }

// The tables spell a line break as a backslash and an n.
std::string WithLineBreaks(std::string_view text) { return ReplaceAll(text, "\\n", "\n"); }

std::string LookUp(TextTable& table, std::string_view textId, std::string_view missingMark) {
  if (const std::string* text = table.Current().Find(textId)) return WithLineBreaks(*text);
  ReportMissing("text", textId);
  return fmt::format("{}{}", missingMark, textId);
}

}  // namespace

int GetNowLanguage() { return GameOptions::GetLanguageCode(); }
bool IsJapanese() { return GetNowLanguage() == GameOptions::kJapanese; }
// Every language other than Japanese uses the English texts.
std::string GetNowLanguageString() { return IsJapanese() ? "ja" : "en"; }

void ReadSystemText() { State().system.Read(); }
void ReadNicknameText() { State().nicknames.Read(); }
void ReadText() { State().game.Read(); }

void ReadInvalidWordData() {
  const auto text = Assets::Current().Read("data_bannedwords.txt");
  // Carriage returns are removed because a word ending in one would never equal the value being
  // checked. Unlike the text tables, a missing file empties this list.
  State().invalidWords = text ? Split(ReplaceAll(*text, "\r", ""), '\n') : std::vector<std::string>();
}

bool HasText(std::string_view textId) { return State().game.Current().contains(textId); }

std::string GetText(std::string_view textId) { return LookUp(State().game, textId, "TEXT ID : "); }
std::string GetSystemText(std::string_view textId) { return LookUp(State().system, textId, "SYSTEM ID : "); }

std::string FillText(std::string_view textId, std::string_view text, std::span<const FormatArgument> arguments) {
  bool isSound = false;
  std::string filled = FormatList(text, arguments, &isSound);
  if (isSound) return filled;
  ReportFault(fmt::format("the text {} does not fit its {} arguments", textId, arguments.size()));
  return fmt::format("TEXT ID ERROR : {}", textId);
}

std::vector<std::string> GetTexts(std::string_view textId) {
  std::vector<std::string> matches;
  for (const auto& [key, text] : State().game.Current()) {
    // The id may stand anywhere in the key, so "TIP_1" also matches "TIP_10".
    if (Contains(key, textId)) matches.push_back(WithLineBreaks(text));
  }
  return matches;
}

std::string GetTextId(std::string_view text) {
  for (const auto& [key, stored] : State().game.Current()) {
    // The comparison uses the text as stored, with its line breaks still spelled out, so a text
    // with real line breaks from GetText is not found.
    if (stored == text) return key;
  }
  return "";
}

std::string GetRandomNicknameText() {
  const Texts& nicknames = State().nicknames.Current();
  // This has to come before the random choice, which needs at least one entry.
  if (nicknames.empty()) return "NICKNAME TEXT ERROR";
  return WithLineBreaks(std::next(nicknames.begin(), Random::Range(0, static_cast<int>(nicknames.size())))->second);
}

// Only a whole word matches; a banned word inside a longer value is not noticed.
bool IsEqualInvalidWords(std::string_view value) { return std::ranges::count(State().invalidWords, value) > 0; }

}  // namespace tambrel::TextDataManager
