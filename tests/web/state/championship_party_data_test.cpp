/*
 * Follows championship party members from the waiting room into the race. The room tests add,
 * remove, sort and read members, and compare the order of playerList, since that order decides the
 * slot a member is shown in. The race tests drive a single member through stages, states, grades
 * and points, where earlier calls can limit later ones: an ended race, for instance, takes no new
 * state. The last test builds waiting-room slots from a member.
 */
#include "core/web/state/championship_party_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "protocol/records.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

std::shared_ptr<ChampionshipPartyReadyPlayerData> Member(const std::string& id) {
  auto member = std::make_shared<ChampionshipPartyReadyPlayerData>();
  member->playerId = id;
  return member;
}

// Lists the ids in the order of playerList, which is the order of the slots.
std::vector<std::string> Ids(const ChampionshipPartyRoomData& room) {
  std::vector<std::string> ids;
  for (const auto& [id, member] : room.playerList) ids.push_back(id);
  return ids;
}

TEST(ChampionshipPartyRoomDataTest, MembersKeepTheSlotsThatTheWaitingRoomShows) {
  ChampionshipPartyRoomData room;
  for (const char* id : {"A", "B", "C"}) room.AddChampionshipPartyReadyPlayer(Member(id));
  // Adding an id that is already there neither appends a second entry nor moves the first.
  room.AddChampionshipPartyReadyPlayer(Member("A"));
  EXPECT_THAT(Ids(room), ElementsAre("A", "B", "C"));

  // A slot change removes and adds again: the member stays in its place.
  room.RemoveChampionshipPartyReadyPlayer("B");
  room.AddChampionshipPartyReadyPlayer(Member("B"));
  EXPECT_THAT(Ids(room), ElementsAre("A", "B", "C"));

  // Two leave; the next arrivals take the places freed last first.
  room.RemoveChampionshipPartyReadyPlayer("A");
  room.RemoveChampionshipPartyReadyPlayer("C");
  // Removing an unknown id changes nothing and must not leave a free place behind.
  room.RemoveChampionshipPartyReadyPlayer("nobody");
  EXPECT_EQ(room.playerCount(), 1u);
  room.AddChampionshipPartyReadyPlayer(Member("D"));
  room.AddChampionshipPartyReadyPlayer(Member("E"));
  room.AddChampionshipPartyReadyPlayer(Member("F"));
  // A left place 0 and then C left place 2. D takes place 2, the last one freed, E takes place 0,
  // and F finds none free and goes to the end.
  EXPECT_THAT(Ids(room), ElementsAre("E", "B", "D", "F"));
}

TEST(ChampionshipPartyRoomDataTest, RunningOrderKeepsOnlyTheMembersThatRun) {
  ChampionshipPartyRoomData room;
  for (const char* id : {"A", "B", "C"}) room.AddChampionshipPartyReadyPlayer(Member(id));
  // X is no member and is skipped, the second A is ignored, and C, which is not listed, leaves the
  // room.
  room.playerOrderList = {"B", "A", "X", "A"};
  room.PlayerOrderListSort();
  EXPECT_THAT(Ids(room), ElementsAre("B", "A"));
  EXPECT_EQ(room.playerCount(), 2u);
}

TEST(ChampionshipPartyRoomDataTest, ARoomFromTheServerReadsEachMemberOnceAndItsOptionsByPlace) {
  GameRoomRecord sent{
      .roomNumber = "123456", .roomLock = true, .mapList = {"4711", "12"}, .playerOrderList = {"B", "A"}};
  const auto member = [](const char* id, const char* nick, Options options) {
    return GamePlayerRecord{.playerId = id,
                            .nickName = nick,
                            .playerSetting = {.character = "C001", .relayChar = "C002"},
                            .startStage = 3,
                            .options = std::move(options)};
  };
  // A is sent twice with different data to show which entry is kept. The options of B have names
  // such as "x" to show that their place counts, not their name.
  sent.playerList = {member("A", "first", {}), member("B", "", {{"PhotoUrl", "N"}, {"x", "C009"}, {"y", "C010"}}),
                     member("A", "second", {{"PhotoUrl", "face"}})};
  flatbuffers::FlatBufferBuilder builder;
  const std::string body = FinishBody(builder, sent.Write(builder));
  // The record is written to bytes and read back, so the room is built from what a message would
  // carry; body has to outlive the read.
  const ChampionshipPartyRoomData room(GameRoomRecord::Read(*flatbuffers::GetRoot<Protocol::GameRoom>(body.data())));

  EXPECT_EQ(room.roomNumber, "123456");
  EXPECT_TRUE(room.roomLock);
  EXPECT_THAT(room.mapList, ElementsAre("4711", "12"));
  EXPECT_THAT(Ids(room), ElementsAre("A", "B"));
  const auto& first = **room.playerList.Find("A");
  // The first entry for A wins, and its photo stays empty instead of taking "face" from the
  // second.
  EXPECT_EQ(first.nickName, "first");
  EXPECT_EQ(first.photoUrl, "");
  // Without options the relay character comes from the player's setting.
  EXPECT_EQ(first.playSetting.relayChar, "C002");
  EXPECT_EQ(first.startStage, 3);
  const auto& second = **room.playerList.Find("B");
  EXPECT_EQ(second.photoUrl, "N");
  // The second option replaces the C002 of the setting.
  EXPECT_EQ(second.playSetting.relayChar, "C009");
}

TEST(ChampionshipPartyPlayerDataTest, StartsOnItsStartStageAndCountsMetres) {
  ChampionshipPartyPlayerData member("7", false, "Guild", "N", 12, 1, "C001", 4, "Nick", "C002");
  EXPECT_EQ(member.curStage, 4);
  EXPECT_EQ(member.state, PLAYER_STATE::PLAYER_STATE_PLAY);
  EXPECT_EQ(member.point, 0);

  member.RefreshCurStage(4, 0.4567f);
  // The fraction of the stage is turned into thousandths and rounded: 0.4567 gives 457, where
  // cutting off would give 456.
  EXPECT_EQ(member.distanceMeter, 457);
  EXPECT_EQ(member.DiffCurStage(4), 0.4567f);
  // For the member's own stage the result is its progress. A stage still ahead gives the fixed
  // -0.1 and one already passed the fixed 1.1, whatever the progress is.
  EXPECT_EQ(member.DiffCurStage(5), -0.1f);
  EXPECT_EQ(member.DiffCurStage(3), 1.1f);
  member.RefreshCurStage(6, 0);
  EXPECT_EQ(member.curStage, 6);
  EXPECT_EQ(member.distanceMeter, 0);
  member.SetDistanceMeter("1000");
  EXPECT_EQ(member.distanceMeter, 1000);
  member.SetDistanceMeter("far");
  // Text that is no number sets the distance to 0 and does not keep the earlier 1000.
  EXPECT_EQ(member.distanceMeter, 0);
}

TEST(ChampionshipPartyPlayerDataTest, AnEndedRaceKeepsItsStateButTakesItsTime) {
  ChampionshipPartyPlayerData member;
  member.SetState(PLAYER_STATE::PLAYER_STATE_FINISH, 30);
  EXPECT_TRUE(member.IsEndGame());
  EXPECT_FALSE(member.IsDie());
  member.SetState(PLAYER_STATE::PLAYER_STATE_DIE);
  EXPECT_EQ(member.state, PLAYER_STATE::PLAYER_STATE_FINISH);
  member.SetState(PLAYER_STATE::PLAYER_STATE_DIE, 12.5f);
  EXPECT_EQ(member.state, PLAYER_STATE::PLAYER_STATE_FINISH);
  // The refused state change still delivers its time, 12.5 in place of 30; the call before it
  // passed no time.
  EXPECT_EQ(member.playTime, 12.5f);
}

TEST(ChampionshipPartyPlayerDataTest, GradesPutThoseWhoRetiredOrLeftLast) {
  struct Case {
    PLAYER_STATE state;
    int given;
    int kept;
    bool isDie;
  };
  for (const Case& c :
       {Case{PLAYER_STATE::PLAYER_STATE_PLAY, 1, 1, false}, Case{PLAYER_STATE::PLAYER_STATE_FINISH, 0, 0, false},
        Case{PLAYER_STATE::PLAYER_STATE_RETIRE, 0, 3, true}, Case{PLAYER_STATE::PLAYER_STATE_DISCONNECTED, 0, 3, true},
        Case{PLAYER_STATE::PLAYER_STATE_DIE, 0, 0, true}}) {
    // Each case needs a new member, because one whose race has ended would refuse the next state.
    ChampionshipPartyPlayerData member;
    member.SetState(c.state);
    member.SetGrade(c.given);
    // Retired and disconnected members given grade 0 are put at 3. A member in the DIE state keeps
    // the 0, although IsDie is true for all three.
    EXPECT_EQ(member.grade, c.kept) << static_cast<int>(c.state);
    EXPECT_EQ(member.IsDie(), c.isDie) << static_cast<int>(c.state);
  }
}

TEST(ChampionshipPartyPlayerDataTest, PointsNeverFallBelowZero) {
  ChampionshipPartyPlayerData member;
  member.SetPoint(3);
  member.AddPoint(-5);
  EXPECT_EQ(member.point, 0);
  member.AddPoint(40);
  // 3 - 5 is cut off at 0 and the missing 2 are not remembered, so adding 40 gives 40 and not 38.
  EXPECT_EQ(member.point, 40);
}

TEST(ChampionshipWatingUserDataTest, ASlotShowsAMemberAsTheRoomHasIt) {
  World world;
  // A slot built without a member counts as left.
  const ChampionshipWatingUserData empty;
  EXPECT_TRUE(empty.isExit);
  EXPECT_TRUE(empty.id.empty());

  ChampionshipPartyReadyPlayerData member;
  member.playerId = "9";
  // This level is 5 above 2147483648 and does not fit an int. The slot keeps the low 32 bits,
  // which read as a signed number give -2147483643.
  member.level = 2147483648LL + 5;
  member.playerState = Protocol::PlayerState::PlayerState_Setting;
  member.playSetting.ride = "R002";
  member.playSetting.capsule = "K001";
  member.startStage = 3;
  ChampionshipWatingUserData slot(member);
  EXPECT_FALSE(slot.isExit);
  EXPECT_FALSE(slot.isReady);
  EXPECT_EQ(slot.accountLevel, static_cast<int>(static_cast<uint32_t>(member.level)));
  EXPECT_EQ(slot.ride, "R002");
  EXPECT_EQ(slot.capsule, "K001");
  EXPECT_EQ(slot.startStage, 3);
  member.playerState = Protocol::PlayerState::PlayerState_Ready;
  // A slot takes the ready state when it is built, so the changed member is checked through a new
  // one.
  EXPECT_TRUE(ChampionshipWatingUserData(member).isReady);
}

}  // namespace
}  // namespace tambrel
