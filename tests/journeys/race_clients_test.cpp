// Races between this game and other real clients: tambrel-drive processes of their own on the journey's server.
// Races run in real time, so each journey is a whole race and checks all that it shows on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/scene_manager.h"
#include "drive/autoplay.h"
#include "engine/animation/skeleton.h"
#include "runner/character_animation/character_animation.h"
#include "runner/player.h"
#include "socket/socket_manager.h"
#include "stage/game_camera_manager.h"
#include "stage/game_play.h"
#include "stage/stage_clock.h"
#include "support/championship_journey.h"
#include "support/drive_process.h"
#include "support/width_shots.h"
#include "web/state/championship_party_data.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;
using State = SocketManager::GAME_STATE;

constexpr char kQuickPlayScript[] = R"(signin
tap uiChampionshipButton/btnBase
until objUnRankRoot
gone UIPopupLeagueLoading
tree btnQuickPlay
tap btnQuickPlay
autoplay 6
away 1
tap btnContinue
autoplay 150
)";

class RaceOfClients : public ChampionshipJourney {
 protected:
  void SetUp() override {
    options.relay = [this](const std::string& address) {
      serverAddress = address;
      return address;
    };
  }

  static Ref<SocketManager> Sockets() { return SocketManager::Instance(); }
  static GamePlay& Race() { return *GamePlay::Instance(); }
  static float Now() { return StageClock::Get().time; }
  static std::shared_ptr<ChampionshipPartyPlayerData> RecordOf(const std::string& id) {
    return GameData::Get().championshipPartyPlayerDatas.ValueOr(id);
  }
  // The member of the race that is not this game.
  static std::string OtherId() {
    for (const auto& [id, member] : GameData::Get().championshipPartyPlayerDatas) {
      if (!member->isHost) return id;
    }
    return {};
  }

  std::string serverAddress;
};

TEST_F(RaceOfClients, AChampionshipQuickPlayOfTwoLinesUpMirrorsAndOutlivesAKilledClient) {
  SignIn();
  kHudShots.UseLanguage();
  OpenPanel();
  DriveProcess other(serverAddress, kQuickPlayScript, {"--seed", "2"});
  ASSERT_TRUE(other.AwaitOutput("btnQuickPlay", 120s)) << other.Output();
  // The other joins the pool first, and runs first.
  std::this_thread::sleep_for(1500ms);
  Play("tap btnQuickPlay");
  driver->Until([] { return Sockets()->GetGameState() >= State::GAME_READY; }, "the race to load", 60);

  // ---- The line: the second in running order stands one place behind the first, and the opening frames it.
  const std::string otherId = OtherId();
  ASSERT_FALSE(otherId.empty());
  const Ref<Player> copy = Race().GetPartyPlayer(otherId);
  ASSERT_TRUE(copy);
  Player& own = Race().LocalRunner();
  const auto& order = GameData::Get().championshipPartyRoomData->playerOrderList;
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], otherId);
  EXPECT_NEAR(copy->GetX(), 20, 1e-3f);
  EXPECT_NEAR(own.GetX(), 33.15f, 1e-3f);
  driver->Wait(0.1f);
  EXPECT_NEAR(GameCameraManager::Instance()->GetCameraTechOffsetX(), 6.15f, 1e-3f);
  driver->Until([] { return !SceneManager::Instance()->IsLoading(); }, "the loading screen to go", 20);
  kHudShots.Take(*driver, "race_of_clients_line_up");

  // ---- The start: the last in order leaves first, each runner on its own client's start.
  std::optional<float> ownLeft;
  std::optional<float> copyLeft;
  driver->Until(
      [&] {
        if (!ownLeft && !own.IsOpeningStatus()) ownLeft = Now();
        if (!copyLeft && !copy->IsOpeningStatus()) copyLeft = Now();
        return ownLeft && copyLeft;
      },
      "both runners to leave", 30);
  EXPECT_EQ(Sockets()->GetGameState(), State::GAME_PLAY);
  EXPECT_GT(*copyLeft - *ownLeft, 0.1f) << "the first in order leaves 0.2 s after the second";
  EXPECT_LT(*copyLeft - *ownLeft, 0.8f);
  RecordProperty("start_gap_s", std::to_string(*copyLeft - *ownLeft));

  // ---- The race: the other's jumps are replayed, a near copy is faded by its distance, and its pause holds it.
  bool isCopyAir = false;
  float nearestToTen = 100;
  float idleSince = -1;
  float idleFor = 0;
  std::optional<float> heldX;
  bool hasRunOnAfterPause = false;
  float bonus = Race().scoreData.GetReceivePartyBonusScore();
  int bonuses = 0;
  const auto countBonus = [&] {
    const float now = Race().scoreData.GetReceivePartyBonusScore();
    if (now != bonus) ++bonuses;
    bonus = now;
    return false;
  };
  const int otherStage = RecordOf(otherId)->curStage;
  Autoplay(*driver, 150, [&] {
    countBonus();
    const Ref<Skeleton> body = copy->charAni ? copy->charAni->GetNowSkelAni() : nullptr;
    if (!body || copy->IsDying() || own.IsDying()) return false;
    isCopyAir = isCopyAir || copy->IsAir();
    if (body->CurrentAnimation() == "front_idle") {
      if (idleSince < 0) idleSince = Now();
      idleFor = std::max(idleFor, Now() - idleSince);
      heldX = copy->GetX();
    } else {
      idleSince = -1;
      if (heldX && copy->GetX() > *heldX + 2) hasRunOnAfterPause = true;
      const float distance = std::abs(copy->GetX() - own.GetX());
      if (std::abs(distance - 10) < 0.5f) {
        EXPECT_NEAR(copy->charAni->GetBaseColor().a, distance * 0.05f, 0.05f) << "at " << distance;
      }
      nearestToTen = std::min(nearestToTen, std::abs(distance - 10));
    }
    // Until the other has cleared its first stage.
    return hasRunOnAfterPause && RecordOf(otherId)->curStage > otherStage;
  });
  EXPECT_TRUE(isCopyAir) << "the other's jumps";
  EXPECT_GT(idleFor, 1) << "its pause and the count after it";
  EXPECT_TRUE(hasRunOnAfterPause);
  RecordProperty("nearest_to_ten_units", std::to_string(nearestToTen));
  ASSERT_GT(RecordOf(otherId)->curStage, otherStage) << other.Output();
  // Its stage's bonus is added here once.
  Autoplay(*driver, 1.5f, countBonus);
  EXPECT_EQ(bonuses, 1);
  kHudShots.Take(*driver, "race_of_clients_bonus");

  // ---- The other's game is killed: its runner dies here, and the game connection goes 2.5 s later.
  other.Kill();
  driver->Until([&] { return RecordOf(otherId)->state == PLAYER_STATE::PLAYER_STATE_DISCONNECTED; },
                "the killed client to be taken out", 20);
  const float outAt = Now();
  EXPECT_TRUE(copy->IsDying() || !copy->IsActivated());
  driver->Until([] { return !Sockets()->IsConnected(); }, "the game connection to close", 10);
  EXPECT_NEAR(Now() - outAt, 2.5f, 0.3f);
  // The survivor runs on.
  Autoplay(*driver, 3);
  EXPECT_TRUE(GamePlay::Instance());
  EXPECT_FALSE(own.IsDying());
}

}  // namespace
}  // namespace tambrel
