#pragma once

#include "records/tables/table_row.h"

namespace tambrel {

// One character on stage during a line of dialogue.
struct TextCharInfo {
  int index = 0;
  std::string id;
  std::string ani;
  // "R" faces right, anything else left.
  std::string dir;
  std::string etc;
};

// One line of a dialogue. Its numbers stay text until they are used.
struct TextScriptData {
  enum class Type { A, B, C, D };

  static TextScriptData Read(TableRow& row);

  // Null when that character is not on stage.
  const TextCharInfo* GetCharInfo(std::string_view characterId) const;
  int GetCharCount() const { return static_cast<int>(chars.size()); }
  // The speaker's place and animation; 0 and empty when the speaker is not on stage.
  int GetTextCharIndex() const;
  std::string GetTextCharAni() const;

  std::string id;
  std::string sequence;
  Type type = Type::A;
  int subType = 0;
  std::vector<TextCharInfo> chars;
  std::string startAction;
  std::string endAction;
  std::string delay;
  std::string textChar;
  std::string text;
  std::string endSequence;
  std::string textSpeed;
  std::string autoPlay;
  std::string emoticonani;
  std::string emoticonanitype;
  std::string emoticonx;
  std::string emoticony;
  std::string emoticonscl;
  std::string sound;
  std::string etc;
};

// One speech bubble during a run. Its numbers stay text until they are used.
struct TextBoxData {
  static TextBoxData Read(TableRow& row);

  std::string id;
  std::string sequence;
  std::string target;
  std::string startDelay;
  std::string textId;
  std::string textSpeed;
  std::string endDelay;
  std::string npcX;
  std::string npcY;
  std::string npcSpeed;
  std::string moveType;
  std::string npcDir;
  std::string npcAni;
  std::string charAni;
  std::string charDir;
  std::string emoticonani;
  std::string emoticonanitype;
  std::string emoticonx;
  std::string emoticony;
  std::string emoticonscl;
};

}  // namespace tambrel
