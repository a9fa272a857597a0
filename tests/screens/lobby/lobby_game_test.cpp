#include "screens/lobby/run/lobby_game.h"

#include <algorithm>

#include "core/app/scene_manager.h"
#include "core/resources/game_tables.h"
#include "core/web/state/game_data.h"
#include "drive/sight.h"
#include "screens/lobby/run/lobby_player.h"
#include "screens/lobby/run/lobby_scenery.h"
#include "screens/lobby/run/lobby_spine.h"
#include "support/journey.h"

namespace tambrel {
namespace {

using STATUS = LobbyPlayer::STATUS;

class LobbyRun : public Journey {
 protected:
  static constexpr Vec2 kOpenSky{600, 300};

  void SetUp() override {
    SignIn();
    driver->Wait(1);
    runner = LobbyGame::Instance()->GetNode().GetComponentInChildren<LobbyPlayer>();
    ASSERT_TRUE(runner);
  }

  void Mount(const std::string& rideId) {
    GameData::Get().CurPlaySetting().ride = rideId.empty() ? "" : rideId + "_C1";
    LobbyGame::Instance()->ResumeLobbyGame();
    driver->Wait(0.1f);
  }

  void WaitFor(STATUS status) {
    driver->Until([&] { return runner->GetStatus() == status; }, "the runner's next move", 10);
  }

  Ref<LobbyPlayer> runner;
};

TEST_F(LobbyRun, TheRunnerWearsTheTeamAndLeapsOnATap) {
  EXPECT_TRUE(runner->IsRide());
  Mount("");
  EXPECT_FALSE(runner->IsRide());

  const Vec2 start{runner->GetX(), runner->GetY()};
  driver->Tap(kOpenSky);
  driver->Wait(0.1f);
  EXPECT_GT(runner->GetY(), start.y + 1);
  WaitFor(STATUS::RUN);
  EXPECT_FLOAT_EQ(runner->GetY(), start.y);
  EXPECT_GT(runner->GetX(), start.x);
}

// From the run's next frame the rider sits on the seat of its new ride, wherever that ride has it.
TEST_F(LobbyRun, ARiderSitsOnTheSeatOfANewRide) {
  const Ref<LobbyRide> ride = LobbyGame::Instance()->GetNode().GetComponentInChildren<LobbyRide>();
  const Ref<Node> body = runner->GetNode().FindDescendant("aniBody");
  ASSERT_TRUE(ride && body);
  for (const char* rideId : {"R002", "R004"}) {
    SCOPED_TRACE(rideId);
    GameData::Get().CurPlaySetting().ride = std::string(rideId) + "_C1";
    LobbyGame::Instance()->ResumeLobbyGame();
    driver->Step();
    const Vec3 seat = ride->GetSeatPosition();
    // Placed before the frame's animation step moves the seat on a little.
    EXPECT_NEAR(body->WorldPosition().x, seat.x, 0.1f);
    EXPECT_NEAR(body->WorldPosition().y, seat.y, 0.1f);
    EXPECT_GT(seat.y, runner->GetY() + 1);
  }
}

TEST_F(LobbyRun, AThirdPressUsesTheRidesMoveAndEndsOnTheGround) {
  constexpr std::pair<const char*, STATUS> kMoves[] = {
      {"R001", STATUS::GLIDE}, {"R002", STATUS::HARDLAND}, {"R003", STATUS::RAINBOW_RUN}};
  for (const auto& [rideId, move] : kMoves) {
    SCOPED_TRACE(rideId);
    Mount(rideId);
    for (int leap = 0; leap < 2; ++leap) {
      driver->Press(kOpenSky);
      driver->Wait(0.25f);
      driver->Release();
    }
    driver->Press(kOpenSky);
    WaitFor(move);
    driver->Release();
    WaitFor(STATUS::RUN);
    EXPECT_FLOAT_EQ(runner->GetY(), LobbyObject::PLAYER_LAND_Y);
  }
}

TEST_F(LobbyRun, AnAwakenedThirdLeapRideFiresOnTheSecondLeapEveryTime) {
  // The ride's awakening is that of the seventh record of the list of rides, which is its own.
  const auto& rides = GameData::Get().rideDataList;
  ASSERT_GT(rides.size(), 6u);
  ASSERT_EQ(rides[6]->id, "R007");
  rides[6]->awakenCount = 2;
  Mount("R007");
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    WaitFor(STATUS::RUN);
    driver->Wait(1.5f);
    ASSERT_TRUE(FindVisible("bulletSrc").empty());
    driver->Tap(kOpenSky);
    driver->Wait(0.25f);
    driver->Tap(kOpenSky);
    driver->Wait(0.05f);
    EXPECT_FALSE(FindVisible("bulletSrc").empty());
  }
}

// Only the awakened costumes of the run's own list draw a trail behind the runner; a change of character takes the last
// one away.
TEST_F(LobbyRun, OnlyListedAwakenedCostumesDrawATrail) {
  Mount("");
  const Ref<Node> body = runner->GetNode().FindDescendant("aniBody");
  ASSERT_TRUE(body);
  const auto trails = [&] {
    int count = 0;
    for (int i = 0; i < body->ChildCount(); ++i) {
      const std::string& name = body->Child(i).Name();
      count += name != "rotationBody" && name != "effectObjs" ? 1 : 0;
    }
    return count;
  };
  struct Case {
    const char* costume;
    int awakening;
    int trails;
  };
  for (const Case& each :
       {Case{"C001_C1", 1, 1}, Case{"C006_C1", 2, 0}, Case{"C003_C2", 2, 1}, Case{"C003_C2", 0, 0}}) {
    SCOPED_TRACE(each.costume);
    const auto character = GameData::Get().GetCharacterData(each.costume);
    ASSERT_TRUE(character);
    character->awakenCount = each.awakening;
    GameData::Get().CurPlaySetting().character = each.costume;
    LobbyGame::Instance()->ResumeLobbyGame();
    driver->Wait(0.1f);
    EXPECT_EQ(trails(), each.trails);
  }
}

// The background row sets the root of the background sets at its height from the root's own origin, at its scale.
TEST_F(LobbyRun, TheBackgroundRowPlacesAndScalesTheBackgroundsRoot) {
  const LobbyGameData* row = Tables().GetLobbyGameData(GameData::Get().lobbyGameGmap);
  ASSERT_TRUE(row);
  const Ref<Node> root = LobbyGame::Instance()->GetNode().FindDescendant("bgRoot");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->LocalPosition(), Vec3(0, row->posY, 0));
  EXPECT_EQ(root->LocalScale(), Vec3(row->scale));
}

// While the lobby loads, 15 ground tiles are made and the first 14 are laid from them, so the first frames make none.
TEST_F(LobbyRun, TheLoadMakesFifteenTilesAndLaysTheFirstFourteen) {
  const Ref<LobbyGame> before = LobbyGame::Instance();
  const auto tiles = [&](Search search) {
    std::vector<Ref<LobbyLand>> found;
    const Ref<LobbyGame> game = LobbyGame::Instance();
    if (!game || game == before) return found;
    for (const Ref<LobbyLand>& land : game->GetNode().GetComponentsInChildren<LobbyLand>(search)) {
      if (land->GetNode().Name() == "landSrc") found.push_back(land);
    }
    return found;
  };
  SceneManager::Instance()->LoadLobbyScene();
  driver->Until(
      [&] {
        return std::ranges::any_of(tiles(Search::ActiveOnly),
                                   [](const Ref<LobbyLand>& land) { return land->GetX() > 1; });
      },
      "the first tiles laid");
  EXPECT_EQ(tiles(Search::IncludeInactive).size(), 16u) << "the template and the fifteen made";
  EXPECT_EQ(tiles(Search::ActiveOnly).size(), 14u);
}

// A long frame that carries the runner past the rainbow's tail still ends the road with a leap, the touch still held.
TEST_F(LobbyRun, ALongFramePastTheRainbowsTailStillEndsTheRoad) {
  Mount("R003");
  WaitFor(STATUS::RUN);
  for (int leap = 0; leap < 2; ++leap) {
    driver->Press(kOpenSky);
    driver->Wait(0.25f);
    driver->Release();
  }
  driver->Press(kOpenSky);
  WaitFor(STATUS::RAINBOW_RUN);
  driver->Wait(0.35f);
  ASSERT_EQ(runner->GetStatus(), STATUS::RAINBOW_RUN);
  // One frame of a third of a second carries it past the tail; the road sees it there in the next.
  driver->FastForward(1.0f / 3.0f);
  driver->Step();
  EXPECT_NE(runner->GetStatus(), STATUS::RAINBOW_RUN);
  driver->Release();
}

// A bullet that waits is used again only while another waits beside it: with one waiting a new one is made.
TEST_F(LobbyRun, AWaitingBulletIsUsedAgainOnlyWhileAnotherWaits) {
  LobbyGame& game = *LobbyGame::Instance();
  const auto bulletsMade = [&] {
    const auto all = game.GetNode().GetComponentsInChildren<LobbyObject>(Search::IncludeInactive);
    return std::ranges::count_if(all,
                                 [](const Ref<LobbyObject>& each) { return each->GetNode().Name() == "bulletSrc"; });
  };
  const auto fire = [&] { game.SetNewBullet(runner->GetX(), 10, 112.5f); };
  const auto allReturn = [&] {
    driver->Until([] { return FindVisible("bulletSrc").empty(); }, "the bullets going back", 5);
  };
  const auto before = bulletsMade();

  fire();
  allReturn();
  fire();
  EXPECT_EQ(bulletsMade(), before + 2) << "one waiting";
  allReturn();
  fire();
  EXPECT_EQ(bulletsMade(), before + 2) << "two waiting";
  fire();
  EXPECT_EQ(bulletsMade(), before + 3) << "one waiting again";
}

}  // namespace
}  // namespace tambrel
