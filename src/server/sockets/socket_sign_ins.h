#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "records/object_payloads.h"
#include "server/sockets/battle_races.h"
#include "server/sockets/guild_rooms.h"

namespace tambrel::server {

// A player as the socket servers show them to others: from the account, never from what a client says.
struct PlayerFacts {
  int64_t id = 0;
  std::string nickname;
  int level = 1;
  std::string guild;  // The guild's name, empty without one.
  // Whom the player has on their friend list, whose presence they are told.
  std::vector<int64_t> friends;
  int64_t guildId = 0;
};

// What the web server and the socket servers know of each other's players: where the socket servers listen, and the
// keys that the web server has handed out for them. Any thread may call.
class SocketSignIns {
 public:
  // "127.0.0.1:41874"; empty until the servers listen.
  struct Addresses {
    std::string lobby;
    std::string community;
  };

  // A lobby login's key, from the last lookup, with the pool that its quick play joins: "COOP", or a battle's type.
  struct LobbyPass {
    std::string key;
    std::string kind;
    std::string battleId;
  };

  // A game login's key, for the match that it was given for.
  struct GamePass {
    std::string key;
    std::string match;
  };

  // The race that a player was last matched into, as the web server's play request takes it.
  struct Race {
    std::string room;
    std::string kind;
    std::string battleId;
    P_PlaySetting team;
  };

  void SetAddresses(Addresses addresses);
  Addresses GetAddresses() const;

  // A fresh key for each sign-in; the one before it no longer logs in.
  std::string OpenCommunity(int64_t player);
  std::optional<std::string> CommunityKey(int64_t player) const;

  // The room that the player is in on the lobby server; empty when none.
  void SetRoom(int64_t player, std::string room);
  std::string RoomOf(int64_t player) const;

  // A fresh key for each lookup; it logs in again after a lost connection, until the next lookup.
  std::string OpenLobby(int64_t player, std::string kind, std::string battleId);
  std::optional<LobbyPass> Lobby(int64_t player) const;

  // Kept for reconnects while its match lasts.
  std::string OpenGame(int64_t player, const std::string& match, Race race);
  std::optional<GamePass> Game(int64_t player) const;
  // Forgets the game key, if it is still the one of `match`; the race stays known to the web server.
  void CloseGame(int64_t player, const std::string& match);
  std::optional<Race> LastRace(int64_t player) const;
  // The battle races that the game server saw run, behind a lock of their own.
  BattleRaces& Battles() { return battles; }

  // A notice for a player on line, "InviteGame" and its data; dropped for one who is not connected. The notifier must
  // not wait, nor call back into this.
  using Notifier = std::function<void(int64_t player, const std::string& type, const std::string& datas)>;
  void SetNotifier(Notifier notifier);
  void Notify(int64_t player, const std::string& type, const std::string& datas) const;
  // What a guild's command did, for the community server to tell the guild's room; the same rules as the notifier's.
  using GuildNotifier = std::function<void(const GuildNews& news)>;
  void SetGuildNotifier(GuildNotifier notifier);
  void TellGuild(const GuildNews& news) const;

 private:
  struct Player {
    std::string communityKey;
    std::optional<LobbyPass> lobby;
    std::optional<GamePass> game;
    std::string room;
    std::optional<Race> race;
  };

  mutable std::mutex guard;
  Addresses addresses;
  Notifier notifier;
  GuildNotifier guildNotifier;
  std::map<int64_t, Player> players;
  BattleRaces battles;
};

}  // namespace tambrel::server
