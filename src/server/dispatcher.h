#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/command_table.h"
#include "server/game/game_content.h"
#include "server/game/guilds.h"
#include "server/server_settings.h"
#include "server/sockets/guild_rooms.h"
#include "server/sockets/socket_sign_ins.h"
#include "server/store/account_store.h"
#include "server/store/database.h"
#include "server/store/held_clock.h"
#include "server/store/session_store.h"

namespace tambrel::server {

// Takes a command from its body to its answer: checks who sent it and when, and runs its handler in one transaction
// that is on disk before the answer leaves.
class Dispatcher {
 public:
  struct Reply {
    int status;
    std::string body;
  };

  Dispatcher(ServerSettings settings, CommandTable commands);

  // Any thread may call this; commands take turns, but a sign-in hashes its password outside its turn. `address` is
  // the server's own, for the sign-in answer.
  Reply Handle(std::string_view requestName, std::string_view body, const std::string& address);

  // What the socket servers share with the commands.
  SocketSignIns& SignIns() { return signIns; }
  // Who the account is, as its room mates see it; empty when there is no such account. Any thread may call this.
  std::optional<PlayerFacts> FactsOf(int64_t player);
  // A guild room's kept lines, and a new one to keep. Any thread may call these.
  std::vector<std::string> RoomLines(const std::string& guild);
  void KeepLine(const std::string& guild, const std::string& line);

 private:
  // Runs `work` alone, in one transaction that is on disk when this returns, and hands it the server's time.
  template <class Work>
  auto InTurn(const Work& work);
  void TellRooms(const std::vector<GuildNotice>& notices);
  void SeedRoom(const std::string& guild);
  std::string AnswerSignIn(std::string_view body, const std::string& address);
  // A signed command's sender, as its body names them.
  struct Signed {
    std::string_view json;  // The request within the body.
    int64_t id;
    int64_t seq;
    SessionStore::Digest token;
    SessionStore::Digest request;  // Of its name and its JSON.
  };
  Signed OpenSigned(std::string_view requestName, std::string_view body) const;
  std::string AnswerSigned(const Signed& request, const CommandTable::Handler& handler, const std::string& address,
                           int64_t now);

  const ServerSettings settings;
  const CommandTable commands;
  GameContent content{settings};

  std::mutex turn;
  Database database;
  LogCheckpoints checkpoints;
  AccountStore accounts{database};
  GuildStore guilds{database};
  SessionStore sessions{database};
  HeldClock clock{database};
  GuildRoomStore rooms{database};
  SocketSignIns signIns;
};

}  // namespace tambrel::server
