#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/open_box_result_data.h"
#include "core/web/state/play_setting.h"
#include "core/web/web_server/web_server.h"
#include "drive/account.h"
#include "drive/boss.h"
#include "drive/sight.h"
#include "drive/sign_in.h"
#include "engine/animation/skeleton.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/static_data.h"
#include "run/boss/boss_a.h"
#include "run/boss/boss_item.h"
#include "run/boss/ui_game_boss_info.h"
#include "run/boss/ui_game_play_boss_a.h"
#include "run/hud/ui_game_open_box.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_common.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "run/stage/stage_clock.h"
#include "support/journey.h"
#include "support/shrinking_boss.h"
#include "support/width_shots.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {
namespace {

using Status = BossCommon::BOSS_STATUS;
using Action = BossCommon::ACTION_STEP;
using Skill = BossCommon::SKILL_TYPE;

// The first boss, on the Monday that the driver's server offers it, with the table's suggested team.
class BossAStage : public Journey {
 protected:
  // With a level, the record carries it as an answer that held it would leave it.
  void Start(std::initializer_list<std::string_view> settings = {}, std::optional<int> recordLevel = {}) {
    // 13 January 2025, a Monday: the server offers A.
    options.calendar = std::chrono::sys_days(std::chrono::year(2025) / 1 / 13) + std::chrono::hours(3);
    Launch();
    AccountPreset preset;
    for (const std::string_view setting : {std::string_view("level=15"), std::string_view("own=C003,R002")}) {
      preset.Set(setting);
    }
    for (const std::string_view setting : settings) preset.Set(setting);
    driver->FurnishAccount(preset);
    SignInToLobby(*driver);
    kHudShots.UseLanguage();

    PlaySetting team;
    team.character = "C003_C1";
    team.ride = "R002_C1";
    bool isOpened = false;
    WebServer::Instance()->SendPlayBoss("A", team.GetPlaySetting(), [&] { isOpened = true; }, {});
    driver->Until([&] { return isOpened; }, "the server to open the fight");
    const BossDetailData* row = Tables().GetBossDetailData("A");
    ASSERT_NE(row, nullptr);
    if (recordLevel) GameData::Get().bossData->level = *recordLevel;
    GameStartManager::Instance()->StartBossGame(GameData::Get().bossData.get(), *row, team);
    driver->Until([] { return Boss() != nullptr; }, "the boss to come", 30);
  }

  static Ref<BossA> Boss() {
    const Ref<GameObjectManager> field = GameObjectManager::Instance();
    const Ref<BossCommon> boss = field ? field->GetBoss() : nullptr;
    return boss && boss->GetBossCode() == "1" ? boss->GetComponent<BossA>() : nullptr;
  }
  static UIGamePlayBossA& Hud() { return *UIGamePlayBase::Instance()->uiBossA; }
  static Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

  void UntilStatus(Status status, float seconds = 60) {
    driver->Until([&] { return Boss()->GetStatus() == status; }, "the boss's status", seconds);
  }
  void UntilAction(Action action, float seconds = 60) {
    driver->Until([&] { return Boss()->GetAction() == action; }, "the boss's step", seconds);
  }
  // The fight proper, with the clock running.
  void UntilFight() { UntilStatus(Status::PLAY); }
};

TEST_F(BossAStage, TheOpeningFliesInShowsThePanelAndStartsTheFightWithBothGaugesCounted) {
  Start();
  std::vector<BossCommon::OPENING_STEP> steps;
  std::set<BossCommon::OPENING_STEP> bellSeen;
  driver->Until(
      [&] {
        const auto step = Boss()->GetOpeningStep();
        if (steps.empty() || steps.back() != step) steps.push_back(step);
        if (step == BossCommon::OPENING_STEP::MOVIE) kHudShots.Take(*driver, "boss_a_intro");
        // The bell comes out only for the pico waves.
        if (Boss()->bellAni && Boss()->bellAni->IsActiveInHierarchy()) bellSeen.insert(step);
        return Boss()->GetStatus() == Status::PLAY;
      },
      "the fight to start", 60);
  using Step = BossCommon::OPENING_STEP;
  const std::vector<Step> walked{Step::START, Step::READY, Step::MOVE_1,    Step::MOVE_2,
                                 Step::MOVIE, Step::UI,    Step::GAMESTART, Step::NONE};
  EXPECT_EQ(steps, walked);
  EXPECT_TRUE(bellSeen.empty());

  const UIGameBossInfo& panel = *Hud().bossInfo;
  EXPECT_TRUE(panel.IsActiveInHierarchy());
  const float budget = GamePlayData::Get().readyBossPlaySec;
  driver->Wait(1);
  EXPECT_EQ(panel.lblBossName->Text(), TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_NAME_A_1"));
  const std::vector<std::string> texts = TextsIn(panel.GetNode());
  EXPECT_NE(std::ranges::find(texts, "1000/1000"), texts.end()) << Join(texts, "|");
  // Its portrait shows before any hit.
  EXPECT_EQ(FindVisible("UIGameBoss/spriteBoss").at(0)->GetComponent<Image>()->SpriteName(), "Boss_BossImage_Morro01");
  // The clock runs once the fight has started.
  EXPECT_LT(Boss()->GetBossLeftSec(), budget);
  EXPECT_GT(Boss()->GetBossLeftSec(), budget - 2);
  kHudShots.Take(*driver, "boss_a_panel");

  // The stage's trigger widens the camera so that the boss at its home, 40 ahead of the runner, is seen whole.
  driver->Wait(1.5f);
  const std::string body = Boss()->GetNode().Name() + "/" + Boss()->resourcePivotBody->Name();
  for (const int width : {1280, 1560}) {
    driver->Resize({width, 720});
    driver->Step();
    const Rect shown = ScreenAreaOf(body);
    EXPECT_GE(shown.min.x, 0) << width;
    EXPECT_LE(shown.max.x, width) << width;
    EXPECT_GE(shown.min.y, 0) << width;
  }
}

// Turned berserk, a level-6 boss rises only to the top level, and its panel keeps the name of the level it was offered
// at.
TEST_F(BossAStage, TheBerserkRiseStopsAtTheTopLevelAndTheNameKeepsTheOfferedOne) {
  Start({}, 6);
  UntilFight();
  BossA& boss = *Boss();
  const std::string offered = TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_NAME_A_6");
  EXPECT_EQ(boss.GetBossLevel(), 6);
  EXPECT_EQ(Hud().bossInfo->lblBossName->Text(), offered);
  // Clear of the time-up, whatever hits the runner takes.
  boss.AddCurSec(300);
  driver->Until([&] { return boss.IsBerserked() && boss.GetAction() == Action::IDLE; }, "the boss to turn berserk", 60);
  EXPECT_EQ(boss.GetBossLevel(), BossCommon::BOSS_MAX_LEVEL);
  EXPECT_EQ(Hud().bossInfo->lblBossName->Text(), offered);
}

// Every change of the boss's health and of the player's time, before and after the transformation.
TEST_F(BossAStage, HitsAndGiftsCountDoubleOnceItIsBerserk) {
  Start();
  UntilFight();
  BossA& boss = *Boss();
  struct Case {
    const char* what;
    float healthChange;
    float secondsChange;
    std::function<void(BossA&)> hit;
  };
  const std::vector<Case> normal = {
      {"a stomp", -100, 0, [](BossA& b) { b.Damage(BossCommon::BOSS_HIT_DAMAGE_TOP, -1); }},
      {"a star ball", -15, 0, [](BossA& b) { b.Damage(BossCommon::BOSS_HIT_DAMAGE_STARBALL, 2); }},
      {"a bullet", 0, -2, [](BossA& b) { b.DamagePlayer(BossCommon::BOSS_ATTACK_MISSILE, -1); }},
      {"a watch", 0, 10, [](BossA& b) { b.DamagePlayer(BossCommon::BOSS_HIT_WATCH_TIME, 1); }},
      {"a poison pico's heal", 20, 0, [](BossA& b) { b.Recovery(20); }},
  };
  const auto check = [&](const Case& hit, float factor) {
    // A runner that blinks after a hit neither loses nor gains time.
    driver->Until([] { return !Runner().IsGhost(); }, "the runner to stop blinking", 10);
    const float health = boss.GetHealth();
    const float seconds = boss.GetBossLeftSec();
    hit.hit(boss);
    EXPECT_FLOAT_EQ(boss.GetHealth() - health, hit.healthChange * (hit.healthChange > 0 ? 1 : factor)) << hit.what;
    EXPECT_NEAR(boss.GetBossLeftSec() - seconds, hit.secondsChange * factor, 0.001f) << hit.what;
  };
  for (const Case& hit : normal) check(hit, 1);
  EXPECT_EQ(boss.GetBossItemCount(2), 1);
  EXPECT_EQ(boss.GetBossItemCount(1), 1);
  EXPECT_EQ(boss.GetBossItemCount(0), 1);

  driver->Until([&] { return boss.IsBerserked(); }, "the boss to turn berserk", 60);
  UntilAction(Action::IDLE, 15);
  for (const Case& hit : normal) check(hit, 2);
  kHudShots.Take(*driver, "boss_a_berserk");

  // Beaten in its berserk form, it changes back, whole, for its clear.
  boss.Damage(boss.GetHealth(), -1);
  driver->Until([&] { return boss.GetLastAnimationName() == "clear" && !boss.IsMoving(); }, "the clear", 10);
  driver->Wait(0.1f);
  const Ref<Skeleton> shown = boss.charAni->GetNowSkelAni();
  ASSERT_TRUE(shown);
  for (const Ref<Renderer>& part : shown->Parts()) EXPECT_FLOAT_EQ(part->shaderValues.GetFloat("_DissolveAmount"), 0);
  EXPECT_NE(boss.charAni->GetNode().LocalScale().x, 0);
}

TEST_F(BossAStage, ItTurnsBerserkOnlyAtAnIdleStepAfterThirtySecondsWithTheClockStandingMeanwhile) {
  Start();
  UntilFight();
  BossA& boss = *Boss();
  const float fightStart = StageClock::Get().time;
  const int level = boss.GetBossLevel();
  UntilAction(Action::CHANGE, 60);
  EXPECT_GE(StageClock::Get().time - fightStart, 30);
  const float seconds = boss.GetBossLeftSec();
  driver->Wait(2);
  EXPECT_EQ(boss.GetAction(), Action::CHANGE);
  EXPECT_FLOAT_EQ(boss.GetBossLeftSec(), seconds);

  driver->Until([&] { return boss.GetCurSkillType() == Skill::BOMB2; }, "the first berserk skill", 20);
  EXPECT_TRUE(boss.IsBerserked());
  EXPECT_EQ(boss.GetBossLevel(), level + 2);
}

// Held under 10 s left, it neither rushes nor turns berserk, past the 30 s mark and through several skills.
TEST_F(BossAStage, WithLessThanTenSecondsLeftItNeitherRushesNorTurnsBerserk) {
  Start();
  UntilFight();
  BossA& boss = *Boss();
  const float fightStart = StageClock::Get().time;
  std::vector<Skill> drawn;
  const bool changed = driver->StepUntil(
      [&] {
        boss.AddCurSec(9.5f - boss.GetBossLeftSec());
        const Skill skill = boss.GetCurSkillType();
        if (skill != Skill::NONE && (drawn.empty() || drawn.back() != skill)) drawn.push_back(skill);
        return boss.GetAction() == Action::CHANGE || StageClock::Get().time - fightStart > 45;
      },
      60);
  ASSERT_TRUE(changed);
  EXPECT_NE(boss.GetAction(), Action::CHANGE);
  EXPECT_FALSE(boss.IsBerserked());
  ASSERT_GE(drawn.size(), 5U);
  for (const Skill skill : drawn) EXPECT_NE(skill, Skill::RUSH);
}

TEST_F(BossAStage, ItNeverRushesAtLowHealth) {
  Start();
  UntilFight();
  BossA& boss = *Boss();
  boss.SetHealth(200);
  // Clear of the time-up, whatever hits the runner takes.
  boss.AddCurSec(300);
  std::vector<Skill> drawn;
  driver->StepUntil(
      [&] {
        // Kicked picos would soon finish it: it is kept low, but alive.
        if (boss.GetHealth() < 150) boss.SetHealth(200);
        const Skill skill = boss.GetCurSkillType();
        if (skill != Skill::NONE && (drawn.empty() || drawn.back() != skill)) drawn.push_back(skill);
        return drawn.size() >= 5;
      },
      100);
  ASSERT_GE(drawn.size(), 5U);
  for (const Skill skill : drawn) EXPECT_NE(skill, Skill::RUSH);
}

TEST_F(BossAStage, AtTimeUpItSpeaksAndDropsItsBombOnTheRunner) {
  Start();
  UntilFight();
  BossA& boss = *Boss();
  boss.AddCurSec(1 - boss.GetBossLeftSec());
  UntilStatus(Status::OVER, 5);
  EXPECT_TRUE(GamePlay::Instance()->isJumpLock);
  EXPECT_TRUE(UIGamePlayBase::Instance()->uiCommon->IsSpeechBubble(UISpeechbubble::TARGET::BOSS));
  EXPECT_EQ(GameData::Get().missionDatas["STA_PICO"], boss.GetBossItemCount(3));
  const auto isBombFalling = [] {
    for (const Ref<BossItem>& item : GameObjectManager::Instance()->GetActiveBossItems()) {
      if (item->GetBossItemCode() == "BB1") return item->GetX() > Runner().GetX();
    }
    return false;
  };
  driver->Until(isBombFalling, "the bomb", 10);
  kHudShots.Take(*driver, "boss_a_time_up");
}

TEST_F(BossAStage, BeatenItLeavesByThePortalAndTheRunnerReachesTheBox) {
  Start();
  UntilFight();
  BossA& boss = *Boss();
  boss.Damage(boss.GetHealth(), -1);
  EXPECT_EQ(boss.GetStatus(), Status::CLEAR);
  EXPECT_TRUE(GamePlayData::Get().isEndSuccessed || GamePlay::Instance()->IsGameEndProcessing());
  EXPECT_TRUE(ShrinksAwayHeightFirst(*driver, boss.GetNode(), "the boss to leave"))
      << "it shrinks into the portal, its height faster than its width";
  EXPECT_TRUE(GamePlay::Instance()->isJumpLock);
  driver->Until([] { return !FindVisible("UIGameOpenBox").empty(); }, "the box", 60);
  kHudShots.Take(*driver, "boss_a_box");
}

// The whole way a player takes: the lobby's boss panel on a Monday, the fight that its start opens on the server, and
// the result that the server's answers fill.
class BossAFromThePanel : public BossAStage {
 protected:
  void StartFromPanel() {
    options.calendar = std::chrono::sys_days(std::chrono::year(2025) / 1 / 13) + std::chrono::hours(3);
    Launch();
    SignInForBoss(*driver, {"tickets=3", "gold=1000"});
    // Signing in takes the server's language; the shots' language comes after it.
    kHudShots.UseLanguage();
    StartBossFromLobby(*driver);
    EXPECT_EQ(GameData::Get().specialTicket, 2);
    UntilFight();
  }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static int RecordDamage() { return GameData::Get().bossData ? GameData::Get().bossData->damagedHP : -1; }
};

TEST_F(BossAFromThePanel, BeatenItLeavesABoxThatIsKickedOpenAndTheResultLeadsBackToTheLobby) {
  StartFromPanel();
  kHudShots.Take(*driver, "boss_a_panel");
  BossA& boss = *Boss();
  boss.Damage(boss.GetHealth(), -1);
  driver->Until([] { return !FindVisible("UIGameOpenBox").empty(); }, "the box", 60);
  kHudShots.Take(*driver, "boss_a_box");
  // The result waits behind the box, which takes every tap, until it is open.
  EXPECT_FALSE(Shows("UIResultBoss/dim"));
  driver->Wait(8);
  EXPECT_FALSE(Shows("UIResultBoss/Clear"));
  EXPECT_FALSE(Shows("UIResultBoss/btnMain"));
  // The finish was answered before the box came: its kicks split what the server paid.
  const GameData& data = GameData::Get();
  EXPECT_EQ(RecordDamage(), 1000);
  EXPECT_FALSE(data.bossData->isOpen);
  ASSERT_GT(data.changed_Gold, 0);
  int crystalsOfCards = 0;
  for (const auto& result : data.openBoxResultDatas) crystalsOfCards += result->crystalCount;
  // The box's own crystals are kicked out only of a box that gave cards.
  const bool kicksCrystals = !data.openBoxResultDatas.empty() && data.changed_Crystal - crystalsOfCards > 0;
  const int paidCurrencies = (data.changed_Gold > 0) + (data.changed_Ruby > 0) + kicksCrystals;
  const int paidGold = data.gold;
  EXPECT_EQ(paidGold, 1000 + data.changed_Gold);
  // Each currency that was paid takes one to three kicks, as drawn, and the tap after the last opens the box.
  const Ref<UIGameOpenBox> box = FindVisible("UIGameOpenBox").at(0)->GetComponent<UIGameOpenBox>();
  ASSERT_TRUE(box);
  const int kicks = static_cast<int>(box->GetKickCoinDatas().size());
  EXPECT_GE(kicks, paidCurrencies);
  EXPECT_LE(kicks, 3 * paidCurrencies);
  int taps = 0;
  while (!FindVisible("UIGameOpenBox").empty() && taps < 3 * paidCurrencies + 2) {
    driver->Tap("UIGameOpenBox/btnBox");
    driver->Wait(0.6f);
    ++taps;
  }
  EXPECT_EQ(taps, kicks + 1) << "a tap for each kick, and the tap after them opens the box";
  driver->Until("UIResultBoss/btnMain", 20);
  driver->Wait(1);
  kHudShots.Take(*driver, "boss_a_clear_result");
  // The record the finish answer kept is closed but counts down to the next offer: the try stays on offer while it
  // runs, and the server answers a start as it sees fit.
  EXPECT_FALSE(GameData::Get().bossData->isOpen);
  EXPECT_TRUE(Shows("UIResultBoss/uiStartTicket"));
  EXPECT_FALSE(Shows("UIGlobalOpenCard")) << "the box's cards wait until the result has been read";
  EXPECT_EQ(data.gold, paidGold) << "the box pays once";
  const bool hasCards = !data.openBoxResultDatas.empty();
  driver->Tap("UIResultBoss/btnMain");
  // The cards come next, and back on the panel the beaten boss waits for the next offer.
  if (hasCards) {
    driver->Until("UIGlobalOpenCard/btnAllSkip", 20);
    driver->Tap("UIGlobalOpenCard/btnAllSkip");
    driver->Until("UIGlobalOpenCard/btnClose", 20);
    driver->Tap("UIGlobalOpenCard/btnClose");
  }
  driver->Until("UIBossPanel", 30);
  driver->Expect("UIBossPanel/lblHP", "0/1000");
}

TEST_F(BossAFromThePanel, AtTimeUpTheRunnerFallsIntoTheSinkholeAndAnotherTryStartsWithTheDamageKept) {
  StartFromPanel();
  BossA& boss = *Boss();
  boss.Damage(300, -1);
  boss.AddCurSec(1 - boss.GetBossLeftSec());
  UntilStatus(Status::OVER, 5);
  const float ground = Runner().GetY();
  bool isExploded = false;
  driver->Until(
      [&] {
        const Ref<UIEffect>& explosion = Hud().bossInfo->morroExplosionEffect;
        isExploded = isExploded || (explosion && explosion->IsActiveInHierarchy());
        return Runner().IsDying();
      },
      "the runner to fall into the sinkhole", 20);
  EXPECT_TRUE(isExploded) << "the bomb goes off on the panel too";
  EXPECT_LT(Runner().GetY(), ground - 10);
  driver->Until("UIResultBoss/uiStartTicket/btnStart", 30);
  driver->Wait(1.5f);
  kHudShots.Take(*driver, "boss_a_time_up_result");
  // The boss stands in the result, over its dimmed back.
  const Ref<Renderer> dim = FindVisible("UIResultBoss/dim").at(0)->GetComponent<Renderer>();
  const std::vector<Ref<Skeleton>> bossParts = Boss()->GetNode().GetComponentsInChildren<Skeleton>();
  ASSERT_FALSE(bossParts.empty());
  for (const Ref<Skeleton>& part : bossParts) EXPECT_GT(part->Order(), dim->Order());
  EXPECT_TRUE(Rect({}, Vec2(1560, 720)).Contains(ScreenAreaOf("camera3D/BossA").Center()));
  EXPECT_EQ(RecordDamage(), 300) << "the server keeps this try's damage";
  EXPECT_TRUE(GameData::Get().bossData->isOpen);
  const Ref<GamePlay> lost = GamePlay::Instance();
  driver->Tap("UIResultBoss/uiStartTicket/btnStart");
  driver->Until([&] { return GamePlay::Instance() && GamePlay::Instance() != lost && Boss(); }, "the next try", 60);
  UntilFight();
  EXPECT_EQ(Boss()->GetHealth(), 700);
  EXPECT_EQ(GameData::Get().specialTicket, 1);
}

}  // namespace
}  // namespace tambrel
