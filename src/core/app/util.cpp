/*
 * Formats numbers for display, filters and shortens text, and compares the screen's shape with
 * 16:9. The character filters decode UTF-8 into whole characters, drop some and encode the rest,
 * so a multi-byte character is kept or removed as a unit.
 */
#include "core/app/util.h"

#include <algorithm>

#include "core/resources/text_data_manager.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/scene/screen.h"
#include "records/player_text.h"

namespace tambrel::Util {
namespace {

// The predicate names what to drop. The "valid" functions therefore pass the negated test, and the
// "invalid" ones pass the test itself and get back the offending characters.
template <class Predicate>
std::string Without(std::string_view text, Predicate isDropped) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, isDropped);
  return EncodeUtf8(characters);
}

}  // namespace

// "1234" gives "1,234" and "1234.5" gives "1,234.50".
std::string GetCommaCashString(std::string_view text) {
  return ToText(ParseFloat(text), Contains(text, ".") ? "N2" : "N0");
}

std::string ScoreToString(int64_t score) {
  constexpr int64_t kLargeUnit = 100'000'000;
  constexpr int64_t kSmallUnit = 10'000;
  if (score <= kLargeUnit || !TextDataManager::IsJapanese()) return GetCommaString(score);
  const int64_t low = score % kLargeUnit;
  // 123,456,789 splits into 1 large unit and a rest of 23,456,789, shown as 2,345 small units with
  // the last digits cut off. For 100,005,000 the rest of 5,000 is too small, so it is shown as it
  // is with the other text.
  const bool hasSmallUnits = low > kSmallUnit;
  return TextDataManager::GetText(hasSmallUnits ? "UI_CHAMPIONSHIP_SCORE_1" : "UI_CHAMPIONSHIP_SCORE_2",
                                  GetCommaString(score / kLargeUnit),
                                  GetCommaString(hasSmallUnits ? low / kSmallUnit : low));
}

// The limits are strict, so 1000 stays "1000" while 1500 becomes "1.5k". Negative values pass
// every test and are printed in full.
std::string GetSimpleIntString(int64_t value) {
  const auto amount = static_cast<float>(value);
  if (value > 1'000'000'000) return Format("{0}b", amount / 1e9f);
  if (value > 1'000'000) return Format("{0:.#}m", amount / 1e6f);
  if (value > 1'000) return Format("{0:.#}k", amount / 1e3f);
  return std::to_string(value);
}

std::string GetShortString(std::string_view value, int limit, std::string_view addStr) {
  if (Utf16Length(value) <= limit) return std::string(value);
  // The suffix comes on top of the limit: a limit of 5 with "..." can give 8 units.
  return std::string(TruncateUtf16(value, limit)).append(addStr);
}

Color HexToColor(std::string_view hex) {
  std::string digits = ReplaceAll(hex, "#", "");
  // Eight digits keep their alpha; any other length is cut to the first six, so a seventh digit is
  // ignored.
  if (digits.size() != 8) digits = digits.substr(0, 6);
  return Color::FromHex(digits).value_or(Color::FromRgb(0xFF00FF));
}

// 0.5625 is 9/16. A 2000 by 1000 screen has a ratio of 0.5 and gives 1.125; a narrower shape than
// 16:9 would fall below 1 and is held there.
float GetScreenWidthRateFromDefault() { return std::max(1.0f, 0.5625f / (Screen::Size().y / Screen::Size().x)); }

float GetScreenHeightRateFromDefault() { return std::max(1.0f, 1.7777f / Screen::Aspect()); }

std::string ConvertSafeString(std::string_view text) { return EncodeUtf8(DecodeUtf8(text)); }

std::string GetNicknameString(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  int weight = 0;
  // The lambda keeps a running total, so it relies on seeing the characters once and in order. Six
  // double-width characters make exactly 12 and fit; a seventh brings the total to 14 and is the
  // one found.
  const auto tooMuch = std::ranges::find_if(characters, [&](char32_t c) {
    weight += c <= 0x100 ? 1 : 2;
    return weight > NICKNAME_LENGTH_LIMIT;
  });
  // Erasing at a single iterator removes one character, and those after it stay.
  if (tooMuch != characters.end()) characters.erase(tooMuch);
  return EncodeUtf8(characters);
}

// Valid means that nothing offends, so an empty text passes; its length is not tested.
bool IsValidNickname(std::string_view text) { return GetInvalidNickname(text).empty(); }
std::string GetValidNickname(std::string_view text) { return Without(text, std::not_fn(IsNicknameCharacter)); }
std::string GetInvalidNickname(std::string_view text) { return Without(text, IsNicknameCharacter); }
std::string GetValidChatInput(std::string_view text) { return Without(text, std::not_fn(IsChatCharacter)); }
std::string GetInvalidChatInput(std::string_view text) { return Without(text, IsChatCharacter); }

std::string RemoveBBCodeString(std::string_view text) {
  // "[b]Hi[/b]" splits into "", "b]Hi" and "/b]", and joins again as "Hi". The first piece stands
  // before any bracket and is kept whole, so Split must return at least one piece.
  const std::vector<std::string> pieces = Split(text, '[');
  std::string plain = pieces[0];
  for (const std::string& piece : std::span(pieces).subspan(1)) {
    const size_t close = piece.rfind(']');
    // A piece with no closing bracket gets back the "[" that the split took, so "a[b" survives
    // unchanged.
    plain += close == piece.npos ? "[" + piece : piece.substr(close + 1);
  }
  return plain;
}

std::string RemoveStringName(std::string_view text) {
  // Keeps ASCII digits only and joins them: "10-2" becomes "102".
  return Without(text, [](char32_t c) { return c < '0' || c > '9'; });
}

}  // namespace tambrel::Util
