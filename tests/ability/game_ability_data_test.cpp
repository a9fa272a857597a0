// A runner's ability table: what its team feeds it, how the totals are summed and scaled, and the ride's moves.

#include <gtest/gtest.h>

#include <functional>

#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/scene/world.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

// Sets up one runner with an ability table, a signed-in sample player and a story run with
// character C001 and pet P001. The GamePlay component is disabled, and the tests call it and the
// table directly.
class AbilityTable : public testing::Test {
 protected:
  void SetUp() override {
    run->SetEnabled(false);
    run->players = {Node::Create("runner")->AddComponent<Player>()};
    Runner().abilityData.SetPlayer(run->players[0]);
    play.readyPlayMode = PlayMode::kStory;
    play.readyCharCode = "C001_C1";
    play.readyPetCode = "P001_C1";
  }

  Player& Runner() { return run->LocalRunner(); }
  GameAbilityData& Table() { return Runner().abilityData; }

  // Declared first, so that it exists before the members below are made in it and outlives them.
  World world;
  // Each object's row names its skills or writes an ability out, such as SCORE_BONUS with 10 for
  // C001. A skill's row holds its two numbers, which the tests below read back. R008 has an empty
  // skill list and R009 has no row, for the tests of rides that grant nothing.
  GameData& user = SignInSamplePlayer({
      {"object_ability",
       {"C001|CHAR_SKILL_C001||||||SCORE_BONUS:0:10", "P001|||||||SCORE_BONUS:0:5", "R001|GLIDE,GLIDE_BONUS",
        "R002|FIREBALL", "R003|BUBBLE", "R004|MARGNET", "R005|CANDYWORLD,CANDY_LONG", "R006|TRIPLEJUMP",
        "R007|CANDYWORLD,CANDY_ZERO", "R008|"}},
      {"skill",
       {"CHAR_SKILL_C001|40|2.5", "PET_SKILL_P003|7|2", "RELIC_SKILL_K004_1|30|4", "GLIDE_BONUS|4|3", "CANDY_LONG|0|15",
        "CANDY_ZERO|5|0"}},
  });
  GamePlayData& play = GamePlayData::Get();
  Ref<GamePlay> run = Node::Create("GamePlay")->AddComponent<GamePlay>();
};

TEST_F(AbilityTable, AFreshTableHoldsOnlyTheBaseClearBonusAndASlotPerCharacter) {
  // The check of the eighth character slot below rests on this count.
  ASSERT_EQ(user.characterDataList.size(), 8u);
  GameAbilityData& table = Table();
  // Puts something into each kind of state, so that the zeros expected below show that Init
  // cleared it.
  table.SetAbilityActiveSkills("CHAR_SKILL_C001", 1, false);
  table.SetAbility("C001", "SCORE_BONUS", 10, false);
  table.SetAbility("C001", "CHARACTER_SCOREBONUS_08", 10, false);
  table.SetAbility("C001", "RELIC_SKILL_K003", 0, false);
  table.SetRideSkill("GLIDE");
  // The second call must change nothing: if the base were added again, the clear bonus would read
  // 0.10 instead of 0.05.
  table.Init();
  table.Init();

  EXPECT_FLOAT_EQ(table.GetClearBonusPercent(), 0.05f);
  EXPECT_EQ(table.GetScoreBonusPercent(), 0);
  EXPECT_EQ(table.GetWingStarScoreBonusRate(), 0);
  EXPECT_EQ(table.GetPowerMaxBonusValue(), 0);
  EXPECT_EQ(table.GetRideSec(), 10);
  EXPECT_EQ(table.GetGlideSec(), 1);
  EXPECT_FALSE(table.IsGlidable());
  EXPECT_EQ(table.GetRelicSkill(), 0);
  // The skill's numbers outlive a new run's reset.
  EXPECT_EQ(table.GetActiveSkillCode(), "CHAR_SKILL_C001");
  // The row's second number is 2.5, which this getter gives as 3.
  EXPECT_EQ(table.GetCharSkillSpecialValue(), 3);

  // Refilled, not appended to: the eighth slot is still the last one.
  table.SetAbility("C001", "CHARACTER_SCOREBONUS_08", 10, true);
  // Region 9 has no slot, so the value is dropped and the getter below answers 0.
  table.SetAbility("C001", "REGION_SCOREBONUS_09", 10, true);
  EXPECT_EQ(table.GetCharacterScoreBonus(8), 10);
  EXPECT_EQ(table.GetRegionScoreBonus(9), 0);
}

// The table keeps one value for each pair of source and key, the largest it was given, and a total
// adds up the sources. The last argument of SetAbility says whether to sum the totals at once.
TEST_F(AbilityTable, EachSourceCountsOnceWithTheLargestValueItGave) {
  GameAbilityData& table = Table();
  table.SetAbility("C001", "SCORE_BONUS", 10, false);
  // The smaller value leaves the earlier 10 in place: the total is neither 5 nor 15.
  table.SetAbility("C001", "SCORE_BONUS", 5, false);
  EXPECT_EQ(table.GetScoreBonusPercent(), 0) << "not summed until asked";
  table.CalculateAllBonuses();
  EXPECT_FLOAT_EQ(table.GetScoreBonusPercent(), 0.10f);
  // Raises C001 from 10 to 15. With the 5 of P001 the total is 20, read as 0.20.
  table.SetAbility("C001", "SCORE_BONUS", 15, true);
  table.SetAbility("P001", "SCORE_BONUS", 5, true);
  EXPECT_FLOAT_EQ(table.GetScoreBonusPercent(), 0.20f);
  table.SetAbility("C001", "CLEAR_BONUS", 10, true);
  // The base of 5 plus the 10 just given.
  EXPECT_FLOAT_EQ(table.GetClearBonusPercent(), 0.15f);

  // An awakened ride's key feeds the same bonus as the plain one.
  table.SetAbility("R001", "SCORE_BONUS_WHILE_RIDE_WITH_GLIDE", 4, true);
  // Both keys come from the same source, R001, so the larger value counts: 6, not 4 + 6 = 10.
  table.SetAbility("R001", "SCORE_BONUS_WHILE_RIDE_WITH_GLIDE_2", 6, true);
  EXPECT_FLOAT_EQ(table.GetScoreBonusWhileGlideWithRideRate(), 0.06f);

  // A negative value is kept as 0.
  table.SetAbility("K001", "ADD_COMBO_TIME", -3, true);
  EXPECT_EQ(table.GetComboTimeBonusValue(), 0);

  // A removed source counts until the totals are summed again.
  table.RemoveAbility("C001", "SCORE_BONUS");
  // Removing a key that was not set has no effect.
  table.RemoveAbility("C001", "NO_SUCH_KEY");
  EXPECT_FLOAT_EQ(table.GetScoreBonusPercent(), 0.20f);
  table.CalculateAllBonuses();
  // Without the 15 of C001, the 5 of P001 is left.
  EXPECT_FLOAT_EQ(table.GetScoreBonusPercent(), 0.05f);
}

TEST_F(AbilityTable, ACharacterWithTenAndAPetWithFiveOfScoreBonusGiveFifteenPerCent) {
  // Collects the abilities of the character and pet chosen in SetUp: 10 + 5 = 15. A score of 1000
  // then stays 1000 as the base, and earns 150 apart from it.
  run->SetAbilities();
  EXPECT_FLOAT_EQ(Table().GetScoreBonusPercent(), 0.15f);
  run->AddScore(1000);
  EXPECT_EQ(run->scoreData.GetBaseScore(), 1000);
  EXPECT_NEAR(run->scoreData.GetBonusScore(), 150, 0.01);
}

// The getters don't share one scale. For the same total of 25 some give the fraction 0.25, some
// the plain 25, and ADD_POWER gives 50 for each point, 1250. A change of scale in a getter has to
// be matched where it is read.
TEST_F(AbilityTable, EachGetterGivesItsTotalInTheScaleItsReadersUse) {
  struct Case {
    const char* key;
    std::function<float(const GameAbilityData&)> getter;
    float expected;  // for a total of 25
  };
  const Case cases[] = {
      {"SCORE_BONUS", &GameAbilityData::GetScoreBonusPercent, 0.25f},
      {"WINGSTAR_SCORE_BONUS", &GameAbilityData::GetWingStarScoreBonusRate, 25},
      {"ADD_POWER", &GameAbilityData::GetPowerMaxBonusValue, 1250},
      {"SCORE_BONUS_WHILE_RIDE_WITH_FIREBALL", &GameAbilityData::GetScoreBonusByFireballPercent, 25},
      {"SCORE_BONUS_WHILE_RIDE_WITH_MAGNET_1", &GameAbilityData::GetScoreBonusWhileRideMagnetRate, 25},
      {"SCORE_BONUS_BY_MAGNET", &GameAbilityData::GetScoreBonusWhileMagnetPercent, 0.25f},
      {"ADD_ALL_PET_RESCUE_SCORE", &GameAbilityData::GetPetRescueScoreBonusValue, 0.25f},
      {"SCORE_BONUS_ITEM_ACTIVATION", &GameAbilityData::GetScoreBonusItemActivationPercent, 25},
      {"ADD_ITEM_TIME_CANDY", &GameAbilityData::GetAddItemTimeCandy, 0.25f},
      {"ADD_SKILLPOINT_ACQUIRE_CANDYBALL", &GameAbilityData::GetAddSkillPointAcquireCandyballValue, 25},
      {"ADD_ITEM_TIME_ALL_RIDE", &GameAbilityData::GetAddItemTimeToRide, 25},
      {"TRIPLEJUMP_AWAKE_1", &GameAbilityData::GetFeatherBulletChance, 25},
      {"OGC_CHANCE", &GameAbilityData::GetPurpleObjcetChangePercent, 25},
      {"ADD_P003_RESCUE_SCORE", [](const GameAbilityData& table) { return table.GetRescueScoreValue(3); }, 25},
      {"ADD_R004_RIDE_TIME", [](const GameAbilityData& table) { return table.GetAddRideTimeValue(4); }, 25},
      {"REGION_SCOREBONUS_02", [](const GameAbilityData& table) { return table.GetRegionScoreBonus(2); }, 25},
      {"CHARACTER_SCOREBONUS_03", [](const GameAbilityData& table) { return table.GetCharacterScoreBonus(3); }, 25},
      {"SCORE_BONUS_WHILE_RIDE_R005", [](const GameAbilityData& table) { return table.GetRideScoreBonus(5); }, 0.25f},
  };
  for (const Case& test : cases) {
    // A new table for each key, so that no total carries over. It has no runner, which these keys
    // don't need.
    GameAbilityData table;
    table.SetAbility("C001", test.key, 25, true);
    EXPECT_FLOAT_EQ(test.getter(table), test.expected) << test.key;
    // The base clear bonus must stay as it was, which shows that the key did not feed that total
    // too.
    EXPECT_FLOAT_EQ(table.GetClearBonusPercent(), 0.05f) << test.key;
  }

  // Two candy keys that are easily taken for one another.
  GameAbilityData table;
  table.SetAbility("C001", "ADD_SKILLPOINT_ACQUIRE_CANDYBALL", 25, true);
  EXPECT_EQ(table.GetAddItemTimeCandy(), 0);
  // Clears the first key's value, so that the same check can be made the other way round.
  table.Init();
  table.SetAbility("C001", "ADD_ITEM_TIME_CANDY", 25, true);
  EXPECT_EQ(table.GetAddSkillPointAcquireCandyballValue(), 0);
}

TEST_F(AbilityTable, BonusesByNumberAnswerOnlyForNumbersThatHaveASlot) {
  GameAbilityData& table = Table();
  table.SetAbility("C001", "REGION_SCOREBONUS_03", 10, true);
  table.SetAbility("C001", "SCORE_BONUS_WHILE_RIDE_R003", 10, true);
  // 0 and -1 lie below the first slot. 2 is next to the number that was set, and would give 10 if
  // the index were one off.
  for (const int number : {0, -1, 2, 9, 11}) {
    EXPECT_EQ(table.GetRegionScoreBonus(number), 0) << number;
    EXPECT_EQ(table.GetRideScoreBonus(number), 0) << number;
  }
  // The same 10 is read as a plain number for a region and as a fraction for a ride.
  EXPECT_EQ(table.GetRegionScoreBonus(3), 10);
  EXPECT_FLOAT_EQ(table.GetRideScoreBonus(3), 0.1f);

  // Keys for numbers past the slots are known keys with nothing to do: the source is not taken for an effect.
  Runner().SetHealth(20);
  for (const char* key : {"REGION_SCOREBONUS_09", "CHARACTER_SCOREBONUS_10", "SCORE_BONUS_WHILE_RIDE_R010"}) {
    // As a source, POWER is also the name of an effect that changes health. If one of these keys
    // were taken for unknown, the health would rise from 20 to 50.
    table.SetAbility("POWER", key, 30, true);
    table.RemoveAbility("POWER", key);
  }
  EXPECT_EQ(Runner().GetHealth(), 20);
}

// These keys set up a skill or a relic at once, and leave the bonus totals alone.
TEST_F(AbilityTable, SkillAndRelicKeysActAndStoreNothing) {
  GameAbilityData& table = Table();
  struct Charge {
    const char* key;
    float points;  // of the gauge's 900 each second
  };
  // An awakened skill's code with its step's ending is how a relay character hands in its skill.
  for (const auto& [key, points] : {Charge{"CHAR_SKILL_C003", 10}, Charge{"CHAR_AWAKENING_SKILL_C005", 20},
                                    Charge{"CHAR_AWAKENING_SKILL_C001_2", 30}, Charge{"CHAR_SKILL_C008", 45}}) {
    // The value passed is 0, so the charge must follow from the key itself. At 10 points a second
    // a gauge of 900 fills in 90 s, and at 45 in 20 s.
    table.SetAbility("C001", key, 0, true);
    EXPECT_TRUE(run->IsCorrectSkillCondition("TIME")) << key;
    EXPECT_FLOAT_EQ(run->recoverSkillPoint, points) << key;
    EXPECT_EQ(table.GetActiveSkillCode(), key);
  }
  EXPECT_EQ(table.GetCharSkillSpecialValue(), 0) << "only the skill's own row sets it";

  table.SetAbility("K005", "RELIC_SKILL_K005", 0, true);
  // The relic's number comes from K002 and not from the ending: the result is 2, in place of the 5
  // set before it.
  table.SetAbility("K002", "RELIC_SKILL_K002_1", 0, true);
  EXPECT_EQ(table.GetRelicSkill(), 2);
  table.RelicSkillOff();
  EXPECT_EQ(table.GetRelicSkill(), 0);

  // The 7 must not turn up in a total: the score bonus stays 0 and the clear bonus keeps its base.
  table.SetAbility("P003", "PET_SKILL_P003", 7, true);
  EXPECT_EQ(table.GetScoreBonusPercent(), 0);
  EXPECT_FLOAT_EQ(table.GetClearBonusPercent(), 0.05f);
}

// When the key is unknown, the source is tried as the name of an effect and the value is its
// amount. C001 names no effect, so the health stays at 20, while POWER with 15 raises it to 35.
TEST_F(AbilityTable, AnUnknownKeyTriesItsSourceAsAnEffectOnTheRunner) {
  GameAbilityData& table = Table();
  Runner().SetHealth(20);
  table.SetAbility("C001", "NO_SUCH_KEY", 50, true);
  EXPECT_EQ(Runner().GetHealth(), 20);
  table.SetAbility("POWER", "NO_SUCH_KEY", 15, true);
  EXPECT_EQ(Runner().GetHealth(), 35);
  // Health stops at 0: 35 - 50 would be -15.
  table.SetAbility("POWER", "NO_SUCH_KEY", -50, true);
  EXPECT_EQ(Runner().GetHealth(), 0);
  // Pets are numbered to 14; a pet skill key past them is no key at all.
  table.SetAbility("POWER", "PET_SKILL_P014", 10, true);
  EXPECT_EQ(Runner().GetHealth(), 0);
  table.SetAbility("POWER", "PET_SKILL_P015", 10, true);
  EXPECT_EQ(Runner().GetHealth(), 10);
  // A runner without a capsule has no energy to change.
  ASSERT_FALSE(Runner().GetCapsule());
  // Nothing is expected of the result: the call just has to return without a capsule to work on.
  table.SetAbility("ENERGY", "NO_SUCH_KEY", 2, true);
}

TEST_F(AbilityTable, BattlesTakeNoAbilities) {
  // The mode is looked at when an ability is handed in, so it must be set before the calls below.
  play.readyPlayMode = PlayMode::kSurvivor;
  GameAbilityData& table = Table();
  table.SetAbility("C001", "SCORE_BONUS", 10, true);
  table.SetAbility("C001", "RELIC_SKILL_K002", 0, true);
  // Back to story before the totals are summed, so that a 0 means nothing was stored, and not that
  // a battle left out the summing.
  play.readyPlayMode = PlayMode::kStory;
  table.CalculateAllBonuses();
  EXPECT_EQ(table.GetScoreBonusPercent(), 0);
  EXPECT_EQ(table.GetRelicSkill(), 0);
}

TEST_F(AbilityTable, SkillCodesFillTheSkillNumbersOfTheirOwner) {
  GameAbilityData& table = Table();
  // The second argument is the owner's kind: in these calls 1 goes with a character, 2 with a
  // ride, 3 with a pet and 4 with a relic.
  table.SetAbilityActiveSkills("CHAR_SKILL_C001", 1, false);
  EXPECT_EQ(table.GetActiveSkillCode(), "CHAR_SKILL_C001");
  EXPECT_EQ(table.GetCharSkillSpecialValue(), 3);
  // The row's first number, 40, is the seconds that the gauge of 900 takes to fill, which makes
  // 22.5 points a second.
  EXPECT_FLOAT_EQ(run->recoverSkillPoint, 900.0f / 40);

  // A character skill without a row changes nothing.
  table.SetAbilityActiveSkills("CHAR_SKILL_C002", 1, false);
  EXPECT_EQ(table.GetActiveSkillCode(), "CHAR_SKILL_C001");

  table.SetAbilityActiveSkills("PET_SKILL_P003", 3, false);
  EXPECT_EQ(table.GetPetSkillSpecialValue_01(), 7);
  EXPECT_EQ(table.GetPetSkillSpecialValue_02(), 2);
  table.SetAbilityActiveSkills("PET_SKILL_P004", 3, false);
  // P004 has no row, so the numbers of P003 stay.
  EXPECT_EQ(table.GetPetSkillSpecialValue_01(), 7);

  // Sets relic 5 first, so that the change to 4 by the next call can be seen.
  table.SetAbility("K005", "RELIC_SKILL_K005", 0, true);
  table.SetAbilityActiveSkills("RELIC_SKILL_K004_1", 4, false);
  EXPECT_EQ(table.GetCapsuleSkillPercent(), 30);
  EXPECT_EQ(table.GetCapsuleSkillSpecialValue(), 4);
  EXPECT_EQ(table.GetRelicSkill(), 4);

  // An ability written into the code counts under the code and its owner's kind.
  table.SetAbilityActiveSkills("SCORE_BONUS:5", 1, false);
  EXPECT_FLOAT_EQ(table.GetScoreBonusPercent(), 0.05f);
  // The source's name is the code with the kind added at its end: "SCORE_BONUS:5" and 1 make
  // "SCORE_BONUS:51". The value is still 5.
  table.RemoveAbility("SCORE_BONUS:51", "SCORE_BONUS");
  table.CalculateAllBonuses();
  EXPECT_EQ(table.GetScoreBonusPercent(), 0);

  // A ride's skills wait until it is mounted.
  table.SetAbilityActiveSkills("GLIDE_BONUS", 2, true);
  EXPECT_EQ(table.GetRideSkillSpecialValue_01(), 0);
  table.SetAbilityActiveSkills("GLIDE_BONUS", 2, false);
  EXPECT_EQ(table.GetRideSkillSpecialValue_01(), 4);
}

// Each ride code replaces the moves of the ride before it. R002, R003 and R004 also let the runner
// fly, and in a boss run the fireballs and bubbles no longer fire by themselves while the flight
// stays.
TEST_F(AbilityTable, EachRideGrantsItsOwnMovesAndFiresByItselfOnlyInNormalPlay) {
  struct Case {
    const char* ride;
    std::function<bool(const GameAbilityData&)> move;
  };
  const Case cases[] = {
      {"R001", &GameAbilityData::IsGlidable},   {"R002", &GameAbilityData::IsAutoFireball},
      {"R003", &GameAbilityData::IsAutoBubble}, {"R004", &GameAbilityData::IsRideMagnet},
      {"R005", &GameAbilityData::IsCandyWorld}, {"R006", &GameAbilityData::IsTripleJumpable},
  };
  // Adds the flags up as 0 or 1, so that a move granted by mistake or left from the last ride
  // shows in the count.
  const auto movesOn = [](const GameAbilityData& table) {
    return table.IsRideMagnet() + table.IsGlidable() + table.IsFlyable() + table.IsHardLandable() +
           table.IsRainbowMakable() + table.IsAutoFireball() + table.IsAutoBubble() + table.IsTripleJumpable() +
           table.IsAwakeTripleJumpable() + table.IsCandyWorld();
  };
  GameAbilityData& table = Table();
  for (const bool isBoss : {false, true}) {
    play.isBossPlay = isBoss;
    for (const Case& test : cases) {
      table.SetAbilityFromRideCode(test.ride);
      // The codes are C strings, and without std::string the comparison would be between
      // addresses.
      const bool fires = test.ride == std::string("R002") || test.ride == std::string("R003");
      EXPECT_EQ(test.move(table), !(isBoss && fires)) << test.ride << " boss " << isBoss;
      const bool flies = fires || test.ride == std::string("R004");
      EXPECT_EQ(table.IsFlyable(), flies) << test.ride;
      // R001 has 1 move in both kinds of run. R002 has 2 in normal play, fireball and flight, and
      // 1 against a boss, flight alone. R004 keeps its 2 in both.
      EXPECT_EQ(movesOn(table), 1 + (flies && !(isBoss && fires))) << test.ride;
    }
  }
  // The loop ended with R006, the triple jump ride, whose time is practically without end.
  EXPECT_EQ(table.GetRideSec(), 99999);
  play.isBossPlay = false;

  // The glide ride's further skill raises its bonus and sets the ride's numbers; the moves end with the ride.
  table.SetAbilityFromRideCode("R001");
  EXPECT_FLOAT_EQ(table.GetRideSkillSpecialValue_02(), 3);
  EXPECT_EQ(table.GetGlideSec(), 1);
  EXPECT_EQ(table.GetRideSec(), 10);
  table.RemoveRideSkill();
  EXPECT_EQ(movesOn(table), 0);
  // Removing the ride's skill clears the moves but leaves its numbers: the 4 from GLIDE_BONUS can
  // still be read.
  EXPECT_FLOAT_EQ(table.GetRideSkillSpecialValue_01(), 4);

  // Candy world lasts the ride's second number, and 20 s when that is 0.
  table.SetAbilityFromRideCode("R005");
  EXPECT_EQ(table.GetRideSec(), 15);
  table.SetAbilityFromRideCode("R007");
  EXPECT_EQ(table.GetRideSec(), 20);
  // The fallback of 20 also takes the place of the 0 in the ride's second number.
  EXPECT_EQ(table.GetRideSkillSpecialValue_02(), 20);

  // A ride with no skills, or one that the player does not have, grants no moves.
  for (const char* ride : {"R008", "R009"}) {
    // Mounts a ride with a move first, so that there is something for the next ride to clear.
    table.SetAbilityFromRideCode("R001");
    table.SetAbilityFromRideCode(ride);
    EXPECT_EQ(movesOn(table), 0) << ride;
  }
}

// Calls SetRideSkill directly, one move after another. Asking for GLIDE turns automatic fireballs
// and flight off, but leaves automatic bubbles as BUBBLE set them.
TEST_F(AbilityTable, OnlyTheBubbleRideSpeaksOfAutomaticBubbles) {
  GameAbilityData& table = Table();
  table.SetRideSkill("FIREBALL");
  table.SetRideSkill("BUBBLE");
  EXPECT_TRUE(table.IsAutoFireball());
  EXPECT_TRUE(table.IsAutoBubble());
  table.SetRideSkill("GLIDE");
  EXPECT_FALSE(table.IsAutoFireball());
  EXPECT_FALSE(table.IsFlyable());
  EXPECT_TRUE(table.IsAutoBubble());
  // An unknown move leaves the glide from the call before it in place.
  table.SetRideSkill("NO_SUCH_MOVE");
  EXPECT_TRUE(table.IsGlidable());
}

}  // namespace
}  // namespace tambrel
