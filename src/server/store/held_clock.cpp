#include "server/store/held_clock.h"

namespace tambrel::server {

HeldClock::HeldClock(Database& database) : database(database) {
  database.Run(R"(CREATE TABLE IF NOT EXISTS held_clock (
      id INTEGER PRIMARY KEY CHECK (id = 1),
      latest INTEGER NOT NULL))");
}

// Read from the file each time: a transaction that is undone takes its time back with it.
int64_t HeldClock::Hold(int64_t clock) {
  const auto rows = database.Run("SELECT latest FROM held_clock WHERE id = 1");
  if (!rows.empty() && rows.front().Integer(0) >= clock) return rows.front().Integer(0);
  database.Run("INSERT OR REPLACE INTO held_clock (id, latest) VALUES (1, ?)", {clock});
  return clock;
}

}  // namespace tambrel::server
