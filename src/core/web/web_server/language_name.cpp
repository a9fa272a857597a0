/*
 * Turns a language code and a country into the server's name for the language. Chinese is first
 * split by country, then a table is searched, and a code found in neither gives "Unknown".
 */
#include "core/web/web_server/language_name.h"

#include <utility>

namespace tambrel {
namespace {

// Codes are unique but names are not: "no", "nb" and "nn" all give "Norwegian". The "zh" row
// serves only countries that LanguageName has not already singled out.
constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"eu", "Basque"},     {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"zh", "Chinese"},   {"cs", "Czech"},      {"da", "Danish"},        {"nl", "Dutch"},
    {"en", "English"},    {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},       {"fr", "French"},
    {"de", "German"},     {"el", "Greek"},     {"he", "Hebrew"},     {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},        {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"no", "Norwegian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},     {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"}, {"es", "Spanish"},    {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
};

}  // namespace

// Matching is exact, so "JA" is unknown. "zh" with "SG" is simplified, with "HK" traditional, and
// with "US" plain "Chinese". The returned views refer to string literals and never dangle.
std::string_view LanguageName(std::string_view language, std::string_view country) {
  if (language == "zh" && (country == "CN" || country == "SG")) return "ChineseSimplified";
  if (language == "zh" && (country == "TW" || country == "HK" || country == "MO")) return "ChineseTraditional";
  for (const auto& [code, name] : kNames) {
    if (code == language) return name;
  }
  return "Unknown";
}

}  // namespace tambrel
