/*
 * Fires one bullet at a time in a real run over a short flat course and checks what it leaves
 * behind in the field's objects and the run's counters. The helpers place everything relative to
 * where the runner is at the moment of the call, so a distance asked for later is measured from a
 * new place. Targets are put down first and the bullet last, and then the driver lets the run move
 * them all.
 */
#include "run/objects/bullet.h"

#include "run/objects/hurdle.h"
#include "run/objects/monster.h"
#include "run/runner/pet.h"
#include "run/stage/game_object_manager.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

class BulletTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    Start({.character = "C007", .course = "0 |====|"});
    RunTo(-20);
  }

  static GameObjectManager& Field() { return *GameObjectManager::Instance(); }
  static float Ahead(float distance) { return Runner().GetX() + distance; }
  static float Above(float height) { return Runner().GetY() + height; }
  static Ref<Bullet> Fire(BulletType type, float speed, bool isGold = false) {
    return Field().SetNewBullet(type, Ahead(0), Above(0), speed, isGold);
  }
  // The new monster is taken to be the last one found under the field's node, so this relies on
  // the search giving the newest last.
  static Ref<Monster> PutMonster(const std::string& code, float distance, float height) {
    Field().SetNewMonster(code, Ahead(distance), Above(height), {{"FL", "Y"}});
    return Field().GetNode().GetComponentsInChildren<Monster>().back();
  }
};

TEST_F(BulletTest, AFireballCountsEachRingOnceAndClearsItsWholeLine) {
  Field().SetNewRingHurdle("1", Ahead(16), Above(4.5f), {{"GRD", "5"}});
  const Ref<Hurdle> stake = Field().SetNewHurdle("STK", "2", Ahead(24), Above(0));
  const Ref<Monster> monster = PutMonster("MONS_1_1", 32, 2);
  const Ref<Pet> pet = Field().SetNewPet({}, "P001_C1", Ahead(40), Above(3));

  // The four targets stand 16, 24, 32 and 40 ahead, so a change in the pet shows that the shot
  // went on through the three before it.
  Fire(BulletType::AutoFireball, 90);
  driver->Wait(0.4f);
  // Both counters must be exactly 1, so a ring counted again on a later frame would fail here.
  EXPECT_EQ(Counters().breathRingCount, 1);
  EXPECT_EQ(Counters().crystalringCount_inplay, 1);
  EXPECT_FALSE(stake->IsActiveSelf());
  EXPECT_FALSE(monster->IsAlive());
  EXPECT_EQ(Counters().breathMonsterCount, 1);
  EXPECT_FALSE(pet->IsHitable());
}

TEST_F(BulletTest, AGoldenBubbleWrapsEveryMonsterThatItMeets) {
  // Both are 30 ahead but 4 apart in height, so the one bubble must take the two of them rather
  // than end at the first.
  const Ref<Monster> monsters[] = {PutMonster("MONS_1_1", 30, 2), PutMonster("MONS_2_1", 30, 6)};
  Fire(BulletType::AutoBubble, 60, true)->StartBubbleScaling();
  driver->Wait(0.5f);
  for (const Ref<Monster>& monster : monsters) EXPECT_TRUE(monster->IsBubbleChanged() && monster->IsGoldBubble());
}

TEST_F(BulletTest, ABoomerangKnocksOutAPrizeTurnsAndPaysForItsCatch) {
  // With the points that come with time stopped, a change in the gauge can be put down to the
  // catch.
  Runner().Stop_TimeSkillPointProcess();
  const float gauge = Runner().GetSkillGaugeValue();
  const Ref<Monster> monster = PutMonster("MONS_1_1", 25, 2);
  const Ref<Bullet> boomerang = Fire(BulletType::AutoBoomerang_1, 0);

  driver->Until([&] { return boomerang->GetMoveDx() < 0; }, "the turn");
  // Ahead is worked out at the turn, so the 38 counts from where the runner has got to by then,
  // not from where it threw.
  EXPECT_NEAR(boomerang->GetX(), Ahead(38), 3);
  EXPECT_FALSE(monster->IsAlive());
  EXPECT_EQ(Field().GetActiveItems().size(), 1u);

  // It would rise by chance, and have to be jumped for.
  boomerang->SetMoveDyWithoutG(0);
  driver->Until([&] { return !boomerang->IsActiveSelf(); }, "the catch");
  EXPECT_NEAR(Runner().GetSkillGaugeValue() - gauge, 0.15f, 0.001f);

  // The same object again, as the feather that never turns.
  const Ref<Bullet> feather = Fire(BulletType::AutoR007Bullet, 120);
  driver->Until([&] { return !feather->IsActiveSelf(); }, "the feather to leave");
  EXPECT_EQ(feather->GetMoveDx(), 120);
}

}  // namespace
}  // namespace tambrel
