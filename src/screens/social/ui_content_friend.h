#pragma once

#include <cstdint>

namespace tambrel {

// A player's row in the friend lists and the top 100.
class UIContentFriend {
 public:
  // PENDING: friends
  // Which of the player's records a row, and the profile it opens, show.
  enum class RecordType : std::int32_t { FRIEND = 0, TOP100_CHAMPIONSHIP = 1, TOP100_CHAMPIONSHIP_SEASON = 2 };
};

}  // namespace tambrel
