#include "engine/text/line_breaking.h"

#include <string_view>

namespace tambrel {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}’”…‥、。，．・：；！？％）］｝〉》」』】〕ー〜～々ゝゞヽヾ♪"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverLast = U"([{‘“（［｛〈《「『【〔";

// Kana, ideographs and their full-width marks. Hangul is not among them: it has spaces between its words.
bool IsWrittenWithoutSpaces(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFF9F);
}

}  // namespace

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsBreakingSpace(after)) return false;
  if (IsBreakingSpace(before)) return true;
  const bool afterHyphen = before == '-' && after >= 'a' && after <= 'z';
  if (!afterHyphen && !IsWrittenWithoutSpaces(before) && !IsWrittenWithoutSpaces(after)) return false;
  return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

}  // namespace tambrel
