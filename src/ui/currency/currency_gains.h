#pragma once

#include <array>
#include <string>
#include <vector>

namespace tambrel {

// What the currency bar can announce, in the order of its notice. The first four are also counted on the bar.
enum class Gain {
  Exp,
  Ruby,
  Gold,
  Crystal,
  RubyBox,
  RubyBox3000,
  CharCard,
  SpecialTicket,
  GuildExp,
  GuildCoin,
  EquipmentBox,
  ChallengeKey,
};
inline constexpr int kGainCount = 12;

// An amount of each.
class CurrencyGains {
 public:
  // What the latest answers have added to the player's state, less the rewards of the levels gained: the rank-up
  // overlay hands those out afterwards.
  static CurrencyGains FromStore();
  // From texts such as "GOLD:500". Of two of a kind the later counts, and kinds that the bar lacks are left out.
  static CurrencyGains FromRewardTexts(const std::vector<std::string>& rewards);

  int& operator[](Gain gain) { return amounts[static_cast<int>(gain)]; }
  int operator[](Gain gain) const { return amounts[static_cast<int>(gain)]; }
  bool IsAnyAboveZero() const;

 private:
  std::array<int, kGainCount> amounts{};
};

// Its type word in reward texts; empty for cards.
const char* RewardKeyOf(Gain gain);
// A box is announced by this text, with no amount. Null for all else.
const char* BoxTextKeyOf(Gain gain);

}  // namespace tambrel
