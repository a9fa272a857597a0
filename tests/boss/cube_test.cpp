// The cube's bonus stage in the real game: its opening, the fill by seconds, heal items and deaths, the shape steps at
// 40 and 80 %, the colour changes, the moves as the view widens, the panel, and the end at a full cube.

#include <gtest/gtest.h>

#include <cmath>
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

TEST_F(Cube, ItOpensAt2x2FillsAPointASecondAndThePanelRoundsTheFill) {
  StartStage();
  BossD& boss = *Boss();
  EXPECT_EQ(boss.GetBerserkStep(), 0);
  EXPECT_EQ(ShownBlocks(), 8);
  EXPECT_TRUE(Shows(kPanel));
  EXPECT_EQ(BossD::Shared().cubeColor, "O");
  Shot("cube-2x2");
  // A point a second, on the stage clock.
  const float start = boss.GetHealth();
  driver->Wait(5);
  EXPECT_NEAR(boss.GetHealth() - start, 5, 1);
  EXPECT_EQ(boss.GetHealth(), std::floor(boss.GetHealth()));

  boss.SetHealth(37.6f);
  driver->Step();
  EXPECT_EQ(Panel().lblBossHp->PlainText(), "38");
  EXPECT_FLOAT_EQ(Panel().barBossHp->Value(), 0.376f);

  // A death of the runner adds 5, and the runner comes back.
  const float before = boss.GetHealth();
  Runner().StartDie(Player::DIE_TYPE::DAMAGE);
  driver->Step();
  EXPECT_GE(boss.GetHealth() - before, 5);
  EXPECT_LT(boss.GetHealth() - before, 6.1f);
  driver->Until([] { return !Runner().IsDying(); }, "the runner to come back", 6);
  EXPECT_EQ(boss.GetStatus(), Status::PLAY);
}

// At 40 % the 3×3 blocks show and the change runs while the fill waits; a jump past 80 % shows the 4×4 blocks at the
// next frame and changes again once the first change is over; each change happens once.
TEST_F(Cube, ItGrowsAtFortyAndEightyPercentOnceEachAndEndsFullAsASuccess) {
  StartStage(Course(4000, "BLOCK INOBJECT=COIN1 BLOCKCOLOR=G CRASHABLE=N"));
  BossD& boss = *Boss();
  boss.SetHealth(34);
  driver->Step();
  EXPECT_FALSE(boss.IsWaitSkill());
  boss.SetHealth(35.5f);
  driver->Step();
  EXPECT_TRUE(boss.IsWaitSkill());
  EXPECT_EQ(boss.GetBerserkStep(), 0);

  boss.SetHealth(40);
  driver->Step();
  EXPECT_EQ(boss.GetBerserkStep(), 1);
  EXPECT_TRUE(boss.IsWaitChange());
  EXPECT_EQ(ShownBlocks(), 27);
  const float during = boss.GetHealth();
  driver->Until([&] { return !boss.IsWaitChange(); }, "the 3×3 change", 5);
  EXPECT_LE(boss.GetHealth() - during, 1);
  EXPECT_FALSE(boss.IsWaitSkill());
  Shot("cube-3x3");

  // Back to 2×2's fill, past both steps at once: only what is left to do.
  boss.SetHealth(85);
  int changes = 0;
  int last = boss.GetBerserkStep();
  driver->Step();
  EXPECT_EQ(ShownBlocks(), 63);
  driver->Until(
      [&] {
        changes += boss.GetBerserkStep() != last ? 1 : 0;
        last = boss.GetBerserkStep();
        return last == 2 && !boss.IsWaitChange();
      },
      "the 4×4 change", 5);
  EXPECT_EQ(changes, 1);
  Shot("cube-4x4");

  // Full: the stage ends as a success, the count plays with its blocks hidden, the runner leaves and the blocks break.
  SoundCount breaking{"SFX_EFFECT_BOSS_NEM_ATTACK"};
  boss.SetHealth(100);
  driver->Step();
  EXPECT_EQ(boss.GetStatus(), Status::OVER);
  EXPECT_TRUE(GamePlayData::Get().isEndSuccessed);
  driver->Wait(2.5f);
  EXPECT_EQ(boss.GetLastAnimationName(), "count");
  for (const Ref<Node>& block : boss.GetCountModels()) EXPECT_FALSE(block->IsActiveSelf());
  const auto standingBlocks = [] {
    int standing = 0;
    for (const Ref<Hurdle>& hurdle : GameObjectManager::Instance()->GetUsingHurdles()) {
      standing += hurdle->GetHurdleType() == Hurdle::TYPE::BLOCK && hurdle->IsActiveSelf() ? 1 : 0;
    }
    return standing;
  };
  EXPECT_GT(standingBlocks(), 0);
  driver->Until(
      [&] {
        breaking.Look();
        return breaking.starts > 0;
      },
      "the blocks to break", 4);
  EXPECT_EQ(boss.GetHealth(), 100);
  Shot("cube-result");
}

}  // namespace
}  // namespace tambrel
