// A race on a real stage, with the room and records that the socket layer leaves, and the calls that its relay makes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/app/scene_manager.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/skeleton.h"
#include "protocol/messages.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_champ.h"
#include "run/objects/game_portal_effect.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/runner/ride.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"
#include "support/run_fixture.h"
#include "support/width_shots.h"
#include "ui/windows/ui_system_popup.h"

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
  std::vector<Member> Order(const std::vector<std::string>& order) {
    if (!driver) {
      Launch();
      Play("signin");
    }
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
  Order({});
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
  driver->Until([] { return !SceneManager::Instance()->IsLoading(); }, "the loading screen to go");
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
  // Turns of 0.2 s that the local runner waits.
  int turnsBefore;
  // The place of a member who starts on another stage, and whose runner has already gone.
  int elsewhere = -1;
};

// Each wait ends on the first frame past it, so the sums are compared to a frame or two.
constexpr float kFrames = 0.1f;

TEST_F(RaceTest, TheLocalRunnerGoesAfterEveryLiveMemberBehindIt) {
  // 2 s for the waiting panel, 0.5 s without portals, then 0.2 s for each live member after the local one.
  const StartCase cases[] = {
      {{"b", "me"}, {false, false}, 0},
      {{"me", "b"}, {false, false}, 1},
      {{"me", "b", "c"}, {false, false, false}, 2},
      {{"me", "b", "c"}, {false, true, false}, 1},
      {{"me", "b", "c"}, {false, false, false}, 1, 1},
  };
  float firstSeconds = 0;
  for (const StartCase& race : cases) {
    SCOPED_TRACE(testing::PrintToString(race.order) + testing::PrintToString(race.isDead));
    std::vector<Member> members = Order(race.order);
    for (size_t i = 0; i < members.size(); ++i) members[i].isDead = race.isDead[i];
    if (race.elsewhere >= 0) members[race.elsewhere].startStage = 3;
    LoadRace("party", members);
    if (race.elsewhere >= 0)
      Stage().HideMultiPlayer(GamePlayData::Get().GetMultiPlayerPartyIndex(members[race.elsewhere].id));
    const float seconds = SecondsToOwnStart();
    if (race.turnsBefore == 0) {
      firstSeconds = seconds;
      EXPECT_NEAR(seconds, 2.5f, kFrames);
    } else {
      EXPECT_NEAR(seconds - firstSeconds, 0.2f * static_cast<float>(race.turnsBefore), 0.05f);
    }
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

// Its portal takes it off the line before the others set off.
TEST_F(RaceTest, AMemberOnAnotherStageLeavesThroughAPortal) {
  std::vector<Member> members = Order({"me", "b", "c"});
  members[1].startStage = 3;
  LoadRace("party", members);
  Stage().StartMultiInGame();
  driver->Wait(2.1f);
  EXPECT_TRUE(RunnerOf(kOthers[0]).IsActivated());
  // It whitens, then fades out, and is gone.
  driver->Until([] { return !RunnerOf(kOthers[0]).IsActivated(); }, "the portal to take the runner", 2);
  EXPECT_TRUE(RunnerOf(kOthers[1]).IsActivated());
  EXPECT_TRUE(IsOnLine(RunnerOf(kOthers[1])));
  EXPECT_TRUE(IsOnLine(Runner()));
}

// Its "GS" sent, the local runner waits for the echo; should the connection be lost first, it goes as it would
// without one. The lobby's connection stands in for the game server's: it is the current one while it is open.
TEST_F(RaceTest, ARunnerWhoseStartTriggerCanNoLongerComeBackGoesAnyway) {
  LoadRace("party", Order({"b", "me"}));
  bool isFound = false;
  WebServer::Instance()->SendFindLobbyServer("COOP", "-1", [&] { isFound = true; }, {});
  driver->Until([&] { return isFound; }, "the lobby's address");
  const Ref<SocketManager> sockets = SocketManager::Instance();
  sockets->RequestConnectLobby();
  driver->Until([&] { return sockets->IsConnected(); }, "the lobby to connect");

  Stage().StartMultiInGame();
  driver->Wait(3);
  EXPECT_TRUE(IsOnLine(Runner()));
  EXPECT_FALSE(Stage().isGameStarted);
  sockets->LobbySocketDestory();
  driver->Until([] { return Stage().isGameStarted; }, "the runner to go without its echo", 0.2f);
  EXPECT_FALSE(IsOnLine(Runner()));
}

// Losing the game server before the start message leaves a relay race to run alone: no message, the others out, and
// the local runner off at its turn.
TEST_F(RaceTest, AChampionshipWhoseGameServerIsLostBeforeTheStartRacesAlone) {
  LoadRace("party", Order({"me", "b", "c"}));
  const Ref<SocketManager> sockets = SocketManager::Instance();
  // As after the hand-over, with the stage loaded and its load told.
  sockets->RequestConnectGame();
  sockets->SetGameState(SocketManager::GAME_STATE::GAME_READY);
  sockets->ErrorTimeOut();

  const auto popup = InstanceSlot<UISystemPopup>();
  EXPECT_FALSE(popup && popup->GetNode().IsActiveInHierarchy());
  EXPECT_FALSE(sockets->IsConnected());
  EXPECT_EQ(sockets->GetGameState(), SocketManager::GAME_STATE::NONE);
  for (const char* other : {kOthers[0], kOthers[1]}) {
    EXPECT_EQ(GameData::Get().championshipPartyPlayerDatas.ValueOr(other)->state,
              PLAYER_STATE::PLAYER_STATE_DISCONNECTED)
        << other;
  }
  driver->Until([] { return Stage().isGameStarted; }, "the local runner to go alone", 4);
  EXPECT_FALSE(IsOnLine(Runner()));
}

}  // namespace
}  // namespace tambrel
