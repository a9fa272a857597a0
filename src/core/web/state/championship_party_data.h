#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/web/state/play_setting.h"

namespace TBX::Protocol {
enum class PlayerState : uint16_t;
enum class RoomState : uint16_t;
enum class RoomType : uint16_t;
}  // namespace TBX::Protocol

namespace tambrel {

namespace Protocol = ::TBX::Protocol;
struct GamePlayerRecord;
struct GameRoomRecord;

enum class PLAYER_STATE {
  PLAYER_STATE_FINISH,
  PLAYER_STATE_PLAY,
  PLAYER_STATE_RETIRE,
  PLAYER_STATE_DIE,
  PLAYER_STATE_DISCONNECTED
};

// Members by id, walked in the order that the waiting room's slots show: one who leaves frees a place, and the next
// to arrive takes the place freed last, so that a member replaced by a slot change keeps its slot.
template <class Value>
class RoomMemberMap {
 public:
  using Entry = std::pair<std::string, Value>;

  class const_iterator {
   public:
    const_iterator(const std::vector<std::optional<Entry>>* slots, size_t at) : slots(slots), at(at) { Skip(); }
    const Entry& operator*() const { return *(*slots)[at]; }
    const Entry* operator->() const { return &*(*slots)[at]; }
    const_iterator& operator++() {
      ++at;
      Skip();
      return *this;
    }
    bool operator==(const const_iterator& other) const { return at == other.at; }

   private:
    void Skip() {
      while (at < slots->size() && !(*slots)[at]) ++at;
    }
    const std::vector<std::optional<Entry>>* slots;
    size_t at;
  };

  // Does nothing when the id is present.
  bool Add(const std::string& id, Value value) {
    if (Find(id)) return false;
    if (freed.empty()) {
      slots.emplace_back(Entry{id, std::move(value)});
    } else {
      slots[freed.back()].emplace(id, std::move(value));
      freed.pop_back();
    }
    ++count;
    return true;
  }
  bool Remove(const std::string& id) {
    for (size_t at = 0; at < slots.size(); ++at) {
      if (!slots[at] || slots[at]->first != id) continue;
      slots[at].reset();
      freed.push_back(at);
      --count;
      return true;
    }
    return false;
  }
  const Value* Find(const std::string& id) const {
    for (const auto& slot : slots) {
      if (slot && slot->first == id) return &slot->second;
    }
    return nullptr;
  }
  Value ValueOr(const std::string& id, Value fallback = {}) const {
    const Value* found = Find(id);
    return found ? *found : fallback;
  }
  bool contains(const std::string& id) const { return Find(id) != nullptr; }
  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  const_iterator begin() const { return {&slots, 0}; }
  const_iterator end() const { return {&slots, slots.size()}; }

 private:
  std::vector<std::optional<Entry>> slots;
  std::vector<size_t> freed;
  size_t count = 0;
};

// How one member of a race is doing.
struct ChampionshipPartyPlayerData {
  ChampionshipPartyPlayerData() = default;
  ChampionshipPartyPlayerData(std::string playerId, bool isHost, std::string guildName, std::string photoUrl,
                              int64_t level, int index, std::string character, int startStage, std::string nickName,
                              std::string relayChar);

  // Sets the distance in metres from the rate too.
  void RefreshCurStage(int stageNum, float rate);
  // Read leniently, as the relay sends it.
  void SetDistanceMeter(const std::string& text);
  void SetDistanceRate(float rate) { distanceRate = rate; }
  void SetPlayTime(float seconds) { playTime = seconds; }
  void SetPoint(int value) { point = value; }
  void SetPos(float reportedX, float reportedY, float rate);
  // Where the member's icon stands on the given stage's bar: behind it, its rate, or ahead of it.
  float DiffCurStage(int stageNum) const;
  // A member whose race has ended keeps its state.
  void SetState(PLAYER_STATE newState);
  // The time is kept even when the state is not.
  void SetState(PLAYER_STATE newState, float seconds);
  bool IsEndGame() const;
  bool IsDie() const;
  // One who retired or left comes last, whatever is given.
  void SetGrade(int place);
  // Never below 0.
  void AddPoint(int delta);

  std::string playerId;
  std::string guildName;
  std::string photoUrl;
  std::string character;
  std::string relayChar;
  // Of the member's runner: 0 for the local player, -1 for none.
  int index = -1;
  int startStage = 0;
  int curStage = 0;
  // The place, from 0.
  int grade = 0;
  int point = 0;
  float x = 0;
  float y = 0;
  int64_t level = 0;
  // The local player's own record.
  bool isHost = false;
  float playTime = 0;
  // Through the current stage, from 0 to 1.
  float distanceRate = 0;
  int distanceMeter = 0;
  std::string nickName;
  PLAYER_STATE state = PLAYER_STATE::PLAYER_STATE_PLAY;
};

// One member of a room.
struct ChampionshipPartyReadyPlayerData {
  ChampionshipPartyReadyPlayerData() = default;
  // The options are read by place: the photo first, then a relay character that replaces the team's.
  explicit ChampionshipPartyReadyPlayerData(const GamePlayerRecord& player);

  void SetPlayerSetting(const PlaySetting& setting) { playSetting = setting; }
  void SetPlayerState(Protocol::PlayerState state) { playerState = state; }

  bool isLeader = false;
  std::string playerId;
  std::string nickName;
  std::string guildName;
  // A picture's address, "N" for none, or a face's id.
  std::string photoUrl;
  int64_t level = 0;
  Protocol::PlayerState playerState{};
  PlaySetting playSetting;
  // Counts from 1.
  int startStage = 0;
};

// The room that a race is run from, as the servers describe it.
struct ChampionshipPartyRoomData {
  ChampionshipPartyRoomData() = default;
  // Of a repeated member the first entry holds.
  explicit ChampionshipPartyRoomData(const GameRoomRecord& room);

  size_t playerCount() const { return playerList.size(); }
  void AddChampionshipPartyReadyPlayer(std::shared_ptr<ChampionshipPartyReadyPlayerData> member);
  void RemoveChampionshipPartyReadyPlayer(const std::string& playerId);
  // Keeps the members that run, in running order.
  void PlayerOrderListSort();

  std::string roomNumber;
  bool roomLock = false;
  Protocol::RoomState roomState{};
  Protocol::RoomType roomType{};
  RoomMemberMap<std::shared_ptr<ChampionshipPartyReadyPlayerData>> playerList;
  // The first is the random key that all members share.
  std::vector<std::string> mapList;
  std::vector<std::string> playerOrderList;
  std::string gameType;
};

// One of the waiting room's four slots.
struct ChampionshipWatingUserData {
  // An empty slot.
  ChampionshipWatingUserData() = default;
  explicit ChampionshipWatingUserData(const ChampionshipPartyReadyPlayerData& member);

  std::string id;
  std::string nickName;
  std::string photoUrl;
  int accountLevel = 0;
  std::string guildName;
  bool isExit = true;
  bool isMe = false;
  bool isReady = false;
  std::string character;
  std::string ride;
  std::string pet;
  std::string capsule;
  int startStage = 0;
};

}  // namespace tambrel
