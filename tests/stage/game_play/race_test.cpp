// A race on a real stage, with the room and records that the socket layer leaves, and the calls that its relay makes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "hud/ui_game_play_base.h"
#include "hud/ui_game_play_champ.h"
#include "objects/game_portal_effect.h"
#include "runner/character_animation/character_animation.h"
#include "runner/player.h"
#include "runner/ride.h"
#include "socket/protocol/messages.h"
#include "stage/game_camera_manager.h"
#include "stage/game_play_data.h"
#include "stage/stage_clock.h"
#include "support/run_fixture.h"
#include "support/width_shots.h"
#include "web/state/championship_party_data.h"
#include "web/state/game_data.h"
#include "web/web_server/web_server.h"

namespace tambrel {
namespace {

using Protocol::PlayerState;

constexpr const char* kOthers[] = {"racer-b", "racer-c", "racer-d"};
constexpr const char* kNames[] = {"Bibi", "Coco", "Dodo"};
const std::string kFlat = "0 |" + std::string(400, '=') + "|";

struct Member {
  std::string id;
  std::string nickName;
  int startStage = 1;
  std::string ride;
  bool isDead = false;
};

class RaceTest : public RunTest {
 protected:
  static std::string OwnId() { return WebServer::Instance()->UserID(); }

  // The members in running order, "me" standing for the local player; each other member runs the next of kOthers.
  static std::vector<Member> Order(const std::vector<std::string>& order) {
    std::vector<Member> members;
    int other = 0;
    for (const std::string& who : order) {
      if (who == "me") {
        members.push_back({.id = OwnId(), .nickName = "Me"});
      } else {
        members.push_back({.id = kOthers[other], .nickName = kNames[other]});
        ++other;
      }
    }
    return members;
  }

  // Loads a race of these members as the socket layer does once the game server has sent the room, and returns
  // when the stage stands ready, its runners on the start line.
  void LoadRace(const std::string& mode, const std::vector<Member>& members) {
    if (!driver) Launch();
    const Ref<GamePlay> earlier = GamePlay::Instance();
    LaunchRun(*driver, {.course = kFlat, .mode = mode});
    GameData& user = GameData::Get();
    auto room = std::make_shared<ChampionshipPartyRoomData>();
    std::vector<std::string> others;
    for (const Member& member : members) {
      auto ready = std::make_shared<ChampionshipPartyReadyPlayerData>();
      ready->playerId = member.id;
      ready->nickName = member.nickName;
      ready->photoUrl = "N";
      ready->startStage = member.startStage;
      ready->playSetting.character = "C002_C1";
      ready->playSetting.ride = member.ride;
      ready->playerState = PlayerState::PlayerState_Loading;
      room->playerList.Add(member.id, ready);
      room->playerOrderList.push_back(member.id);
      if (member.id != OwnId()) others.push_back(member.id);
    }
    user.championshipPartyRoomData = room;
    others.resize(GamePlayData::kPartySlotCount);
    GamePlayData::Get().SetMultiGamePlayDatas(others[0], others[1], others[2]);
    user.championshipPartyPlayerDatas = {};
    for (const Member& member : members) {
      auto record = std::make_shared<ChampionshipPartyPlayerData>(
          member.id, member.id == OwnId(), "", "N", 10, GamePlayData::Get().GetMultiPlayerPartyIndex(member.id),
          "C002_C1", member.startStage, member.nickName, "");
      if (member.isDead) record->SetState(PLAYER_STATE::PLAYER_STATE_DIE);
      user.championshipPartyPlayerDatas.Add(member.id, std::move(record));
    }
    driver->Until(
        [&] {
          const Ref<GamePlay> run = GamePlay::Instance();
          return run && run != earlier && run->loadingStep == GamePlay::LOADING_STEP::COMPLETED;
        },
        "the race to load");
  }

  static Player& RunnerOf(const std::string& id) { return *Stage().GetPartyPlayer(id); }
  static float Now() { return StageClock::Get().time; }
  static float TechOffsetX() { return GameCameraManager::Instance()->GetCameraTechOffsetX(); }
  static bool IsOnLine(const Player& runner) { return runner.IsOpeningStatus(); }

  // Starts the race as the game server's start message does, and gives the seconds until the local runner goes.
  float SecondsToOwnStart() {
    const float startedAt = Now();
    Stage().StartMultiInGame();
    driver->Until([] { return Stage().isGameStarted; }, "the local runner to be released", 8);
    return Now() - startedAt;
  }
};

// ---- The start line

struct LineUpCase {
  std::string mode;
  std::vector<std::string> order;
  std::vector<float> x;
  float openingOffset;
};

TEST_F(RaceTest, RunnersLineUpInRunningOrderAndTheOpeningFramesTheLocalOne) {
  const LineUpCase cases[] = {
      {"party", {"b", "me"}, {20, 33.15f}, 6.15f},
      {"speedrun", {"b", "me"}, {20, 33.15f}, 7.65f},
      {"party", {"me", "b", "c", "d"}, {20, 33.15f, 46.3f, 59.45f}, -7},
  };
  Launch();
  Play("signin");
  kHudShots.UseLanguage();
  for (const LineUpCase& race : cases) {
    SCOPED_TRACE(race.mode + " of " + std::to_string(race.order.size()));
    const std::vector<Member> members = Order(race.order);
    LoadRace(race.mode, members);
    ASSERT_EQ(Stage().players.size(), members.size());
    for (size_t place = 0; place < members.size(); ++place) {
      const Player& runner = RunnerOf(members[place].id);
      EXPECT_NEAR(runner.GetX(), race.x[place], 1e-3f) << members[place].nickName;
      EXPECT_TRUE(IsOnLine(runner));
    }
    driver->Wait(0.1f);
    EXPECT_NEAR(TechOffsetX(), race.openingOffset, 1e-3f);
    EXPECT_FALSE(Stage().isGameStarted);
  }
  kHudShots.Take(*driver, "race_line_up_four");
}

// The runner of a member whose client still loads stands frozen until that client waits to play.
TEST_F(RaceTest, AMemberStillLoadingStandsFrozen) {
  LoadRace("party", Order({"me", "b"}));
  const Skeleton& body = *RunnerOf(kOthers[0]).charAni->GetNowSkelAni();
  Stage().SetMultiPlayerLoading(PlayerState::PlayerState_Loading, 1);
  EXPECT_EQ(body.timeScale, 0);
  Stage().SetMultiPlayerLoading(PlayerState::PlayerState_PlayWaiting, 1);
  EXPECT_EQ(body.timeScale, 1);
  // Outside the line, nothing happens.
  Stage().SetMultiPlayerLoading(PlayerState::PlayerState_Loading, 7);
  Stage().SetMultiPlayerLoading(PlayerState::PlayerState_Loading, -1);
}

// ---- The staggered start

struct StartCase {
  std::vector<std::string> order;
  std::vector<bool> isDead;
  float seconds;
};

TEST_F(RaceTest, TheLocalRunnerGoesAfterEveryLiveMemberBehindIt) {
  // 2 s for the waiting panel, 0.5 s without portals, then 0.2 s for each live member after the local one.
  const StartCase cases[] = {
      {{"b", "me"}, {false, false}, 2.5f},
      {{"me", "b"}, {false, false}, 2.7f},
      {{"me", "b", "c"}, {false, false, false}, 2.9f},
      {{"me", "b", "c"}, {false, true, false}, 2.7f},
  };
  for (const StartCase& race : cases) {
    std::vector<Member> members = Order(race.order);
    for (size_t i = 0; i < members.size(); ++i) members[i].isDead = race.isDead[i];
    LoadRace("party", members);
    EXPECT_NEAR(SecondsToOwnStart(), race.seconds, 0.05f) << testing::PrintToString(race.order);
    EXPECT_FALSE(Runner().IsOpeningStatus());
  }
}

// The relay passes each member's echoed "GS"; a member is released by its own, not by anyone else's.
TEST_F(RaceTest, EachRunnerLeavesOnItsOwnStartTrigger) {
  LoadRace("party", Order({"me", "b", "c"}));
  Stage().StartMultiInGame();
  Stage().RefreshGameStart(kOthers[1]);
  EXPECT_FALSE(IsOnLine(RunnerOf(kOthers[1])));
  EXPECT_TRUE(IsOnLine(RunnerOf(kOthers[0])));
  EXPECT_TRUE(IsOnLine(Runner()));
  Stage().RefreshGameStart("stranger");
  Stage().RefreshGameStart(kOthers[0]);
  EXPECT_FALSE(IsOnLine(RunnerOf(kOthers[0])));
  const float startX = RunnerOf(kOthers[0]).GetX();
  driver->Wait(0.5f);
  EXPECT_GT(RunnerOf(kOthers[0]).GetX(), startX + 1);
}

TEST_F(RaceTest, AMemberOnAnotherStageLeavesThroughAPortalAndTakesNoTurn) {
  std::vector<Member> members = Order({"me", "b", "c"});
  members[1].startStage = 3;
  LoadRace("party", members);
  EXPECT_TRUE(RunnerOf(kOthers[0]).IsActivated());
  // One portal: 0.5 s for it, then 0.5 + 2.45 s, then a turn for member c only.
  EXPECT_NEAR(SecondsToOwnStart(), 2 + 0.5f + 2.95f + 0.2f, 0.05f);
  EXPECT_FALSE(RunnerOf(kOthers[0]).IsActivated());
  EXPECT_TRUE(RunnerOf(kOthers[1]).IsActivated());
}

}  // namespace
}  // namespace tambrel
