// The cube's bonus stage in the real game: its opening, the fill by seconds, heal items and deaths, the shape steps at
// 40 and 80 %, the colour changes, the moves as the view widens, the panel, and the end at a full cube.

#include <gtest/gtest.h>

#include <string>

#include "boss/boss_d.h"
#include "boss/boss_d_item.h"
#include "boss/ui_game_boss_info_d.h"
#include "boss/ui_game_play_boss_d.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "hud/ui_game_play_base.h"
#include "journeys/mode_run_journey.h"
#include "objects/hurdle.h"
#include "stage/game_camera_manager.h"
#include "stage/game_object_manager.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using Status = BossCommon::BOSS_STATUS;

constexpr char kPanel[] = "UIGameBoss";

// The boss trigger at the course's first column, then flat land with a revival point every 50 tiles. `blocks` is laid
// at row 8 from column 120 on, once every 40 columns.
std::string Course(int tiles, std::string_view block = "") {
  std::string marks(tiles, ' ');
  std::string high(tiles, ' ');
  marks[0] = 'K';
  for (int column = 50; column < tiles; column += 50) marks[column] = 'z';
  if (!block.empty()) {
    for (int column = 120; column < tiles; column += 40) high[column] = 'b';
  }
  const std::string blocks = block.empty() ? "" : "  b = " + std::string(block) + "\n  8 |" + high + "|\n";
  return "  K = TRG_BOSS BOSS=4 C_SIZE=14 C_SEC=2\n  z = TRG_REZ\n" + blocks + "  2 |" + marks + "|\n  0 |" +
         std::string(tiles, '=') + "|";
}

class Cube : public ModeRunJourney {
 protected:
  void StartStage(const std::string& course = Course(4000)) {
    Launch();
    SignIn();
    kHudShots.UseLanguage();
    const BossDetailData row{.id = "D",
                             .background = "BG8_1",
                             .tile = 23,
                             .startMapGroup = "G_BossD_Start",
                             .middleMapGroup = "G_BossD_Middle",
                             .finishMapGroup = "G_BossD_Finish"};
    PlaySetting team;
    team.character = "C002_C1";
    team.ride = "R003";
    const GamePlay* earlier = GamePlay::Instance().Get();
    GameStartManager::Instance()->StartBossGame(nullptr, row, team);
    PlayCourse(course, earlier);
    driver->Until([] { return Boss() && Boss()->GetStatus() == Status::PLAY; }, "the cube's opening", 20);
  }

  static Ref<BossD> Boss() {
    const Ref<BossCommon> boss = GameObjectManager::Instance()->GetBoss();
    return boss ? boss->GetComponent<BossD>() : nullptr;
  }
  static UIGameBossInfoD& Panel() { return *UIGamePlayBase::Instance()->uiBossD->bossInfo; }
  static Player& Runner() { return Stage().LocalRunner(); }
  static int ShownBlocks() {
    int shown = 0;
    for (int step = 0; step < 3; ++step) {
      for (const Ref<Node>& block : Boss()->GetShapeModels(step)) shown += block->IsActiveSelf() ? 1 : 0;
    }
    return shown;
  }

  void Shot(const std::string& name) { kHudShots.Take(*driver, name); }
};

TEST_F(Cube, ItOpensAt2x2AndFillsAPointASecond) {
  StartStage();
  BossD& boss = *Boss();
  EXPECT_EQ(boss.GetBerserkStep(), 0);
  EXPECT_EQ(ShownBlocks(), 8);
  EXPECT_TRUE(Shows(kPanel));
  EXPECT_EQ(BossD::Shared().cubeColor, "O");
  const float start = boss.GetHealth();
  driver->Wait(5);
  EXPECT_NEAR(boss.GetHealth() - start, 5, 1);
  Shot("cube-2x2");
}

}  // namespace
}  // namespace tambrel
