/*
 * Keeps the records of a championship party from the waiting room through the race. A room record
 * is turned into members held by id, and a waiting slot is filled from one such member. In the
 * race, a separate record for a player takes the stage, distance, points and state. SetGrade reads
 * the state, so the state must be set before the place is given.
 */
#include "core/web/state/championship_party_data.h"

#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "protocol/records.h"
#include "records/tables/parsing.h"

namespace tambrel {

ChampionshipPartyPlayerData::ChampionshipPartyPlayerData(std::string playerId, bool isHost, std::string guildName,
                                                         std::string photoUrl, int64_t level, int index,
                                                         std::string character, int startStage, std::string nickName,
                                                         std::string relayChar)
    : playerId(std::move(playerId)),
      guildName(std::move(guildName)),
      photoUrl(std::move(photoUrl)),
      character(std::move(character)),
      relayChar(std::move(relayChar)),
      index(index),
      startStage(startStage),
      curStage(startStage),
      level(level),
      isHost(isHost),
      nickName(std::move(nickName)) {}

void ChampionshipPartyPlayerData::RefreshCurStage(int stageNum, float rate) {
  curStage = stageNum;
  distanceRate = rate;
  // The rate is scaled to 1000 and passed as text without decimals, so 0.25 becomes "250" and then
  // 250.
  SetDistanceMeter(ToText(rate * 1000.0f, "F0"));
}

void ChampionshipPartyPlayerData::SetDistanceMeter(const std::string& text) { distanceMeter = Util::ParseInt(text); }

// Unlike RefreshCurStage, this leaves the stage and distanceMeter as they were.
void ChampionshipPartyPlayerData::SetPos(float reportedX, float reportedY, float rate) {
  x = reportedX;
  y = reportedY;
  distanceRate = rate;
}

// The two fixed results lie just outside the 0 to 1 of a rate, so a member on another stage can be
// told from one at either end of this bar.
float ChampionshipPartyPlayerData::DiffCurStage(int stageNum) const {
  if (curStage == stageNum) return distanceRate;
  return curStage < stageNum ? -0.1f : 1.1f;
}

// The first ending state wins: a member who has finished and then disconnects still counts as
// finished.
void ChampionshipPartyPlayerData::SetState(PLAYER_STATE newState) {
  if (!IsEndGame()) state = newState;
}

void ChampionshipPartyPlayerData::SetState(PLAYER_STATE newState, float seconds) {
  SetState(newState);
  playTime = seconds;
}

bool ChampionshipPartyPlayerData::IsEndGame() const { return state == PLAYER_STATE::PLAYER_STATE_FINISH || IsDie(); }

bool ChampionshipPartyPlayerData::IsDie() const {
  return state == PLAYER_STATE::PLAYER_STATE_RETIRE || state == PLAYER_STATE::PLAYER_STATE_DIE ||
         state == PLAYER_STATE::PLAYER_STATE_DISCONNECTED;
}

// Grades count from 0, so 3 is the last of four. A member in the DIE state is not forced there and
// keeps the given place, although IsDie covers it too.
void ChampionshipPartyPlayerData::SetGrade(int place) {
  const bool isLast = state == PLAYER_STATE::PLAYER_STATE_RETIRE || state == PLAYER_STATE::PLAYER_STATE_DISCONNECTED;
  grade = isLast ? 3 : place;
}

// Adding in 64 bits keeps the sum from overflowing before it is clamped: 5 points and a delta of
// -8 give 0, and a sum above INT32_MAX stops there.
void ChampionshipPartyPlayerData::AddPoint(int delta) {
  const int64_t sum = int64_t{point} + delta;
  point = sum < 0 ? 0 : static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

ChampionshipPartyReadyPlayerData::ChampionshipPartyReadyPlayerData(const GamePlayerRecord& player)
    : isLeader(player.isLeader),
      playerId(player.playerId),
      nickName(player.nickName),
      guildName(player.guildName),
      photoUrl(player.PhotoUrl()),
      level(player.level),
      playerState(player.playerState),
      startStage(player.startStage) {
  // The relay character comes from the player record itself, not from its setting as the other
  // four do.
  const PlayerSettingRecord& setting = player.playerSetting;
  playSetting.character = setting.character;
  playSetting.ride = setting.ride;
  playSetting.pet = setting.pet;
  playSetting.capsule = setting.capsule;
  playSetting.relayChar = player.RelayChar();
}

ChampionshipPartyRoomData::ChampionshipPartyRoomData(const GameRoomRecord& room)
    : roomNumber(room.roomNumber),
      roomLock(room.roomLock),
      roomState(room.roomState),
      roomType(room.roomType),
      mapList(room.mapList),
      playerOrderList(room.playerOrderList),
      gameType(room.gameType) {
  for (const GamePlayerRecord& member : room.playerList) {
    AddChampionshipPartyReadyPlayer(std::make_shared<ChampionshipPartyReadyPlayerData>(member));
  }
}

void ChampionshipPartyRoomData::AddChampionshipPartyReadyPlayer(
    std::shared_ptr<ChampionshipPartyReadyPlayerData> member) {
  if (!member) return;
  // The id is copied first because the next call moves member away, and its arguments may be
  // evaluated in either order.
  const std::string id = member->playerId;
  playerList.Add(id, std::move(member));
}

void ChampionshipPartyRoomData::RemoveChampionshipPartyReadyPlayer(const std::string& playerId) {
  playerList.Remove(playerId);
}

// Rebuilds the map by adding members in the listed order, so walking it gives that order. With
// members A, B and C and the list C, A, the result is C, A: B is dropped. A listed id without a
// member is skipped, and a repeated one counts once.
void ChampionshipPartyRoomData::PlayerOrderListSort() {
  RoomMemberMap<std::shared_ptr<ChampionshipPartyReadyPlayerData>> sorted;
  for (const std::string& id : playerOrderList) {
    if (const auto* member = playerList.Find(id)) sorted.Add(id, *member);
  }
  playerList = std::move(sorted);
}

ChampionshipWatingUserData::ChampionshipWatingUserData(const ChampionshipPartyReadyPlayerData& member)
    : id(member.playerId),
      nickName(member.nickName),
      photoUrl(member.photoUrl),
      // Cut to 32 bits, as the slot shows it.
      accountLevel(static_cast<int>(static_cast<uint32_t>(member.level))),
      guildName(member.guildName),
      isExit(false),
      isReady(member.playerState == Protocol::PlayerState::PlayerState_Ready),
      character(member.playSetting.character),
      ride(member.playSetting.ride),
      pet(member.playSetting.pet),
      capsule(member.playSetting.capsule),
      startStage(member.startStage) {
  // Without a web server instance no slot is marked as the player's own.
  const auto web = WebServer::Instance();
  isMe = web && member.playerId == web->UserID();
}

}  // namespace tambrel
