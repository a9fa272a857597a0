#pragma once

#include <cstdint>

#include "server/store/database.h"

namespace tambrel::server {

// The latest time at which the server has acted, kept with the accounts so that a restart keeps it too. Days, terms
// and daily limits go by it, so a clock that is set back undoes none of them: until it catches up, it counts as the
// latest time.
class HeldClock {
 public:
  explicit HeldClock(Database& database);

  // Unix seconds: the later of `clock` and the time held. Call it inside a transaction.
  int64_t Hold(int64_t clock);

 private:
  Database& database;
};

}  // namespace tambrel::server
