#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages.h"

// The records that several messages carry, as plain values: read from a received table, or written into a builder.
namespace tambrel {

// A member's loadout, as object ids; empty for a missing one.
struct PlayerSettingRecord {
  std::string character;
  std::string ride;
  std::string pet;
  std::string capsule;
  std::string relayChar;

  static PlayerSettingRecord Read(const Protocol::PlayerSetting* table);
  flatbuffers::Offset<Protocol::PlayerSetting> Write(flatbuffers::FlatBufferBuilder& builder) const;
  bool operator==(const PlayerSettingRecord&) const = default;
};

struct GamePlayerRecord {
  bool isLeader = false;
  std::string playerId;
  std::string nickName;
  std::string guildName;
  int64_t level = 0;
  Protocol::PlayerState playerState = Protocol::PlayerState::PlayerState_None;
  PlayerSettingRecord playerSetting;
  uint16_t startStage = 0;
  Options options;

  // The first option's value, whatever its key (a client sends "N" when it has no photo); empty without options.
  std::string PhotoUrl() const;
  // The second option's value when there is one, which overrides the loadout's.
  std::string RelayChar() const;

  static GamePlayerRecord Read(const Protocol::GamePlayer& table);
  // With a loadout table already built, the record refers to that one instead of writing its own.
  flatbuffers::Offset<Protocol::GamePlayer> Write(flatbuffers::FlatBufferBuilder& builder,
                                                  flatbuffers::Offset<Protocol::PlayerSetting> setting = 0) const;
  // How a client tells its own photo: one pair, with "N" for none.
  static Options PhotoOptions(const std::string& photoUrl);
};

struct GameRoomRecord {
  // One entry per player id, the first of any repeats.
  std::vector<GamePlayerRecord> playerList;
  std::string roomNumber;
  bool roomLock = false;
  Protocol::RoomType roomType = Protocol::RoomType::RoomType_None;
  std::string gameType;
  Protocol::RoomState roomState = Protocol::RoomState::RoomState_None;
  std::vector<std::string> mapList;
  // The members' ids in running order.
  std::vector<std::string> playerOrderList;

  const GamePlayerRecord* Find(const std::string& playerId) const;

  static GameRoomRecord Read(const Protocol::GameRoom& table);
  flatbuffers::Offset<Protocol::GameRoom> Write(flatbuffers::FlatBufferBuilder& builder) const;
};

}  // namespace tambrel
