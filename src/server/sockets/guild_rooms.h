#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/database.h"

namespace tambrel::server {

// What the web server tells the community server of a guild, once the command that did it is on disk: a line of the
// server's own for the room (its kind word, such as "GuildJoin", and its arguments), or a change of the room's members
// ("JOIN", "QUIT", "KICKOUT", "GRDCHANGED", "DISSOLVE").
struct GuildNews {
  std::string guild;
  std::string kind;
  std::vector<std::string> arguments;
  int64_t player = 0;    // Whom it is about; 0 for the whole guild.
  int memberCount = -1;  // The guild's members after the command; -1 when unknown.
};

// A room's line is "time|who|text": the time in milliseconds written in base 62, then the sender's id or the kind
// word of a line of the server's own, then the text. A "|" ends the text, and a "," parts a system line's arguments.
namespace guild_lines {

// The longest line a member may send, in characters, once the spaces around it are gone.
inline constexpr size_t kLongestText = 50;

std::string Base62(int64_t value);
// What a member typed, as the room keeps it: trimmed of plain and ideographic spaces, with "|" written "｜". Nothing
// when a room may not hear it (chat_text.h), or when it is not 1 to 50 characters long.
std::optional<std::string> MemberText(std::string_view typed);
// A name or other argument of a system line, with "," and "|" written full-width, so that it stays one argument.
std::string Argument(std::string_view text);
std::string Stamped(int64_t milliseconds, std::string_view whoAndText);
// The kind word and text of a line of the server's own, as the room shows it: the kind's text key and the arguments,
// parted by ",", or for "InviteGame" the inviter and the room, parted by "_". Nothing for a kind that is no line.
std::optional<std::string> SystemText(std::string_view kind, const std::vector<std::string>& arguments);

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
