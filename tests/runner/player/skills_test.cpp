/*
 * Plays out skills, gauges, rides and the giant form in game time and reads the runner's state
 * after measured stretches. The fixture gives every test a new stage with a stocked object
 * manager, because skills and rides put items, monsters and bullets there that the tests count.
 * Become switches the runner to a character before its skill is pressed, and Mount brings in a
 * ride by contact with it. The last test needs no run and checks the descriptions of a signed-in
 * sample player's characters and rides.
 */
#include <fmt/format.h>

#include "core/resources/descriptions.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_play_data.h"
#include "engine/templates/templates.h"
#include "lone_runner.h"
#include "run/objects/bullet.h"
#include "run/objects/item.h"
#include "run/objects/monster.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/ride.h"
#include "run/stage/game_object_manager.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

class Skills : public LoneRunner {
 protected:
  void SetUp() override {
    Start(Fields("0:1", 400));
    // Emptied before the template is made, so that Instance() below cannot hand back a manager
    // from before.
    InstanceSlot<GameObjectManager>() = {};
    objects = Templates::Instantiate("Stage/Objects");
    bool isStocked = false;
    // The callback writes to a local, so the wait has to end inside this scope. If stocking fails,
    // the fatal check keeps the test body from running.
    GameObjectManager::Instance()->InitAsync([&] { isStocked = true; });
    ASSERT_TRUE(RunUntil([&] { return isStocked; }));
  }

  // The character code and animation are set before the abilities, and the two maxima after them,
  // so that both are taken with the new character's abilities in place.
  void Become(const std::string& charCode) {
    GamePlayData::Get().readyCharCode = charCode + "_C1";
    runner->ChangeCharAniObject(ResourceManager::Instance()->CreateCharacterAnimation(charCode + "_C1"));
    play->SetAbilities();
    runner->SetMaxSkillPoint();
    runner->SetMaxSkillCount();
    runner->SetRareTrailEffect();
  }

  // Lays a ride in the runner's way, and runs into it.
  Ref<Ride> Mount(const std::string& rideCode) {
    // The ride starts 12 ahead on the ground, and each poll places and refreshes it by hand. The
    // wait is for this very ride, so it also works while the runner still sits on another.
    const Ref<Ride> ride = GameObjectManager::Instance()->SetNewRide(rideCode, runner->GetX() + 12, kGround);
    EXPECT_TRUE(RunUntil([&] {
      ride->RenderPos();
      ride->Refresh(*runner);
      return runner->GetRide() == ride;
    }));
    return ride;
  }

  template <class T>
  size_t Count() const {
    return objects->GetComponentsInChildren<T>().size();
  }

  Ref<Node> objects;
};

// Magnet has 9 of its 10 seconds left when 10 more come, which makes 19. Poison has 4 left and
// goes back to 5, not 9. Protection would pass 7 with the added 1.2, so it is held at 7.
TEST_F(Skills, TimeAddsUpExceptForPoisonAndProtectionStopsAtSevenSeconds) {
  runner->StartSkill(SkillType::MAGNET, 10);
  runner->StartSkill(SkillType::POISON_DEBUFF, 5);
  runner->StartGhostSkill(false, 8);
  Run(1);
  runner->StartSkill(ItemType::MAGNET_1, 10);
  runner->StartSkill(SkillType::POISON_DEBUFF, 5);
  runner->StartGhostSkill(false, 1.2f);
  EXPECT_NEAR(runner->GetSkillLeftSec(SkillType::MAGNET), 19, 0.01);
  EXPECT_NEAR(runner->GetSkillLeftSec(SkillType::POISON_DEBUFF), 5, 0.01);
  EXPECT_NEAR(runner->GetSkillLeftSec(SkillType::GHOST), 7, 0.01);

  EXPECT_TRUE(runner->IsActiveGameEffect(RunnerEffect::POISON));
  // Poison's 5 seconds are over here, while protection has about 1.9 left, which the 2 seconds run
  // further down use up.
  Run(5.1f);
  EXPECT_FALSE(runner->IsActiveGameEffect(RunnerEffect::POISON));
  // The protection that reached the limit still shows.
  EXPECT_TRUE(runner->IsGhost());
  EXPECT_LT(runner->charAni->skelAni->shaderValues.GetFloat("_Alpha"), 1);
  Run(2);
  EXPECT_FALSE(runner->IsGhost());
  EXPECT_EQ(runner->charAni->skelAni->shaderValues.GetFloat("_Alpha"), 1);
}

// Each frame's check visits only the started slots: the first and the last type stop on time, a stop on the way
// leaves the later ones alone, and a ride ends when its time does.
TEST_F(Skills, EachStartedSlotStopsOnTime) {
  // The ends lie a second apart, and each is read a tenth late: at 1.1, 2.1 and 3.1 seconds.
  runner->StartSkill(SkillType::MAGNET, 1);
  runner->StartSkill(SkillType::CANDYCHANGE, 2);
  runner->StartSkill(SkillType::SCOREBONUS, 3);
  const auto activated = [&](SkillType type) { return runner->FindSkillData(type).IsActivated(); };
  Run(1.1f);
  EXPECT_FALSE(activated(SkillType::MAGNET));
  EXPECT_FALSE(runner->IsActiveGameEffect(RunnerEffect::MAGNET));
  EXPECT_TRUE(activated(SkillType::CANDYCHANGE) && runner->IsItemCandy());
  Run(1);
  EXPECT_FALSE(activated(SkillType::CANDYCHANGE) || runner->IsItemCandy());
  EXPECT_TRUE(runner->IsScoreBonus());
  Run(1);
  EXPECT_FALSE(activated(SkillType::SCOREBONUS) || runner->IsScoreBonus());

  Mount("R001");
  // Read only once mounted, since the approach takes time of its own. The checks then fall 0.1
  // seconds before and after the end.
  const float rideSec = runner->GetSkillLeftSec(SkillType::RIDE);
  Run(rideSec - 0.1f);
  EXPECT_TRUE(runner->IsRide());
  Run(0.2f);
  EXPECT_FALSE(runner->IsRide() || activated(SkillType::RIDE));
}

TEST_F(Skills, APeersBadTypeOrTimeIsDropped) {
  // These are the values just outside either end of the range. Nothing is expected of them but
  // that both calls return.
  for (const int type : {-1, kSkillTypeCount}) {
    runner->StartSkill(static_cast<SkillType>(type), 5);
    runner->StopSkill(static_cast<SkillType>(type));
  }
  // Ordered comparisons with NaN are false and subtracting from it leaves NaN, so a time like this
  // could never count down to an end.
  runner->StartSkill(SkillType::ICE_DEBUFF, NAN);
  EXPECT_FALSE(runner->IsIceDebuff());
}

TEST_F(Skills, TheGaugeFillsInTheSkillsSecondsAndAPressSpendsIt) {
  Become("C001");
  EXPECT_EQ(runner->abilityData.GetPowerMaxBonusValue(), 50);
  runner->Start_TimeSkillPointProcess();
  // The gauge fills somewhere between 24 and 26 seconds. The early press must leave it as it is,
  // or two more seconds could not fill it for the second press.
  Run(24);
  runner->StartActiveSkill();
  EXPECT_EQ(play->counters.charskill_count, 0);
  Run(2);
  runner->StartActiveSkill();
  EXPECT_EQ(play->counters.charskill_count, 1);
  EXPECT_EQ(runner->GetCurSkillPoint(), 0);
  Run(1.1f);
  EXPECT_GT(runner->GetCurSkillPoint(), 0);
}

TEST_F(Skills, EveryCharacterHasItsSkill) {
  // Counts are totals for the whole stage, and nothing is cleared between characters, so a new or
  // moved case can change the numbers of those after it.
  const std::pair<std::string, std::function<bool()>> cases[] = {
      {"C001", [&] { return Count<Item>() == 9; }},
      {"C002", [&] { return Count<Monster>() == 9; }},
      {"C003", [&] { return Count<Item>() == 18; }},
      {"C004", [&] { return Count<Item>() == 19; }},
      {"C005", [&] { return runner->IsMagnet() && runner->IsComboFever() && runner->IsGradeChangeMonster(); }},
      {"C006", [&] { return runner->IsAbsoluteBubble() && Item::Shared().bubbleChangeSize == 0.6f; }},
      {"C007", [&] { return Count<Bullet>() == 1 && runner->GetCurSkillCount() == 1; }},
      {"C008", [&] { return runner->IsGiant(); }},
  };
  for (const auto& [charCode, hasWorked] : cases) {
    Become(charCode);
    runner->AddSkillCount(runner->GetMaxSkillCount(), false);
    // Must be false before the press, or something left by the character before could pass for
    // this one's skill.
    EXPECT_FALSE(hasWorked()) << charCode;
    runner->StartActiveSkill();
    Run(3.5f);
    EXPECT_TRUE(hasWorked()) << charCode;
    EXPECT_EQ(runner->charAni->GetLastAnimationName(), "run") << charCode;
  }
}

TEST_F(Skills, AnAwakenedSkillIsKnownWithOrWithoutItsStep) {
  Become("C008");
  for (const std::string code :
       {"CHAR_SKILL_C008", "CHAR_AWAKENING_SKILL_C008", "CHAR_AWAKENING_SKILL_C008_1", "CHAR_AWAKENING_SKILL_C008_2"}) {
    runner->abilityData.SetAbility("C008", code, 0, true);
    ASSERT_EQ(runner->abilityData.GetActiveSkillCode(), code);
    runner->AddSkillPoint(runner->GetMaxSkillPoint(), false);
    // No time runs between the press and the checks, so the giant form and the emptied gauge have
    // to show at once.
    runner->StartActiveSkill();
    EXPECT_TRUE(runner->IsGiant()) << code;
    EXPECT_EQ(runner->GetCurSkillPoint(), 0) << code;
    // Ended by hand, so that the next code has to make the giant itself.
    runner->EndSkillGiantPlayer(false, false);
  }
}

TEST_F(Skills, AGiantShrinksIntoProtectionUnlessItIsRenewed) {
  runner->StartSkillGiantPlayer(2);
  EXPECT_FLOAT_EQ(runner->hitbox.GetTopBase(), 5.8f * 1.9f);
  Run(1.7f);
  // The shrinking begins before the time is up: at 1.7 of 2 seconds the scale is already below
  // 1.9. Renewal brings back the full size, and a second later, 2.7 from the start, the runner is
  // still a giant.
  EXPECT_LT(runner->aniBody->LocalScale().x, 1.9f);
  runner->StartSkillGiantPlayer(2);
  Run(1);
  EXPECT_TRUE(runner->IsGiant());
  EXPECT_FLOAT_EQ(runner->aniBody->LocalScale().x, 1.9f);

  ASSERT_TRUE(RunUntil([&] { return !runner->IsGiant(); }));
  EXPECT_EQ(runner->aniBody->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(runner->hitbox.GetTopBase(), 5.14f);
  EXPECT_NEAR(runner->GetSkillLeftSec(SkillType::GHOST), 2.5, 0.05);
}

TEST_F(Skills, EveryRideGrantsItsMoveAndTakesOverFromTheLast) {
  using enum SkillType;
  // Entry n belongs to ride R00n, so R004 is the one with FLY and RIDEMAGNET. Vectors compare in
  // order, so each entry must list its types in the order in which the loop below asks for them. A
  // move left on from the ride before would show up as an extra element.
  const std::vector<SkillType> granted[] = {{GLIDE},           {HARDLANDING},       {RAINBOWMAKE},
                                            {FLY, RIDEMAGNET}, {FLY, AUTOFIREBALL}, {FLY, AUTOBUBBLE},
                                            {TRIPLEJUMP},      {CANDYWORLD}};
  for (int number = 1; const auto& expected : granted) {
    Mount(fmt::format("R00{}", number++));
    std::vector<SkillType> on;
    for (const SkillType type :
         {GLIDE, HARDLANDING, RAINBOWMAKE, FLY, RIDEMAGNET, AUTOFIREBALL, AUTOBUBBLE, TRIPLEJUMP, CANDYWORLD}) {
      if (runner->IsSkillOn(type)) on.push_back(type);
    }
    EXPECT_EQ(on, expected) << runner->GetRideBaseCode();
    if (runner->IsRideMagnet()) EXPECT_GE(runner->abilityData.GetScoreBonusWhileRideMagnetRate(), 1);
  }
  EXPECT_EQ(play->counters.rideCount_inplay, 8);
}

TEST_F(Skills, ARideCarriesItsRiderAndFiresUntilItsTimeIsUp) {
  const Ref<Ride> ride = Mount("R005");
  Run(2.5f);
  EXPECT_EQ(Count<Bullet>(), 2u);
  EXPECT_EQ(ride->GetX(), runner->GetX());
  EXPECT_EQ(runner->charAni->GetLastAnimationName(), "boarding");
  EXPECT_GT(runner->aniBody->WorldPosition().y, runner->GetY() + 2);

  // This makes 10.1 seconds since mounting, by which time the ride is over: the rider is protected
  // and its body is back at its own origin. The ride itself may stay active a little longer, so it
  // is checked 0.4 seconds later.
  Run(7.6f);
  EXPECT_FALSE(runner->IsRide() || runner->IsFlyable());
  EXPECT_TRUE(runner->IsGhost());
  EXPECT_EQ(runner->aniBody->LocalPosition(), Vec3(0));
  Run(0.4f);
  EXPECT_FALSE(ride->IsActiveSelf());
}

TEST_F(Skills, TheBoosterNeedsAFullGaugeWhichPoisonDoesNotFill) {
  // Leaves the gauge just short of full. The same STAR1 then adds nothing under poison but
  // completes the gauge once the poison is over.
  runner->AddGuildBattleSkillPoint(ItemType::STAR5, 94);
  runner->StartSkill(SkillType::POISON_DEBUFF, 1);
  runner->AddGuildBattleSkillPoint(ItemType::STAR1, 0);
  runner->StartSpeedRunSkill();
  EXPECT_FALSE(runner->IsFastBuff());

  Run(1.1f);
  runner->AddGuildBattleSkillPoint(ItemType::STAR1, 0);
  // Put on just before the booster to show that starting it also takes the ice away.
  runner->StartSkill(SkillType::ICE_DEBUFF, 5);
  runner->StartSpeedRunSkill();
  EXPECT_TRUE(runner->IsFastBuff());
  EXPECT_FALSE(runner->IsIceDebuff());
}

TEST(SkillTables, EveryAwakeningOfACharacterOrRideCanBeDescribed) {
  World world;
  const GameData& user = SignInSamplePlayer();
  const auto check = [](const ObjectBaseData& object) {
    SCOPED_TRACE(object.id);
    EXPECT_NE(object.GetActiveSkillDesc(), "");
    for (const AbilityData& ability : object.GetAbilityDatas()) EXPECT_NE(GetDesc(ability, 1), "");
    for (int awakening = 1; awakening <= 5; ++awakening) EXPECT_NE(object.GetIncreasedAwakeDesc(awakening), "");
  };
  for (const auto& character : user.characterDataList) check(*character);
  for (const auto& ride : user.rideDataList) check(*ride);
}

}  // namespace
}  // namespace tambrel
