/*
 * Checks what triggers and npcs do to a run. Most tests start a plain course and place a trigger
 * just ahead of the runner, who sets it off by running into it; the first test draws its triggers
 * into the course instead. The effect is then read from the runner, the stage or the npc, usually
 * after a wait that gives it time to finish.
 */
#include "run/objects/trigger.h"

#include <gtest/gtest.h>

#include "run/objects/monster.h"
#include "run/objects/npc.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_screen.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

class TriggerTest : public RunTest {
 protected:
  static GameObjectManager& Objects() { return *GameObjectManager::Instance(); }
  void Pass(const std::string& code, std::string_view options = "") {
    Objects().SetNewTrigger(code, Runner().GetX() + 1, Runner().GetY() + 2, ParseElementOptions(options));
    driver->Wait(0.1f);
  }
};

TEST_F(TriggerTest, TheBellWakesPicosAndTheMirrorTurnsTheStage) {
  // In the drawing the bell stands at column 0, the pico at 12 and the mirror at 32. The stops
  // before and after each trigger show that the pico and the screen change only once the runner
  // gets there.
  Start({.course = R"(
    b = TRG_PCO
    p = PCO_1 TTP=PCO PCO_DX_F=12
    r = TRG_REV REV=Y
    2 |b           p                   r   |
    0 |====================================|)"});
  RunTo(-6);
  const Ref<Monster> pico = Objects().GetNode().GetComponentInChildren<Monster>();
  EXPECT_EQ(pico->GetMoveDx(), 0);
  RunTo(7);
  EXPECT_EQ(pico->GetMoveDx(), 12);
  RunTo(26);
  EXPECT_EQ(StageScreen::Get().screenReverse, 1);
  RunTo(31);
  EXPECT_EQ(StageScreen::Get().screenReverse, -1);
}

TEST_F(TriggerTest, ControlsActOnceAndAReusedTriggerForgetsThem) {
  Start({.course = "0 |====|"});
  RunTo(-20);
  const float power = Runner().GetPower();
  const float speed = MapDataManager::Instance()->GetNowSpeed();
  Pass("TRG_SD");
  Pass("TRG_CAM", "SPD#55");
  // Exactly 50 more, although the runner may touch the trigger for several frames.
  EXPECT_EQ(Runner().GetPower(), power + 50);
  EXPECT_EQ(MapDataManager::Instance()->GetNowSpeed(), speed);

  Pass("TRG_LIMIT", "MAXY#6");
  Jump();
  EXPECT_LE(Runner().GetY(), 6);
  Pass("TRG_LIMIT", "MAXY#R");
  driver->Wait(2);
  // These triggers carry no MAXY. If one of them reuses an earlier trigger and still held its
  // limit of 6, the next jump would be capped.
  for (int i = 0; i < 4; ++i) Pass("TRG_REZ");
  Jump();
  EXPECT_GT(Runner().GetY(), 6);
}

TEST_F(TriggerTest, ATapMarkPaysOnlyForAJumpOnIt) {
  Start({.course = "0 |====|"});
  RunTo(-20);
  Pass("TRG_TAP");
  driver->Wait(0.5f);
  EXPECT_EQ(Score(), 0);
  // Placed directly rather than through Pass, whose 0.1 s wait would delay the jump; here it comes
  // after 0.04 s, while the mark is still within reach.
  Objects().SetNewTrigger("TRG_TAP", Runner().GetX() + 2, Runner().GetY() + 3);
  driver->Wait(0.04f);
  Jump();
  EXPECT_NEAR(Score(), 500, 50);
}

TEST_F(TriggerTest, ACompanionFollowsGlidesAndHides) {
  Start({.course = "0 |====|"});
  Pass("TRG_NPC", "N_ID#NPC_2;N_ACTIVE#Y");
  Pass("TRG_NPC", "N_ID#NPC_2;N_ACTIVE#N");
  EXPECT_FALSE(Objects().GetNpc("NPC_2"));

  Pass("TRG_NPC", "N_ID#NPC_1;N_ACTIVE#Y;N_X#5;N_Y#5");
  Pass("TRG_NPC", "N_ID#NPC_1;N_ACTIVE#Y;N_X#8;N_Y#4;N_SEC#1");
  // Twice the N_SEC of 1, so the glide is over before the position is read. The x is relative to
  // the runner, but the y is absolute: 3.8 + 4 + 1.5 = 9.3.
  driver->Wait(2);
  const Ref<Npc> npc = Objects().GetNpc("NPC_1");
  EXPECT_NEAR(npc->GetX() - Runner().GetX(), 8, 0.6);
  EXPECT_NEAR(npc->GetY(), 3.8 + 4 + 1.5, 0.4);
}

TEST_F(TriggerTest, AnNpcStartsTheRestAnimationOfItsKindOrNone) {
  Start({.course = "0 |====|"});
  // An empty name means that the npc has its character animation but nothing was started on it.
  const std::pair<const char*, const char*> cases[] = {
      {"NPC_1", "idle"}, {"NPC_8", "idle"}, {"C001_C1", "front_idle"}, {"C005_C1", "front_idle"}, {"C006_C1", ""}};
  for (const auto& [code, animation] : cases) {
    const Ref<Npc> npc = Objects().SetNewNpc(code, Runner().GetX() + 20, 8, {}, 0);
    ASSERT_TRUE(npc && npc->charAni) << code;
    EXPECT_EQ(npc->charAni->GetLastAnimationName(), animation) << code;
  }
}

TEST_F(TriggerTest, EveryCrowPlaysItsScriptAndOnlyTheLastStays) {
  Start({.course = "flat*330"});
  // Type 5 comes last because its crow stays and ends the loop. The other five may take up to 13.5
  // s each, which with the final 4.5 s makes 72 s, so the course has to be long.
  for (const int type : {1, 2, 3, 4, 6, 5}) {
    const Ref<Npc> crow = Objects().SetNewNpc("NPC_3", Runner().GetX() + 50, 4, {}, type);
    driver->Wait(type == 5 ? 4.5f : 0.5f);
    EXPECT_TRUE(crow->IsActivated()) << type;
    if (type == 5) break;
    for (int seconds = 0; seconds < 13 && crow->IsActivated(); ++seconds) driver->Wait(1);
    EXPECT_FALSE(crow->IsActivated()) << type;
    // It was placed at height 4, so it has flown out of the top before being put away.
    EXPECT_GT(crow->GetY(), 15) << type;
  }
  EXPECT_GT(Runner().GetMoveAxNow(), 0);
}

}  // namespace
}  // namespace tambrel
