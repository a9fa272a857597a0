// Boss A beaten, from the lobby's boss panel on a Monday: the runner runs over land to the box that the boss leaves,
// the box is kicked open, the result of the fight is read, and then the box's cards, whose table leads to the lobby.

#include <gtest/gtest.h>

#include <chrono>

#include "core/app/util.h"
#include "core/web/state/game_data.h"
#include "drive/boss.h"
#include "drive/sight.h"
#include "run/boss/boss_a.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/land.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

class BossAWin : public Journey {
 protected:
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static Ref<BossA> Boss() {
    const Ref<GameObjectManager> field = GameObjectManager::Instance();
    const Ref<BossCommon> boss = field ? field->GetBoss() : nullptr;
    return boss ? boss->GetComponent<BossA>() : nullptr;
  }
  // From the lobby's boss panel to the blow that beats the boss.
  void BeatTheBoss() {
    StartBossFromLobby(*driver);
    driver->Until([] { return Boss() && Boss()->GetStatus() == BossCommon::BOSS_STATUS::PLAY; }, "the fight", 60);
    Boss()->Damage(Boss()->GetHealth(), -1);
  }
  // Every kick of the box, and the tap that opens it.
  void OpenTheBox() {
    driver->Until("UIGameOpenBox/btnBox", 60);
    for (int taps = 0; Shows("UIGameOpenBox") && taps < 5; ++taps) {
      driver->Tap("UIGameOpenBox/btnBox");
      driver->Wait(0.6f);
    }
  }

  // A piece of land is drawn under the runner, or just behind it.
  static bool IsOverLand() {
    const int tile = GamePlay::Instance()->LocalRunner().GetIndexX();
    for (const Ref<Land>& piece : GameObjectManager::Instance()->landRing.Pieces()) {
      if (piece && piece->IsActiveInHierarchy() && piece->GetMapIndex() <= tile && piece->GetMapIndex() >= tile - 4) {
        return true;
      }
    }
    return false;
  }
};

TEST_F(BossAWin, TheRunnerRunsOverLandToTheBoxAndTheResultIsReadBeforeTheCards) {
  options.calendar = std::chrono::sys_days(std::chrono::year(2025) / 1 / 13) + std::chrono::hours(3);
  Launch();
  SignInForBoss(*driver, {"tickets=3", "gold=1000"});
  const int goldBefore = GameData::Get().gold;
  kHudShots.UseLanguage();
  StartBossFromLobby(*driver);
  driver->Until([] { return Boss() && Boss()->GetStatus() == BossCommon::BOSS_STATUS::PLAY; }, "the fight", 60);
  BossA& boss = *Boss();
  boss.Damage(boss.GetHealth(), -1);

  // All the way from the blow to the box, the runner is over land.
  int framesOffLand = 0;
  int frames = 0;
  for (; !Shows("UIGameOpenBox") && frames < 60 * 60; ++frames) {
    if (!IsOverLand()) ++framesOffLand;
    if (frames == 60 * 9) kHudShots.Take(*driver, "boss_a_win_run");
    driver->Step();
  }
  ASSERT_TRUE(Shows("UIGameOpenBox")) << "no box within a minute";
  EXPECT_EQ(framesOffLand, 0) << "of " << frames << " frames from the blow to the box";

  // Every kick, and the tap that opens it.
  for (int taps = 0; Shows("UIGameOpenBox") && taps < 5; ++taps) {
    driver->Tap("UIGameOpenBox/btnBox");
    driver->Wait(0.6f);
  }
  const bool hasCards = !GameData::Get().openBoxResultDatas.empty();
  // The fight's result comes first, and stays to be read: the cards wait behind it.
  driver->Until("UIResultBoss/btnMain", 20);
  driver->Wait(4);
  EXPECT_TRUE(Shows("UIResultBoss/btnMain"));
  EXPECT_FALSE(Shows("UIGlobalOpenCard"));
  // It lists what the box paid, which the counter over the box has shown and let go of by then.
  const int paid = GameData::Get().gold - goldBefore;
  EXPECT_GT(paid, 0);
  driver->Expect("UIResultBoss/Clear", "x" + Util::GetCommaString(paid));
  kHudShots.Take(*driver, "boss_a_win_result");
  driver->Tap("UIResultBoss/btnMain");
  if (hasCards) {
    driver->Until("UIGlobalOpenCard/btnAllSkip", 20);
    driver->Tap("UIGlobalOpenCard/btnAllSkip");
    driver->Until("UIGlobalOpenCard/btnClose", 20);
    driver->Wait(0.5f);
    kHudShots.Take(*driver, "boss_a_win_cards");
    driver->Tap("UIGlobalOpenCard/btnClose");
  }
  driver->Until("UIBossPanel", 30);
}

// The back key on the won fight's result does what its close button does, and then leads back as it does in the lobby.
TEST_F(BossAWin, TheBackKeyClosesTheResultOfAWonFight) {
  options.calendar = std::chrono::sys_days(std::chrono::year(2025) / 1 / 13) + std::chrono::hours(3);
  Launch();
  SignInForBoss(*driver, {"tickets=3"});
  BeatTheBoss();
  OpenTheBox();
  driver->Until("UIResultBoss/btnMain", 20);
  driver->Wait(1);
  ASSERT_FALSE(GameData::Get().openBoxResultDatas.empty());

  // Its cards come first, and their table leads on to the lobby's boss panel.
  driver->PressKey(Key::Escape);
  driver->Until("UIGlobalOpenCard/btnAllSkip", 5);
  driver->Tap("UIGlobalOpenCard/btnAllSkip");
  driver->Until("UIGlobalOpenCard/btnClose", 20);
  driver->Tap("UIGlobalOpenCard/btnClose");
  driver->Until("UIBossPanel", 30);
  driver->Wait(1.5f);
  driver->PressKey(Key::Escape);
  driver->Until("UISpecialPanel", 5);
}

}  // namespace
}  // namespace tambrel
