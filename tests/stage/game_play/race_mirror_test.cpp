// Other members' runners on a real stage, driven by the reports that the relay passes on, and the bonuses they send.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/app/scene_manager.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/skeleton.h"
#include "protocol/messages.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/runner/shadow.h"
#include "run/runner/skill_type.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/map_data_manager.h"
#include "screens/championship/ui_match_loading.h"
#include "socket/socket_manager.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

constexpr const char* kOthers[] = {"racer-b", "racer-c", "racer-d"};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const std::string kFlat = "0 |" + std::string(400, '=') + "|";

// A run under way, with the other members' runners beside the local one, running on by themselves as copies do.
class RaceMirrorTest : public RunTest {
 protected:
  void StartWithRacers(const std::string& mode, std::initializer_list<float> ahead) {
    Start({.course = kFlat, .mode = mode});
    auto& party = GameData::Get().championshipPartyPlayerDatas;
    party = {};
    const auto add = [&](const std::string& id, int index) {
      auto member = std::make_shared<ChampionshipPartyPlayerData>();
      member->playerId = id;
      member->index = index;
      member->isHost = index == 0;
      member->photoUrl = "N";
      member->curStage = Stage().GetChampionShipStageNum();
      party.Add(id, member);
    };
    add(WebServer::Instance()->UserID(), 0);
    int index = 1;
    for (const float distance : ahead) {
      add(kOthers[index - 1], index);
      AddRacer(index, distance);
      ++index;
    }
  }

  static void AddRacer(int index, float ahead) {
    GamePlay& run = Stage();
    Player& local = run.LocalRunner();
    const Ref<Player> racer = local.GetNode().Clone(local.GetNode().Parent())->GetComponent<Player>();
    racer->GetNode().SetName(kOthers[index - 1]);
    racer->ChangeCharAniObject(ResourceManager::Instance()->CreateCharacterAnimation("C002_C1"));
    racer->Init();
    racer->SetAngle(0);
    racer->SetOpeningToRunStatus();
    racer->SetX(local.GetX() + ahead);
    racer->SetY(local.GetY());
    racer->RenderPos();
    run.players.push_back(racer);
    const Ref<Shadow> shadow =
        run.shadows[0]->GetNode().Clone(run.shadows[0]->GetNode().Parent())->GetComponent<Shadow>();
    run.shadows.push_back(shadow);
    GamePlayData::Get().readyMultiPlayerCodeIndexes.Add(kOthers[index - 1], index - 1);
  }

  static Player& Racer(int index) { return *Stage().players.at(index); }
  static float Alpha(const Player& runner) { return runner.charAni->GetBaseColor().a; }
  static ChampionshipPartyPlayerData& Record(const std::string& id) {
    return *GameData::Get().championshipPartyPlayerDatas.ValueOr(id);
  }
};

// ---- Replayed actions

TEST_F(RaceMirrorTest, AJumpIsReplayedFromThePlaceItWasReportedAt) {
  StartWithRacers("", {5});
  Player& racer = Racer(1);
  const float reportedX = Runner().GetX() + 8;
  const float groundY = racer.GetY();
  Stage().RefreshPlayerJump(kOthers[0], reportedX, groundY, 1, racer.GetFirstJumpPower());
  EXPECT_FLOAT_EQ(racer.GetX(), reportedX);
  driver->Wait(0.15f);
  EXPECT_GT(racer.GetY(), groundY + 1);
  EXPECT_TRUE(racer.IsAir());
}

TEST_F(RaceMirrorTest, AReportThatIsNotAllNumbersOrNamesNoRideIsDropped) {
  StartWithRacers("", {5});
  Player& racer = Racer(1);
  const float x = racer.GetX();
  Stage().RefreshPlayerJump(kOthers[0], kNaN, racer.GetY(), 1, 30);
  Stage().RefreshPlayerJump(kOthers[0], x, racer.GetY(), 1, std::numeric_limits<float>::infinity());
  Stage().RefreshPlayerWarpStart(kOthers[0], x, racer.GetY(), "inf", "0", "1");
  EXPECT_FALSE(racer.IsAir());
  EXPECT_NEAR(racer.GetX(), x, 0.01f);

  Stage().RefreshPlayerRide(kOthers[0], x, racer.GetY(), "../R9");
  EXPECT_FALSE(racer.IsRide());
  Stage().RefreshPlayerDebuff(kOthers[0], 999, 3);
  Stage().RefreshPlayerRide(kOthers[0], racer.GetX(), racer.GetY(), "R002_C1");
  EXPECT_TRUE(racer.IsRide());
  // Nobody's runner, and a runner past the list.
  Stage().RefreshPlayerJump("stranger", x, 0, 1, 30);
  GamePlayData::Get().readyMultiPlayerCodeIndexes.Add("ghost", 2);
  Stage().RefreshPlayerJump("ghost", x, 0, 1, 30);
}

// A member's candy world is that member's own: the local stage keeps its map.
TEST_F(RaceMirrorTest, AMembersCandyBikeLeavesTheLocalMapAsItIs) {
  StartWithRacers("", {5});
  Player& racer = Racer(1);
  const int mapEnd = MapDataManager::Instance()->GetMapEndIndexX();
  Stage().RefreshPlayerRide(kOthers[0], racer.GetX(), racer.GetY(), "R008_C1");
  ASSERT_TRUE(racer.IsCandyWorld());
  EXPECT_EQ(MapDataManager::Instance()->GetMapEndIndexX(), mapEnd);
  racer.StopSkill(SkillType::CANDYWORLD);
  EXPECT_EQ(MapDataManager::Instance()->GetMapEndIndexX(), mapEnd);
}

TEST_F(RaceMirrorTest, AMembersDebuffRunsOnItsCopyAndItsEndLiftsTheGhostDebuffOnly) {
  StartWithRacers("", {5});
  Player& racer = Racer(1);
  Stage().RefreshPlayerDebuff(kOthers[0], static_cast<int>(SkillType::FIRE_DEBUFF), 3.5f);
  EXPECT_TRUE(racer.IsSkillOn(SkillType::FIRE_DEBUFF));
  // The copy slows itself when it is hurt; the member's own report of it is not taken twice.
  Stage().RefreshPlayerDebuff(kOthers[0], static_cast<int>(SkillType::SLOW_DEBUFF), 3);
  EXPECT_FALSE(racer.IsSlowDebuff());

  racer.StartSkill(SkillType::GHOST, 10);
  for (const int end : {-1, 0}) {
    Stage().RefreshPlayerDebuff(kOthers[0], static_cast<int>(SkillType::GHOST_DEBUFF), 5);
    ASSERT_TRUE(racer.IsGhostDebuff()) << end;
    Stage().RefreshPlayerDebuff(kOthers[0], end, 0);
    EXPECT_FALSE(racer.IsGhostDebuff()) << end;
    EXPECT_TRUE(racer.IsGhost()) << end;
  }
}

TEST_F(RaceMirrorTest, APausedMemberStandsInFrontIdleUntilItResumes) {
  StartWithRacers("", {10});
  Player& racer = Racer(1);
  Stage().RefreshPlayerPause(kOthers[0], racer.GetX(), racer.GetY());
  driver->Wait(0.3f);
  const float heldX = racer.GetX();
  driver->Wait(1);
  EXPECT_NEAR(racer.GetX(), heldX, 0.05f);
  EXPECT_EQ(racer.charAni->GetNowSkelAni()->CurrentAnimation(), "front_idle");
  Stage().RefreshPlayerContinue(kOthers[0]);
  driver->Wait(0.5f);
  EXPECT_GT(racer.GetX(), heldX + 2);
}

// ---- Fading and ranking

TEST_F(RaceMirrorTest, ARunnerNearTheLocalOneFadesTheNearerTheFainter) {
  StartWithRacers("", {10, 0.5f, 20});
  driver->Wait(0.05f);
  EXPECT_NEAR(Alpha(Racer(1)), 0.5f, 0.05f);
  for (const int near : {1, 2}) {
    EXPECT_NEAR(Alpha(Racer(near)), std::abs(Racer(near).GetX() - Runner().GetX()) * 0.05f, 0.02f) << near;
  }
  // At 20 units or more it is not near.
  EXPECT_FLOAT_EQ(Alpha(Racer(3)), 1);

  // One that comes near fades; one that moves away again is drawn whole.
  Racer(1).SetX(Runner().GetX() + 25);
  driver->Wait(0.05f);
  EXPECT_FLOAT_EQ(Alpha(Racer(1)), 1);
}

TEST_F(RaceMirrorTest, ASpeedRunShiftsTheCameraByRankOncePastAThirdOfTheStage) {
  StartWithRacers("speedrun", {20, -10, 20});
  Stage().GoTrigger();
  driver->Until([] { return Stage().GetStageDistanceRate(0) > 0.3f; }, "a third of the stage", 60);
  // Two runners ahead, but not yet 35 % of the way.
  EXPECT_EQ(Stage().GetLastPlayerRank(), 0);
  const float offsetBefore = GameCameraManager::Instance()->GetCameraTechOffsetX();

  driver->Until([] { return Stage().GetStageDistanceRate(0) > 0.35f; }, "35 % of the stage", 10);
  driver->Wait(0.05f);
  const float rate = Stage().GetStageDistanceRate(0);
  EXPECT_EQ(Stage().GetLastPlayerRank(), 2);
  driver->Wait(2);
  EXPECT_NE(GameCameraManager::Instance()->GetCameraTechOffsetX(), offsetBefore);
  EXPECT_NEAR(GameCameraManager::Instance()->GetCameraTechOffsetX(), 6 * rate, 0.3f);
}

// ---- Deaths and departures

TEST_F(RaceMirrorTest, AMemberWhoDiesOrLeavesIsRecordedOnceAndItsRunnerDies) {
  StartWithRacers("", {10, 15});
  // Behind the loading screen a runner would only be hidden.
  driver->Until([] { return !SceneManager::Instance()->IsLoading(); }, "the loading screen to go");
  // A death at no real place is dropped whole.
  Stage().RefreshPlayerDie(kOthers[0], kNaN, 0, "1", "0.5", "3");
  EXPECT_EQ(Record(kOthers[0]).state, PLAYER_STATE::PLAYER_STATE_PLAY);
  Stage().RefreshPlayerDie(kOthers[0], Racer(1).GetX(), Racer(1).GetY(), std::to_string(Record(kOthers[0]).curStage),
                           "", "41.5");
  EXPECT_EQ(Record(kOthers[0]).state, PLAYER_STATE::PLAYER_STATE_DIE);
  EXPECT_FLOAT_EQ(Record(kOthers[0]).distanceRate, 0.01f);
  EXPECT_FLOAT_EQ(Record(kOthers[0]).playTime, 41.5f);
  EXPECT_TRUE(Racer(1).IsDying());

  Stage().RefreshPlayerDie(kOthers[1], 0, 0, "", "", "");
  EXPECT_EQ(Record(kOthers[1]).state, PLAYER_STATE::PLAYER_STATE_DISCONNECTED);
  EXPECT_EQ(Record(kOthers[1]).grade, 3);
  EXPECT_TRUE(Racer(2).IsDying());
  // The runner was not moved to the report's 0, 0.
  EXPECT_GT(Racer(2).GetX(), 10);

  // A later report changes nothing on an ended record.
  Stage().RefreshPlayerDie(kOthers[1], 0, 0, "2", "0.5", "12");
  EXPECT_EQ(Record(kOthers[1]).state, PLAYER_STATE::PLAYER_STATE_DISCONNECTED);
  EXPECT_NE(Record(kOthers[1]).playTime, 12);
}

// ---- What the relay passes on

// A member's report as the game server relays it, read by the socket layer before any runner hears of it: only in the
// race, never the local player's own but its start, and only with the options that its kind needs.
TEST_F(RaceMirrorTest, TheRelayActsOnAReportOnlyInTheRaceAndWithTheOptionsItsKindNeeds) {
  using Action = Protocol::ActionType;
  using State = SocketManager::GAME_STATE;
  StartWithRacers("", {10, 15});
  driver->Until([] { return !SceneManager::Instance()->IsLoading(); }, "the loading screen to go");
  const Ref<SocketManager> sockets = SocketManager::Instance();
  ASSERT_TRUE(sockets);
  // As after the hand-over: the game server is the current one, though nothing listens where it was said to be.
  sockets->RequestConnectGame();
  ASSERT_EQ(sockets->GetServerType(), SocketManager::SEVER_TYPE::GAME);
  const auto report = [&](const std::string& from, Action action, const Options& options) {
    flatbuffers::FlatBufferBuilder builder;
    const Protocol::Pos place(Racer(1).GetX(), Racer(1).GetY());
    const auto written = WriteOptions(builder, options);
    const std::string body = FinishBody(
        builder,
        Protocol::CreateGS2C_NOTIFY_ACTION(builder, &place, 1, 9, action, builder.CreateString(from), written));
    sockets->DispatchPacket(MessageId::GS2C_NotifyAction, body, "Game", "");
  };
  const Options death = {{"DIE_STAGE", "1"}, {"DIE_RATE", "0.5"}, {"DIE_PLAYTIME", "3"}};

  // Before the race: a jump or a whole death waits for nothing; a death without its options takes the member out.
  sockets->SetGameState(State::GAME_READY);
  report(kOthers[0], Action::ActionType_Jump, {});
  report(kOthers[0], Action::ActionType_Die, death);
  EXPECT_FALSE(Racer(1).IsAir());
  EXPECT_EQ(Record(kOthers[0]).state, PLAYER_STATE::PLAYER_STATE_PLAY);
  report(kOthers[0], Action::ActionType_Die, {death[0], death[1]});
  EXPECT_EQ(Record(kOthers[0]).state, PLAYER_STATE::PLAYER_STATE_DISCONNECTED);

  // In the race: the local player's own report comes back to nobody; a ride needs exactly its one option.
  sockets->SetGameState(State::GAME_PLAY);
  report(WebServer::Instance()->UserID(), Action::ActionType_Jump, {});
  EXPECT_FALSE(Runner().IsAir());
  report(kOthers[1], Action::ActionType_Riding, {{"rideCode", "R002_C1"}, {"rideCode", "R002_C1"}});
  EXPECT_FALSE(Racer(2).IsRide());
  report(kOthers[1], Action::ActionType_Riding, {{"rideCode", "R002_C1"}});
  EXPECT_TRUE(Racer(2).IsRide());
  report(kOthers[1], Action::ActionType_Die, death);
  EXPECT_EQ(Record(kOthers[1]).state, PLAYER_STATE::PLAYER_STATE_DIE);
  sockets->SetGameState(State::NONE);
}

// An invitation that comes while a run goes on is kept for the lobby, whether or not the match screen is still up.
TEST_F(RaceMirrorTest, AnInvitationDuringARunIsKeptForTheLobbyEvenBesideTheMatchScreen) {
  StartWithRacers("", {10});
  const Ref<SocketManager> sockets = SocketManager::Instance();
  ASSERT_TRUE(sockets);
  const Ref<UIMatchLoading> match = UIMatchLoading::Instance();
  ASSERT_TRUE(match);
  for (const bool isMatchOpen : {false, true}) {
    GameData::Get().championshipInviteMsg.clear();
    if (isMatchOpen) match->Open({}, {});
    ASSERT_EQ(match->IsOpen(), isMatchOpen);
    const std::string datas = isMatchOpen ? "room-2|beside" : "room-1|alone";
    flatbuffers::FlatBufferBuilder builder;
    const std::string body =
        FinishBody(builder, Protocol::CreateCS2C_NOTIFICATIONDirect(builder, "InviteGame", datas.c_str()));
    sockets->DispatchCommPacket(MessageId::CS2C_Notification, body, "Comm", "");
    EXPECT_EQ(GameData::Get().championshipInviteMsg, datas) << "match screen open: " << isMatchOpen;
  }
  match->Close();
}

// ---- The party's bonuses

TEST_F(RaceMirrorTest, EachClearBonusCountsOnceAndOnlyAsMuchAsTheCap) {
  StartWithRacers("", {10, 15, 20});
  struct Bonus {
    const char* from;
    float value;
    double added;
  };
  const Bonus bonuses[] = {
      {kOthers[0], 100, 100},    {kOthers[0], 200, 200},  // the second as the overlap
      {kOthers[0], 200, 0},      {kOthers[0], 300, 300},  // a repeat; then a new overlap
      {kOthers[1], 2e6f, 1.5e6}, {kOthers[1], 2e6f, 0},   // capped; repeated
      {kOthers[2], -5, 0},       {kOthers[2], kNaN, 0},   // never taken
      {"stranger", 50, 0},       {kOthers[2], 40, 40},    // the fourth entry fills the filter
      {kOthers[2], 70, 0},
  };
  for (const Bonus& bonus : bonuses) {
    const double before = Stage().scoreData.GetBonusScore();
    Stage().RefreshPlayerBonusScore(bonus.from, bonus.value);
    EXPECT_DOUBLE_EQ(Stage().scoreData.GetBonusScore() - before, bonus.added) << bonus.from << " " << bonus.value;
  }
}

}  // namespace
}  // namespace tambrel
