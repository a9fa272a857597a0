#include <gtest/gtest.h>

#include <functional>

#include "core/web/state/game_play_data.h"
#include "run/boss/boss_e_bullet.h"
#include "run/boss/boss_f_monster.h"
#include "run/boss/boss_item.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "support/boss_stage.h"

namespace tambrel {
namespace {

using BossObjects = BossStage;

TEST_F(BossObjects, TheBossIsMadeOnceHiddenAndThenSetUpAgain) {
  field->SetNewBoss("7", 1);
  EXPECT_FALSE(field->GetBoss());
  field->RefreshAllElements(*runner);

  field->SetNewBoss("1", 1);
  const Ref<BossCommon> boss = field->GetBoss();
  ASSERT_TRUE(boss);
  EXPECT_FALSE(boss->IsActiveSelf());
  EXPECT_EQ(boss->GetNode().Parent()->Name(), "pnlBossPivot");
  EXPECT_EQ(boss->GetBossType(), BossType::Morro);

  // A later code sets up that same boss; no other is made.
  field->SetNewBoss("3", 2);
  EXPECT_EQ(field->GetBoss(), boss);
  EXPECT_TRUE(boss->IsActiveSelf());
  EXPECT_EQ(boss->GetBossCode(), "3");
  EXPECT_EQ(boss->GetBossLevel(), 2);
}

TEST_F(BossObjects, TheLoadingStocksTheBossAndItsStarBallsForTheFight) {
  GamePlayData& play = GamePlayData::Get();
  play.readyBossId = "A";
  play.isBossPlay = true;
  bool loaded = false;
  field->InitAsync([&] { loaded = true; });
  world.Run(0.5f);
  ASSERT_TRUE(loaded);

  const Ref<BossCommon> boss = field->GetBoss();
  ASSERT_TRUE(boss);
  EXPECT_FALSE(boss->IsActiveSelf());
  EXPECT_TRUE(field->GetActiveBossItems().empty());

  // The fight's star balls come from the stock: the template and its ten copies, and no more.
  field->SetNewBoss("1", 1);
  for (int i = 0; i < 10; ++i) SpawnStarBall(50);
  const Node& root = *field->GetActiveBossItems().front()->GetNode().Parent();
  EXPECT_EQ(root.ChildCount(), 11);
  SpawnStarBall(50);
  EXPECT_EQ(root.ChildCount(), 12);
}

TEST_F(BossObjects, EachKindsTemplateWaitsSwitchedOffBesideItsCopies) {
  struct Kind {
    std::function<Ref<FieldObject>()> spawn;
    std::string_view templateName;
    std::string_view rootName;
    // A minion ignores the place it is handed out at: the boss starts it from where it rises.
    bool placedByPool = true;
    // Where a copy stands once set up, when not beside its template: a minion joins the boss items.
    std::string_view copyRootName = {};
  };
  const Kind kinds[] = {
      {[&] {
         SpawnStarBall(50);
         return field->GetActiveBossItems().back();
       },
       "BossItem", "bossItemRoot"},
      {[&] {
         field->SetNewBossEBullet(BossEBulletType::None, 50, 10, 0, 0);
         return Ref<FieldObject>();
       },
       "BossEBullet", "bulletRoot"},
      {[&] { return field->SetNewBossFMonster("1", 50, 10); }, "BossFMonster", "creatures", false, "bossItemRoot"},
  };
  for (const Kind& kind : kinds) {
    const Ref<FieldObject> copy = kind.spawn();
    const Ref<Node> root = field->GetNode().FindChild(kind.rootName);
    ASSERT_TRUE(root) << kind.rootName;
    const Ref<Node> source = root->FindChild(kind.templateName);
    ASSERT_TRUE(source) << kind.templateName;
    EXPECT_FALSE(source->IsActiveSelf()) << kind.templateName;
    EXPECT_EQ(source->LocalPosition().x, -100) << kind.templateName;
    if (copy) {
      EXPECT_TRUE(copy->IsActiveSelf());
      const std::string_view copyRoot = kind.copyRootName.empty() ? kind.rootName : kind.copyRootName;
      EXPECT_EQ(copy->GetNode().Parent(), field->GetNode().FindChild(copyRoot)) << kind.templateName;
      if (kind.placedByPool) EXPECT_EQ(copy->GetX(), 50) << kind.templateName;
    }
  }
}

TEST_F(BossObjects, OnlyTheMorroStageTakesSwitchedOffItemsBackAtOnce) {
  // The stand-in takes its type from the code it is set up with.
  for (const std::string code : {"1", "5"}) {
    const Ref<BossCommon> boss = StartBoss(code);
    SpawnStarBall(50);
    SpawnStarBall(80);
    const Ref<BossItem> first = field->GetActiveBossItems().front();
    first->SetActive(false);
    field->RefreshAllElements(*runner);
    const bool isMorro = boss->GetBossType() == BossType::Morro;
    EXPECT_EQ(field->GetActiveBossItems().size(), isMorro ? 1u : 2u) << code;

    // A returned item is the next one handed out.
    SpawnStarBall(60);
    EXPECT_EQ(field->GetActiveBossItems().back() == first, isMorro) << code;
    field->RemoveAllFieldObjects();
    EXPECT_TRUE(field->GetActiveBossItems().empty());
    EXPECT_FALSE(boss->IsActiveSelf());
  }
}

TEST_F(BossObjects, AnItemFallsOutOfPlayThirtyBehindTheRunnerAndTheView) {
  StartBoss("1");
  GameCameraManager::Instance()->SetCameraTechOffset(5, 0, 0);
  SpawnStarBall(100);
  runner->SetX(135);
  field->RefreshAllElements(*runner);
  ASSERT_EQ(field->GetActiveBossItems().size(), 1u);
  field->GetActiveBossItems().front()->SetX(100);
  runner->SetX(135.1f);
  field->RefreshAllElements(*runner);
  EXPECT_TRUE(field->GetActiveBossItems().empty());
}

TEST_F(BossObjects, HidingTheBossItemsSparesOne) {
  StartBoss("1");
  for (const float x : {50.0f, 60.0f, 70.0f}) SpawnStarBall(x);
  const std::vector<Ref<BossItem>> spawned = field->GetActiveBossItems();
  field->HideAllFieldBossAItems(*spawned[1]);
  EXPECT_FALSE(spawned[0]->IsActiveSelf());
  EXPECT_TRUE(spawned[1]->IsActiveSelf());
  EXPECT_FALSE(spawned[2]->IsActiveSelf());
}

TEST_F(BossObjects, AMinionComesBackOnlyForItsOwnCode) {
  StartBoss("6");
  const Ref<BossFMonster> first = field->SetNewBossFMonster("1", 50, 10);
  ASSERT_TRUE(first);
  first->SetActive(false);
  // A minion switched off before the walk goes back in it.
  field->RefreshAllElements(*runner);

  const Ref<BossFMonster> other = field->SetNewBossFMonster("2", 50, 10);
  EXPECT_NE(other, first);
  first->SetX(40);
  first->RenderPos();
  EXPECT_EQ(field->SetNewBossFMonster("1", 55, 10), first);
  EXPECT_EQ(first->GetX(), 40) << "the place it is handed out at is not its own";

  // One that rises over the view is switched off, and goes back in the walk after.
  other->SetY(GameCameraManager::Instance()->GetY() + 20.5f);
  field->RefreshAllElements(*runner);
  EXPECT_FALSE(other->IsActiveSelf());
  field->RefreshAllElements(*runner);
  EXPECT_EQ(field->SetNewBossFMonster("2", 50, 10), other);
}

}  // namespace
}  // namespace tambrel
