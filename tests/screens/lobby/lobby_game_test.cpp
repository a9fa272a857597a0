#include "screens/lobby/run/lobby_game.h"

#include "drive/sight.h"
#include "screens/lobby/run/lobby_player.h"
#include "screens/lobby/run/lobby_spine.h"
#include "support/journey.h"
#include "web/state/game_data.h"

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

// Before the lobby's next refresh the rider must already sit on the seat, not stand inside the ride.
TEST_F(LobbyRun, ARiderIsSeatedFromTheFirstFrameOnANewRide) {
  const Ref<LobbyRide> ride = LobbyGame::Instance()->GetNode().GetComponentInChildren<LobbyRide>();
  const Ref<Node> body = runner->GetNode().FindDescendant("aniBody");
  ASSERT_TRUE(ride && body);
  for (const char* rideId : {"R002", "R004"}) {
    SCOPED_TRACE(rideId);
    GameData::Get().CurPlaySetting().ride = std::string(rideId) + "_C1";
    LobbyGame::Instance()->ResumeLobbyGame();
    const Vec3 seat = ride->GetSeatPosition();
    EXPECT_NEAR(body->WorldPosition().x, seat.x, 0.01f);
    EXPECT_NEAR(body->WorldPosition().y, seat.y, 0.01f);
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
  // Its own record counts, wherever it stands in the list of rides.
  const auto owned = GameData::Get().GetRideData("R007");
  ASSERT_TRUE(owned);
  owned->awakenCount = 2;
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

}  // namespace
}  // namespace tambrel
