// The cloud and the cube on their own days: booked from the lobby's boss panel against the local server, fought on
// their own maps, and ended through their results back to the panel.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/game_data.h"
#include "drive/account.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "run/boss/boss_c.h"
#include "run/boss/boss_c_item.h"
#include "run/boss/boss_d.h"
#include "run/boss/ui_game_boss_intro.h"
#include "run/boss/ui_game_play_boss_c.h"
#include "run/boss/ui_game_play_boss_d.h"
#include "run/hud/ui_game_play_base.h"
#include "run/runner/player.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using Status = BossCommon::BOSS_STATUS;
using std::chrono::sys_days;

// 15 and 16 January 2025 were a Wednesday and a Thursday.
constexpr sys_days kWednesday = sys_days(std::chrono::year(2025) / 1 / 15);
constexpr sys_days kThursday = sys_days(std::chrono::year(2025) / 1 / 16);

class BossDays : public Journey {
 protected:
  // Signed in on that day with tickets to spare, the day's boss panel, kept as a shot, and its start.
  void StartFromPanel(sys_days day, const std::string& shot) {
    options.calendar = day + std::chrono::hours(3);
    Launch();
    AccountPreset preset;
    for (const std::string_view setting : {"level=15", "tickets=3"}) preset.Set(setting);
    driver->FurnishAccount(preset);
    SignInToLobby(*driver);
    // Signing in takes the server's language; the shots' language comes after it.
    kHudShots.UseLanguage();
    Play("tap uiSpecialButton/btnBase\n until UISpecialPanel\n gone UIPopupSpecialLoading\n wait 1.5");
    const std::string id = GameData::Get().bossData->id;
    const std::string name = TextDataManager::GetText("TEXT_BOSS_NAME_" + id);
    // The hub's card and the panel write a fighting boss's level the same way.
    if (!BossData::IsBonus(id)) driver->Expect("uiBoss/lblBossLevel", "LV.1 " + name);
    Play("tap uiBoss/btnSelect\n until UIBossPanel\n wait 1");
    driver->Expect("UIBossPanel/lblNowBossName", BossData::IsBonus(id) ? name : "LV.1 " + name);
    kHudShots.Take(*driver, shot);
    tickets = GameData::Get().specialTicket;
    rubies = GameData::Get().ruby;
    crystals = GameData::Get().crystal;
    Play("tap UIBossPanel/btnStart");
    // The loading screen goes once the runner has set off.
    driver->Until(
        [] {
          const Ref<GamePlay> run = GamePlay::Instance();
          return run && run->isGameStarted && !run->LocalRunner().IsOpeningStatus() && Field() && Field()->GetBoss();
        },
        "the runner to set off", 30);
    driver->UntilGone("uiNormalLoading");
    EXPECT_EQ(GameData::Get().specialTicket, tickets - 1) << "the booked run takes a ticket";
  }

  static GameObjectManager* Field() { return GameObjectManager::Instance().Get(); }
  template <class Boss>
  static Ref<Boss> FieldBoss() {
    const Ref<BossCommon> boss = Field() ? Field()->GetBoss() : nullptr;
    return boss ? boss->GetComponent<Boss>() : nullptr;
  }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }

  // What the account held before the run.
  int tickets = 0;
  int rubies = 0;
  int crystals = 0;
};

TEST_F(BossDays, OnWednesdayTheCloudsStormShrinksWithItsHealthAndItsTimeUpEndsInItsFinish) {
  StartFromPanel(kWednesday, "day_c_panel");
  const auto cloud = [] { return FieldBoss<BossC>(); };
  ASSERT_TRUE(cloud());
  UIGamePlayBossC& hud = *UIGamePlayBase::Instance()->uiBossC;
  driver->Until([&] { return hud.bossIntro && hud.bossIntro->IsActiveSelf(); }, "the cloud's intro", 20);
  driver->Wait(0.5f);
  kHudShots.Take(*driver, "day_c_intro");
  driver->Until([&] { return cloud()->GetStatus() == Status::PLAY; }, "the fight", 30);
  driver->Wait(3);
  kHudShots.Take(*driver, "day_c_fight");

  // Berserk below 70 %: the storm fills the halo, and the halo and the storm shrink together.
  BossC& boss = *cloud();
  const float full = boss.GetMaxHealth();
  boss.SetHealth(full * 0.65f);
  driver->Until([&] { return boss.IsBossCameraEffectVisible(); }, "the storm", 20);
  driver->Until([] { return Field()->GetBossCItemLightning() && Field()->GetBossCItemLightning()->IsActiveSelf(); },
                "the bolt", 10);
  driver->Wait(1.5f);
  const float wide = boss.skyObject->LocalScale().x;
  kHudShots.Take(*driver, "day_c_storm_65");
  boss.SetHealth(full * 0.3f);
  driver->Wait(1.5f);
  EXPECT_TRUE(boss.IsBossCameraEffectVisible());
  EXPECT_LT(boss.skyObject->LocalScale().x, wide);
  kHudShots.Take(*driver, "day_c_storm_30");
  boss.SetHealth(full * 0.2f);
  driver->Wait(0.2f);
  EXPECT_FALSE(boss.IsBossCameraEffectVisible());

  // Time up: the cloud's finish, and the close that leads back to the panel.
  boss.AddCurSec(0.5f - boss.GetBossLeftSec());
  driver->Until([&] { return boss.GetStatus() == Status::OVER; }, "the time-up", 5);
  driver->Until("UIResultBoss/btnMain", 30);
  driver->Wait(1);
  kHudShots.Take(*driver, "day_c_result");
  EXPECT_TRUE(Shows("UIResultBoss/lblSunnyRate"));
  Play("tap UIResultBoss/btnMain");
  driver->Until("UIBossPanel", 30);
  EXPECT_EQ(GameData::Get().bossData->id, "C");
}

TEST_F(BossDays, OnThursdayTheCubeGrowsWhileTheViewWidensAndThePanelPaysItsGemsOnce) {
  StartFromPanel(kThursday, "day_d_panel");
  const auto cube = [] { return FieldBoss<BossD>(); };
  ASSERT_TRUE(cube());
  // Its banner, over the cube's own intro: the map wakes the cube only after the loading screen has gone, so that the
  // banner comes in in the open.
  const UIGameBossIntro& banner = *UIGamePlayBase::Instance()->uiBossD->bossIntro;
  EXPECT_FALSE(banner.IsActiveInHierarchy()) << "the banner came in under the loading screen";
  driver->Until([&] { return banner.IsActiveInHierarchy(); }, "the banner", 5);
  EXPECT_FALSE(SceneManager::Instance()->IsLoading());
  EXPECT_EQ(cube()->GetOpeningStep(), BossCommon::OPENING_STEP::MOVE_1);
  const Ref<Camera> scenery = GameBackgroundManager::Instance()->bgCamera_BossD;
  ASSERT_TRUE(scenery);
  EXPECT_TRUE(scenery->IsActiveInHierarchy()) << "the scenery dims behind the entrance";
  driver->Wait(1);
  kHudShots.Take(*driver, "day_d_intro");
  driver->Until([&] { return cube()->GetStatus() == Status::PLAY; }, "the fight", 30);
  EXPECT_FALSE(scenery->IsActiveInHierarchy());
  driver->Wait(2);
  kHudShots.Take(*driver, "day_d_2x2");

  // The runner jumps twice a second into the blocks overhead, and the cube fills from those of its colour and on its
  // own, while the maps widen the view (to 18, and later 20 and 22) and the cube steps out to stay in it.
  BossD& boss = *cube();
  const GameCameraManager& camera = *GameCameraManager::Instance();
  bool isThreeShot = false;
  bool isFourShot = false;
  for (int second = 0; second < 240 && boss.GetStatus() == Status::PLAY; ++second) {
    Play("tap 640 360\n wait 0.5\n tap 640 360\n wait 0.5");
    if (!isThreeShot && boss.GetBerserkStep() == 1 && !boss.IsWaitChange()) {
      isThreeShot = true;
      kHudShots.Take(*driver, "day_d_3x3");
    }
    if (!isFourShot && boss.GetBerserkStep() == 2 && !boss.IsWaitChange()) {
      isFourShot = true;
      kHudShots.Take(*driver, "day_d_4x4");
    }
  }
  EXPECT_TRUE(isThreeShot);
  EXPECT_TRUE(isFourShot);
  EXPECT_GE(camera.GetCameraSize(), 18) << "the maps widen the view as the cube grows";
  EXPECT_GE(boss.GetMovingStep(), 2) << "and the cube steps out with it";
  ASSERT_EQ(boss.GetStatus(), Status::OVER) << "a full cube ends the stage";

  // The result counts what the runner took; the server pays those rubies and crystals, once.
  const GameData& data = GameData::Get();
  const int rubiesTaken = boss.GetBossItemCount(0);
  const int crystalsTaken = boss.GetBossItemCount(1);
  driver->Until("UIResultBoss/btnTimeoverMain", 40);
  driver->Wait(1);
  kHudShots.Take(*driver, "day_d_result");
  EXPECT_EQ(data.ruby, rubies + rubiesTaken);
  EXPECT_EQ(data.crystal, crystals + crystalsTaken);
  Play("tap UIResultBoss/btnTimeoverMain");
  driver->Until("UIBossPanel", 30);
  EXPECT_EQ(data.ruby, rubies + rubiesTaken) << "paid once";
  EXPECT_EQ(data.crystal, crystals + crystalsTaken) << "paid once";
}

}  // namespace
}  // namespace tambrel
