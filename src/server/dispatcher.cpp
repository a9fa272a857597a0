/*
 * Turns a request's name and body into a status and an answer text, and lets the socket servers
 * read and write the same stores. A signed command is opened and hashed first, then answered
 * inside InTurn, which holds one mutex and one transaction around the session checks, the handler
 * and the remembering of its answer. A sign-in takes its turns itself, through the desk it is
 * given. Guild notices gathered in a turn reach the rooms after its commit. TellRooms and SeedRoom
 * run within their caller's turn and must not take another, since the mutex is not recursive.
 */
#include "server/dispatcher.h"

#include <fmt/format.h>

#include <type_traits>
#include <utility>

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "server/game/friends.h"
#include "server/game/guild_members.h"
#include "server/game/profile.h"
#include "server/game/purse.h"
#include "server/game/standings.h"
#include "server/refusal.h"
#include "server/sign_in.h"

namespace tambrel::server {

// The parameters share their names with the members and have been moved from by the time the paths
// are built, hence `this->settings`.
Dispatcher::Dispatcher(ServerSettings settings, CommandTable commands)
    : settings(std::move(settings)),
      commands(std::move(commands)),
      database(std::filesystem::absolute(this->settings.dataFolder) / "accounts.sqlite"),
      checkpoints(database, std::filesystem::absolute(this->settings.dataFolder) / "accounts.sqlite",
                  [this](const std::function<void()>& work) {
                    // The same mutex as the commands', so that checkpoint work does not fall in
                    // the middle of a command's transaction.
                    const std::scoped_lock lock(turn);
                    work();
                  }) {
  guilds.SetNoticeSink([this](const std::vector<GuildNotice>& notices) { TellRooms(notices); });
  WatchStandings(accounts);
}

template <class Work>
auto Dispatcher::InTurn(const Work& work) {
  // Taken before the transaction opens and, being declared first, released after it has ended, on
  // an exception too.
  const std::scoped_lock lock(turn);
  // A turn that threw never delivered its notices; they must not go out with this one's.
  guilds.DropNotices();
  Transaction transaction(database);
  // The time from the system's clock, unless that has been set back.
  const int64_t now = clock.Hold(std::chrono::system_clock::to_time_t(settings.clock()));
  // A void result cannot be held in a variable, hence two branches with one order: work, commit,
  // deliver. An exception from `work` skips the other two, so the rooms hear of nothing that was
  // not stored.
  if constexpr (std::is_void_v<decltype(work(now))>) {
    work(now);
    transaction.Commit();
    guilds.DeliverNotices();
  } else {
    auto result = work(now);
    transaction.Commit();
    guilds.DeliverNotices();
    return result;
  }
}

Dispatcher::Reply Dispatcher::Handle(std::string_view requestName, std::string_view body, const std::string& address) {
  const CommandTable::Handler* handler = commands.Find(requestName);
  // Sign-in has no entry in the table, so a missing handler is an error only for the other names.
  if (!handler && requestName != WebCommand<ToS_AUTH>::kRequestName) {
    Log::Warning("server: no handler for {}", requestName);
    return {404};
  }

  try {
    std::string answer;
    if (handler) {
      // Checked and hashed before its turn, which only the database's work takes.
      const Signed request = OpenSigned(requestName, body);
      answer = InTurn([&](int64_t now) { return AnswerSigned(request, *handler, address, now); });
    } else {
      answer = AnswerSignIn(body, address);
    }
    return {200, std::move(answer)};
  } catch (const Refusal& refusal) {
    Log::Info("server: {} refused: {}", requestName, refusal.what());
    // A refusal is an answer that the game shows, so it goes out with status 200 under the error
    // answer's name.
    return {200, WriteAnswer(kErrorAnswerName, ToC_ERROR{refusal.popup})};
  } catch (const MalformedRequest&) {
    Log::Info("server: {} is malformed", requestName);
    return {400};
  } catch (const DatabaseError& error) {
    Log::Error("server: {} failed in the database: {}", requestName, error.what());
    return {500};
  } catch (const std::exception& error) {
    ReportFault(fmt::format("server: {}: {}", requestName, error.what()));
    return {500};
  }
}

std::string Dispatcher::AnswerSignIn(std::string_view body, const std::string& address) {
  // No turn is held here. SignIn gets InTurn as a function and calls it around its database work,
  // which leaves the slow password hashing outside.
  const SignInDesk desk{
      .accounts = accounts,
      .sessions = sessions,
      .verifiers = settings.outsideVerifiers,
      .address = address,
      .inTurn = [this](const std::function<void(int64_t)>& work) { InTurn(work); },
      .sockets = signIns,
  };
  return WriteAnswer(WebCommand<ToS_AUTH>::kAnswerName, SignIn(ReadRequest<ToS_AUTH>(body), desk));
}

// The result's `json` is a view into `body`, so the body must outlive it; Handle keeps it until
// the answer is made.
Dispatcher::Signed Dispatcher::OpenSigned(std::string_view requestName, std::string_view body) const {
  const std::optional<std::string_view> json = OpenSignedBody(body, settings.salt);
  if (!json) throw Refusal("TEXT_SERVER_BAD_SIGNATURE", Refusal::Then::Restart);
  auto sender = ReadRequest<ToS_PACKETBASE>(*json);
  const SessionStore::Digest token(sender.accessToken);
  // A client that lost an answer uses its number again, for the same request or for another. The name is part of a
  // request's identity because commands without fields have equal bodies.
  const SessionStore::Digest request(fmt::format("{}|{}", requestName, *json));
  return {.json = *json,
          .id = ParseNumber<int64_t>(sender.userId).value_or(0),
          .seq = sender.seq,
          .token = token,
          .request = request};
}

std::string Dispatcher::AnswerSigned(const Signed& request, const CommandTable::Handler& handler,
                                     const std::string& address, int64_t now) {
  const int64_t id = request.id;
  // The session is checked within the turn, so no other command can move the sequence number
  // between this check and the handler.
  const std::optional<int64_t> last = sessions.LastSequence(id, request.token);
  if (!last) throw Refusal("TEXT_SERVER_SIGNED_OUT", Refusal::Then::Restart);

  // Must come before the check of the number: a repeated request gets its stored answer, and the
  // handler does not run again.
  if (auto earlier = sessions.RecallAnswer(id, request.request)) return std::move(*earlier);
  // With 4 as the last number, 5 is the next command and 4 a reuse after a lost answer; 3 and 6
  // are refused. While the last is 0, only 1 fits.
  const bool isInStep = request.seq == *last + 1 || (request.seq == *last && *last > 0);
  if (!isInStep) throw Refusal("TEXT_SERVER_OUT_OF_STEP", Refusal::Then::Restart);

  Call call{Account(database, id), accounts, guilds, content, now, address, settings.outsideVerifiers, &signIns};
  NoteCommand(call);
  // Counted after NoteCommand and compared before KeepStandings, so that only rows changed by the
  // handler decide whether its answer is stored.
  const int64_t rowsBefore = database.RowsChanged();
  std::string answer = handler(call, request.json);
  const bool isChanged = database.RowsChanged() != rowsBefore;
  // While the command's own changes are few.
  KeepStandings(call);
  // In the same transaction as the command's changes, so that neither is on disk without the
  // other. An answer that changed nothing is not kept, and a repeat runs the handler afresh.
  sessions.RememberAnswer(id, request.seq, request.request,
                          isChanged ? std::optional<std::string_view>(answer) : std::nullopt);
  return answer;
}

std::optional<PlayerFacts> Dispatcher::FactsOf(int64_t player) {
  return InTurn([&](int64_t now) -> std::optional<PlayerFacts> {
    // Checked before anything is loaded for the id, so an unknown player gives an empty result
    // instead of default facts.
    if (!accounts.Find(player)) return std::nullopt;
    Call call{Account(database, player), accounts, guilds, content, now, {}, settings.outsideVerifiers, &signIns};
    const std::optional<Guild> guild = GuildOf(call, call.account);
    return PlayerFacts{.id = player,
                       .nickname = call.account.Load<Profile>().nickname,
                       .level = Purse(call).Level(),
                       .guild = guild ? guild->name : std::string(),
                       .friends = call.account.Load<Friends>().listed,
                       .guildId = guild ? guild->id : 0};
  });
}

// With the guild's member count as it stands after the command.
void Dispatcher::TellRooms(const std::vector<GuildNotice>& notices) {
  // Called with the turn held and the command committed, so it uses the stores directly. An error
  // that got out of here would turn a stored command's answer into a 500.
  try {
    for (const GuildNotice& notice : notices) {
      const std::string guild = std::to_string(notice.guild);
      const std::optional<Guild> stored = guilds.Find(notice.guild);
      // The guild is gone after this command: its kept lines go too, and the notice carries a
      // member count of 0.
      if (!stored) rooms.Forget(guild);
      signIns.TellGuild({.guild = guild,
                         .kind = notice.kind,
                         .arguments = notice.arguments,
                         .player = notice.player,
                         .memberCount = stored ? static_cast<int>(stored->members.size()) : 0});
    }
  } catch (const DatabaseError& error) {
    // The command is on disk already: its answer goes, and only the room misses the news.
    Log::Error("server: a guild's room cannot be told of a command: {}", error.what());
  }
}

// The server's own guilds start with lines of their members' joining, before anything else is said there.
void Dispatcher::SeedRoom(const std::string& guild) {
  // Any kept line ends the seeding for good, so a room is seeded once at most until it is emptied.
  if (!rooms.IsEmpty(guild)) return;
  const std::optional<int64_t> id = ParseNumber<int64_t>(guild);
  const std::optional<Guild> stored = id ? guilds.Find(*id) : std::nullopt;
  if (!stored || stored->serverNumber == 0) return;
  for (const std::string& line : SeedLines(accounts, *stored)) rooms.Keep(guild, line);
}

std::vector<std::string> Dispatcher::RoomLines(const std::string& guild) {
  return InTurn([&](int64_t) {
    SeedRoom(guild);
    return rooms.Lines(guild);
  });
}

void Dispatcher::KeepLine(const std::string& guild, const std::string& line) {
  InTurn([&](int64_t) {
    // Before the new line is kept: afterwards the room would no longer be empty, and the joining
    // lines would never come.
    SeedRoom(guild);
    rooms.Keep(guild, line);
  });
}

}  // namespace tambrel::server
