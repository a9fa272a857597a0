#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/database.h"

namespace tambrel::server {

// What the web server tells the community server of a guild, once the command that did it is on disk.
struct GuildNews {
  enum class Kind {
    kLine,          // A line of the server's own for the room: `line` is its kind word and text, unstamped.
    kJoin,          // `player` became a member.
    kQuit,          // `player` left.
    kKickout,       // `player` was expelled, and is told so.
    kGradeChanged,  // `player`'s grade changed.
    kDissolved,     // The guild is gone, and its room with it.
  };

  Kind kind = Kind::kLine;
  std::string guild;
  int64_t player = 0;
  int memberCount = -1;  // The guild's members after the change; -1 when it did not change.
  std::string line;

  // A system line: its kind word, a text key and the arguments that the key is written with.
  static GuildNews Line(std::string guild, std::string_view kind, std::string_view key,
                        const std::vector<std::string>& arguments);
};

// A room's line is "time|who|text": the time in milliseconds written in base 62, then the sender's id or the kind
// word of a line of the server's own, then the text. A "|" ends the text, and a "," parts a system line's arguments.
namespace guild_lines {

// The longest line a member may send, in characters, once the spaces around it are gone.
inline constexpr size_t kLongestText = 50;

std::string Base62(int64_t value);
// What a member typed, as the room keeps it: trimmed, with "|" written "｜". Nothing when it is not sound UTF-8, or
// not 1 to 50 characters long.
std::optional<std::string> MemberText(std::string_view typed);
// A name or other argument of a system line, with "," and "|" written full-width, so that it stays one argument.
std::string Argument(std::string_view text);
std::string Stamped(int64_t milliseconds, std::string_view whoAndText);

}  // namespace guild_lines

// The rooms' last lines, in the server's database, so that they outlast a restart.
class GuildRoomStore {
 public:
  static constexpr int64_t kKeptLines = 100;

  explicit GuildRoomStore(Database& database);

  // Adds a stamped line, and lets the oldest beyond the last 100 go.
  void Keep(std::string_view guild, std::string_view line);
  // Oldest first.
  std::vector<std::string> Lines(std::string_view guild) const;
  bool IsEmpty(std::string_view guild) const;
  void Forget(std::string_view guild);

 private:
  Database& database;
};

}  // namespace tambrel::server
