#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "resources/tables/parsing.h"
#include "web/state/play_setting.h"

namespace tambrel {

// PENDING: races
enum class PLAYER_STATE {
  PLAYER_STATE_FINISH,
  PLAYER_STATE_PLAY,
  PLAYER_STATE_RETIRE,
  PLAYER_STATE_DIE,
  PLAYER_STATE_DISCONNECTED
};

// How one member of a race is doing.
struct ChampionshipPartyPlayerData {
  // Of the member's runner.
  int index = -1;
  int curStage = 0;
  int point = 0;
  // The place, from 0.
  int grade = 0;
  float playTime = 0;
  int distanceMeter = 0;
  // The local player's own record.
  bool isHost = false;
  PLAYER_STATE state = PLAYER_STATE::PLAYER_STATE_PLAY;
  // A member whose race has ended keeps its state.
  void SetState(PLAYER_STATE newState) {
    if (state == PLAYER_STATE::PLAYER_STATE_PLAY) state = newState;
  }
  void SetState(PLAYER_STATE newState, float seconds) {
    SetState(newState);
    playTime = seconds;
  }
  void SetPoint(int value) { point = value; }
  // Never below 0.
  void AddPoint(int delta) { point = std::max(point + delta, 0); }
  void SetDistanceMeter(const std::string& meters) { distanceMeter = Util::ParseInt(meters); }
  std::string playerId;
  std::string guildName;
  int64_t level = 0;
  std::string nickName;
  std::string photoUrl;
  std::string character;
  float distanceRate = 0;
  bool IsDie() const { return false; }
  float DiffCurStage(int /*stageNum*/) const { return distanceRate; }
};

// One member of a room.
struct ChampionshipPartyReadyPlayerData {
  PlaySetting playSetting;
};

// The room that a race is run from.
struct ChampionshipPartyRoomData {
  // The first is the random key that all members share.
  std::vector<std::string> mapList;
  // In running order.
  OrderedMap<std::string, std::shared_ptr<ChampionshipPartyReadyPlayerData>> playerList;
};

}  // namespace tambrel
