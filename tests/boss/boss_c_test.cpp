#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/play_setting.h"
#include "core/web/web_server/web_server.h"
#include "drive/account.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/animation/animator.h"
#include "engine/render/pixel_fixture.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "records/tables/static_data.h"
#include "run/boss/boss_c.h"
#include "run/boss/boss_c_item.h"
#include "run/boss/ui_game_boss_info_c.h"
#include "run/boss/ui_game_boss_intro.h"
#include "run/boss/ui_game_play_boss_c.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/ui_game_play_base.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "run/stage/stage_clock.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using Status = BossCommon::BOSS_STATUS;
using Action = BossCommon::ACTION_STEP;
using Skill = BossCommon::SKILL_TYPE;
using Kind = BossCItemType;
using Bolt = BossCItem::LightningState;

// The cloud, on the Wednesday that the driver's server offers it, with the table's suggested team.
class BossCStage : public Journey {
 protected:
  void Start() {
    Launch();
    AccountPreset preset;
    for (const std::string_view setting : {std::string_view("level=15"), std::string_view("own=C001,R003")}) {
      preset.Set(setting);
    }
    driver->FurnishAccount(preset);
    SignInToLobby(*driver);
    kHudShots.UseLanguage();

    PlaySetting team;
    team.character = "C001_C1";
    team.ride = "R003_C1";
    bool isOpened = false;
    WebServer::Instance()->SendPlayBoss("C", team.GetPlaySetting(), [&] { isOpened = true; }, {});
    driver->Until([&] { return isOpened; }, "the server to open the fight");
    const BossDetailData* row = Tables().GetBossDetailData("C");
    ASSERT_NE(row, nullptr);
    GameStartManager::Instance()->StartBossGame(GameData::Get().bossData.get(), *row, team);
    driver->Until([] { return Boss() != nullptr; }, "the boss to come", 30);
  }

  static Ref<BossC> Boss() {
    const Ref<GameObjectManager> field = GameObjectManager::Instance();
    const Ref<BossCommon> boss = field ? field->GetBoss() : nullptr;
    return boss && boss->GetBossCode() == "3" ? boss->GetComponent<BossC>() : nullptr;
  }
  static UIGamePlayBossC& Hud() { return *UIGamePlayBase::Instance()->uiBossC; }
  static Player& Runner() { return GamePlay::Instance()->LocalRunner(); }
  static GameObjectManager& Field() { return *GameObjectManager::Instance(); }
  static float Now() { return StageClock::Get().time; }

  void UntilFight() {
    driver->Until([] { return Boss()->GetStatus() == Status::PLAY; }, "the fight to start", 60);
  }

  // Sets a cloud of that kind just ahead of the runner, where it runs into it at once, and steps the frames for so
  // long with every other cloud taken off the field, so that only this cloud's auras reach the boss.
  void TouchAlone(Kind kind, float seconds, const std::function<void()>& eachFrame = {}) {
    for (const Ref<BossCItem>& item : Field().GetActiveBossCItems()) item->SetActive(false);
    const Ref<BossCItem> touched = Field().SetNewBossCItem(kind, Runner().GetX() + 1, Runner().GetCenterY(), 0);
    const float until = Now() + seconds;
    driver->StepUntil(
        [&] {
          for (const Ref<BossCItem>& item : Field().GetActiveBossCItems()) {
            const Kind type = item->ItemType();
            if (item != touched && (type == Kind::RainbowCloud || type == Kind::DarkCloud)) item->SetActive(false);
          }
          if (eachFrame) eachFrame();
          return Now() >= until;
        },
        seconds + 1);
  }

  // Every part of the lightning sky is masked to the halo's circle, whose radius follows the health left.
  static void ExpectStormSkyOverTheHalo(BossC& boss) {
    const auto effects =
        GameCameraManager::Instance()->GetNode().GetComponentsInChildren<GameGlobalEffect>(Search::IncludeInactive);
    ASSERT_GT(std::ssize(effects), GameCameraManager::EFFECT_LIGHTNING);
    const Ref<GameGlobalEffect> sky = effects[GameCameraManager::EFFECT_LIGHTNING];
    EXPECT_TRUE(sky->IsActiveInHierarchy());
    const auto parts = sky->GetNode().GetComponentsInChildren<Renderer>(Search::IncludeInactive);
    ASSERT_GE(parts.size(), 3U) << "the gloom, the streaks and the flashes";
    const Vec3 halo = boss.skyObject->WorldPosition();
    const float radius = 10 + 28.75f * boss.GetBossHpPercent();
    for (const Ref<Renderer>& part : parts) {
      ASSERT_TRUE(part->shader);
      EXPECT_EQ(part->shader->AssetName(), "Shaders/StormSky.glsl");
      EXPECT_EQ(part->shaderValues.GetFloat("_IsUse"), 1);
      EXPECT_NEAR(part->shaderValues.GetFloat("_CenterX"), halo.x, 0.01f);
      EXPECT_NEAR(part->shaderValues.GetFloat("_CenterY"), halo.y, 0.01f);
      EXPECT_NEAR(part->shaderValues.GetFloat("_MaxRadius"), radius, 0.01f);
    }
  }

  static int CountOf(Kind kind) {
    int count = 0;
    for (const Ref<BossCItem>& item : Field().GetActiveBossCItems()) count += item->ItemType() == kind ? 1 : 0;
    return count;
  }
};

TEST_F(BossCStage, ItRestsBehindAtSeventeenOpensWithTheWideViewAndFillsTheSkyThenFollowsTheRunner) {
  Start();
  driver->Until([] { return Boss()->GetOpeningStep() == BossCommon::OPENING_STEP::READY; }, "the cloud to arrive", 30);
  driver->Wait(0.1f);
  BossC& boss = *Boss();
  EXPECT_NEAR(boss.GetX() - Runner().GetX(), -43, 0.01f);
  EXPECT_FLOAT_EQ(boss.GetY(), 17);
  EXPECT_TRUE(GamePlay::Instance()->isJumpLock);

  driver->Until([] { return Hud().bossIntro->IsActiveSelf(); }, "the intro", 10);
  driver->Wait(0.5f);
  kHudShots.Take(*driver, "boss_c_intro");
  UntilFight();
  const GameCameraManager& camera = *GameCameraManager::Instance();
  EXPECT_FLOAT_EQ(camera.GetCameraSize(), BossC::OPENING_CAMERA_SIZE);
  EXPECT_FLOAT_EQ(camera.GetCameraTechOffsetX(), BossC::OPENING_CAMERA_OFFSET_X);
  EXPECT_FALSE(GamePlay::Instance()->isJumpLock);
  const UIGameBossInfoC& panel = *Hud().bossInfo;
  EXPECT_TRUE(panel.IsActiveInHierarchy());
  EXPECT_EQ(panel.lblBossName1->Text(), TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_NAME_C1"));
  EXPECT_EQ(panel.lblBossName2->Text(), TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_NAME_C2"));
  ASSERT_TRUE(boss.skyObject);
  EXPECT_TRUE(boss.skyObject->IsActiveSelf());

  // Once it follows, its middle closes on the runner's by the square of the gap, and it stays 43 behind.
  driver->Until([&] { return boss.IsFollowPlayer(); }, "the cloud to follow", 10);
  for (int frame = 0; frame < 5 && boss.IsFollowPlayer(); ++frame) {
    const float y = boss.GetY();
    const float runnerY = Runner().GetCenterY();
    const float gap = runnerY - boss.GetCenterY();
    driver->Step();
    if (Runner().GetCenterY() != runnerY || !boss.IsFollowPlayer()) continue;
    const float step = gap * std::abs(gap) * BossC::BOSS_FOLLOW_FACTOR * StageClock::Get().deltaTime;
    EXPECT_NEAR(boss.GetY() - y, step, 0.0001f) << frame;
    EXPECT_NEAR(boss.GetX() - Runner().GetX(), -43, 0.01f);
  }

  // The sky shows the health that is left.
  for (const float fraction : {1.0f, 0.8f, 0.3f}) {
    boss.SetHealth(boss.GetMaxHealth() * fraction);
    driver->Wait(0.05f);
    EXPECT_NEAR(boss.skyObject->LocalScale().x, 0.4f + 1.15f * fraction, 0.001f) << fraction;
    EXPECT_NEAR(boss.skyObject->LocalScale().y, 0.4f + 1.15f * fraction, 0.001f) << fraction;
  }
  boss.SetHealth(boss.GetMaxHealth() * 0.8f);
  kHudShots.Take(*driver, "boss_c_panel");
}

TEST_F(BossCStage, ItLaysACloudEverySecondAheadOfTheRunnerNeverTwiceInOneLaneAndLaneZeroIsDarkAtTen) {
  Start();
  UntilFight();
  struct Laid {
    float time;
    float ahead;
    float y;
    Kind kind;
  };
  std::vector<Laid> laid;
  // Only those laid from now on.
  std::set<const BossCItem*> active;
  for (const Ref<BossCItem>& item : Field().GetActiveBossCItems()) active.insert(item.Get());
  driver->StepUntil(
      [&] {
        std::set<const BossCItem*> now;
        for (const Ref<BossCItem>& item : Field().GetActiveBossCItems()) {
          now.insert(item.Get());
          // Only the laid clouds face the other way.
          if (!active.contains(item.Get()) && item->IsFlipped()) {
            laid.push_back({Now(), item->GetX() - Runner().GetX(), item->GetY(), item->ItemType()});
          }
        }
        active = now;
        // Kept from turning berserk, which pauses the clouds.
        Boss()->SetHealth(Boss()->GetMaxHealth());
        return laid.size() >= 16;
      },
      30);
  ASSERT_GE(laid.size(), 16U);
  const auto laneOf = [](float y) { return y == 10 ? 0 : y <= 68 ? 1 : 2; };
  for (size_t i = 0; i < laid.size(); ++i) {
    const Laid& cloud = laid[i];
    EXPECT_NEAR(cloud.ahead, 37, 1.5f) << i;
    if (laneOf(cloud.y) == 0) EXPECT_EQ(cloud.kind, Kind::DarkCloud) << i;
    if (i == 0) continue;
    EXPECT_NE(laneOf(cloud.y), laneOf(laid[i - 1].y)) << i;
    EXPECT_GT(cloud.time - laid[i - 1].time, 1.0f)
        << i << " at " << cloud.y << " " << cloud.ahead << " kind " << static_cast<int>(cloud.kind);
    EXPECT_LT(cloud.time - laid[i - 1].time, 1.1f) << i;
  }
}

TEST_F(BossCStage, ATouchedCloudSendsFourAurasThatTakeSixtyOrHealUpToEighteenNeverAboveFull) {
  Start();
  UntilFight();
  BossC& boss = *Boss();
  const float full = boss.GetMaxHealth();
  struct Case {
    Kind cloud;
    float before;
    float after;
    int counter;
  };
  const Case cases[] = {
      {Kind::RainbowCloud, full, full - 60, 0},
      {Kind::DarkCloud, full - 100, full - 82, 1},
      {Kind::DarkCloud, full - 10, full, 1},
      {Kind::DarkCloud, full, full, 1},
  };
  for (const Case& c : cases) {
    boss.SetHealth(c.before);
    const int counted = boss.GetBossItemCount(c.counter);
    const Kind aura = c.cloud == Kind::RainbowCloud ? Kind::RainbowAura : Kind::DarkAura;
    int mostAuras = 0;
    float lastArrival = 0;
    const float touched = Now();
    TouchAlone(c.cloud, 1.2f, [&] {
      const int auras = CountOf(aura);
      if (auras > 0) lastArrival = Now();
      mostAuras = std::max(mostAuras, auras);
    });
    EXPECT_EQ(mostAuras, 4) << static_cast<int>(c.cloud);
    EXPECT_EQ(CountOf(aura), 0);
    EXPECT_LE(lastArrival - touched, 1.05f);
    EXPECT_FLOAT_EQ(boss.GetHealth(), c.after) << c.before;
    EXPECT_EQ(boss.GetBossItemCount(c.counter), counted + 1);
  }

  // The four auras of one touch arrive together: the pick-up of their kind is replayed for the first of them alone,
  // and again for a touch more than half a second later.
  for (const bool rainbow : {true, false}) {
    boss.SetHealth(full);
    std::set<float> replays;
    TouchAlone(rainbow ? Kind::RainbowCloud : Kind::DarkCloud, 1.2f, [&] {
      if (boss.GetLastPickEffectTime(rainbow) > 0) replays.insert(boss.GetLastPickEffectTime(rainbow));
    });
    const size_t afterOne = replays.size();
    TouchAlone(rainbow ? Kind::RainbowCloud : Kind::DarkCloud, 1.2f,
               [&] { replays.insert(boss.GetLastPickEffectTime(rainbow)); });
    EXPECT_EQ(replays.size(), afterOne + 1) << (rainbow ? "rainbow" : "dark");
  }

  // A cloud touched by the rainbow of the runner's ride counts as rainbow.
  boss.SetHealth(full);
  boss.ActivateBossAction(BossC::BOSS_ACTION_RAINBOWAURA_SPREAD, Runner().GetCenterX(), Runner().GetCenterY());
  EXPECT_EQ(CountOf(Kind::RainbowAura), 4);
  boss.ActivateBossAction(7, 0, 0);
  EXPECT_EQ(CountOf(Kind::RainbowAura), 4);
}

TEST_F(BossCStage, BelowSeventyPercentItTurnsBerserkAtItsNextSkillWithTheClockStandingAndCallsDownTheBolt) {
  Start();
  UntilFight();
  BossC& boss = *Boss();
  const float full = boss.GetMaxHealth();
  // Clear of the time-up, whatever the bolt takes.
  boss.AddCurSec(300);

  // At exactly 70 % the next skills start as ever. The clouds are taken off the field each frame, so that no aura
  // brings the health below it between two frames, wherever the draws put them.
  const auto clearField = [] {
    for (const Ref<BossCItem>& item : Field().GetActiveBossCItems()) item->SetActive(false);
  };
  const Skill first = boss.GetCurSkillType();
  std::vector<Skill> drawn{first};
  driver->StepUntil(
      [&] {
        clearField();
        boss.SetHealth(full * 0.7f);
        if (boss.GetCurSkillType() != drawn.back()) drawn.push_back(boss.GetCurSkillType());
        return drawn.size() >= 3;
      },
      30);
  EXPECT_FALSE(boss.IsBerserked());
  for (const Skill skill : drawn) EXPECT_TRUE(skill == Skill::ONE_CLOUD || skill == Skill::RAPID_CLOUD);

  // Just below, it waits for the skill under way to end.
  Action last = boss.GetAction();
  driver->StepUntil(
      [&] {
        clearField();
        if (boss.GetAction() != Action::CHANGE) boss.SetHealth(full * 0.7f - 1);
        if (boss.GetAction() != Action::CHANGE) last = boss.GetAction();
        return boss.GetAction() == Action::CHANGE;
      },
      30);
  ASSERT_EQ(boss.GetAction(), Action::CHANGE);
  EXPECT_EQ(last, Action::SKILL);
  const float seconds = boss.GetBossLeftSec();
  driver->Wait(2.5f);
  EXPECT_FLOAT_EQ(boss.GetBossLeftSec(), seconds);
  EXPECT_TRUE(boss.IsBerserked());
  EXPECT_TRUE(boss.IsBossCameraEffectVisible());
  ExpectStormSkyOverTheHalo(boss);

  driver->Until([&] { return boss.GetCurSkillType() == Skill::LIGHTNING; }, "the bolt's skill", 10);
  driver->Until([] { return Field().GetBossCItemLightning() && Field().GetBossCItemLightning()->IsActiveSelf(); },
                "the bolt", 5);
  const Ref<BossCItem> bolt = Field().GetBossCItemLightning();
  const float called = Now();
  // Every strike, and what it took.
  std::vector<float> strikes;
  std::vector<float> taken;
  Bolt state = bolt->GetLightningState();
  float before = boss.GetBossLeftSec();
  driver->StepUntil(
      [&] {
        const Bolt now = bolt->GetLightningState();
        if (state == Bolt::Boom && now != Bolt::Boom) {
          strikes.push_back(Now() - called);
          taken.push_back(before - boss.GetBossLeftSec());
        }
        if (strikes.size() == 1 && now == Bolt::PreCast2) kHudShots.Take(*driver, "boss_c_berserk");
        state = now;
        before = boss.GetBossLeftSec();
        return strikes.size() >= 3;
      },
      20);
  ASSERT_EQ(strikes.size(), 3U);
  // Each timed step of the bolt's cycle ends in the first frame after its time: the first strike takes six such
  // steps and the hand-over of a frame, each later one three and that frame.
  const float frame = 1.0f / 60;
  EXPECT_GE(strikes[0], 6.4f);
  EXPECT_LE(strikes[0], 6.4f + 7.5f * frame);
  for (const size_t i : {1, 2}) {
    EXPECT_GE(strikes[i] - strikes[i - 1], 5) << i;
    EXPECT_LE(strikes[i] - strikes[i - 1], 5 + 4.5f * frame) << i;
  }
  // It follows the runner's height, so each strike finds it: 5 s, and the frame's own tick.
  for (const float lost : taken) EXPECT_NEAR(lost, 5, 2 * frame);
  EXPECT_EQ(boss.GetBossItemCount(2), 3);
  // The lightning skill runs once.
  driver->StepUntil([&] { return boss.GetCurSkillType() != Skill::LIGHTNING; }, 10);
  std::vector<Skill> later{boss.GetCurSkillType()};
  driver->StepUntil(
      [&] {
        if (boss.GetCurSkillType() != later.back()) later.push_back(boss.GetCurSkillType());
        return later.size() >= 4;
      },
      40);
  for (const Skill skill : later) EXPECT_NE(skill, Skill::LIGHTNING);

  // The lightning sky stops for good below a quarter.
  boss.SetHealth(full * 0.26f);
  driver->Wait(0.1f);
  EXPECT_TRUE(boss.IsBossCameraEffectVisible());
  boss.SetHealth(full * 0.24f);
  driver->Wait(0.1f);
  EXPECT_FALSE(boss.IsBossCameraEffectVisible());
  boss.SetHealth(full * 0.6f);
  driver->Wait(0.5f);
  EXPECT_FALSE(boss.IsBossCameraEffectVisible());
}

TEST_F(BossCStage, ThePanelShowsWholeSecondsAndHundredthsAndMovesTheBarOnlyForWholeHealth) {
  Start();
  UntilFight();
  BossC& boss = *Boss();
  UIGameBossInfoC& panel = *Hud().bossInfo;
  struct Case {
    float left;
    const char* whole;
    const char* hundredths;
    float shift;
  };
  for (const Case c : {Case{123.456f, "123", ".46", 0}, {45.5f, "45", ".50", -10}, {7.25f, "7", ".25", -20}}) {
    boss.AddCurSec(c.left - boss.GetBossLeftSec());
    panel.RefreshTimer();
    EXPECT_EQ(panel.lblBossTime1->Text(), c.whole);
    EXPECT_EQ(panel.lblBossTime2->Text(), c.hundredths);
    EXPECT_FLOAT_EQ(panel.lblBossTime1->GetNode().LocalPosition().x, -18 + c.shift) << c.left;
    EXPECT_FLOAT_EQ(panel.lblBossTime2->GetNode().LocalPosition().x, 34 + c.shift) << c.left;
  }
  boss.AddCurSec(300);

  const float full = boss.GetMaxHealth();
  boss.SetHealth(100.9f);
  panel.RefreshHealth();
  const float bar = panel.pbBossHealth->Value();
  EXPECT_NEAR(bar, (full - 100) / full, 0.0001f);
  boss.SetHealth(100.2f);
  panel.RefreshHealth();
  EXPECT_FLOAT_EQ(panel.pbBossHealth->Value(), bar);
  boss.SetHealth(85.2f);
  panel.RefreshHealth();
  EXPECT_NEAR(panel.pbBossHealth->Value(), (full - 85) / full, 0.0001f);
}

TEST_F(BossCStage, LostByTimeItShowsItsFinishWithTheSunshineWonAndAClose) {
  Start();
  UntilFight();
  BossC& boss = *Boss();
  // The result screen waits hidden through the fight; the finish shows it.
  EXPECT_FALSE(Hud().uiResultBoss->IsActiveSelf());
  // Half of it, and a little more, taken: the sun has 51 % of the sky.
  boss.SetHealth(boss.GetMaxHealth() * (1 - 0.506f));
  boss.SetBossItemCount(0, 2);
  boss.AddCurSec(0.5f - boss.GetBossLeftSec());
  driver->Until([&] { return boss.GetStatus() == Status::OVER; }, "the time-up", 5);
  const auto& missions = GameData::Get().missionDatas;
  EXPECT_EQ(missions.ValueOr("STC_CLOUD"), boss.GetBossItemCount(0));
  EXPECT_EQ(missions.ValueOr("STC_DARKCLOUD"), boss.GetBossItemCount(1));
  EXPECT_EQ(missions.ValueOr("STC_LIGHTNING"), boss.GetBossItemCount(2));
  // A time-up after the end changes nothing.
  boss.GameOver(true);
  EXPECT_EQ(boss.GetStatus(), Status::OVER);

  UIResultBoss& result = *Hud().uiResultBoss;
  driver->Until(
      [&] {
        return result.GetNode().FindDescendant("animator")->GetComponent<Animator>()->CurrentClip() ==
               "BossUI_BF_Cloudy";
      },
      "the cloud's finish", 20);
  driver->Wait(2.5f);
  const auto text = [&](std::string_view name) {
    return result.GetNode().FindDescendant(name)->GetComponent<Label>()->Text();
  };
  EXPECT_EQ(text("lblSunnyRate"), "51%");
  EXPECT_EQ(text("lblCloudyRate"), "49%");
  kHudShots.Take(*driver, "boss_c_result");
  Play("until UIResultBoss/btnMain\n tap UIResultBoss/btnMain\n until Lobby");
}

TEST_F(BossCStage, BeatenItShrinksItsSkyLeavesByThePortalAndTheRunnerReachesTheBox) {
  Start();
  UntilFight();
  BossC& boss = *Boss();
  boss.Damage(boss.GetHealth(), 3);
  EXPECT_EQ(boss.GetStatus(), Status::CLEAR);
  EXPECT_TRUE(GamePlayData::Get().isEndSuccessed || GamePlay::Instance()->IsGameEndProcessing());
  // Nothing reaches it after its end.
  boss.Damage(-50, 4);
  EXPECT_FLOAT_EQ(boss.GetHealth(), 0);
  EXPECT_EQ(GameData::Get().missionDatas.ValueOr("STC_CLOUD"), boss.GetBossItemCount(0));
  driver->Until([&] { return !boss.skyObject->IsActiveSelf(); }, "the sky to go", 10);
  // Beaten before it turned berserk, it keeps its own skeleton beside the finish one, and its clear shows the result.
  EXPECT_TRUE(boss.charAni->GetNode().IsActiveSelf());
  EXPECT_TRUE(Hud().uiResultBoss->IsActiveSelf());
  // It shrinks away over 0.9 s, slowly across at first and quickly upwards.
  driver->Until([&] { return boss.GetNode().LocalScale().x < 1; }, "the cloud to shrink", 30);
  const Vec3 shrinking = boss.GetNode().LocalScale();
  EXPECT_GT(shrinking.x, 0.9f);
  EXPECT_LT(shrinking.y, shrinking.x);
  driver->Until([&] { return boss.GetNode().LocalScale().x == 0; }, "the cloud to leave", 2);
  EXPECT_TRUE(GamePlay::Instance()->isJumpLock);
  driver->Until([] { return !FindVisible("UIGameOpenBox").empty(); }, "the box", 60);
}

// The lightning sky's mask: whole within its radius about the centre, nothing beyond it, and no mask while unused.
TEST_F(PixelTest, TheStormSkyShowsOnlyWithinItsRadiusWhileInUse) {
  const Ref<Node> scene =
      Show(R"(<sprite name="gloom" collection="Test" sprite="white" size="60 60" shader="StormSky"/>)");
  ShaderValues& values = scene->GetComponentInChildren<Renderer>()->shaderValues;
  struct Case {
    float radius;
    std::vector<Vec2> shown;
    std::vector<Vec2> hidden;
  };
  const Case cases[] = {
      {12, {{-10, 0}, {0, 0}, {-10, 10}}, {{5, 0}, {-10, 14}, {20, 20}}},
      {5, {{-10, 0}, {-10, 3}}, {{-2, 0}, {0, 0}, {-10, 10}}},
  };
  values.SetFloat("_IsUse", 1);
  values.SetFloat("_CenterX", -10);
  values.SetFloat("_CenterY", 0);
  for (const Case& test : cases) {
    values.SetFloat("_MaxRadius", test.radius);
    Draw();
    for (const Vec2& at : test.shown) EXPECT_TRUE(Shows(at.x, at.y, 0xFFFFFF)) << test.radius;
    for (const Vec2& at : test.hidden) EXPECT_FALSE(Shows(at.x, at.y, 0xFFFFFF, 40)) << test.radius;
  }
  values.SetFloat("_IsUse", 0);
  Draw();
  for (const Vec2& at : {Vec2(20, 20), Vec2(5, 0), Vec2(-25, -25)}) EXPECT_TRUE(Shows(at.x, at.y, 0xFFFFFF));
}

}  // namespace
}  // namespace tambrel
