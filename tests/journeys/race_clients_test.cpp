// Races between this game and other real clients: tambrel-drive processes of their own on the journey's server.
// Races run in real time, so each journey is a whole race and checks all that it shows on the way.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/app/util.h"
#include "core/web/state/battle_info_data.h"
#include "core/web/state/championship_party_data.h"
#include "drive/autoplay.h"
#include "drive/drive_process.h"
#include "engine/animation/skeleton.h"
#include "engine/platform/frame_pacer.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/hud/battle/ui_game_battle_player_info.h"
#include "run/hud/hud_parts.h"
#include "run/hud/results/ui_result_battle.h"
#include "run/hud/results/ui_result_battle_user.h"
#include "run/hud/ui_game_finish.h"
#include "run/hud/ui_game_play_battle.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"
#include "support/championship_journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;
using State = SocketManager::GAME_STATE;

// To the championship panel, where the other waits to be told to quick-play.
constexpr char kToChampionship[] = R"(signin
tap uiChampionshipButton/btnBase
until objUnRankRoot
gone UIPopupLeagueLoading
tree btnQuickPlay)";

// 14 January 2025 at 13:00 on the server's clock, nine hours ahead of the driver's: the day's speed run.
constexpr auto kSpeedRunHour = std::chrono::sys_days(std::chrono::year(2025) / 1 / 14) + std::chrono::hours(4);

// The same day at 09:00 on the server's clock: the morning's hunt.
constexpr auto kHuntingHour = std::chrono::sys_days(std::chrono::year(2025) / 1 / 14);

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

  // The game goes on at about real speed meanwhile, as it does for a player, so that its connections stay alive.
  void RealWait(const std::function<bool()>& isDone, std::chrono::milliseconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (!isDone() && std::chrono::steady_clock::now() < end) {
      driver->Step();
      std::this_thread::sleep_for(1000ms / kFramesPerSecond);
    }
  }
  // Until the other has printed the text; false if it ended or two minutes went by first.
  bool AwaitOther(DriveProcess& other, const std::string& text) {
    RealWait([&] { return other.AwaitOutput(text, 0s); }, 120s);
    return other.AwaitOutput(text, 0s);
  }

  // Both players, fresh at level 15 with three tickets, quick-match into the calendar's battle; the other, a client of
  // its own, plays `autoplaySeconds` of it. Returns the other's id once the race has started here.
  std::string BattleTheOther(int autoplaySeconds) {
    Play("account level=15 tickets=3\n signin");
    // The next to sign in is the other.
    Play("account level=15 tickets=3");
    otherClient.emplace(serverAddress, std::vector<std::string>{"--seed", "2", "--date", "2025-01-14"});
    otherClient->Send("signin\n tree uiChampionshipButton");
    EXPECT_TRUE(AwaitOther(*otherClient, "uiChampionshipButton")) << otherClient->Output();
    otherClient->Send(fmt::format("battle\n autoplay {}", autoplaySeconds));
    otherClient->Finish();
    Play("battle");
    kHudShots.UseLanguage();
    driver->Until([] { return GamePlay::Instance() && Race().isGameStarted; }, "the battle to start", 60);
    return OtherId();
  }

  std::string serverAddress;
  std::optional<DriveProcess> otherClient;
};

TEST_F(RaceOfClients, AChampionshipQuickPlayOfTwoLinesUpMirrorsAndOutlivesAKilledClient) {
  SignIn();
  kHudShots.UseLanguage();
  OpenPanel();
  DriveProcess other(serverAddress, {"--seed", "2"});
  other.Send(kToChampionship);
  ASSERT_TRUE(AwaitOther(other, "btnQuickPlay")) << other.Output();
  // The other joins the pool first, and runs first. In the race it plays, pauses for a while and plays on.
  other.Send("tap btnQuickPlay\n autoplay 6\n away 1\n wait 0.5\n tap btnContinue\n autoplay 150");
  RealWait([] { return false; }, 1500ms);
  Play("tap btnQuickPlay");
  driver->Until([] { return Sockets()->GetGameState() >= State::GAME_READY; }, "the race to load", 60);

  // ---- The line: the second in running order stands one place behind the first, and the opening frames it.
  const std::string otherId = OtherId();
  ASSERT_FALSE(otherId.empty()) << other.Output();
  const Ref<Player> copy = Race().GetPartyPlayer(otherId);
  ASSERT_TRUE(copy);
  Player& own = Race().LocalRunner();
  const auto& order = GameData::Get().championshipPartyRoomData->playerOrderList;
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], otherId);
  EXPECT_NEAR(copy->GetX(), 20, 1e-3f);
  EXPECT_NEAR(own.GetX(), 33.15f, 1e-3f);
  EXPECT_TRUE(own.IsOpeningStatus() && copy->IsOpeningStatus());
  EXPECT_NEAR(GameCameraManager::Instance()->GetCameraTechOffsetX(), 6.15f, 1e-3f);

  // ---- The start: each runner leaves on its own client's start, both at about the same moment. This client is the
  // last in order, so it sends its trigger at its first turn, the portals' 0.5 s after the two seconds of the waiting
  // panel, and its runner leaves when the trigger comes back; the other's runner leaves when the other's comes.
  std::optional<float> playAt;
  std::optional<float> ownLeft;
  std::optional<float> copyLeft;
  driver->Until(
      [&] {
        if (!playAt && Sockets()->GetGameState() == State::GAME_PLAY) playAt = Now();
        if (!ownLeft && !own.IsOpeningStatus()) ownLeft = Now();
        if (!copyLeft && !copy->IsOpeningStatus()) copyLeft = Now();
        return ownLeft && copyLeft;
      },
      "both runners to leave", 30);
  kHudShots.Take(*driver, "race_of_clients_start");
  EXPECT_EQ(Sockets()->GetGameState(), State::GAME_PLAY);
  ASSERT_TRUE(playAt);
  // On this client's own clock: its turn comes 2.5 s after the start, and the echo of its trigger takes some frames,
  // up to a second on a busy machine.
  EXPECT_GE(*ownLeft - *playAt, 2.5f - 0.05f) << "the own runner left before its turn";
  EXPECT_LT(*ownLeft - *playAt, 2.5f + 1.5f);
  // The two clients heard the start at moments of their own, and each echo lags by its own amount, so only nearness
  // is compared across them: the other's turn comes 0.2 s after this one's.
  EXPECT_LT(std::abs(*copyLeft - *ownLeft), 1.5f) << "the two runners did not start together";
  std::printf("the own runner left %.3f s after the start, the two runners %.3f s apart\n", *ownLeft - *playAt,
              *copyLeft - *ownLeft);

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
    // A client that has gone ends the race early, and the checks below say what it missed.
    if (RecordOf(otherId)->state == PLAYER_STATE::PLAYER_STATE_DISCONNECTED) return true;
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
  std::printf("the copy came within %.2f of 10 units\n", nearestToTen);
  ASSERT_GT(RecordOf(otherId)->curStage, otherStage) << other.Output();
  // Its stage's bonus is added here once.
  Autoplay(*driver, 1.5f, countBonus);
  EXPECT_EQ(bonuses, 1);
  kHudShots.Take(*driver, "race_of_clients_bonus");

  // ---- The other's game is killed: its runner dies here, and the game connection goes 2.5 s later.
  other.Kill();
  driver->Until([&] { return RecordOf(otherId)->state == PLAYER_STATE::PLAYER_STATE_DISCONNECTED; },
                "the killed client to be taken out", 20);
  const float outAt = Time::Now();
  EXPECT_TRUE(copy->IsDying() || !copy->IsActivated());
  driver->Until([] { return !Sockets()->IsConnected(); }, "the game connection to close", 10);
  EXPECT_NEAR(Time::Now() - outAt, 2.5f, 0.3f);
  // The survivor runs on.
  Autoplay(*driver, 3);
  EXPECT_TRUE(GamePlay::Instance());
  EXPECT_FALSE(own.IsDying());
}

// The other client plays to the finish; this one's runner runs on untouched, and is the one still racing.
TEST_F(RaceOfClients, ASpeedRunsFirstFinishCountsTheOtherOutAndTheResultPaysByPlace) {
  options.calendar = kSpeedRunHour;
  // The other plays its race to the end.
  const std::string otherId = BattleTheOther(150);
  ASSERT_TRUE(GamePlay::IsSpeedRunMode());
  const int gold = GameData::Get().gold;
  const int exp = GameData::Get().exp;
  ASSERT_FALSE(otherId.empty()) << "a race of two";
  kHudShots.Take(*driver, "speed_run_of_clients");

  // The other's finish starts the grey count of seven here, which ends in "GAME OVER" and a retirement.
  UIGameFinish& finish = *BattleHud()->uiGameFinish;
  driver->Until([&] { return finish.IsGameFinishCountDown(); }, "the other's finish", 150);
  const float countFrom = Now();
  EXPECT_EQ(RecordOf(otherId)->state, PLAYER_STATE::PLAYER_STATE_FINISH);
  Play("wait 3");
  kHudShots.Take(*driver, "speed_run_countdown");
  driver->Until([&] { return finish.lblFinish->PlainText() == "GAME OVER" && finish.objFinish->IsActiveInHierarchy(); },
                "the game over", 10);
  EXPECT_NEAR(Now() - countFrom, 7, 0.3f);
  const auto own = RecordOf(WebServer::Instance()->UserID());
  EXPECT_EQ(own->state, PLAYER_STATE::PLAYER_STATE_RETIRE);
  kHudShots.Take(*driver, "speed_run_game_over");

  // The result: the other first, the own row second and gold; the server pays the reward of the own grade.
  driver->Until([] { return BattleHud()->uiResultBattle && BattleHud()->uiResultBattle->IsActiveInHierarchy(); },
                "the battle result", 20);
  UIResultBattle& result = *BattleHud()->uiResultBattle;
  driver->Until([&] { return GameData::Get().gold != gold; }, "the reward", 20);
  Play("wait 2");
  kHudShots.Take(*driver, "speed_run_result");
  EXPECT_EQ(result.users.at(0)->battleUserData->playerId, otherId);
  EXPECT_EQ(result.users.at(1)->battleUserData->playerId, own->playerId);
  EXPECT_EQ(result.users.at(1)->sprBgRight->color, Util::HexToColor("FFD200"));
  const BattleRewardData& reward = kDefaultBattleRewards[std::clamp(own->grade, 0, 3)];
  EXPECT_EQ(GameData::Get().gold - gold, reward.gold);
  EXPECT_EQ(GameData::Get().exp - exp, reward.exp);
  EXPECT_EQ(GameData::Get().specialTicket, 2) << "one of the three spent on the match";
  EXPECT_EQ(otherClient->Await(60s), 0) << otherClient->Output();
}

// A hunt of two real clients: the one opponent has the first panel, and the panels that nobody claims open empty.
TEST_F(RaceOfClients, AHuntOfTwoGivesTheOtherHunterTheFirstPanel) {
  options.calendar = kHuntingHour;
  const std::string otherId = BattleTheOther(60);
  ASSERT_TRUE(GamePlay::IsHuntingMode());
  ASSERT_FALSE(otherId.empty()) << "a race of two";
  Play("wait 2");
  std::vector<std::string> shown;
  for (const Ref<UIGameBattlePlayerInfo>& panel : BattleHud()->playerInfoList) {
    if (panel->IsActiveInHierarchy()) shown.push_back(panel->GetUserID());
  }
  EXPECT_THAT(shown, testing::ElementsAre(otherId, "", ""));
  kHudShots.Take(*driver, "hunt_of_clients");
}

}  // namespace
}  // namespace tambrel
