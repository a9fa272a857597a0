/*
 * Copies rooms, players and loadouts between FlatBuffers tables and plain structs. Reading goes
 * from the room down to each player and its loadout, and the copies do not depend on the received
 * body. Writing runs from the inside out, because a builder needs strings, vectors and inner
 * tables finished before the table that refers to them.
 */
#include "protocol/records.h"

#include <unordered_set>

namespace tambrel {

// The values fill the struct in the order its fields are declared. All five are strings, so a
// changed order on either side would still compile and silently swap them.
PlayerSettingRecord PlayerSettingRecord::Read(const Protocol::PlayerSetting* table) {
  if (!table) return {};
  return {std::string(Text(table->Character())), std::string(Text(table->Ride())), std::string(Text(table->Pet())),
          std::string(Text(table->Capsule())), std::string(Text(table->RelayChar()))};
}

flatbuffers::Offset<Protocol::PlayerSetting> PlayerSettingRecord::Write(flatbuffers::FlatBufferBuilder& builder) const {
  return Protocol::CreatePlayerSetting(builder, builder.CreateString(character), builder.CreateString(ride),
                                       builder.CreateString(pet), builder.CreateString(capsule),
                                       builder.CreateString(relayChar));
}

std::string GamePlayerRecord::PhotoUrl() const { return options.empty() ? std::string() : options[0].second; }

// An empty second value still wins over the loadout. With only the pair from PhotoOptions there is
// one option, so the loadout's character is returned.
std::string GamePlayerRecord::RelayChar() const {
  return options.size() >= 2 ? options[1].second : playerSetting.relayChar;
}

GamePlayerRecord GamePlayerRecord::Read(const Protocol::GamePlayer& table) {
  GamePlayerRecord record;
  record.isLeader = table.IsLeader();
  record.playerId = Text(table.PlayerId());
  record.nickName = Text(table.NickName());
  record.guildName = Text(table.GuildName());
  record.level = table.Level();
  record.playerState = table.PlayerState();
  record.playerSetting = PlayerSettingRecord::Read(table.PlayerSetting());
  record.startStage = table.StartStage();
  record.options = ReadOptions(table.Options());
  return record;
}

flatbuffers::Offset<Protocol::GamePlayer> GamePlayerRecord::Write(
    flatbuffers::FlatBufferBuilder& builder, flatbuffers::Offset<Protocol::PlayerSetting> setting) const {
  const auto id = builder.CreateString(playerId);
  const auto nick = builder.CreateString(nickName);
  const auto guild = builder.CreateString(guildName);
  // A setting passed in must come from this same builder, and the record's own playerSetting is
  // then not written.
  if (setting.IsNull()) setting = playerSetting.Write(builder);
  const auto pairs = WriteOptions(builder, options);
  return Protocol::CreateGamePlayer(builder, isLeader, id, nick, guild, level, playerState, setting, startStage, pairs);
}

// An empty address goes out as "N", and PhotoUrl gives back that "N", not an empty string.
Options GamePlayerRecord::PhotoOptions(const std::string& photoUrl) {
  return {{"PhotoUrl", photoUrl.empty() ? "N" : photoUrl}};
}

// The pointer leads into playerList and is good only until that list changes.
const GamePlayerRecord* GameRoomRecord::Find(const std::string& playerId) const {
  for (const GamePlayerRecord& player : playerList) {
    if (player.playerId == playerId) return &player;
  }
  return nullptr;
}

GameRoomRecord GameRoomRecord::Read(const Protocol::GameRoom& table) {
  GameRoomRecord record;
  if (const auto* players = table.PlayerList()) {
    std::unordered_set<std::string> seen;
    for (const Protocol::GamePlayer* player : *players) {
      // insert reports true only for an id not seen before, so players A, B, A become A, B.
      // Players without an id all count as the empty id, and only the first of them is kept.
      if (seen.insert(std::string(Text(player->PlayerId()))).second) {
        record.playerList.push_back(GamePlayerRecord::Read(*player));
      }
    }
  }
  record.roomNumber = Text(table.RoomNumber());
  record.roomLock = table.RoomLock();
  record.roomType = table.RoomType();
  record.gameType = Text(table.GameType());
  record.roomState = table.RoomState();
  record.mapList = ReadTexts(table.MapList());
  // Taken as sent: the ids are not matched against playerList, so Find may return null for one of
  // them.
  record.playerOrderList = ReadTexts(table.PlayerOrderList());
  return record;
}

flatbuffers::Offset<Protocol::GameRoom> GameRoomRecord::Write(flatbuffers::FlatBufferBuilder& builder) const {
  std::vector<flatbuffers::Offset<Protocol::GamePlayer>> players;
  players.reserve(playerList.size());
  // Repeated ids are written as they stand; only Read drops them.
  for (const GamePlayerRecord& player : playerList) players.push_back(player.Write(builder));
  const auto playerVector = builder.CreateVector(players);
  const auto number = builder.CreateString(roomNumber);
  const auto type = builder.CreateString(gameType);
  const auto maps = WriteTexts(builder, mapList);
  const auto order = WriteTexts(builder, playerOrderList);
  return Protocol::CreateGameRoom(builder, playerVector, number, roomLock, roomType, type, roomState, maps, order);
}

}  // namespace tambrel
