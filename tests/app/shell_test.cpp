/*
 * Drives what stays with the player from scene to scene: the loading screen and its cubes, popups,
 * the pause after an absence, the frame around the picture and the reminders. Most tests enter a
 * scene mounted by Shell, let frames pass through the driver and then ask the managers for their
 * state. Whether the scene's button can be tapped tells if something still covers or blocks it.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/app/essential_object_manager.h"
#include "core/app/game_options.h"
#include "core/app/game_shader_effect.h"
#include "core/app/input_manager.h"
#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/web/state/game_data.h"
#include "drive/sight.h"
#include "engine/assets/assets.h"
#include "engine/platform/services/local_notifications.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/widgets/ui_root.h"
#include "records/popup_payload.h"
#include "support/essentials.h"
#include "ui/windows/ui_popup_go_out_game.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The shell alone: every scene is a bare stand-in with one button.
class Shell : public EssentialsTest {
 protected:
  void SetUp() override {
    EssentialsTest::SetUp();
    const std::string scene = R"(<root layer="UI" with="panel"><camera style="sceneUiCamera"/>
                                   <image name="button" sprite="Fill" size="200 200" with="collider"/></root>)";
    Assets::Current().MountFiles(
        {{"Scenes/Title.prefab", scene}, {"Scenes/Lobby.prefab", scene}, {"Scenes/GamePlay.prefab", scene}});
  }

  void Enter(const std::string& scene) {
    Scenes::Load(scene);
    driver->Wait(0.1f);
  }

  void Arrive(const std::string& scene) {
    driver->Until([&] { return Scenes::CurrentName() == scene; }, scene);
  }

  // The calendar moves only while the game is paused, so the game meets the whole absence at once
  // when it resumes.
  void StayAway(TimeSpan absence) {
    driver->SetPaused(true);
    Time::SimulateCalendar(Time::UtcNow() + absence);
    driver->SetPaused(false);
  }

  static SceneManager& Changer() { return *SceneManager::Instance(); }
  static SystemPopupManager& Popups() { return *SystemPopupManager::Instance(); }
  // The rate is 1 when the cubes cover the screen and 0 when they are gone.
  static float Cover() { return Changer().loadingShaderEffect->GetShaderValue("_TransitionRate"); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
};

TEST_F(Journey, TheSplashLeadsToTheTitleInHalfASecond) {
  Launch();
  driver->Wait(0.4f);
  EXPECT_EQ(Scenes::CurrentName(), "Splash");
  // Taken in the splash and checked in the title, this reference shows that the manager survives
  // the scene change.
  const Ref<SceneManager> essential = SceneManager::Instance();
  driver->Wait(0.2f);
  EXPECT_EQ(Scenes::CurrentName(), "Title");
  EXPECT_TRUE(essential);
}

TEST_F(Shell, ASceneChangePassesTheClearSceneBehindTheLoadingScreen) {
  Enter("Title");
  UISystemPopup::Instance()->Open("Left over");
  Changer().LoadLobbyScene();
  Arrive("ClearScene");
  EXPECT_EQ(Changer().GetLoadingProgressValue(), 0);
  Arrive("Lobby");
  driver->Step();
  EXPECT_EQ(Changer().GetLoadingProgressValue(), 1);
  EXPECT_FALSE(Popups().systemPopup);
  driver->Expect("lblNormalLoading", "LOADING");
  // Arriving does not uncover the scene: the button stays blocked until HideLoading is called.
  EXPECT_FALSE(driver->CanTap("button"));

  Changer().HideLoading();
  driver->Step();
  EXPECT_TRUE(driver->CanTap("button"));
  Changer().LoadLobbyScene();
  // The title request overrides the lobby load begun just before it, and ends the loading state at
  // once.
  Changer().LoadTitleScene();
  EXPECT_FALSE(Changer().IsLoading());
  Arrive("Title");
}

TEST_F(Shell, CubesCoverTheScreenKeepTheTipAndUncoverIt) {
  Enter("Lobby");
  Changer().SetLoadingTipKeys("CHAMP", "SINGLE");
  // The callback starts the load only when the cubes have covered the screen, so after 1.9 seconds
  // the lobby is still there.
  Changer().ShowCubeTransition([] { Changer().LoadGamePlayScene(); }, TransitionColorType::BLUE);
  driver->Wait(1.9f);
  EXPECT_EQ(Scenes::CurrentName(), "Lobby");
  Arrive("GamePlay");
  EXPECT_EQ(Cover(), 1);
  EXPECT_EQ(Changer().GetLoadingTipModeId(), "CHAMP");

  Changer().HideCubeTransition();
  // Leaving takes about two seconds: still loading after 1, done after 2.1.
  driver->Wait(1);
  EXPECT_TRUE(Changer().IsLoading());
  driver->Wait(1.1f);
  EXPECT_EQ(Cover(), 0);
  EXPECT_FALSE(Changer().IsLoading());

  // At this performance level the cubes are skipped: the callback runs inside the call and no
  // loading state remains.
  GameOptions::SetGamePerformanceLevel(GameOptions::GAME_PERFORMANCE_MEDIUM);
  bool covered = false;
  Changer().ShowCubeTransition([&] { covered = true; }, TransitionColorType::GREEN);
  EXPECT_TRUE(covered && !Changer().IsLoading());
}

TEST_F(Shell, ALoadThatBeginsWhileTheCubesLeaveKeepsItsScreen) {
  Changer().ViewLoading();
  Changer().HideCubeTransition();
  driver->Wait(1);
  // The load begins half way through the cubes' departure. Two more seconds go past the end of
  // that departure, which must not take the new loading screen with it.
  Changer().LoadLobbyScene();
  driver->Wait(2);
  EXPECT_TRUE(Changer().IsLoading());
  EXPECT_EQ(Cover(), 1);
}

// The loading camera draws its picture whole without the cubes, so the effect stays on until the screen is gone.
TEST_F(Shell, TheLeavingCubesNeverShowTheWholePicture) {
  Enter("Lobby");
  Changer().ViewLoading();
  Changer().HideCubeTransition();
  for (int frame = 0; Changer().IsLoading(); ++frame) {
    // The limit turns cubes that never leave into a failure instead of an endless loop.
    ASSERT_LT(frame, 200) << "the cubes never left";
    ASSERT_TRUE(Changer().loadingShaderEffect->IsEnabled()) << "frame " << frame;
    driver->Step();
  }
}

TEST_F(Shell, TheWaitingOverlayBlocksAtOnceAndSpinsLate) {
  Enter("Title");
  Popups().ShowLoading(false);
  // Taps are blocked from the start, but the spinner appears only after about three seconds.
  driver->Wait(2.9f);
  EXPECT_FALSE(driver->CanTap("button") || Shows("objLoading"));
  // In the title this key would otherwise ask whether to quit; the overlay must swallow it.
  driver->PressKey(Key::Escape);
  EXPECT_FALSE(Popups().IsExistOpenedPopup());
  driver->Until("objLoading", 0.3f);
  Popups().HideLoading();
  driver->Step();
  EXPECT_TRUE(driver->CanTap("button"));
}

TEST_F(Shell, ServerPopupsWaitForTheirTurnAndShowOneByOne) {
  Enter("GamePlay");
  // The empty entry in the middle is skipped, so two popups follow each other. During play they
  // wait for OpenSystemPopups; in the lobby they open by themselves.
  Popups().ParsePopupData({{.text = "One"}, {}, {.text = "Two"}});
  EXPECT_FALSE(Popups().IsExistOpenedPopup());

  int completions = 0;
  Popups().OpenSystemPopups([&] { ++completions; });
  Play("expect lblText One\n key back\n expect lblText Two");
  EXPECT_EQ(completions, 0);
  Play("tap btnOK");
  // With nothing left to show, a further check must not run the callback again.
  Popups().CheckProcess();
  EXPECT_EQ(completions, 1);

  Enter("Lobby");
  Popups().ParsePopupData({{.text = "Now"}});
  EXPECT_TRUE(Popups().IsExistOpenedPopup());
}

TEST_F(Shell, EscapeInTheTitleAsksWhetherToQuit) {
  Enter("Title");
  // The first press opens the question, the second closes it without quitting, and the third opens
  // it again for the OK button.
  Play("key back\n expect lblText \"Quit Tambrel?\"\n key back\n gone UISystemPopup\n key back");
  EXPECT_FALSE(Application::IsQuitting());
  driver->Press(driver->Aim("btnOK"));
  driver->Release();
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Shell, TheGoOutPopupAnswersAndCloses) {
  std::string answers;
  const auto open = [&] {
    UIPopupGoOutGame::Instance()->Open(
        UIPopupGoOutGame::GoOutType::Boss, [&] { answers += "ok "; }, [&] { answers += "cancel "; });
  };
  open();
  Play("tap btnOk\n gone UIPopupGoOutGame");
  open();
  // Closing without a choice counts as cancel.
  UIPopupGoOutGame::Instance()->Close();
  EXPECT_EQ(answers, "ok cancel ");
  EXPECT_FALSE(UIPopupGoOutGame::IsShown() || Popups().systemPopupCamera->IsActiveSelf());
}

TEST_F(Shell, TheGoOutPopupOutlastsASystemPopupButNotItsScene) {
  UIPopupGoOutGame::Instance()->Open(UIPopupGoOutGame::GoOutType::Normal, {}, {});
  UISystemPopup::Instance()->Open("A message");
  // Closing the system popup must not take the go-out popup beneath it along; only the scene
  // change does.
  UISystemPopup::Instance()->ClosePopup();
  EXPECT_TRUE(UIPopupGoOutGame::Instance()->IsActiveInHierarchy());
  Changer().LoadTitleScene();
  Arrive("Title");
  EXPECT_FALSE(UIPopupGoOutGame::IsShown());
}

TEST_F(Shell, MoreThanAnHourAwayLeadsBackToTheTitle) {
  Enter("GamePlay");
  // The two absences, 59 and 61 minutes, lie on either side of the limit.
  StayAway(59min);
  EXPECT_FALSE(InputManager::Instance()->IsPause() || Popups().IsExistOpenedPopup());
  StayAway(61min);
  EXPECT_TRUE(InputManager::Instance()->IsPause());
  Play("tap btnOK");
  Arrive("Title");
}

TEST_F(Shell, TheFrameFollowsTheWindow) {
  const auto edgeAt = [&](int width, int height) {
    Screen::SetSize(width, height);
    driver->Step();
    return Scenes::FindActive("framePanels")->LocalPosition().x;
  };
  EXPECT_EQ(edgeAt(2160, 1080), -693);
  EXPECT_EQ(edgeAt(1920, 1000), -568);
  EXPECT_EQ(edgeAt(1136, 1280), -568);
  EXPECT_FLOAT_EQ(EssentialObjectManager::GetUiScaleFromDefaultRate(), 2);
  // With the fixed rate the widest window keeps the edge at -568, half of the 1136 width, where it
  // gave -693 before.
  GameOptions::SetFixedResolutionRate(true);
  EXPECT_EQ(edgeAt(2160, 1080), -568);
  EXPECT_EQ(UiRoot::Area(ScreenArea::Frame).Width(), 1136);
}

// Keeps the delay in whole seconds under each id, so scheduling an id again replaces its entry.
struct RecordedNotifications final : LocalNotifications {
  void SetLocalNotification(const NotificationData& data) override { seconds[data.id] = data.delay / 1s; }
  void CancelAllScheduleNotifications() override { seconds.clear(); }
  std::map<int, int64_t> seconds;
};

TEST_F(Shell, RemindersAreScheduledOnLeavingAndNeverLandAtNight) {
  const auto& scheduled = LocalNotifications::Install<RecordedNotifications>().seconds;
  // Resuming must clear all reminders, and pausing schedules them anew from the clock at that
  // moment. The clock is therefore set between the two, to a time on the day before
  // options.calendar.
  const auto leaveAt = [&](TimeSpan timeOfDay) {
    driver->SetPaused(false);
    EXPECT_THAT(scheduled, IsEmpty());
    Time::SimulateCalendar(std::chrono::floor<std::chrono::days>(options.calendar) + timeOfDay - 24h);
    driver->SetPaused(true);
  };
  GameOptions::SetAllowPush(true);
  GameData& player = GameData::Get();
  // Positions 0, 1 and 4 are on, matching the ids 1000, 1001 and 1004 below. 1004 does not appear
  // until the player has a league and a score.
  player.localPushFlag = {true, true, false, false, true};
  Enter("Title");
  leaveAt(12h);
  EXPECT_THAT(scheduled, IsEmpty());

  Enter("Lobby");
  leaveAt(12h);
  EXPECT_THAT(scheduled, ElementsAre(Pair(1000, 900), Pair(1001, 79200)));
  leaveAt(23h + 1min);
  // At noon the delays lead to 12:15 and, 22 hours on, to 10:00. From 23:01 the first would fall
  // at 23:16 and is dropped; the second would fall at 21:01 and moves 12 hours to 09:01, so 34
  // hours are 122400 seconds.
  EXPECT_THAT(scheduled, ElementsAre(Pair(1001, 122400)));

  player.championshipLeague = 1;
  player.championshipScore = 1;
  driver->SetPaused(false);
  Time::SimulateCalendar(options.calendar + 9h - 48h);
  // Set after the clock has moved, since it is counted from the game's present time. The reminder
  // falls two hours after the box time: 7200 - 100 = 7100.
  player.championshipBoxTime = player.GetNowDateTime() - 100s;
  driver->SetPaused(true);
  EXPECT_EQ(scheduled.at(1004), 7100);
}

}  // namespace
}  // namespace tambrel
