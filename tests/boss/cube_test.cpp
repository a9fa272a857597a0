// The cube's bonus stage in the real game: its opening, the fill by seconds, heal items and deaths, the shape steps at
// 40 and 80 %, the colour changes, the moves as the view widens, the panel, and the end at a full cube.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/block_renderer.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "journeys/mode_run_journey.h"
#include "run/boss/boss_d.h"
#include "run/boss/boss_d_item.h"
#include "run/boss/ui_game_boss_info_d.h"
#include "run/boss/ui_game_boss_intro.h"
#include "run/boss/ui_game_play_boss_d.h"
#include "run/hud/ui_continuity_label.h"
#include "run/hud/ui_game_play_base.h"
#include "run/objects/hurdle.h"
#include "run/stage/game_background_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using Status = BossCommon::BOSS_STATUS;

constexpr char kPanel[] = "UIGameBoss";

// The boss trigger at the course's first column, then flat land with a revival point every 50 tiles. Blocks are laid
// at row 8 from column 120 on, once every 40 columns: `block`, and `other` in every second place when it is given.
std::string Course(int tiles, std::string_view block = "", std::string_view other = "") {
  std::string marks(tiles, ' ');
  std::string high(tiles, ' ');
  marks[0] = 'K';
  for (int column = 50; column < tiles; column += 50) marks[column] = 'z';
  if (!block.empty()) {
    for (int column = 120; column < tiles; column += 40) high[column] = !other.empty() && column % 80 == 0 ? 'd' : 'b';
  }
  const std::string blocks = block.empty() ? ""
                                           : "  b = " + std::string(block) +
                                                 "\n  d = " + std::string(other.empty() ? block : other) + "\n  8 |" +
                                                 high + "|\n";
  return "  K = TRG_BOSS BOSS=4 C_SIZE=14 C_SEC=2\n  z = TRG_REZ\n" + blocks + "  2 |" + marks + "|\n  0 |" +
         std::string(tiles, '=') + "|";
}

class Cube : public ModeRunJourney {
 protected:
  void StartStage(const std::string& course = Course(4000), bool showsIntro = false) {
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
    if (showsIntro) {
      driver->Until([] { return Intro().IsActiveInHierarchy(); }, "the cube's intro");
      const float shown = Now();
      // The banner comes in as the entrance starts.
      EXPECT_EQ(Boss()->GetOpeningStep(), BossCommon::OPENING_STEP::MOVE_1);
      driver->Wait(1);
      // The background's boss D camera dims the scenery behind the entrance, and the fight lights it again.
      ASSERT_TRUE(BossDCamera());
      EXPECT_TRUE(BossDCamera()->IsActiveInHierarchy());
      Shot("cube-intro");
      // Nothing takes the banner away: it reads until its three seconds are nearly over and has faded out by itself
      // as they end.
      driver->Until([&] { return Now() - shown >= 2.5f; }, "the banner's last half second");
      EXPECT_FALSE(TextsIn(Intro().GetNode()).empty());
      driver->Until([&] { return Now() - shown >= 3.1f; }, "the banner's end");
      EXPECT_TRUE(Intro().IsActiveSelf());
      EXPECT_TRUE(TextsIn(Intro().GetNode()).empty());
    }
    driver->Until([] { return Boss() && Boss()->GetStatus() == Status::PLAY; }, "the cube's opening", 20);
    if (showsIntro) EXPECT_FALSE(BossDCamera()->IsActiveInHierarchy());
  }

  static Ref<Camera> BossDCamera() { return GameBackgroundManager::Instance()->bgCamera_BossD; }
  static UIGameBossIntro& Intro() { return *UIGamePlayBase::Instance()->uiBossD->bossIntro; }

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

  // The pixels of the screen, from its top left, where the shown blocks' corners stand, as the stage's 3-D camera
  // draws them.
  static std::vector<Vec2> CornersOnScreen() {
    const Ref<Camera> view = GameCameraManager::Instance()->GetSub3DCam();
    std::vector<Vec2> corners;
    for (const Ref<Block>& block : Boss()->GetNode().GetComponentsInChildren<Block>()) {
      const Mat4& matrix = block->GetNode().WorldMatrix();
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local = Vec3(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
        const Vec2 at(view->WorldToScreen(Vec3(matrix * Vec4(local * block->size, 1))));
        corners.emplace_back(at.x, Screen::Size().y - at.y);
      }
    }
    return corners;
  }
};

TEST_F(Cube, ItOpensAt2x2FillsAPointASecondAndThePanelRoundsTheFill) {
  StartStage(Course(4000), true);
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

  // Only the cube's end opens the stage's result: the root's result step leaves the panel and plays no time-over.
  SoundCount timeOver{"SFX_EFFECT_BOSS_TIMEOVER"};
  UIGamePlayBase::Instance()->ShowGameResult();
  driver->Step();
  timeOver.Look();
  EXPECT_EQ(timeOver.starts, 0);
  EXPECT_TRUE(Shows(kPanel));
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

// The cube at its largest shows whole at every width of the view that its stage takes, on screens of 16:9 and wider,
// clear of the panel above it.
TEST_F(Cube, AtItsLargestItShowsWholeAtEveryWidthOfTheView) {
  StartStage();
  BossD& boss = *Boss();
  boss.SetHealth(80);
  driver->Until([&] { return boss.GetBerserkStep() == 2 && !boss.IsWaitChange(); }, "the 4×4 change", 10);
  constexpr float kMargin = 8;
  for (const float size : {14.0f, 18.0f, 20.0f, 22.0f}) {
    GameCameraManager::Instance()->SetCameraSize(size, 1);
    // The view's ease, and the cube's step out after it.
    driver->Wait(2.2f);
    boss.SetHealth(80);
    for (const int width : {1280, 1560}) {
      driver->Resize({width, 720});
      driver->Step();
      const std::vector<Vec2> corners = CornersOnScreen();
      ASSERT_EQ(corners.size(), 63U * 8);
      Rect cube{corners.front(), corners.front()};
      for (const Vec2& corner : corners) cube = {glm::min(cube.min, corner), glm::max(cube.max, corner)};
      // The panel's fill value ends its top row, and the crystals' counter its bottom row (their areas count up
      // from the bottom of the screen).
      const Rect fill = ScreenAreaOf("UIGameBoss/lblBossHp");
      const Rect crystals = ScreenAreaOf("UIGameBoss/lblCrystal");
      const Rect panel{{0, 0}, {std::max(fill.max.x, crystals.max.x), 720 - crystals.min.y}};
      const std::string where = fmt::format("at size {} and {} wide: {} {} to {} {}", size, width, cube.min.x,
                                            cube.min.y, cube.max.x, cube.max.y);
      EXPECT_GE(cube.min.x, kMargin) << where;
      EXPECT_LE(cube.max.x, width - kMargin) << where;
      EXPECT_GE(cube.min.y, kMargin) << where;
      EXPECT_LE(cube.max.y, 720 - kMargin) << where;
      for (const Vec2& corner : corners) EXPECT_FALSE(panel.Contains(corner)) << "under the panel " << where;
    }
  }
}

// A bump on a block of the cube's colour sends its content into the cube, which takes half a point 0.27 s later, and
// only once; a block of the other colour pays the runner, and the ruby flies to the panel's counter.
TEST_F(Cube, BlocksOfItsColourFeedItAndTheOthersPayTheRunner) {
  StartStage(
      Course(4000, "BLOCK INOBJECT=RUBY BLOCKCOLOR=O CRASHABLE=N", "BLOCK INOBJECT=RUBY BLOCKCOLOR=G CRASHABLE=N"));
  BossD& boss = *Boss();
  const auto nextBlock = [](std::string_view color) -> Ref<Hurdle> {
    for (const Ref<Hurdle>& hurdle : GameObjectManager::Instance()->GetUsingHurdles()) {
      const float ahead = hurdle->GetX() - Runner().GetX();
      const std::string* blockColor = hurdle->GetOptionValue("BLOCKCOLOR");
      if (hurdle->GetHurdleType() == Hurdle::TYPE::BLOCK && ahead > 4 && ahead < 30 && blockColor &&
          *blockColor == color) {
        return hurdle;
      }
    }
    return {};
  };
  // As a bump from below: its content is taken, then it jumps.
  const auto bump = [](Hurdle& block) {
    block.AquireBlockInSideItem();
    block.BlockHitAniToUp();
  };
  const auto flying = [] {
    int count = 0;
    for (const Ref<BossDItem>& item : GameObjectManager::Instance()->GetNode().GetComponentsInChildren<BossDItem>()) {
      count += item->itemObj->IsActiveSelf() ? 1 : 0;
    }
    return count;
  };
  const auto fraction = [&] { return boss.GetHealth() - std::floor(boss.GetHealth()); };

  Ref<Hurdle> own;
  driver->Until([&] { return (own = nextBlock(BossD::Shared().cubeColor)).Get() != nullptr; }, "a block of its colour");
  bump(*own);
  driver->Until([&] { return flying() == 1; }, "the heal item", 1);
  const float launched = Now();
  driver->Until([&] { return fraction() == 0.5f; }, "the heal to arrive", 1);
  EXPECT_NEAR(Now() - launched, BossDItem::kFlightSec, 2.5f / 60);
  EXPECT_EQ(boss.GetBossItemCount(BossD::kCountRuby), 0);
  driver->Until([&] { return flying() == 0; }, "the heal item to go", 1);
  // Emptied, it feeds the cube no more.
  own->BlockHitAniToUp();
  driver->Wait(1);
  EXPECT_EQ(fraction(), 0.5f);

  const std::string otherColor = BossD::Shared().cubeColor == "O" ? "G" : "O";
  Ref<Hurdle> other;
  driver->Until([&] { return (other = nextBlock(otherColor)).Get() != nullptr; }, "a block of the other colour");
  const float before = boss.GetHealth();
  bump(*other);
  driver->Wait(1);
  EXPECT_EQ(flying(), 0);
  EXPECT_EQ(fraction(), before - std::floor(before));
  driver->Until([&] { return boss.GetBossItemCount(BossD::kCountRuby) == 1; }, "the ruby to reach its counter", 3);
  driver->Wait(0.5f);
  EXPECT_EQ(Panel().lblRuby->continuityLabel->PlainText(), "1");
}

// The colour changes every 7.5 to 12.5 s and its change clip; at 4×4 it has no clip. The cube moves ahead each time
// the view reaches 14, 18, 20 and 22.
TEST_F(Cube, ItChangesColourEverySevenToThirteenSecondsAndMovesAsTheViewWidens) {
  StartStage();
  BossD& boss = *Boss();
  // The view reached 14 during the opening: the first move comes with the fight.
  driver->Step();
  EXPECT_EQ(boss.GetMovingStep(), 1);
  std::vector<float> changes;
  std::string color = BossD::Shared().cubeColor;
  bool clipped = false;
  const float end = Now() + 34;
  while (Now() < end) {
    clipped = clipped || boss.GetLastAnimationName() == "2_change";
    if (BossD::Shared().cubeColor != color) {
      color = BossD::Shared().cubeColor;
      changes.push_back(Now());
      EXPECT_EQ(Panel().sprBossHp->SpriteName(), "Ingame_Gage_Stage4_" + color);
      // Face and edge take the new colour's one picture, so the cube stays one batch.
      const Ref<BlockRenderer> body = boss.GetNode().GetComponentInChildren<BlockRenderer>(Search::IncludeInactive);
      const ShaderValues::Entry* face = body->faceMaterial->values.Find("_MainTex");
      const ShaderValues::Entry* edge = body->edgeMaterial->values.Find("_MainTex");
      ASSERT_TRUE(face && edge && face->texture);
      EXPECT_EQ(face->texture, edge->texture);
      EXPECT_EQ(face->texture->Name().find("green") != std::string::npos, color == "G") << face->texture->Name();
    }
    driver->Step();
  }
  ASSERT_GE(changes.size(), 2u);
  for (size_t i = 1; i < changes.size(); ++i) {
    EXPECT_GE(changes[i] - changes[i - 1], 7.5f);
    EXPECT_LE(changes[i] - changes[i - 1], 12.5f + 0.6f + 0.1f);
  }
  EXPECT_TRUE(clipped);

  GameCameraManager& camera = *GameCameraManager::Instance();
  for (const float size : {18.0f, 20.0f, 22.0f}) {
    const int step = boss.GetMovingStep();
    camera.SetCameraSize(size, 1);
    driver->Wait(1.1f);
    EXPECT_EQ(boss.GetMovingStep(), step + 1) << size;
  }
  driver->Wait(1.1f);
  EXPECT_NEAR(boss.GetX() - Runner().GetX() - Runner().GetScrollDamage(), 34 + 20, 0.1f);

  boss.SetHealth(80);
  driver->Until([&] { return boss.GetBerserkStep() == 2 && !boss.IsWaitChange(); }, "the 4×4 change", 5);
  const std::string before = BossD::Shared().cubeColor;
  driver->Until(
      [&] {
        EXPECT_NE(boss.GetLastAnimationName(), "4_change");
        return BossD::Shared().cubeColor != before;
      },
      "a colour change at 4×4", 14);
}

}  // namespace
}  // namespace tambrel
