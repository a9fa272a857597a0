#pragma once

#include <string_view>

namespace tambrel {

// What a monster's code stands for.
struct MonsterKind {
  enum class Family { Common, Pico, BubbleBox, Ghost, RingCandy };

  static constexpr float DEFAULT_SCOREPOINT = 110;
  static constexpr float GOLD_SCOREPOINT = 330;
  static constexpr float BUBBLE_SCORE = 200;
  static constexpr float BUBBLEGOLD_SCORE = 500;

  // A code that is not listed is a common monster without a score.
  static const MonsterKind& Of(std::string_view code);

  bool Is(Family other) const { return family == other; }

  std::string_view code = {};
  Family family = Family::Common;
  float scorePoint = 0;
  // The code that a grade change gives it; empty for none.
  std::string_view goldenTwin = {};
  std::string_view videoGuide = {};
  bool isGolden = false;
  // It sets off without an alarm animation.
  bool skipsAlarm = false;
};

}  // namespace tambrel
