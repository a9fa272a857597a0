/*
 * Looks up a monster's fixed traits by its code in a table built at compile time. The rows fill
 * the struct in the order of its fields, so a field added or moved there must be matched in each
 * row.
 */
#include "run/objects/monster/monster_kind.h"

#include <algorithm>

namespace tambrel {

// The result refers to static data, so it can be kept for the whole run. A twin needs a row of its
// own, or the changed monster would fall back to a score of zero: MONS_1_1 is worth 110 and its
// twin GOLD_1_1 330. MONS_4_1 names no twin, so a grade change does not turn it into GOLD_4_1.
const MonsterKind& MonsterKind::Of(std::string_view code) {
  using enum Family;
  // Its default fields give a common monster with no twin and no guide.
  static constexpr MonsterKind kUnlisted;
  // clang-format off
  static constexpr MonsterKind kKinds[] = {
      // code       family     score               twin        guide       golden skipsAlarm
      {"MONS_1_1",  Common,    DEFAULT_SCOREPOINT, "GOLD_1_1", "G_MON_1",  false, false},
      {"MONS_2_1",  Common,    DEFAULT_SCOREPOINT, "GOLD_2_1", "G_MON_1",  false, false},
      {"MONS_3_1",  Common,    DEFAULT_SCOREPOINT, "GOLD_3_1", "",         false, false},
      {"MONS_4_1",  Common,    GOLD_SCOREPOINT,    "",         "G_MON_2",  false, false},
      {"MONS_5_1",  Common,    GOLD_SCOREPOINT,    "",         "G_MON_2",  false, false},
      {"MONS_6_1",  Common,    DEFAULT_SCOREPOINT, "GOLD_6_1", "G_MON_3",  false, true},
      {"GOLD_1_1",  Common,    GOLD_SCOREPOINT,    "",         "G_MON_1",  true,  false},
      {"GOLD_2_1",  Common,    GOLD_SCOREPOINT,    "",         "G_MON_1",  true,  false},
      {"GOLD_3_1",  Common,    GOLD_SCOREPOINT,    "",         "",         true,  false},
      {"GOLD_4_1",  Common,    GOLD_SCOREPOINT,    "",         "",         true,  false},
      {"GOLD_5_1",  Common,    GOLD_SCOREPOINT,    "",         "",         true,  false},
      {"GOLD_6_1",  Common,    GOLD_SCOREPOINT,    "",         "G_MON_3",  true,  true},
      {"PCO_1",     Pico,      DEFAULT_SCOREPOINT, "PCO_3",    "G_MON_4",  false, false},
      {"PCO_2",     Pico,      DEFAULT_SCOREPOINT, "",         "",         false, false},
      {"PCO_3",     Pico,      GOLD_SCOREPOINT,    "",         "G_MON_4",  true,  false},
      {"BMONS_1",   BubbleBox, BUBBLE_SCORE,       "",         "G_BUBBLE", false, false},
      {"BMONS_2",   BubbleBox, BUBBLEGOLD_SCORE,   "",         "",         false, false},
      {"GHOST",     Ghost,     0,                  "",         "G_GHOST",  false, true},
      {"RINGCANDY", RingCandy, 500,                "",         "",         false, true},
  };
  // clang-format on
  const MonsterKind* found = std::ranges::find(kKinds, code, &MonsterKind::code);
  // Codes are compared by their text, and the first matching row wins.
  return found != std::end(kKinds) ? *found : kUnlisted;
}

}  // namespace tambrel
