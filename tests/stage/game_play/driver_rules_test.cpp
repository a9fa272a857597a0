// The stage driver's rules that need no stage: its clock, its sums and what it prepares for a run.

#include <gtest/gtest.h>

#include <set>

#include "core/web/state/game_play_data.h"
#include "core/web/state/guild_fairy_data.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "records/guild_payloads.h"
#include "run/runner/player.h"
#include "run/stage/game_element_data.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

// A driver with one bare runner and no stage behind it. The world is declared first because the
// nodes and the signed-in player below are made in it, and members are built in the order they are
// declared.
class DriverRules : public testing::Test {
 protected:
  void SetUp() override {
    // Switched off so that the world's frames leave the driver alone; the tests call the methods
    // they need themselves.
    run->SetEnabled(false);
    run->players = {Node::Create("runner")->AddComponent<Player>()};
    play.readyPlayMode = PlayMode::kChampionship;
    play.readyCharCode = "C001_C1";
    play.readyPetCode = "P001_C1";
  }

  void StepClock(float seconds, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      world.Step(seconds);
      // The disabled driver gets no call of its own, so this one brings the stage clock up to date
      // after each frame.
      run->LateUpdate();
    }
  }

  GameAbilityData& Abilities() { return run->LocalRunner().abilityData; }

  World world;
  // The ability tests take their expected values from these rows, such as the rescue score of 70
  // and the fairies' score bonuses of 2 and 3.
  GameData& user = SignInSamplePlayer({
      {"object_ability",
       {"C001|CHAR_SKILL_C001||||||SCORE_BONUS:1:10", "P002|||||||ADD_P002_RESCUE_SCORE:0:70|SCORE_BONUS:0:50"}},
      {"skill", {"CHAR_SKILL_C001|90|0"}},
      {"fairy_ability", {"1|A|ADD_COMBO_TIME:1|SCORE_BONUS:2", "2|B|SCORE_BONUS:3|ADD_COMBO_TIME:1"}},
  });
  GamePlayData& play = GamePlayData::Get();
  Ref<GamePlay> run = Node::Create("GamePlay")->AddComponent<GamePlay>();
};

TEST_F(DriverRules, TheClockCapsSlowFramesAndStandsDuringAPause) {
  const StageClock& clock = StageClock::Get();
  StepClock(0.06f, 100);
  EXPECT_FLOAT_EQ(clock.deltaTime, 0.0417f);
  // Without the lock the cap is gone, and the next frame counts with its full 0.06 seconds.
  run->SetDeltaTimeLock(false);
  StepClock(0.06f, 1);
  EXPECT_NEAR(clock.deltaTime, 0.06f, 1e-4f);

  Time::SetScale(0);
  const float pausedAt = clock.time;
  // LateUpdate still runs in these ten frames, so the clock stands because of the zero scale and
  // not for want of a call.
  StepClock(0.06f, 10);
  EXPECT_EQ(clock.time, pausedAt);
}

TEST_F(DriverRules, ScoreIsMultipliedAndBookedByWhereItWasEarned) {
  Abilities().SetAbility("test", "SCORE_BONUS", 10, true);
  play.readyAccountScoreBonus = 5;
  play.readyGuildScoreBonus = 3;
  const GameScoreData& score = run->scoreData;

  run->AddScore(100);
  EXPECT_EQ(score.GetBaseScore(), 100);
  // The percentages are added before they are applied: 10 + 5 + 3 = 18. Applied one after another
  // they would give about 18.97.
  EXPECT_NEAR(score.GetBonusScore(), 18, 0.001);

  run->SetCalculateZoneProcessing(true);
  run->AddScore(100);
  // Each award is worth 118. The stage's own sum holds just one of them, while the overall total
  // holds both and survives the reset of the stage's sums.
  EXPECT_NEAR(score.GetTotalScore_ThisStage(), 118, 0.001);
  run->scoreData.Init_ThisStage();
  EXPECT_NEAR(score.GetTotalScore(), 236, 0.001);

  play.readyChampionShipGoldBonus = 20;
  run->AddGold(10);
  EXPECT_EQ(score.GetBaseGold(), 10);
  EXPECT_NEAR(score.GetTotalGold(), 12, 0.001);
}

TEST_F(DriverRules, TheTeamGrantsEverythingAndPetsAtHomeOnlyTheirRescueScore) {
  run->SetAbilities();
  const float ownBonus = user.GetCharacterData("C001")->GetAbilityDatas()[0].GetValue(1);
  // The ability value is a percentage and the getter returns a fraction. P002 is not the chosen
  // pet, so its own score bonus must not show up here.
  EXPECT_FLOAT_EQ(Abilities().GetScoreBonusPercent(), ownBonus * 0.01f);
  EXPECT_EQ(Abilities().GetRescueScoreValue(2), 70);
  EXPECT_TRUE(run->IsCorrectSkillCondition("TIME"));
  EXPECT_EQ(run->recoverSkillPoint, 10);

  play.readySubPlayMode = SubPlayMode::kExperience;
  play.readyExperienceLevel = 20;
  run->SetAbilities_Experience();
  EXPECT_FLOAT_EQ(Abilities().GetScoreBonusPercent(), 0.18f);
  // The abilities are set afresh for this mode, so the 70 granted above is gone.
  EXPECT_EQ(Abilities().GetRescueScoreValue(2), 0);
}

// The first fairy's second ability and the second fairy's first are both score bonuses, and both count, as does the
// combo time of the others.
TEST_F(DriverRules, EveryFairysAbilityCounts) {
  run->SetAbilities();
  const float scoreWithoutFairies = Abilities().GetScoreBonusPercent();
  const float comboWithoutFairies = Abilities().GetComboTimeBonusValue();
  for (const int id : {1, 2}) {
    user.guildFairyDatas.push_back(std::make_shared<GuildFairyData>(P_GuildFairy{.fairyId = id, .level = 1}));
  }
  // The sums are rebuilt from nothing, otherwise the differences would also contain the first
  // call's bonuses. Score gains 2 + 3 = 5 percent, or 0.05, and combo time gains 1 + 1 = 2.
  run->SetAbilities();
  EXPECT_NEAR(Abilities().GetScoreBonusPercent() - scoreWithoutFairies, 0.05f, 1e-5f);
  EXPECT_NEAR(Abilities().GetComboTimeBonusValue() - comboWithoutFairies, 2, 1e-5f);
}

TEST_F(DriverRules, FieldPetsAreTheChosenOneAndThreeOthers) {
  const std::vector<std::string>& codes = GameElementData::AvailablePetCodes();
  play.readyPetCode = "P002_C3";
  // A single draw could miss a repeated pet by luck. The size check also shows that each draw
  // replaces the list instead of adding to it.
  for (int draw = 0; draw < 20; ++draw) {
    GamePlay::InitAvailablePetCodes();
    ASSERT_EQ(codes.size(), 4u);
    EXPECT_EQ(codes[0], "P002_C3");
    std::set<std::string> kinds;
    // The first four characters tell the kind, so P002_C1 beside P002_C3 would count as a repeat.
    for (const std::string& code : codes) kinds.insert(code.substr(0, 4));
    EXPECT_EQ(kinds.size(), 4u);
  }
  play.isBossPlay = true;
  GamePlay::InitAvailablePetCodes();
  EXPECT_TRUE(codes.empty());
}

TEST_F(DriverRules, CustomRulesSwitchOnWhatTheyName) {
  play.practiceRule = "NOWINGSTAR,PLAYTIME:30,SKILLTIME";
  run->SetPracticeCustomRules();
  EXPECT_TRUE(run->IsNoWingStar());
  EXPECT_FALSE(run->IsCrystalWingStar());
  EXPECT_EQ(run->recoverSkillPoint, 180);
}

TEST_F(DriverRules, ARelayNeedsAnOpenCharacterAndHappensOnce) {
  EXPECT_FALSE(run->IsCanRelayRun());
  play.readyRelayCharCode = "C002_C1";
  EXPECT_TRUE(run->IsCanRelayRun());
  run->relayCount = 1;
  EXPECT_FALSE(run->IsCanRelayRun());
  // The count is put back so that the next refusal can only come from the closed character.
  run->relayCount = 0;
  user.GetCharacterData("C002")->isOpen = false;
  EXPECT_FALSE(run->IsCanRelayRun());
}

TEST_F(DriverRules, APartyKeepsItsRunnerIndexesWhenAMemberLeaves) {
  play.SetMultiGamePlayDatas("u1", "u1", "u2");
  EXPECT_EQ(play.GetMultiPlayerPartyCount(), 2);
  play.RemoveMultiPlayer("u1");
  EXPECT_EQ(play.GetMultiPlayerPartyIndex("u1"), -1);
  // The member who stays keeps index 3 instead of moving up, so whatever was stored under that
  // index still fits. A member who has left answers -1.
  EXPECT_EQ(play.GetMultiPlayerPartyIndex("u2"), 3);
  play.RemoveMultiPlayer("u2");
  EXPECT_FALSE(play.IsMultiPlay());
}

}  // namespace
}  // namespace tambrel
