#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/play_setting.h"
#include "core/web/web_server/web_server.h"
#include "drive/account.h"
#include "drive/boss.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "records/tables/static_data.h"
#include "run/boss/boss_e.h"
#include "run/boss/boss_e_bullet.h"
#include "run/boss/boss_e_item.h"
#include "run/boss/boss_item.h"
#include "run/boss/ui_boss_e_skill.h"
#include "run/boss/ui_game_boss_fight_phase.h"
#include "run/boss/ui_game_boss_info_e.h"
#include "run/boss/ui_game_play_boss_e.h"
#include "run/boss/ui_result_boss.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_play_base.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"
#include "support/journey.h"
#include "support/shrinking_boss.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using Status = BossCommon::BOSS_STATUS;
using Action = BossCommon::ACTION_STEP;
using ButtonState = UIBossESkill::ButtonState;
using SkillState = UIBossESkill::SkillState;
using ItemType = BossEItemType;
using ShotType = BossEBulletType;

// The dragon, on a Friday, with the row's runner and its dragon ride.
class BossEStage : public Journey {
 protected:
  void Start(bool isSkillButtonLeft = false, bool isJapanese = false) {
    options.calendar = std::chrono::sys_days(std::chrono::year(2025) / 1 / 17) + std::chrono::hours(3);
    Launch();
    AccountPreset preset;
    for (const std::string_view setting : {"level=15", "own=C001,R005"}) preset.Set(setting);
    driver->FurnishAccount(preset);
    SignInToLobby(*driver);
    kHudShots.UseLanguage();
    if (isJapanese) GameOptions::SetLanguageOption(0);
    GameOptions::SetInGameSkillButtonDirection(isSkillButtonLeft);

    PlaySetting team;
    team.character = "C001_C1";
    team.ride = "R005_C1";
    bool isOpened = false;
    WebServer::Instance()->SendPlayBoss("E", team.GetPlaySetting(), [&] { isOpened = true; }, {});
    driver->Until([&] { return isOpened; }, "the server to open the fight");
    const BossDetailData* row = Tables().GetBossDetailData("E");
    ASSERT_NE(row, nullptr);
    GameStartManager::Instance()->StartBossGame(GameData::Get().bossData.get(), *row, team);
    driver->Until([] { return Boss() != nullptr; }, "the dragon to come", 30);
  }

  static Ref<BossE> Boss() {
    const Ref<GameObjectManager> field = GameObjectManager::Instance();
    const Ref<BossCommon> boss = field ? field->GetBoss() : nullptr;
    return boss && boss->GetBossCode() == "5" ? boss->GetComponent<BossE>() : nullptr;
  }
  static UIGamePlayBossE& Hud() { return *UIGamePlayBase::Instance()->uiBossE; }
  static UIBossESkill& Button() { return *Hud().bossInfo->bossESkill; }
  static Player& Runner() { return GamePlay::Instance()->LocalRunner(); }
  static GameObjectManager& Field() { return *GameObjectManager::Instance(); }
  static float Now() { return StageClock::Get().time; }

  void UntilFight() {
    driver->Until([] { return Boss()->GetStatus() == Status::PLAY; }, "the fight to start", 60);
  }

  // The dragon stops attacking and its attacks and the shots are cleared, so that a test's own objects meet only each
  // other.
  void Calm() {
    Boss()->SkillEnd();
    Clear();
  }
  void Clear() {
    Field().DisableAllBossFieldObjects();
    for (const Ref<BossEBullet>& shot : Field().GetActiveBossEBullets()) shot->SetActive(false);
    driver->Step();
  }

  // High above the track, ahead of the runner, where the dragon's own attacks never pass.
  static Vec2 Aside(float ahead = 25) { return {Runner().GetX() + ahead, 90}; }

  static Ref<BossEItem> PlaceItem(ItemType type, float power, Vec2 at, float dx = 0) {
    return Field().SetNewBossEItem(type, power, at.x, at.y, dx, 0, 0, 0, {});
  }

  // A runner's shot, placed so that its middle is at that point.
  static Ref<BossEBullet> PlaceShot(float power, Vec2 at, float dx = 0, ShotType type = ShotType::BossESkill) {
    const float x = type == ShotType::BossEReflect ? at.x : at.x - 8;
    const float y = type == ShotType::BossEReflect ? at.y : at.y - 4.5f;
    Field().SetNewBossEBullet(type, x, y, dx, power);
    return Field().GetActiveBossEBullets().back();
  }

  static std::vector<Ref<BossItem>> Drops() {
    std::vector<Ref<BossItem>> drops;
    for (const Ref<BossItem>& item : Field().GetActiveBossItems()) {
      if (item->IsActiveSelf() && item->GetY() > 50) drops.push_back(item);
    }
    return drops;
  }

  static Ref<BossEBullet> FirstShot(ShotType type) {
    for (const Ref<BossEBullet>& shot : Field().GetActiveBossEBullets()) {
      if (shot->IsActiveSelf() && shot->GetBulletType() == type) return shot;
    }
    return nullptr;
  }

  static bool HudShows(std::string_view text) {
    const std::vector<std::string> texts = TextsIn(UIGamePlayBase::Instance()->GetNode());
    return std::ranges::find(texts, text) != texts.end();
  }
};

// Every word of the fight's panel comes from the texts: in Japanese no word is left in English letters, but for the
// level's mark and the unit of the ride's seconds, which are written the same in every language.
TEST_F(BossEStage, InJapaneseThePanelShowsNoEnglishWord) {
  Start(false, true);
  UntilFight();
  driver->Wait(1);
  const std::regex english("[A-Za-z]{2,}");
  const std::vector<std::string> texts = TextsIn(UIGamePlayBase::Instance()->GetNode());
  ASSERT_TRUE(HudShows(TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_CHARNAME_E")));
  for (const std::string& text : texts) {
    const std::string words = std::regex_replace(Util::RemoveBBCodeString(text), std::regex("Lv|[0-9]sec"), "");
    EXPECT_FALSE(std::regex_search(words, english)) << text;
  }
}

TEST_F(BossEStage, TheOpeningHoldsTheRunnerThenBringsThePanelAndTheShotButtonWithTheClockRunning) {
  Start();
  bool wasHeld = false;
  driver->Until(
      [&] {
        wasHeld = wasHeld || Runner().IsBossHeld();
        if (Boss()->GetOpeningStep() == BossCommon::OPENING_STEP::UI) kHudShots.Take(*driver, "boss_e_intro");
        return Boss()->GetStatus() == Status::PLAY;
      },
      "the fight to start", 60);
  EXPECT_TRUE(wasHeld);
  EXPECT_FALSE(Runner().IsBossHeld());
  EXPECT_FALSE(GamePlay::Instance()->isJumpLock);

  const UIGameBossInfoE& panel = *Hud().bossInfo;
  EXPECT_TRUE(panel.IsActiveInHierarchy());
  EXPECT_EQ(panel.lblBossName->Text(), TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_NAME_E_1"));
  EXPECT_EQ(panel.lblPlayerName->Text(), TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_CHARNAME_E"));
  const UIBossESkill& button = Button();
  EXPECT_TRUE(button.IsActiveInHierarchy());
  EXPECT_EQ(button.GetNode().Parent(), UIGamePlayBase::Instance()->anchorRight_Depth30);
  EXPECT_EQ(button.GetNode().LocalPosition(), UIBossESkill::rightPos);
  const float budget = GamePlayData::Get().readyBossPlaySec;
  driver->Wait(1);
  EXPECT_LT(Boss()->GetBossLeftSec(), budget);
  kHudShots.Take(*driver, "boss_e_panel");
}

// Wherever it drifts, the dragon stands below the panel: its head never slips behind the gauges.
TEST_F(BossEStage, AtEveryPointOfItsDriftTheDragonStandsClearOfThePanel) {
  Start();
  UntilFight();
  Calm();
  BossE& boss = *Boss();
  const auto inViewport = [](const Camera& camera, const Rect& area) {
    const Vec2 corner = camera.WorldToViewport(Vec3(area.min, 0));
    const Vec2 other = camera.WorldToViewport(Vec3(area.max, 0));
    return Rect{glm::min(corner, other), glm::max(corner, other)};
  };
  const Camera& hud = *UIGamePlayBase::Instance()->mainCamera;
  // The two gauges with their portraits; the names stand at the far ends below them.
  Rect panel = inViewport(hud, DrawnArea(*Hud().bossInfo->GetNode().FindDescendant("rideSecGauge")).value());
  panel = panel.Union(inViewport(hud, DrawnArea(*Hud().bossInfo->GetNode().FindDescendant("bossHpGauge")).value()));
  for (int point = 0; point < std::ssize(BossE::randomBossPositionY); ++point) {
    const float height = BossE::kHomeDy + BossE::randomBossPositionY[point];
    boss.StartMoving(Action::NONE, BossE::kHomeDx + BossE::randomBossPositionX[point], height, 0, 0);
    driver->Step();
    ASSERT_NEAR(boss.GetY(), height, 0.5f) << point;
    const Rect dragon = inViewport(*StageCamera(), DrawnArea(boss.charAni->GetNode()).value());
    // The art's quads stand a few pixels past its outline.
    constexpr float kQuadMargin = 0.02f;
    EXPECT_LT(dragon.max.y, panel.min.y + kQuadMargin)
        << "at point " << point << " the dragon's top stands at " << dragon.max.y
        << " of the view, the panel's foot at " << panel.min.y;
  }
}

TEST_F(BossEStage, WithTheLeftHandOptionTheShotButtonSitsOnTheLeftAnchor) {
  Start(true);
  UntilFight();
  EXPECT_EQ(Button().GetNode().Parent(), UIGamePlayBase::Instance()->anchorLeft_Depth30);
  EXPECT_EQ(Button().GetNode().LocalPosition(), Vec3(70, -255, 0));
  kHudShots.Take(*driver, "boss_e_left_button");
}

// Pressed by the skill key: too early it fires nothing, later it fires by the time charged, 0.1 s after the press.
TEST_F(BossEStage, TheShotButtonFiresByItsChargeTimeAShortMomentAfterThePress) {
  Start();
  UntilFight();
  Calm();
  UIBossESkill& button = Button();
  const auto nextCharge = [&] {
    driver->Until([&] { return button.GetSkillState() == SkillState::Charging; }, "a charge", 5);
  };
  // The charge began with the fight: a first shot starts a fresh one.
  driver->Until([&] { return button.GetButtonState() >= ButtonState::Charging; }, "a charge", 5);
  driver->PressKey(Key::S);
  driver->Until([&] { return button.GetSkillState() == SkillState::None; }, "the shot's end", 1);
  Clear();
  nextCharge();
  driver->StepUntil([&] { return button.GetChargingTime() >= 0.4f; }, 2);
  driver->PressKey(Key::S);
  EXPECT_EQ(button.GetSkillState(), SkillState::Charging);
  EXPECT_FALSE(FirstShot(ShotType::BossESkill));

  struct Case {
    float chargeSec;
    float power;
  };
  for (const Case& shot : {Case{1.25f, 55}, Case{2.3f, 100}}) {
    nextCharge();
    driver->StepUntil([&] { return button.GetChargingTime() >= shot.chargeSec; }, 4);
    if (shot.chargeSec > 2) {
      EXPECT_EQ(button.GetButtonState(), ButtonState::ChargingMax);
      kHudShots.Take(*driver, "boss_e_charged");
    }
    Input::Post(KeyEvent{.key = Key::S, .down = true});
    driver->Step();
    const float pressed = Now();
    Input::Post(KeyEvent{.key = Key::S, .down = false});
    EXPECT_EQ(button.GetSkillState(), SkillState::StartAttack);
    // The press's own frame and the frame before it charge a little more than asked for.
    EXPECT_FLOAT_EQ(button.GetAttackPower(), 10 + 60 * (std::min(button.GetChargingTime(), 2.0f) - 0.5f));
    EXPECT_NEAR(button.GetAttackPower(), shot.power, 2.1f) << shot.chargeSec;
    driver->StepUntil([] { return FirstShot(ShotType::BossESkill) != nullptr; }, 1);
    EXPECT_GE(Now() - pressed, 0.1f);
    EXPECT_LT(Now() - pressed, 0.15f);
    ASSERT_TRUE(FirstShot(ShotType::BossESkill));
    EXPECT_FLOAT_EQ(FirstShot(ShotType::BossESkill)->GetPower(), button.GetAttackPower());
    driver->Until([&] { return button.GetSkillState() == SkillState::None; }, "the shot's end", 1);
    EXPECT_GE(Now() - pressed, 0.333f);
    Clear();
  }
}

// What a shot and an attack leave of each other.
TEST_F(BossEStage, ShotsAndAttacksWearEachOtherDownByTheirPowers) {
  Start();
  UntilFight();
  Calm();
  BossE& boss = *Boss();

  // A 40 shot and a 40 ball both go, and the ball drops a star ball or a watch.
  Ref<BossEItem> ball = PlaceItem(ItemType::WaterBall, 40, Aside());
  Ref<BossEBullet> shot = PlaceShot(40, Aside());
  driver->Step();
  driver->Step();
  EXPECT_FALSE(ball->IsActiveSelf());
  EXPECT_FALSE(shot->IsActiveSelf());
  ASSERT_EQ(Drops().size(), 1U);
  const std::string dropped = Drops().front()->GetBossItemCode();
  EXPECT_TRUE(dropped == "SB" || dropped == "WA") << dropped;
  Clear();

  // A 30 shot leaves a 50 ball at 20, shrunk at once; a later 20 breaks it.
  ball = PlaceItem(ItemType::WaterBall, 50, Aside());
  shot = PlaceShot(30, Aside());
  driver->Step();
  driver->Step();
  EXPECT_FALSE(shot->IsActiveSelf());
  ASSERT_TRUE(ball->IsActiveSelf());
  EXPECT_FLOAT_EQ(ball->GetPower(), 20);
  EXPECT_FLOAT_EQ(ball->GetNode().LocalScale().x, 1.25f);
  PlaceShot(20, Aside());
  driver->Step();
  driver->Step();
  EXPECT_FALSE(ball->IsActiveSelf());
  Clear();

  // A 50 shot breaks a 30 ice ball and flies on with 20.
  ball = PlaceItem(ItemType::IceBall, 30, Aside());
  shot = PlaceShot(50, Aside());
  driver->Step();
  driver->Step();
  EXPECT_FALSE(ball->IsActiveSelf());
  ASSERT_TRUE(shot->IsActiveSelf());
  EXPECT_FLOAT_EQ(shot->GetPower(), 20);
  Clear();

  // A water mirror of 60 struck twice at its top point by 40s: 20 left, then broken, its slot freed and counted.
  boss.StartSkillWaterMirror();
  driver->Until([&] { return boss.IsMirrorExists(0) || boss.IsMirrorExists(1); }, "a mirror slot", 2);
  boss.SkillEnd();
  const int slot = boss.IsMirrorExists(0) ? 0 : 1;
  Ref<BossEItem> mirror = PlaceItem(ItemType::WaterMirror, 60, Aside());
  mirror->SetChaseIndex(slot);
  const Vec2 top{Aside().x, Aside().y + 7.5f};
  PlaceShot(40, top);
  driver->Step();
  driver->Step();
  EXPECT_FLOAT_EQ(mirror->GetPower(), 20);
  EXPECT_TRUE(boss.IsMirrorExists(slot));
  shot = PlaceShot(40, {mirror->GetX(), mirror->GetY() + 7.5f});
  driver->Step();
  driver->Step();
  EXPECT_LE(mirror->GetPower(), 0) << mirror->GetX() << "," << mirror->GetY() << " " << shot->GetX() << ","
                                   << shot->GetY() << " " << shot->IsActiveSelf();
  EXPECT_FALSE(boss.IsMirrorExists(slot));
  EXPECT_EQ(boss.GetBossItemCount(3), 1);
  Clear();

  // Its middle swallows a shot whole; an ice mirror's turns it back at the runner with its power.
  mirror = PlaceItem(ItemType::WaterMirror, 60, Aside());
  shot = PlaceShot(45, Aside());
  driver->Step();
  driver->Step();
  EXPECT_FALSE(shot->IsActiveSelf());
  EXPECT_FLOAT_EQ(mirror->GetPower(), 60);
  Clear();
  PlaceItem(ItemType::IceMirror, 80, Aside());
  shot = PlaceShot(45, Aside());
  driver->Step();
  driver->Step();
  ASSERT_TRUE(shot->IsActiveSelf());
  EXPECT_EQ(shot->GetBulletType(), ShotType::BossEReflect);
  EXPECT_FLOAT_EQ(shot->GetPower(), 45);
  Clear();

  // A spear puts out any shot and goes on.
  const Ref<BossEItem> spear = PlaceItem(ItemType::IceSpear, 10, Aside());
  driver->Wait(0.5f);
  shot = PlaceShot(100, {spear->GetX(), spear->GetY()});
  driver->Step();
  driver->Step();
  EXPECT_FALSE(shot->IsActiveSelf());
  EXPECT_TRUE(spear->IsActiveSelf());
  EXPECT_FLOAT_EQ(spear->GetPower(), 10);
}

TEST(BossEDraws, NineInNinetyNineBrokenAttacksDropAWatch) {
  int watches = 0;
  for (int r = 0; r < 99; ++r) watches += std::string_view(BossEItem::ImpactItemOfDraw(r)) == "WA" ? 1 : 0;
  EXPECT_EQ(watches, 9);
  EXPECT_STREQ(BossEItem::ImpactItemOfDraw(89), "SB");
  EXPECT_STREQ(BossEItem::ImpactItemOfDraw(90), "WA");
}

TEST(BossEDraws, TheGreatShotGrowsByFifteenAnAnswerUpToAThousand) {
  const std::pair<int, float> cases[] = {{0, 100}, {20, 400}, {59, 985}, {60, 1000}, {80, 1000}};
  for (const auto& [answers, power] : cases) EXPECT_FLOAT_EQ(BossE::FightPhaseShotPower(answers), power) << answers;
  // The shot's look grows with it.
  EXPECT_FLOAT_EQ(BossEBullet::ScaleOfPower(10), 1);
  EXPECT_FLOAT_EQ(BossEBullet::ScaleOfPower(100), 2.53f);
  EXPECT_FLOAT_EQ(BossEBullet::ScaleOfPower(1000), 9.73f);
}

// Balls and turned shots cost the runner 5 s, a spear 10 s; a star ball carried to the dragon takes 100.
TEST_F(BossEStage, WhatTouchesTheRunnerCostsItsSecondsAndAStarBallHurtsTheDragon) {
  Start();
  UntilFight();
  Calm();
  BossE& boss = *Boss();
  // Clear of the time-up.
  boss.AddCurSec(300);
  struct Case {
    const char* what;
    float seconds;
    std::function<void()> place;
  };
  const auto atRunner = [] { return Vec2(Runner().GetX(), Runner().GetY() + 1); };
  const std::vector<Case> cases = {
      {"a water ball", -5, [&] { PlaceItem(ItemType::WaterBall, 20, atRunner(), Runner().GetNowSpeed()); }},
      {"an ice ball", -5, [&] { PlaceItem(ItemType::IceBall, 20, atRunner(), Runner().GetNowSpeed()); }},
      {"a turned shot", -5, [&] { PlaceShot(20, atRunner(), Runner().GetNowSpeed(), ShotType::BossEReflect); }},
      {"a spear", -10, [&] { PlaceItem(ItemType::IceSpear, 10, atRunner(), Runner().GetNowSpeed()); }},
  };
  for (const Case& hit : cases) {
    const float before = boss.GetBossLeftSec();
    hit.place();
    // A spear's point is switched on after 0.433 s, and it hurts once.
    driver->Wait(0.7f);
    EXPECT_NEAR(boss.GetBossLeftSec() - before, hit.seconds - 0.7f, 0.05f) << hit.what;
    Clear();
  }

  const float health = boss.GetHealth();
  Field().SetNewBossItem("SB", Runner().GetX() + 2, Runner().GetY() + 1, 1.2f, Runner().GetY() + 1, 5, false, 1);
  driver->Until([&] { return boss.GetHealth() < health; }, "the star ball to strike", 10);
  EXPECT_FLOAT_EQ(health - boss.GetHealth(), 100);
  EXPECT_EQ(boss.GetBossItemCount(BossE::DAMAGETYPE_STARTBALL), 100);
}

// Each button of the fight phase, held for two frames as a finger would.
void Answer(Driver& driver, FightSlotType type) {
  std::vector<Key> keys;
  if (type == FightSlotType::Fire || type == FightSlotType::Median) keys.push_back(Key::F);
  if (type == FightSlotType::Ice || type == FightSlotType::Median) keys.push_back(Key::J);
  for (const Key key : keys) Input::Post(KeyEvent{.key = key, .down = true});
  driver.Step();
  driver.Step();
  for (const Key key : keys) Input::Post(KeyEvent{.key = key, .down = false});
  driver.Step();
}

// After half a minute the dragon changes at its next skill's end; the clock stands while the fight phase counts right
// answers, a wrong one blocks both buttons for a second, and twenty right ones fire a 400 shot. A level-1 dragon then
// fights in its ice form at level 3.
TEST_F(BossEStage, AfterHalfAMinuteTheFightPhasePowersTheGreatShotAndTheIceFormFollows) {
  Start();
  UntilFight();
  BossE& boss = *Boss();
  boss.AddCurSec(300);
  const float fightStart = Now();
  driver->Until([&] { return boss.GetAction() == Action::CHANGE; }, "the change", 60);
  EXPECT_GE(Now() - fightStart, BossE::BERSERK_START_TIME);
  const float seconds = boss.GetBossLeftSec();
  EXPECT_FALSE(Button().IsActiveInHierarchy());

  UIGameBossFightPhase& phase = *Hud().bossFightPhase;
  driver->Until([&] { return phase.IsPlaying() && !phase.IsAnimationTime(); }, "the fight phase", 20);
  kHudShots.Take(*driver, "boss_e_fight_phase");
  const auto ready = [&] {
    driver->Until([&] { return !phase.IsAnimationTime() && !phase.IsMissing(); }, "the next slot", 3);
  };

  // A wrong answer: the other button, then a second in which no press counts.
  ready();
  const FightSlotType first = phase.GetSlotTypes()[phase.GetSlotIndex()];
  Answer(*driver, first == FightSlotType::Fire ? FightSlotType::Ice : FightSlotType::Fire);
  EXPECT_EQ(phase.GetTotalSuccessCount(), 0);
  EXPECT_TRUE(phase.IsMissing());
  const int blockedSlot = phase.GetSlotIndex();
  Answer(*driver, phase.GetSlotTypes()[blockedSlot]);
  EXPECT_EQ(phase.GetTotalSuccessCount(), 0);
  EXPECT_EQ(phase.GetSlotIndex(), blockedSlot);

  for (int answered = 0; answered < 20; ++answered) {
    ready();
    Answer(*driver, phase.GetSlotTypes()[phase.GetSlotIndex()]);
    EXPECT_EQ(phase.GetTotalSuccessCount(), answered + 1);
    if (answered == 0) EXPECT_TRUE(HudShows("+15"));
  }
  EXPECT_FLOAT_EQ(boss.GetBossLeftSec(), seconds);

  driver->Until([] { return FirstShot(ShotType::BossEFightPhase) != nullptr; }, "the great shot", 30);
  EXPECT_FLOAT_EQ(FirstShot(ShotType::BossEFightPhase)->GetPower(), 400);
  EXPECT_EQ(boss.GetFightPhaseSuccessCount(), 20);
  EXPECT_FLOAT_EQ(boss.GetBossLeftSec(), seconds);

  driver->Until([&] { return boss.GetAction() != Action::CHANGE; }, "the change's end", 10);
  EXPECT_TRUE(boss.IsBerserked());
  EXPECT_EQ(boss.GetBossLevel(), 3);
  EXPECT_FLOAT_EQ(boss.IceMirrorPower(), 80);
  EXPECT_FALSE(Runner().IsBossHeld());
  EXPECT_TRUE(Button().IsActiveInHierarchy());
  driver->Until(
      [] {
        for (const Ref<BossEItem>& item : Field().GetActiveBossEItems()) {
          if (item->IsActiveSelf() && item->ItemType() == ItemType::IceBall && !item->IsDelay()) return true;
        }
        return false;
      },
      "an ice ball", 20);
  for (const Ref<BossEItem>& item : Field().GetActiveBossEItems()) {
    if (item->IsActiveSelf() && item->ItemType() == ItemType::IceBall) EXPECT_FLOAT_EQ(item->GetMoveDx(), 10);
  }
  kHudShots.Take(*driver, "boss_e_ice_form");
}

// A killing hit in the change, the great shot above all, ends the fight only once the change is over. A dragon at
// the top level changes past its tables' end, and reads them at their top. Beaten, it shrinks away, its height first.
TEST_F(BossEStage, AKillByTheGreatShotWaitsForTheChangeToEnd) {
  Start();
  UntilFight();
  BossE& boss = *Boss();
  boss.AddCurSec(300);
  boss.SetBossLevel(7);
  driver->Until([&] { return boss.GetAction() == Action::CHANGE; }, "the change", 60);
  driver->Until([&] { return boss.GetBossLevel() == 9; }, "the raised level", 1);
  EXPECT_EQ(boss.LevelIndex(), 7);
  EXPECT_FLOAT_EQ(boss.IceMirrorPower(), 100);
  boss.SetHealth(50);
  driver->Until([&] { return boss.GetHealth() <= 0; }, "the great shot to strike", 40);
  EXPECT_EQ(boss.GetStatus(), Status::PLAY);
  EXPECT_EQ(boss.GetAction(), Action::CHANGE);
  driver->Until([&] { return boss.GetStatus() == Status::CLEAR; }, "the defeat", 10);
  EXPECT_FALSE(Runner().IsBossHeld());
  EXPECT_EQ(GameData::Get().missionDatas["STE_FIGHTPHASE"], 0);
  EXPECT_TRUE(ShrinksAwayHeightFirst(*driver, boss.GetNode(), "the dragon to leave"))
      << "it shrinks away, its height faster than its width";
  kHudShots.Take(*driver, "boss_e_clear");
}

// The time-up opens the land under the runner, who drops; the result plays the dragon's finish and offers a way out.
TEST_F(BossEStage, LostByTimeTheLandOpensTheRunnerDropsAndTheResultCloses) {
  Start();
  UntilFight();
  BossE& boss = *Boss();
  boss.Damage(100, BossE::DAMAGETYPE_STARTBALL);
  boss.Damage(100, BossE::DAMAGETYPE_STARTBALL);
  boss.SetBossItemCount(3, 1);
  boss.AddCurSec(0.5f - boss.GetBossLeftSec());
  int column = 0;
  driver->Until(
      [&] {
        column = Runner().GetIndexX();
        return boss.GetStatus() == Status::OVER;
      },
      "the time-up", 5);
  // The land goes by whole pieces, from at least 32 columns behind the runner to 48 ahead.
  const MapDataManager& map = *MapDataManager::Instance();
  for (const int offset : {-31, 0, 47}) EXPECT_TRUE(map.IsLandHole(column + offset)) << offset;
  EXPECT_FALSE(map.IsLandHole(column + 60));
  EXPECT_FALSE(map.IsLandHole(column - 45));
  EXPECT_TRUE(GamePlay::Instance()->isJumpLock);
  auto& missions = GameData::Get().missionDatas;
  EXPECT_EQ(missions["STE_STARBALL"], 2);
  EXPECT_EQ(missions["STE_MIRROR"], 1);
  EXPECT_EQ(missions["STE_FIGHTPHASE"], 0);
  driver->Until([] { return Runner().GetY() < 0; }, "the runner to drop", 5);
  // The view follows it down: it comes to rest on the floor below the land in sight, at the foot of the view.
  driver->Until([] { return Runner().GetY() <= -5; }, "the runner to reach the floor", 5);
  driver->Step();
  kHudShots.Take(*driver, "boss_e_fallen");
  const float feet = StageCamera()->WorldToViewport(Vec3(Runner().GetX(), Runner().GetY(), 0)).y;
  EXPECT_GE(feet, -0.01f) << "the fallen runner's feet stand below the view";
  EXPECT_LT(feet, 0.5f);
  driver->Until(
      [] {
        return Hud().uiResultBoss->GetNode().FindChild("animator")->GetComponent<Animator>()->CurrentClip() ==
               "BossUI_BF_Dragon";
      },
      "the finish", 10);
  driver->Until("btnMain", 20);
  kHudShots.Take(*driver, "boss_e_time_up");
}

// The whole way a player takes on a Friday: the lobby's boss panel, the fight that its start opens on the server, the
// change with its fight phase, and a time-up whose damage the server keeps for the next try.
class BossEFromThePanel : public BossEStage {
 protected:
  void StartFromPanel() {
    options.calendar = std::chrono::sys_days(std::chrono::year(2025) / 1 / 17) + std::chrono::hours(3);
    Launch();
    SignInForBoss(*driver, {"tickets=3", "own=C001,R005"});
    kHudShots.UseLanguage();
    OpenBossPanel(*driver);
    ASSERT_TRUE(GameData::Get().bossData);
    EXPECT_EQ(GameData::Get().bossData->id, "E");
    // The panel slides in, and its movie starts.
    driver->Wait(1);
    kHudShots.Take(*driver, "boss_e_lobby_panel");
    StartBossFromPanel(*driver);
    EXPECT_EQ(GameData::Get().specialTicket, 2);
  }
  static int RecordDamage() { return GameData::Get().bossData ? GameData::Get().bossData->damagedHP : -1; }
};

TEST_F(BossEFromThePanel, TheFridayPanelLeadsIntoTheDragonsFightAndItsTimeUpKeepsTheDamage) {
  StartFromPanel();
  driver->Until([] { return Boss() != nullptr; }, "the dragon to come", 30);
  driver->Until([] { return Boss()->GetOpeningStep() == BossCommon::OPENING_STEP::UI; }, "the intro", 60);
  kHudShots.Take(*driver, "boss_e_from_panel_intro");
  UntilFight();
  BossE& boss = *Boss();
  EXPECT_EQ(boss.GetBossLevel(), 1);
  EXPECT_EQ(Hud().bossInfo->lblBossName->Text(), TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_NAME_E_1"));
  driver->Wait(2);
  kHudShots.Take(*driver, "boss_e_from_panel_fight");

  boss.AddCurSec(300);
  driver->Until([&] { return boss.GetAction() == Action::CHANGE; }, "the change", 60);
  UIGameBossFightPhase& phase = *Hud().bossFightPhase;
  driver->Until([&] { return phase.IsPlaying() && !phase.IsAnimationTime(); }, "the fight phase", 20);
  kHudShots.Take(*driver, "boss_e_from_panel_fight_phase");
  driver->Until([&] { return boss.GetAction() != Action::CHANGE; }, "the change's end", 40);

  boss.SetHealth(boss.GetMaxHealth() - 200);
  boss.AddCurSec(0.5f - boss.GetBossLeftSec());
  driver->Until([&] { return boss.GetStatus() == Status::OVER; }, "the time-up", 5);
  driver->Until("UIResultBoss/btnMain", 30);
  driver->Wait(1);
  kHudShots.Take(*driver, "boss_e_from_panel_result");
  // The dragon stands in the result below its name and above the buttons.
  const Rect dragon = ScreenAreaOf("camera3D/BossE");
  for (const std::string_view other : {"UIResultBoss/lblBossName", "UIResultBoss/btnMain", "UIResultBoss/btnStart"}) {
    EXPECT_FALSE(dragon.Overlaps(ScreenAreaOf(other))) << other;
  }
  EXPECT_EQ(RecordDamage(), 200);
  driver->Tap("UIResultBoss/btnMain");
  // Back on the panel, the dragon waits with the damage taken.
  driver->Until("UIBossPanel", 30);
  driver->Expect("UIBossPanel/lblHP", "800/1000");
}

}  // namespace
}  // namespace tambrel
