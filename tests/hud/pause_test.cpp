#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "drive/sight.h"
#include "engine/scene/time.h"
#include "hud/hud_fixture.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/hud/ui_game_skill.h"
#include "support/width_shots.h"
#include "ui/overlays/ui_global_notice.h"

namespace tambrel {
namespace {

class Pause : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    GameData::Get().isTestTutorial = true;
  }
};

TEST_F(Pause, OpensByButtonBackKeyOrLostFocusAndCountsDownToResume) {
  // The count reads the same in every language.
  GameOptions::SetLanguageOption(0);
  const std::function<void()> ways[] = {
      [&] { driver->Tap("btnPause"); },
      [&] { driver->PressKey(Key::Escape); },
      [&] {
        driver->SetPaused(true);
        driver->SetPaused(false);
      },
  };
  const float playTime = Stage().GetTotalPlayTime();
  for (const auto& pause : ways) {
    pause();
    driver->Until("btnContinue");
    const float x = Runner().GetX();
    driver->Wait(5);
    driver->Tap("btnContinue");
    for (const char* count : {"3", "2", "1", "GO"}) driver->Expect("lblCountDown", count);
    EXPECT_EQ(Runner().GetX(), x);
    driver->UntilGone("uiPause");
    driver->Wait(0.1f);
    EXPECT_GT(Runner().GetX(), x);
  }
  EXPECT_LE(Stage().GetTotalPlayTime(), playTime + 1);
}

TEST_F(Pause, ClosesWhenSomethingElseSetsTheRunGoing) {
  Play("tap btnPause\n until btnContinue");
  Time::SetScale(1);
  driver->UntilGone("uiPause", 0.1f);
}

// Leaving and restarting give the run its own time again before the scene change or the request, so the menu's
// check closes the popup while the old run waits for its end.
TEST_F(Pause, ARestartSetsTheOldRunGoingUnderItsRequest) {
  const Ref<GamePlay> old = GamePlay::Instance();
  Play("tap btnPause\n wait 0.3");
  driver->Tap("btnRestart");
  ASSERT_TRUE(old) << "the request is still under way";
  EXPECT_EQ(Time::Scale(), old->GetGamePlayTimeScale());
  driver->Step();
  if (old) EXPECT_FALSE(Hud().uiPause->IsActiveSelf());
  driver->Until([&] { return GamePlay::Instance() && GamePlay::Instance() != old && Stage().isGameStarted; },
                "the new run");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Pause, LeavingAsksFirst) {
  Play("tap btnPause\n wait 0.3\n tap btnGotoMain\n until UIPopupGoOutGame\n key Escape\n gone UIPopupGoOutGame");
  EXPECT_TRUE(GamePlay::IsPause());
  Play("tap btnGotoMain\n wait 0.5\n tap btnOk\n until Lobby");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Pause, ARaceHasOneAllowanceForAllItsPauses) {
  GamePlayData::Get().SetMultiGamePlayDatas("2002", "", "");
  Play("tap btnPause\n wait 4.5\n tap btnContinue\n gone uiPause\n tap btnPause\n expect lblLeftSec 05");
  Play("wait 5\n gone objDisconnect\n wait 1\n until objDisconnect\n expect lblLeftSec 00\n expect lblLeftMSec .00");
}

// The hundredths of the allowance are rounded: two frames into a pause 9.9667 s are left, which reads 09.97.
TEST_F(Pause, TheAllowanceRoundsItsHundredths) {
  GamePlayData::Get().SetMultiGamePlayDatas("2002", "", "");
  Stage().PauseGamePlay();
  driver->Step();
  driver->Step();
  driver->Expect("lblLeftSec", "09");
  driver->Expect("lblLeftMSec", ".97");
}

TEST_F(Pause, AFailureBeforeTheTutorialEndsOffersOnlyAReplay) {
  GameData::Get().isTestTutorial = false;
  GameData::Get().completedTutorials.clear();
  Hud().OpenPause(true);
  driver->Wait(1);
  EXPECT_TRUE(driver->CanTap("btnTutoralReplay"));
  EXPECT_FALSE(driver->CanTap("btnStoryFailOk"));
  EXPECT_FALSE(Hud().IsShowBtnPause());
}

// The popup and its dimmer lie over all else of the HUD: the start banner still on screen, and the skill button's
// ready effect even once the tutorial has lifted it above the tutorial's dim layer.
TEST_F(Pause, CoversTheWholeHudBeneathIt) {
  ASSERT_FALSE(FindVisible("UIGameStart/banner").empty());
  Hud().uiSkill->SetSkillBtnGauge(1);
  driver->Wait(0.5f);
  Hud().uiSkill->SkillActiveEffectOrderChange();
  Play("tap btnPause\n until btnContinue\n wait 0.3");

  const HudOrder order = OrderOf(Hud().uiPause->GetNode());
  EXPECT_GT(order.raised, 0) << "the lifted ready effect is drawn";
  EXPECT_TRUE(order.isOnTop);
}

// A toast runs on the game's clock: one that is showing as the player pauses stays where it rests, over the popup,
// for as long as the pause lasts, and goes once the run goes on.
class PauseNotice : public RunTest {};

TEST_F(PauseNotice, AToastStaysOverThePauseUntilTheRunGoesOn) {
  Launch();
  Play("signin");
  kHudShots.UseLanguage();
  Start({.course = "0 |========================================|"});
  Play("until btnPause");
  UIGlobalNotice::Instance()->Open(TextDataManager::GetText("SYSTEM_NOTICE_CHAMPIONSHIP_INVITE_ACCEPT_LIMIT"));
  Play("wait 0.6\n tap btnPause\n until btnContinue\n wait 4");
  ExpectTheToastAtRestUnderTheTopEdge();
  kHudShots.Take(*driver, "pause_notice");
  driver->Resize(options.size);
  Play("tap btnContinue\n gone uiPause 5\n gone UIGlobalNotice 3");
}

}  // namespace

}  // namespace tambrel
