#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tambrel {

namespace server {
struct Call;
}

// What the `account` step sets on the player's account in the driver's own server, as a long game would have left
// it: "level=25 tickets=0 keys=40 own=C004 lock=C003". The server writes it into the account's documents when the
// player next signs in, before it answers.
class AccountPreset {
 public:
  // Throws StepFailure for a setting that it does not know, or a value that does not fit it.
  void Set(std::string_view setting);
  void WriteInto(server::Call& call) const;

 private:
  std::vector<std::function<void(server::Call&)>> edits;
  // The count and the refill are written together: the server starts a refill as a count below five is written.
  std::optional<int> tickets;
  std::optional<int> refillSeconds;
};

}  // namespace tambrel
