/*
 * Scripted journeys that drive the game from launch through the title to the lobby or first run,
 * checking what is on screen as well as the state held by the game's singletons. Steps in a Play
 * script run in order, so its waits decide which screen a later tap meets. Where a test calls
 * Launch twice, the second start stands for the player coming back, and what was read before it is
 * compared with what the server then returns.
 */
#include <gmock/gmock.h>

#include "core/app/game_options.h"
#include "core/app/scene_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/application.h"
#include "engine/scene/time.h"
#include "screens/lobby/lobby.h"
#include "support/scripted_services.h"
#include "support/title_journey.h"

namespace tambrel {
namespace {

// Sent to the background while the first run loads, the game comes back to that run, which starts.
TEST_F(Journey, NewPlayerAwayWhileTheFirstRunLoadsComesBackToItsStart) {
  Launch();
  driver->MeetFirstRun();
  PressOnThroughTitle(*driver, [] {
    return SceneManager::GetSceneName() == SceneManager::GAME_PLAY && SceneManager::Instance()->IsLoading();
  });
  // Loading must still be under way after this half second, or the pause below would not fall
  // within it.
  driver->Wait(0.5f);
  ASSERT_TRUE(SceneManager::Instance()->IsLoading());
  driver->SetPaused(true);
  driver->Wait(1.5f);
  driver->SetPaused(false);
  // Both conditions are needed: the loading screen could be gone while a time scale of 0 still
  // holds the run frozen.
  driver->Until([] { return !SceneManager::Instance()->IsLoading() && Time::Scale() > 0; },
                "the loading screen to go and the run to start", 20);
}

TEST_F(Journey, StrangerAgreesOnceAndComesBackAsThemselvesWithOneTap) {
  Launch();
  // The recorder goes in before the first steps are played, because the splash event is among
  // those expected below.
  auto& attribution = Attribution::Install<RecordingAttribution>();
  EXPECT_EQ(SceneManager::GetSceneName(), "Splash");
  Play("until lblFirstLaunch\n until btnAgreement");
  // The title says what it is doing below the agreement, where the player can read it.
  EXPECT_FALSE(AreaOf("UIPopupUserAgreement/frame").Overlaps(AreaOf("lblLoginState")));
  Play("tap btnAgreement\n until UIGlobalNotice\n tap btnNew");
  SignIn();
  // Order and additional events do not matter here; each listed name must occur at least once.
  EXPECT_THAT(attribution.events,
              testing::IsSupersetOf({"1_splash_bi", "4_set_high", "2_policy_start", "3_policy_end", "5_tabtostart",
                                     "8_resourcedownload_start", "9_nickname_set", "12_resourcedownload_finish"}));
  const std::string id = WebServer::Instance()->UserID();
  const std::string nickname = GameData::Get().myNickname;
  ASSERT_NE(nickname, "");
  Play("wait 1");
  WebServer::Instance()->SendRequestCouponReward("WELCOME", {});
  const auto goldAtFirst = GameData::Get().gold;
  // The reward is awaited as a rise over the earlier gold, so the test does not depend on the
  // coupon's amount.
  driver->Until([&] { return GameData::Get().gold > goldAtFirst; }, "the coupon's gold");
  const auto gold = GameData::Get().gold;

  Launch();  // The server starts anew as well.
  Play("until spSplash\n until btnNew\n expect lblNickNameRank " + nickname + " / RANK.1\n tap btnNew\n until Lobby");
  EXPECT_EQ(WebServer::Instance()->UserID(), id);
  EXPECT_EQ(GameData::Get().myNickname, nickname);
  EXPECT_EQ(GameData::Get().gold, gold);
}

// A toast comes down under the top edge over every screen: the title, the lobby, the options and the championship.
TEST_F(Journey, AToastComesDownUnderTheTopEdgeOverEveryScreen) {
  Launch();
  Play("until btnAgreement\n tap btnAgreement\n until UIGlobalNotice\n wait 0.6");
  ExpectTheToastAtRestUnderTheTopEdge();
  SignIn();
  // Bosses are still locked at the first rank, which the lobby says in a toast.
  Lobby::Instance()->ExecuteSystemAction("BOSS", "");
  Play("until UIGlobalNotice\n wait 0.6");
  ExpectTheToastAtRestUnderTheTopEdge();
  // The previous toast must be gone first, or the wait for UIGlobalNotice would be met by the old
  // one.
  Play(
      "gone UIGlobalNotice\n tap btnMenu\n tap btnOption\n tap tgAccount\n tap btnCopy\n until UIGlobalNotice\n"
      " wait 0.6");
  ExpectTheToastAtRestUnderTheTopEdge();
  Play(
      "gone UIGlobalNotice\n key back\n gone UIPopupOption\n key back\n gone UIPopupMenu\n tap "
      "uiChampionshipButton/btnBase\n until objUnRankRoot\n"
      " tap btnNext\n until UIGlobalNotice\n wait 0.6");
  ExpectTheToastAtRestUnderTheTopEdge();
}

TEST_F(TitleJourney, EscapeAsksWhetherToQuit) {
  LaunchToButtons();
  Play("gone UIGlobalNotice\n key back\n tap UISystemPopup/btnCancel");
  EXPECT_FALSE(Application::IsQuitting());
  // Asking again after a cancel shows that the first answer did not use up the prompt.
  Play("key back\n tap UISystemPopup/btnOK");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(TitleJourney, AnotherRegionRestartsTheTitleInItsLanguage) {
  LaunchToButtons();
  Play("tap btnServerType\n tap btnChange\n gone UIPopupSelectServer");
  EXPECT_TRUE(Shows("TitleType03")) << "the same region restarts nothing";
  // Waiting for LoadingImg first keeps btnNew of the old title from passing for that of the
  // restarted one.
  Play("tap btnServerType\n tap tgServerJA\n tap btnChange\n until LoadingImg\n until btnNew");
  EXPECT_EQ(TextOf("lblNew"), "タップしてスタート");
  EXPECT_EQ(GameOptions::GetServerType(), GameOptions::eServerType::JA);
  SignIn();
}

TEST_F(TitleJourney, PlayerWhoLeftBeforeChoosingANicknameIsGivenOne) {
  Launch();
  // Stops at the nickname prompt without answering it, so the next launch meets an account that
  // has none.
  PressOnUntil("UIGlobalNickName");
  Launch();
  PressOnUntil("Lobby");
  EXPECT_NE(GameData::Get().myNickname, "");
  EXPECT_EQ(WebServer::Instance()->GetFirstUser(), 0);
}

TEST_F(TitleJourney, UnreachableServerBringsTheButtonsBack) {
  LaunchToButtons();
  driver->GetDevice().online = false;
  PressOnUntilMessage("could not be reached");
  // The connection returns before the message is dismissed, so the sign-in that follows can reach
  // the server.
  driver->GetDevice().online = true;
  Play("tap UISystemPopup/btnOK");
  SignIn();
}

}  // namespace
}  // namespace tambrel
