#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/format.h"

// The texts of the current language, by key. System and nickname texts are built in; game texts come with the bundles.
// Each table is read when it is first needed in a language. A key that is missing is reported as a fault.
namespace tambrel::TextDataManager {

// The language setting's code, and "ja" or "en".
int GetNowLanguage();
std::string GetNowLanguageString();
bool IsJapanese();

// Each reads its file again. A table whose file is missing or malformed stays as it was.
void ReadSystemText();
void ReadNicknameText();
void ReadText();
void ReadInvalidWordData();

// For keys that may rightly be absent.
bool HasText(std::string_view textId);

// A missing key gives "TEXT ID : " or "SYSTEM ID : " and the key.
std::string GetText(std::string_view textId);
std::string GetSystemText(std::string_view textId);

// Gives "TEXT ID ERROR : " and the key when the text's placeholders do not fit the arguments.
std::string FillText(std::string_view textId, std::string_view text, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string GetText(std::string_view textId, const Arguments&... arguments) {
  return FillText(textId, GetText(textId), std::array{FormatArgument(arguments)...});
}

template <class... Arguments>
std::string GetSystemText(std::string_view textId, const Arguments&... arguments) {
  return FillText(textId, GetSystemText(textId), std::array{FormatArgument(arguments)...});
}

// Every game text whose key contains this one, in the table's order.
std::vector<std::string> GetTexts(std::string_view textId);
// The key of the first game text that is stored exactly so; empty when there is none.
std::string GetTextId(std::string_view text);
std::string GetRandomNicknameText();
// False for everything until the banned words have been read.
bool IsEqualInvalidWords(std::string_view value);

}  // namespace tambrel::TextDataManager
