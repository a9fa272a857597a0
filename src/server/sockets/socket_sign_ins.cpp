/*
 * Keeps one record for each player, with the keys, room and last race, in a map behind a single
 * mutex. The Open methods make a key, store it and return it; the lookups hand out copies, so
 * nothing refers into the map once the lock is gone. Notices take the same mutex and run the
 * notifier while holding it. That mutex is not recursive, so a notifier that called back into this
 * object would deadlock.
 */
#include "server/sockets/socket_sign_ins.h"

#include <utility>

#include "server/store/secrets.h"

namespace tambrel::server {

void SocketSignIns::SetAddresses(Addresses newAddresses) {
  const std::scoped_lock lock(guard);
  addresses = std::move(newAddresses);
}

SocketSignIns::Addresses SocketSignIns::GetAddresses() const {
  const std::scoped_lock lock(guard);
  return addresses;
}

std::string SocketSignIns::OpenCommunity(int64_t player) {
  // Made before the lock is taken, so that other threads do not wait for it.
  std::string key = MakeSecret();
  const std::scoped_lock lock(guard);
  players[player].communityKey = key;
  return key;
}

std::optional<std::string> SocketSignIns::CommunityKey(int64_t player) const {
  const std::scoped_lock lock(guard);
  const auto found = players.find(player);
  // A record can exist without this key, for instance when SetRoom made it, and that counts as
  // having none.
  if (found == players.end() || found->second.communityKey.empty()) return std::nullopt;
  return found->second.communityKey;
}

void SocketSignIns::SetRoom(int64_t player, std::string room) {
  const std::scoped_lock lock(guard);
  players[player].room = std::move(room);
}

std::string SocketSignIns::RoomOf(int64_t player) const {
  const std::scoped_lock lock(guard);
  const auto found = players.find(player);
  return found == players.end() ? std::string() : found->second.room;
}

std::string SocketSignIns::OpenLobby(int64_t player, std::string kind, std::string battleId) {
  std::string key = MakeSecret();
  const std::scoped_lock lock(guard);
  // The pass is replaced whole, so a key is not left with the pool of an earlier lookup.
  players[player].lobby = LobbyPass{key, std::move(kind), std::move(battleId)};
  return key;
}

std::optional<SocketSignIns::LobbyPass> SocketSignIns::Lobby(int64_t player) const {
  const std::scoped_lock lock(guard);
  const auto found = players.find(player);
  return found == players.end() ? std::nullopt : found->second.lobby;
}

std::string SocketSignIns::OpenGame(int64_t player, const std::string& match, Race race) {
  std::string key = MakeSecret();
  const std::scoped_lock lock(guard);
  // The key and the race change under one lock, so no reader sees the new one beside the old.
  Player& entry = players[player];
  entry.game = GamePass{key, match};
  entry.race = std::move(race);
  return key;
}

std::optional<SocketSignIns::GamePass> SocketSignIns::Game(int64_t player) const {
  const std::scoped_lock lock(guard);
  const auto found = players.find(player);
  return found == players.end() ? std::nullopt : found->second.game;
}

void SocketSignIns::CloseGame(int64_t player, const std::string& match) {
  const std::scoped_lock lock(guard);
  const auto found = players.find(player);
  // A late close must not take a newer key: after OpenGame for "A" and then "B", closing "A"
  // leaves the pass for "B" alone.
  if (found != players.end() && found->second.game && found->second.game->match == match) found->second.game.reset();
}

std::optional<SocketSignIns::Race> SocketSignIns::LastRace(int64_t player) const {
  const std::scoped_lock lock(guard);
  const auto found = players.find(player);
  return found == players.end() ? std::nullopt : found->second.race;
}

void SocketSignIns::SetNotifier(Notifier to) {
  const std::lock_guard lock(guard);
  // Waits for a Notify under way to return; an empty function given here makes later notices drop.
  notifier = std::move(to);
}

// Under the lock, so that once the notifier is taken away no call of it is still under way. It only hands the notice
// over to the socket servers' thread.
void SocketSignIns::Notify(int64_t player, const std::string& type, const std::string& datas) const {
  const std::lock_guard lock(guard);
  if (notifier) notifier(player, type, datas);
}

void SocketSignIns::SetGuildNotifier(GuildNotifier to) {
  const std::lock_guard lock(guard);
  guildNotifier = std::move(to);
}

void SocketSignIns::TellGuild(const GuildNews& news) const {
  const std::lock_guard lock(guard);
  if (guildNotifier) guildNotifier(news);
}

}  // namespace tambrel::server
