/*
 * Turns rows of two dialogue tables into TextScriptData and TextBoxData. A script row passes
 * through two helpers, one for the layout letter and one that splits the multi-line CHARS cell
 * into characters. The lookups then match `textChar` against the ids of those parsed characters,
 * so they depend on `chars` being filled first. Nearly all other cells are copied as text.
 */
#include "records/tables/dialogue_rows.h"

#include "engine/base/strings.h"

namespace tambrel {
namespace {

// Subtracting 'A' relies on the enumerators standing in letter order from 0: "C" gives 2, which is
// Type::C. An empty cell, a small letter or a longer text such as "AB" falls back to A.
TextScriptData::Type ReadLayout(std::string_view cell) {
  const bool isKnown = cell.size() == 1 && cell[0] >= 'A' && cell[0] <= 'D';
  return static_cast<TextScriptData::Type>(isKnown ? cell[0] - 'A' : 0);
}

// A line for each character: "id#animation#facing", with an optional fourth part.
std::vector<TextCharInfo> ReadCharacters(std::string_view cell) {
  std::vector<TextCharInfo> characters;
  // Line ends are unified first; otherwise a '\r' would cling to the last part of a line, and a
  // direction "R\r" would no longer equal "R".
  for (const std::string& line : Split(ReplaceAll(cell, "\r\n", "\n"), '\n')) {
    const TextList parts = Split(line, '#');
    // This check must come before parts[0] to parts[2] are read.
    if (parts.size() < 3) throw TableError("a line of CHARS has fewer than three parts: \"" + line + "\"");
    // The index is the size before the push, so the characters are numbered from 0 in the order of
    // their lines.
    characters.push_back(
        {static_cast<int>(characters.size()), parts[0], parts[1], parts[2], parts.size() > 3 ? parts[3] : ""});
  }
  return characters;
}

}  // namespace

TextScriptData TextScriptData::Read(TableRow& row) {
  return {
      .id = row.Text("ID"),
      .sequence = row.Text("SEQUENCE"),
      .type = ReadLayout(row.Text("TYPE")),
      .subType = row.Int("SUBTYPE"),
      .chars = ReadCharacters(row.Text("CHARS")),
      .startAction = row.Text("STARTACTION"),
      .endAction = row.Text("ENDACTION"),
      .delay = row.Text("DELAY"),
      .textChar = row.Text("TEXTCHAR"),
      .text = row.Text("TEXT"),
      .endSequence = row.Text("ENDSEQUENCE"),
      .textSpeed = row.Text("TEXTSPEED"),
      .autoPlay = row.Text("AUTO"),
      .emoticonani = row.Text("EMOTICONANI"),
      .emoticonanitype = row.Text("EMOTICONANITYPE"),
      .emoticonx = row.Text("EMOTICONX"),
      .emoticony = row.Text("EMOTICONY"),
      .emoticonscl = row.Text("EMOTICONSCL"),
      .sound = row.Text("SOUND"),
      .etc = row.Text("ETC"),
  };
}

// The pointer leads into `chars`, so it holds only while this object lives and that vector is
// unchanged. If an id occurs twice, the first one is returned.
const TextCharInfo* TextScriptData::GetCharInfo(std::string_view characterId) const {
  const auto found = std::ranges::find(chars, characterId, &TextCharInfo::id);
  return found == chars.end() ? nullptr : &*found;
}

// 0 is also the index of the first character, so a caller that must tell an absent speaker apart
// needs GetCharInfo.
int TextScriptData::GetTextCharIndex() const {
  const TextCharInfo* speaker = GetCharInfo(textChar);
  return speaker ? speaker->index : 0;
}

std::string TextScriptData::GetTextCharAni() const {
  const TextCharInfo* speaker = GetCharInfo(textChar);
  return speaker ? speaker->ani : "";
}

TextBoxData TextBoxData::Read(TableRow& row) {
  return {
      .id = row.Text("ID"),
      .sequence = row.Text("SEQUENCE"),
      .target = row.Text("TARGET"),
      .startDelay = row.Text("STARTDELAY"),
      .textId = row.Text("TEXTID"),
      .textSpeed = row.Text("TEXTSPEED"),
      .endDelay = row.Text("ENDDELAY"),
      .npcX = row.Text("NPCX"),
      .npcY = row.Text("NPCY"),
      .npcSpeed = row.Text("NPCSPEED"),
      .moveType = row.Text("MOVETYPE"),
      .npcDir = row.Text("NPCDIR"),
      .npcAni = row.Text("NPCANI"),
      .charAni = row.Text("CHARANI"),
      .charDir = row.Text("CHARDIR"),
      .emoticonani = row.Text("EMOTICONANI"),
      .emoticonanitype = row.Text("EMOTICONANITYPE"),
      .emoticonx = row.Text("EMOTICONX"),
      .emoticony = row.Text("EMOTICONY"),
      .emoticonscl = row.Text("EMOTICONSCL"),
  };
}

}  // namespace tambrel
