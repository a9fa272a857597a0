/*
 * Builds the text of guild chat lines and keeps the latest of them for each guild in the database.
 * A bar parts the fields of a line and a comma the arguments of a system line, so text put into a
 * line has its own separators swapped for their full-width forms. The store treats a finished line
 * as plain text and never takes it apart.
 */
#include "server/sockets/guild_rooms.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "server/sockets/chat_text.h"

namespace tambrel::server {
namespace {

// A character's place here is its value as a digit, so another order would change what the stamps
// of lines already kept stand for.
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kBar = "|";
constexpr std::string_view kFullWidthBar = "\uFF5C";
constexpr std::string_view kComma = ",";
constexpr std::string_view kFullWidthComma = "\uFF0C";
// The chat's input takes a line of these, as of plain spaces, for blank.
constexpr std::string_view kIdeographicSpace = "\u3000";

// The text key that words each kind of line the server writes, with the arguments that the kind carries.
struct Wording {
  std::string_view kind;
  std::string_view key;
};
// A kind must match one of these exactly; apart from an invitation, `SystemText` refuses others.
constexpr Wording kWordings[] = {
    {"GuildJoin", "TEXT_GUILD_CHAT_JOIN"},
    {"GuildLeave", "TEXT_GUILD_CHAT_LEAVE"},
    {"GuildKickout", "TEXT_GUILD_CHAT_KICKOUT"},
    {"GuildMemberGradeChange", "TEXT_GUILD_CHAT_GRADE_CHANGE"},
    {"GuildScrollPurchase", "TEXT_GUILD_CHAT_SCROLL_PURCHASE"},
    {"GuildScrollSuccess", "TEXT_GUILD_CHAT_SCROLL_SUCCESS"},
    {"GuildRankUp", "TEXT_GUILD_CHAT_RANK_UP"},
    {"GuildPromotion", "TEXT_GUILD_CHAT_PROMOTION"},
    {"GuildNotification", "TEXT_GUILD_CHAT_WEEKLY_RANK"},
};
constexpr std::string_view kInvite = "InviteGame";

// Without the plain and the ideographic spaces around it.
std::string_view TrimSpaces(std::string_view text) {
  // Repeated until a pass changes nothing, because the two sorts of space may alternate. With an
  // ideographic, a plain and another ideographic space in front, the first pass removes one and
  // the second the other two.
  for (std::string_view before; before != text;) {
    before = text;
    text = Trim(text);
    while (text.starts_with(kIdeographicSpace)) text.remove_prefix(kIdeographicSpace.size());
    while (text.ends_with(kIdeographicSpace)) text.remove_suffix(kIdeographicSpace.size());
  }
  return text;
}

}  // namespace

namespace guild_lines {

// The lowest digit comes out first, hence the reversal: 125 is 2 * 62 + 1, gives '1' and then '2',
// and reads "21". Zero and negative values give "0".
std::string Base62(int64_t value) {
  if (value <= 0) return "0";
  std::string digits;
  for (; value > 0; value /= 62) digits.push_back(kDigits[static_cast<size_t>(value % 62)]);
  std::ranges::reverse(digits);
  return digits;
}

std::optional<std::string> MemberText(std::string_view typed) {
  if (!IsSayable(typed)) return std::nullopt;
  const std::string_view text = TrimSpaces(typed);
  // Counted in characters, not bytes, and after trimming. Swapping the bars below is one character
  // for one, so it cannot take the text past the limit.
  const size_t length = DecodeUtf8(text).size();
  if (length == 0 || length > kLongestText) return std::nullopt;
  return ReplaceAll(text, kBar, kFullWidthBar);
}

// Unlike a member's text, an argument also loses its plain commas, since `SystemText` parts
// arguments with them.
std::string Argument(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, kBar, kFullWidthBar), kComma, kFullWidthComma);
}

// For example, 125 and "7|hi" give "21|7|hi".
std::string Stamped(int64_t milliseconds, std::string_view whoAndText) {
  return Base62(milliseconds) + '|' + std::string(whoAndText);
}

std::optional<std::string> SystemText(std::string_view kind, const std::vector<std::string>& arguments) {
  if (kind == kInvite) {
    // An invitation has no text key and needs exactly two arguments, joined by an underscore.
    if (arguments.size() != 2) return std::nullopt;
    return fmt::format("{}|{}_{}", kind, Argument(arguments[0]), Argument(arguments[1]));
  }
  const auto wording = std::ranges::find(kWordings, kind, &Wording::kind);
  if (wording == std::end(kWordings)) return std::nullopt;
  // "GuildJoin" with the argument "Ann" gives "GuildJoin|TEXT_GUILD_CHAT_JOIN,Ann". The number of
  // arguments is not checked, so the caller must pass those the wording expects, in order.
  std::string text = fmt::format("{}|{}", kind, wording->key);
  for (const std::string& argument : arguments) text += ',' + Argument(argument);
  return text;
}

}  // namespace guild_lines

// Keeps a reference, so the database must outlive the store. Row numbers rise and are not used
// again, which lets them stand for the order in which lines came.
GuildRoomStore::GuildRoomStore(Database& database) : database(database) {
  database.Run(R"(CREATE TABLE IF NOT EXISTS guild_room_lines (
      number INTEGER PRIMARY KEY AUTOINCREMENT,
      guild TEXT NOT NULL,
      line TEXT NOT NULL))");
  database.Run("CREATE INDEX IF NOT EXISTS guild_room_lines_by_guild ON guild_room_lines (guild, number)");
}

void GuildRoomStore::Keep(std::string_view guild, std::string_view line) {
  database.Run("INSERT INTO guild_room_lines (guild, line) VALUES (?, ?)", {guild, line});
  // Runs after the insert so that the new line counts: once a guild is full, each new line pushes
  // out its oldest. Both conditions name the guild, so other guilds' lines neither count nor go.
  database.Run(R"(DELETE FROM guild_room_lines WHERE guild = ? AND number NOT IN
      (SELECT number FROM guild_room_lines WHERE guild = ? ORDER BY number DESC LIMIT ?))",
               {guild, guild, kKeptLines});
}

// Oldest first; a guild without lines gives an empty list.
std::vector<std::string> GuildRoomStore::Lines(std::string_view guild) const {
  std::vector<std::string> lines;
  for (const Database::Row& row :
       database.Run("SELECT line FROM guild_room_lines WHERE guild = ? ORDER BY number", {guild})) {
    lines.push_back(row.Text(0));
  }
  return lines;
}

bool GuildRoomStore::IsEmpty(std::string_view guild) const {
  return database.Run("SELECT 1 FROM guild_room_lines WHERE guild = ? LIMIT 1", {guild}).empty();
}

void GuildRoomStore::Forget(std::string_view guild) {
  database.Run("DELETE FROM guild_room_lines WHERE guild = ?", {guild});
}

}  // namespace tambrel::server
