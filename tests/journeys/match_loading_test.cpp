// The night sky that covers the lobby while a race's members are found.
#include <cmath>
#include <vector>

#include "core/app/system_popup_manager.h"
#include "core/web/state/championship_party_data.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_champ.h"
#include "run/hud/ui_game_waiting_info.h"
#include "run/stage/game_play.h"
#include "screens/championship/ui_match_loading.h"
#include "screens/championship/ui_match_loading_satellite.h"
#include "socket/socket_manager.h"
#include "support/championship_journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

// Bubble angles are in degrees and std::cos takes radians, so 170 becomes about 2.97.
constexpr float kRadian = 3.14159265f / 180;

class MatchLoading : public ChampionshipJourney {
 protected:
  static UIMatchLoading& Overlay() { return *UIMatchLoading::Instance(); }
  static std::vector<Ref<UIMatchLoadingSpeechBubble>> Bubbles() {
    // The bubbles are inactive when the overlay opens, and a search of active nodes alone would
    // miss them.
    return Overlay().GetNode().GetComponentsInChildren<UIMatchLoadingSpeechBubble>(Search::IncludeInactive);
  }
  // Keeps the order in which the bubbles are found, so comparing the whole list also checks which
  // bubble has which angle.
  static std::vector<float> Angles() {
    std::vector<float> angles;
    for (const Ref<UIMatchLoadingSpeechBubble>& bubble : Bubbles()) angles.push_back(bubble->angle);
    return angles;
  }
  // Asks the popup manager, not the overlay itself, so the tests can check that both agree.
  static bool IsShowingOverlay() { return SystemPopupManager::Instance()->IsOpenMatchingPopup(); }
  static SocketManager& Sockets() { return *SocketManager::Instance(); }
};

TEST_F(MatchLoading, CancellingBecomesPossibleAtFourSecondsAndAClosingCallsTheCancelOnce) {
  SignIn();
  kHudShots.UseLanguage();
  int ready = 0;
  int cancelled = 0;
  // Closed within four seconds, it never offers to cancel.
  Overlay().Open({[&] { ++ready; }}, {[&] { ++cancelled; }});
  driver->Wait(2);
  EXPECT_FALSE(Overlay().IsCancelShown());
  Overlay().Close();
  driver->Wait(3);
  // Five seconds have passed since the opening, so a countdown that had outlived the closing would
  // have called ready by now.
  EXPECT_EQ(ready, 0);
  // Closing calls the cancel callback even though the button was never shown.
  EXPECT_EQ(cancelled, 1);

  Overlay().Open({[&] { ++ready; }}, {[&] { ++cancelled; }});
  EXPECT_TRUE(Overlay().IsOpen());
  EXPECT_TRUE(IsShowingOverlay());
  // The two waits end at 3.9 s and 4.1 s, on either side of the four second mark.
  driver->Wait(3.9f);
  EXPECT_FALSE(Overlay().IsCancelShown());
  driver->Wait(0.2f);
  EXPECT_TRUE(Overlay().IsCancelShown());
  EXPECT_EQ(ready, 1);
  kHudShots.Take(*driver, "match_matching");
  Overlay().Close();
  // A second closing must do nothing: the total stays at two, one for each opening.
  Overlay().Close();
  EXPECT_EQ(cancelled, 2);
  EXPECT_FALSE(Overlay().IsOpen());
  EXPECT_FALSE(IsShowingOverlay());
}

TEST_F(MatchLoading, AMatchPlaysTheSunriseAndHandsOverThreeSecondsLater) {
  SignIn();
  int connected = 0;
  Overlay().Open({}, {});
  driver->Wait(1);
  Overlay().CompleteMatch({[&] { ++connected; }});
  EXPECT_TRUE(Overlay().IsMatched());
  // The hand-over is counted from the match and not from the opening: nothing at 2.9 s, and the
  // call by 3.1 s.
  driver->Wait(2.9f);
  EXPECT_EQ(connected, 0);
  driver->Wait(0.2f);
  EXPECT_EQ(connected, 1);
  // The opening stopped with the match: cancelling never comes, and the back key changes nothing.
  driver->Wait(1);
  // By now 5.1 s have passed since the opening, well beyond the moment when cancelling would have
  // been offered.
  EXPECT_FALSE(Overlay().IsCancelShown());
  Play("key back");
  EXPECT_TRUE(Overlay().IsOpen());
  EXPECT_TRUE(Overlay().IsMatched());

  // Hidden, it hands over at once.
  Overlay().Close();
  Overlay().CompleteMatch({[&] { ++connected; }});
  // No frame is stepped in between, so the callback must have run inside CompleteMatch itself.
  EXPECT_EQ(connected, 2);
}

TEST_F(MatchLoading, TheBubblesCircleInTwoLayoutsByTurns) {
  SignIn();
  Overlay().Open({}, {});
  ASSERT_EQ(Bubbles().size(), 3u);
  for (const Ref<UIMatchLoadingSpeechBubble>& bubble : Bubbles()) EXPECT_FALSE(bubble->IsActiveSelf());
  const std::vector<float> even{170, 320, 270};
  const std::vector<float> odd{330, 200, 45};
  // The third pass shows that the layouts alternate, and do not merely change once.
  for (const auto& layout : {even, odd, even}) {
    // The angles alone are not enough, as they can be set before the bubbles have grown. The last
    // bubble at full size marks the end of the popping in.
    driver->Until([&] { return Angles() == layout && Bubbles().back()->GetNode().LocalScale().x == 1; },
                  "the bubbles to pop in", 5);
    const Ref<UIMatchLoadingSpeechBubble> bubble = Bubbles().front();
    // In the even layout the first bubble stands at 170 degrees, so x is about -0.985 and y about
    // 0.174 of its radius.
    EXPECT_NEAR(bubble->GetNode().LocalPosition().x, bubble->orbitRadius * std::cos(layout[0] * kRadian), 0.05f);
    EXPECT_NEAR(bubble->GetNode().LocalPosition().y, bubble->orbitRadius * std::sin(layout[0] * kRadian), 0.05f);
    // They shrink away again, and stay shown at nothing until the next turn.
    driver->Until([&] { return Bubbles().back()->GetNode().LocalScale().x == 0; }, "the bubbles to pop out", 4);
    EXPECT_TRUE(Bubbles().back()->IsActiveSelf());
  }
  EXPECT_GE(Overlay().GetLoopTimes(), 2);
  Overlay().Close();
}

TEST_F(MatchLoading, ASatelliteTurnsItsFloorToTheMiddle) {
  SignIn();
  Overlay().Open({}, {});
  const Ref<UIMatchLoadingSatellite> rocket =
      Overlay().GetNode().FindDescendant("rocket")->GetComponent<UIMatchLoadingSatellite>();
  const struct {
    float angle;
    float rotation;
  } cases[] = {{-30, 240}, {720, -90}, {90, 0}, {450, 0}, {-450, 180}};
  // Each rotation is the angle brought into the range from 0 up to 360, less 90. So -30 becomes
  // 330 and then 240, 720 becomes 0 and then -90, and -450 becomes 270 and then 180.
  for (const auto& [angle, rotation] : cases) {
    rocket->angle = angle;
    // Place works out the rotation at once, so no frame is needed between setting the angle and
    // reading the result.
    rocket->Place();
    EXPECT_FLOAT_EQ(rocket->localRotation, rotation) << angle;
  }
  Overlay().Close();
}

// Quick play against the local servers: the match ends in the sunrise, which the back key cannot stop, and the race.
TEST_F(MatchLoading, QuickPlayEndsInTheSunriseAndTheRace) {
  SignIn();
  kHudShots.UseLanguage();
  OpenPanel();
  Play("tap btnQuickPlay");
  driver->Until([] { return IsShowingOverlay(); }, "the overlay", 10);
  Play("wait 0.5");
  kHudShots.Take(*driver, "match_opening");
  // The match may come before or after cancelling is offered, so either ends this wait. The next
  // one then insists on the match.
  driver->Until([] { return Overlay().IsMatched() || Overlay().IsCancelShown(); }, "the cancel button", 12);
  driver->Until([] { return Overlay().IsMatched(); }, "the match", 12);
  // Holds in both cases: a button that was already shown must go once the match is made.
  EXPECT_FALSE(Overlay().IsCancelShown());
  Play("key back");
  EXPECT_TRUE(IsShowingOverlay());
  Play("wait 2.5");
  kHudShots.Take(*driver, "match_sunrise");
  // Some 2.5 s into the sunrise the hand-over at three seconds is still ahead, so the game server
  // must not be connected yet.
  EXPECT_NE(Sockets().GetServerType(), SocketManager::SEVER_TYPE::GAME);
  driver->Until([] { return Sockets().GetServerType() == SocketManager::SEVER_TYPE::GAME; }, "the game server", 2);
  // Compared with >= because the race may already have moved past loading when the state is looked
  // at.
  driver->Until([] { return Sockets().GetGameState() >= SocketManager::GAME_STATE::GAME_LOADING; }, "the race to load",
                10);

  // The race's waiting information names the quick player, who leads the room, without a host mark.
  driver->Until(
      [] {
        // The HUD, its championship part and the stage come up separately, and the lines below use
        // the first two without further checks.
        const Ref<UIGamePlayBase> hud = UIGamePlayBase::Instance();
        return hud && hud->uiChamp && GamePlay::Instance() && !IsShowingOverlay();
      },
      "the race's HUD, with the overlay closed", 20);
  ASSERT_EQ(Sockets().GetStartType(), SocketManager::START_TYPE::QUICK_PLAY);
  UIGamePlayBase::Instance()->uiChamp->SetWaitingInfo();
  const Ref<UIGameWaitingInfo> info = UIGamePlayBase::Instance()->uiChamp->uiWaitingInfo;
  EXPECT_EQ(info->GetUserIds()[0], WebServer::Instance()->UserID());
  const auto* own = Data().championshipPartyRoomData->playerList.Find(WebServer::Instance()->UserID());
  // Being the leader is settled first, so the host mark missing below cannot be put down to the
  // player not leading the room.
  ASSERT_TRUE(own && *own && (*own)->isLeader);
  const Ref<Node> box = info->GetNode().FindChild("playerInfos/playerInfo");
  EXPECT_TRUE(box->IsActiveInHierarchy());
  EXPECT_FALSE(box->FindChild("objHost")->IsActiveInHierarchy());
  EXPECT_TRUE(box->FindChild("objStartStage")->IsActiveInHierarchy());
}

}  // namespace
}  // namespace tambrel
