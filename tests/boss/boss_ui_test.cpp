// The boss stages' own screens, in a real run: the gauges of a fight, and the result with its layout for each boss.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/app/audio/audio_manager.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/open_box_result_data.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "run/boss/boss_common.h"
#include "run/boss/ui_boss_hp_gauge.h"
#include "run/boss/ui_game_boss_info.h"
#include "run/boss/ui_game_boss_intro.h"
#include "run/boss/ui_result_boss.h"
#include "run/boss/ui_ride_sec_gauge.h"
#include "run/hud/hud_parts.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_open_box.h"
#include "run/hud/ui_game_play_base.h"
#include "support/box_payout.h"
#include "support/run_fixture.h"
#include "support/width_shots.h"
#include "ui/currency/ui_currency.h"
#include "ui/currency/ui_global_currency.h"

namespace tambrel {

// A boss of any kind with the health, budget and counters that a test gives it, and no moves of its own.
class TestBoss final : public BossCommon {
  COMPONENT(TestBoss, BossCommon);

 public:
  void Become(BossType type, float fullHealth, float health, float budgetSec) {
    bossType = type;
    maxHealth = fullHealth;
    SetHealth(health);
    SetDurationSec(budgetSec);
    InitBossResultObjects(6);
  }
  void GameOver(bool isTimeOut) override {
    ++gameOvers;
    timedOut = isTimeOut;
  }

  int gameOvers = 0;
  bool timedOut = false;
};

DEFINE_COMPONENT(TestBoss) {}

namespace {

class BossUi : public RunTest {
 protected:
  void SetUp() override {
    if (!driver) {
      Launch();
      SignIn();
      kHudShots.UseLanguage();
    }
    Start({.course = "0 |" + std::string(400, '=') + "|"});
    driver->Until("btnPause");
    // What a boss stage loads besides the run's own sounds.
    Stage().audioManager->LoadAudioData(
        ResourceManager::Instance()->GetDownloadAudioList(ResourceManager::DownloadAudio::BossCommon), true);
    Stage().audioManager->Init();
    boss = Node::Create("TestBoss")->AddComponent<TestBoss>();
  }

  // The first boss's panel, which holds both gauges.
  template <class Gauge>
  static Ref<Gauge> GaugeOfPanel(std::string_view name) {
    const Ref<UIGameBossInfo> panel = Load<UIGameBossInfo>("UIInGame/UIGameBoss");
    return panel->GetNode().FindDescendant(name)->GetComponent<Gauge>();
  }

  template <class Part>
  static Ref<Part> Load(std::string_view path) {
    const Ref<Part> part = LoadHudPart<Part>(path, UIGamePlayBase::Instance()->pnlDepth31);
    part->SetActive(true);
    return part;
  }

  static Node& Find(const Component& part, std::string_view name) { return *part.GetNode().FindDescendant(name); }
  static std::string Text(const Component& part, std::string_view name) {
    return Find(part, name).GetComponent<Label>()->PlainText();
  }
  static bool Shows(const Component& part, std::string_view name) { return Find(part, name).IsActiveInHierarchy(); }
  // The texts of every label of that name, in the order of the tree.
  static std::vector<std::string> Texts(const Component& part, std::string_view name) {
    std::vector<std::string> texts;
    part.GetNode().Walk(Search::IncludeInactive, [&](Node& node) {
      if (node.Name() == name) texts.push_back(node.GetComponent<Label>()->PlainText());
    });
    return texts;
  }
  static float Fill(const Component& part, std::string_view name) {
    return Find(part, name).GetComponent<Image>()->fillAmount;
  }

  Ref<TestBoss> boss;
};

TEST_F(BossUi, TheHealthCountsUpThenEachHitTrailsAndAHealMovesOnlyTheFrontBar) {
  boss->Become(BossType::None, 1000, 800, 60);
  const Ref<UIBossHpGauge> gauge = GaugeOfPanel<UIBossHpGauge>("bossHpGauge");
  gauge->Init(BossType::None, boss);
  gauge->StartOpening();
  driver->Wait(0.4f);
  const int counted = std::stoi(Text(*gauge, "lblBossHp"));
  EXPECT_GT(counted, 0);
  EXPECT_LT(counted, 800);
  driver->Wait(0.5f);
  EXPECT_EQ(Text(*gauge, "lblBossHp"), "800/1000");
  EXPECT_TRUE(gauge->IsOpeningDone());

  gauge->Refresh(700, true);
  EXPECT_FLOAT_EQ(gauge->GetNode().FindDescendant("pgbHpBar")->GetComponent<Slider>()->Value(), 0.7f);
  EXPECT_EQ(Find(*gauge, "spriteColor").GetComponent<Image>()->color, Color::FromBytes(120, 0, 0));
  driver->Wait(0.2f);
  EXPECT_EQ(Find(*gauge, "spriteColor").GetComponent<Image>()->color, Color::FromBytes(101, 193, 219));
  const float midway = Fill(*gauge, "spriteBack");
  EXPECT_LT(midway, 0.8f);
  EXPECT_GT(midway, 0.7f);
  // A second hit before the first trail ends starts from where the trail stands.
  gauge->Refresh(600, true);
  driver->Step();
  driver->Step();
  EXPECT_LE(Fill(*gauge, "spriteBack"), midway);
  EXPECT_GT(Fill(*gauge, "spriteBack"), 0.6f);
  driver->Wait(0.6f);
  EXPECT_FLOAT_EQ(Fill(*gauge, "spriteBack"), 0.6f);

  gauge->Refresh(900, false);
  EXPECT_FLOAT_EQ(gauge->GetNode().FindDescendant("pgbHpBar")->GetComponent<Slider>()->Value(), 0.9f);
  driver->Wait(0.6f);
  EXPECT_FLOAT_EQ(Fill(*gauge, "spriteBack"), 0.6f);
  EXPECT_EQ(Text(*gauge, "lblBossHp"), "900/1000");
}

TEST_F(BossUi, TheRideSecondsTrailOnlyABigLossAndEndTheFightOnce) {
  boss->Become(BossType::None, 1000, 1000, 70);
  const Ref<UIRideSecGauge> gauge = GaugeOfPanel<UIRideSecGauge>("rideSecGauge");
  gauge->Init(BossType::None, boss);
  EXPECT_EQ(Text(*gauge, "lblRideSec"), "0sec");
  gauge->StartOpening();
  driver->Wait(0.9f);
  // The count stops at its last frame's value, short of the budget; the first refresh shows the clock.
  EXPECT_EQ(Text(*gauge, "lblRideSec"), "69sec");
  ASSERT_EQ(gauge->GetStatus(), UIRideSecGauge::STATUS_STEP::PLAY);
  gauge->Refresh();
  EXPECT_EQ(Text(*gauge, "lblRideSec"), "70sec");

  // The clock's own running: the trail keeps to the bar.
  for (int frame = 0; frame < 30; ++frame) {
    boss->AddCurSec(-1.0f / 60);
    gauge->Refresh();
    driver->Step();
  }
  EXPECT_NEAR(Fill(*gauge, "spriteBack"), 69.5f / 70, 0.001f);

  // A hit of 5 s: the bar drops at once and the trail follows over half a second.
  boss->AddCurSec(-5);
  gauge->Refresh();
  driver->Wait(0.25f);
  gauge->Refresh();
  EXPECT_GT(Fill(*gauge, "spriteBack"), 64.5f / 70);
  driver->Wait(0.35f);
  gauge->Refresh();
  EXPECT_NEAR(Fill(*gauge, "spriteBack"), 64.5f / 70, 0.001f);

  boss->AddCurSec(-100);
  gauge->Refresh();
  gauge->Refresh();
  EXPECT_EQ(boss->gameOvers, 1);
  EXPECT_TRUE(boss->timedOut);
  EXPECT_EQ(gauge->GetStatus(), UIRideSecGauge::STATUS_STEP::END);
}

// The panel hides its gauges while a trail runs; shown again, the gauge must still answer the next hit.
TEST_F(BossUi, ARideGaugeStoppedMidTrailTrailsAndFlashesTheNextHit) {
  boss->Become(BossType::Morro, 1000, 1000, 70);
  const Ref<UIRideSecGauge> gauge = GaugeOfPanel<UIRideSecGauge>("rideSecGauge");
  const auto portrait = [&] { return Find(*gauge, "spriteRide").GetComponent<Image>()->SpriteName(); };
  const auto open = [&] {
    gauge->Init(BossType::Morro, boss);
    gauge->StartOpening();
    driver->Wait(0.9f);
    ASSERT_EQ(gauge->GetStatus(), UIRideSecGauge::STATUS_STEP::PLAY);
  };
  open();
  boss->AddCurSec(-5);
  gauge->Refresh();
  driver->Wait(0.2f);
  gauge->Stop();

  open();
  gauge->Refresh();
  driver->Wait(0.7f);
  gauge->Refresh();
  ASSERT_EQ(portrait(), "Boss_PetImage_griffin01");
  boss->AddCurSec(-5);
  gauge->Refresh();
  driver->Wait(0.05f);
  EXPECT_EQ(portrait(), "Boss_PetImage_griffin07");
  driver->Wait(0.2f);
  gauge->Refresh();
  EXPECT_GT(Fill(*gauge, "spriteBack"), 60.5f / 70);
  driver->Wait(0.4f);
  gauge->Refresh();
  EXPECT_EQ(portrait(), "Boss_PetImage_griffin01");
  EXPECT_NEAR(Fill(*gauge, "spriteBack"), 60 / 70.0f, 0.001f);
}

TEST_F(BossUi, EachBossesBannerNamesItAtItsLevel) {
  struct Case {
    const char* bossId;
    const char* intro;
    int level;
    std::string name, levelText;
  };
  const std::string ghost = TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_NAME_B");
  const Case cases[] = {
      {"A", "UIInGame/UIGameBoss_Intro", 3, TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_NAME_A_3"), "Lv.3"},
      // The last boss's banner reads the top level, whatever level it was offered at.
      {"F", "UIInGame/UIGameBoss_Intro_Starfish", 2, TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_NAME_F_2"),
       "Lv.7"},
      // The ghost is one being at every level: its level label keeps what the template says.
      {"B", "UIInGame/UIGameBoss_Intro_Ghost", 4, ghost, ""},
  };
  for (const Case& c : cases) {
    GamePlayData::Get().readyBossId = c.bossId;
    GamePlayData::Get().readyBossLevel = c.level;
    const Ref<UIGameBossIntro> intro = LoadHudPart<UIGameBossIntro>(c.intro, UIGamePlayBase::Instance()->pnlDepth31);
    const std::string before = Text(*intro, "lblBossLevel");
    intro->SetData();
    intro->StartAni();
    driver->Wait(0.7f);
    EXPECT_TRUE(intro->IsActiveInHierarchy());
    EXPECT_EQ(Text(*intro, "lblBossSubName"), c.name) << c.bossId << c.level;
    EXPECT_EQ(Text(*intro, "lblBossLevel"), c.levelText.empty() ? before : c.levelText) << c.bossId << c.level;
    kHudShots.Take(*driver, std::string("boss_intro_") + c.bossId);
    intro->EndAni();
    EXPECT_FALSE(intro->IsActiveInHierarchy());
    intro->GetNode().Destroy();
  }
}

TEST_F(BossUi, EachBossBringsItsOwnLayout) {
  struct Case {
    BossType type;
    const char* shown;
    std::vector<const char*> hidden;
    // The ghost's table waits for his farewell.
    float settleSec = 2.5f;
  };
  const Case cases[] = {
      {BossType::Morro, "pnlBossItem", {"pnlBossCItems", "pnlBossEItems", "TimeOver"}},
      {BossType::Cloudy, "pnlBossCItems", {"pnlBossItem", "pnlBossEItems", "TimeOver"}},
      {BossType::Ghost, "pnlBossB", {"pnlBossD", "Battle"}, 7},
      {BossType::Cube, "pnlBossD", {"pnlBossB", "Battle"}},
      {BossType::StarFish, "pnlBossD", {"pnlBossB", "Battle"}},
  };
  GamePlayData::Get().readyBossLevel = 3;
  for (const Case& c : cases) {
    boss->Become(c.type, 1000, 250, 60);
    const Ref<UIResultBoss> result = Load<UIResultBoss>("UIResult/UIResultBoss");
    result->InitBossFinishAni(boss);
    if (c.type == BossType::Ghost) {
      result->SetTimeOverUI();
      result->BossTimeOverAni();
    } else if (c.type == BossType::Cube || c.type == BossType::StarFish) {
      result->SetResultBossDUI();
      result->BossFinishAni(c.type);
    } else {
      result->BossFinishAni(c.type);
    }
    driver->Wait(c.settleSec);
    kHudShots.Take(*driver, std::string("boss_result_") + c.shown);
    EXPECT_TRUE(Shows(*result, c.shown)) << c.shown;
    for (const char* other : c.hidden) EXPECT_FALSE(Shows(*result, other)) << c.shown << " hides " << other;
    if (c.type == BossType::Morro) {
      EXPECT_EQ(Text(*result, "lblBossHp"), "250/1000");
      EXPECT_EQ(boss->GetNode().Parent(), result->GetNode().FindDescendant("camera3D"));
    }
    // The bonus bosses close once a day: their layout has its own close button and no second try.
    EXPECT_EQ(Shows(*result, "btnMain"),
              c.type != BossType::Ghost && c.type != BossType::Cube && c.type != BossType::StarFish)
        << c.shown;
    result->GetNode().Destroy();
    boss = Node::Create("TestBoss")->AddComponent<TestBoss>();
  }
}

TEST_F(BossUi, TheFirstBossCountsWhatWasDoneToIt) {
  boss->Become(BossType::Morro, 3000, 1200, 60);
  for (int i = 0; i < 6; ++i) boss->SetBossItemCount(i, i * 2);
  GamePlayData::Get().readyBossLevel = 2;
  const Ref<UIResultBoss> result = Load<UIResultBoss>("UIResult/UIResultBoss");
  result->InitBossFinishAni(boss);
  EXPECT_EQ(Texts(*result, "lblBossItems"), (std::vector<std::string>{"X0", "X2", "X4", "X6", "X8", "X10"}));
  EXPECT_EQ(Text(*result, "lblBossHp"), "1200/3000");
}

// The dragon's two damage counts, and the bonus bosses' gold, rubies and crystals, each written as the screen writes
// them.
TEST_F(BossUi, TheDragonAndTheBonusBossesCountTheirOwnWay) {
  GamePlayData::Get().readyBossLevel = 2;
  boss->Become(BossType::BlueDragon, 3000, 1200, 60);
  boss->SetBossItemCount(0, 1973);
  boss->SetBossItemCount(2, 12);
  Ref<UIResultBoss> result = Load<UIResultBoss>("UIResult/UIResultBoss");
  result->InitBossFinishAni(boss);
  EXPECT_EQ(Texts(*result, "lblBossEItems"), (std::vector<std::string>{"x1973", "x12"}));
  EXPECT_EQ(Text(*result, "lblBossHp"), "1200/3000");
  result->GetNode().Destroy();
  boss = Node::Create("TestBoss")->AddComponent<TestBoss>();
  boss->Become(BossType::Cube, 0, 0, 60);
  boss->SetBossItemCount(0, 1250);
  boss->SetBossItemCount(1, 7);
  result = Load<UIResultBoss>("UIResult/UIResultBoss");
  result->InitBossFinishAni(boss);
  result->SetResultBossDUI();
  const std::string gold = Format("X {0}", Stage().scoreData.GetTotalGold());
  EXPECT_EQ(Texts(*result, "lblBossDItems"), (std::vector<std::string>{gold, "X 1250", "X 7"}));
}

// Both bosses that fight in person stand before the screen's camera at one place and scale.
TEST_F(BossUi, TheFightingBossesStandBeforeTheScreensCameraAlike) {
  // Each is named at the level of its offer, as the stage's launcher leaves it.
  GamePlayData::Get().readyBossLevel = 2;
  for (const BossType type : {BossType::Morro, BossType::BlueDragon}) {
    boss->Become(type, 1000, 250, 60);
    const Ref<UIResultBoss> result = Load<UIResultBoss>("UIResult/UIResultBoss");
    result->InitBossFinishAni(boss);
    const Node& model = boss->GetNode();
    EXPECT_EQ(model.Parent(), result->GetNode().FindDescendant("camera3D")) << static_cast<int>(type);
    EXPECT_EQ(model.LocalPosition(), Vec3(265, -70, 600)) << static_cast<int>(type);
    EXPECT_EQ(model.LocalScale(), Vec3(17)) << static_cast<int>(type);
    result->GetNode().Destroy();
    boss = Node::Create("TestBoss")->AddComponent<TestBoss>();
  }
}

// Every row of the bonus bosses' tables and both shares of the sky say what they count, not only by a picture.
TEST_F(BossUi, EachResultRowNamesWhatItCounts) {
  const Ref<UIResultBoss> result = Load<UIResultBoss>("UIResult/UIResultBoss");
  driver->Step();
  const auto words = [](std::initializer_list<const char*> keys) {
    std::vector<std::string> texts;
    for (const char* key : keys) texts.push_back(TextDataManager::GetText(key));
    return texts;
  };
  EXPECT_EQ(Texts(*result, "lblTimeoverBossCaptions"), words({"UI_RESULT_BOSS_B_ITEM_0", "UI_RESULT_BOSS_B_ITEM_1",
                                                              "UI_RESULT_BOSS_B_ITEM_2", "UI_RESULT_BOSS_B_ITEM_3"}));
  EXPECT_EQ(Texts(*result, "lblBossDCaptions"),
            words({"TEXT_CURRENCY_GOLD", "TEXT_CURRENCY_RUBY", "TEXT_CURRENCY_CRYSTAL"}));
  EXPECT_EQ(Text(*result, "lblSunnyCaption"), TextDataManager::GetText("UI_RESULT_BOSS_C_SUNNY"));
  EXPECT_EQ(Text(*result, "lblCloudyCaption"), TextDataManager::GetText("UI_RESULT_BOSS_C_CLOUDY"));
}

TEST_F(BossUi, TheGhostsTablePricesEachKindOfCoin) {
  boss->Become(BossType::Ghost, 0, 0, 60);
  for (const auto& [kind, count] : {std::pair{0, 3}, {1, 2}, {2, 1}, {3, 1}}) boss->SetBossItemCount(kind, count);
  const Ref<UIResultBoss> result = Load<UIResultBoss>("UIResult/UIResultBoss");
  // The ghost's controller lays the screen out twice, from its ride gauge and from its time-over task.
  result->InitBossFinishAni(boss);
  result->InitBossFinishAni(boss);
  result->SetTimeOverUI();
  result->BossTimeOverAni();
  EXPECT_EQ(Texts(*result, "lblTimeoverBossItems"), (std::vector<std::string>{"X3", "X20", "X100", "X3000", "3123"}));
  EXPECT_EQ(Text(*result, "lblTimeoverBossName"), "Ghost King");
  Play("until UIResultBoss/btnTimeoverMain\n tap UIResultBoss/btnTimeoverMain\n until Lobby");
}

TEST_F(BossUi, TheCloudsRateRoundsUpOnlyBelowNinetyNine) {
  struct Case {
    float taken;
    int sunny;
  };
  for (const Case c : {Case{0.995f, 99}, {0.504f, 50}, {0.506f, 51}, {1, 100}, {0, 0}}) {
    EXPECT_EQ(UIResultBoss::SunnyRateOf(c.taken), c.sunny) << c.taken;
  }
  boss->Become(BossType::Cloudy, 1000, 494, 60);
  const Ref<UIResultBoss> result = Load<UIResultBoss>("UIResult/UIResultBoss");
  result->InitBossFinishAni(boss);
  EXPECT_EQ(Text(*result, "lblSunnyRate"), "51%");
  EXPECT_EQ(Text(*result, "lblCloudyRate"), "49%");
  result->BossFinishAni(BossType::Cloudy);
  driver->Wait(2);
  EXPECT_NEAR(Find(*result, "uiBarRate").GetComponent<Slider>()->Value(), 0.506f, 0.001f);
  EXPECT_EQ(Text(*result, "lblRate"), "51%");
}

TEST_F(BossUi, AnotherTryIsOfferedOnlyWhileTheBossIsOnOffer) {
  GamePlayData::Get().readyBossLevel = 1;
  struct Case {
    int leftSec;
    bool isOpen;  // Closed once beaten: the offer's own time still decides.
  };
  for (const Case c : {Case{30, true}, {0, true}, {30, false}, {0, false}}) {
    const bool offered = c.leftSec > 0;
    auto offer = std::make_shared<BossData>();
    offer->id = "A";
    offer->isOpen = c.isOpen;
    offer->leftSec = DeadlineIn(c.leftSec);
    GameData::Get().bossData = offer;
    boss->Become(BossType::Morro, 1000, 400, 60);
    const Ref<UIResultBoss> result = Load<UIResultBoss>("UIResult/UIResultBoss");
    result->InitBossFinishAni(boss);
    EXPECT_EQ(Text(*result, "lblBossName"), "Lv.1 " + TextDataManager::GetText("TEXT_STORY_BOSS_INGAME_NAME_A_1"));
    result->BossFinishAni(BossType::Morro);
    EXPECT_FALSE(Shows(*result, "btnMain"));
    driver->Wait(2);
    EXPECT_TRUE(Shows(*result, "btnMain"));
    EXPECT_EQ(Shows(*result, "uiStartTicket"), offered) << c.leftSec << " " << c.isOpen;
    EXPECT_EQ(Shows(*result, "objPortalOpenTime"), offered) << c.leftSec << " " << c.isOpen;
    // The close button keeps its place whether or not the second try stands beside it.
    EXPECT_EQ(Find(*result, "btnMain").LocalPosition().x, -170) << c.leftSec << " " << c.isOpen;
    if (offered) {
      // The offer ends while the screen is open: the second try goes with it.
      driver->Wait(31);
      EXPECT_FALSE(Shows(*result, "uiStartTicket"));
      EXPECT_FALSE(Shows(*result, "objPortalOpenTime"));
    }
    result->GetNode().Destroy();
    boss = Node::Create("TestBoss")->AddComponent<TestBoss>();
  }
}

TEST_F(BossUi, ABeatenBossesPanelWaitsUntilTheRunnerHasHadTimeToOpenTheBoxAndSaysWhatItPaid) {
  GamePlayData::Get().readyBossId = "E";
  GamePlayData::Get().readyBossLevel = 1;
  SetBoxPayout(1200, 30, 20);
  auto card = std::make_shared<OpenBoxResultData>();
  card->id = "C003";
  card->acquireCount = 4;
  GameData::Get().openBoxResultDatas = {card};
  const Ref<UIResultBoss> result = Load<UIResultBoss>("UIResult/UIResultBoss");
  result->BossClearAni();
  driver->Wait(1);
  EXPECT_TRUE(Shows(*result, "stamp"));
  EXPECT_FALSE(Shows(*result, "dim"));
  driver->Wait(15);
  EXPECT_FALSE(Shows(*result, "Clear"));
  EXPECT_FALSE(Shows(*result, "btnMain"));
  driver->Wait(2.5f);
  EXPECT_TRUE(Shows(*result, "Clear"));
  EXPECT_TRUE(driver->CanTap("UIResultBoss/btnMain"));
  EXPECT_EQ(Texts(*result, "lblClearRewards"), (std::vector<std::string>{"x4", "x1,200", "x30", "x20"}));
  kHudShots.Take(*driver, "boss_result_clear");
}

// The box that a beaten boss leaves, opened as the stage opens it once the runner has reached it.
class BossBox : public BossUi {
 protected:
  Ref<UIGameOpenBox> Open(std::vector<std::shared_ptr<OpenBoxResultData>> results = {}) {
    GamePlayData::Get().readyBossLevel = 3;
    const Ref<UIGameOpenBox> box =
        LoadHudPart<UIGameOpenBox>("UIInGame/UIGameOpenBox", UIGamePlayBase::Instance()->pnlDepth31);
    box->Open({}, std::move(results));
    Play("until UIGameOpenBox/btnBox");
    return box;
  }
  // Taps until the screen closes, and tells how many taps it took.
  int TapsToOpen(const UIGameOpenBox& box) {
    int taps = 0;
    while (box.IsActiveInHierarchy() && taps < 10) {
      Play("tap UIGameOpenBox/btnBox\n wait 0.3");
      ++taps;
    }
    return taps;
  }
  static bool TopBarShows() {
    const Ref<UIGlobalCurrency> bar = UIGlobalCurrency::Instance();
    return bar && bar->IsActiveInHierarchy();
  }
  static int ShownGold() {
    return UIGlobalCurrency::Instance()->GetNode().FindDescendant("uiGold")->GetComponent<UICurrency>()->nowValue;
  }
};

TEST_F(BossBox, ThreeCurrenciesTakeAKickEachAndTheFourthTapOpens) {
  SetBoxPayout(1200, 30, 20);
  const Ref<UIGameOpenBox> box = Open(CardWithCrystals(0));
  Play("wait 0.5");
  kHudShots.Take(*driver, "boss_box_prompt");
  EXPECT_EQ(Text(*box, "lblTap"), TextDataManager::GetText("POPUP_OPEN_BOX_TAP"));
  std::vector<std::string> kinds;
  for (const KickCoinData& kick : box->GetKickCoinDatas()) kinds.push_back(kick.type);
  EXPECT_EQ(kinds, (std::vector<std::string>{"GOLD", "RUBY", "CRYSTAL"}));
  for (int kick = 1; kick <= 3; ++kick) {
    Play("tap UIGameOpenBox/btnBox\n wait 0.4");
    EXPECT_EQ(box->GetKickStep(), kick);
    EXPECT_TRUE(box->IsActiveInHierarchy());
    EXPECT_TRUE(TopBarShows());
    if (kick == 2) kHudShots.Take(*driver, "boss_box_kick");
  }
  // The coins land and the bar has counted them in: it stands at what the server paid.
  Play("wait 4");
  EXPECT_EQ(ShownGold(), GameData::Get().gold);
  Play("tap UIGameOpenBox/btnBox\n wait 0.1");
  EXPECT_FALSE(box->IsActiveInHierarchy());
}

TEST_F(BossBox, OneCurrencyTakesOneToThreeKicksWhoseSharesAddUp) {
  std::set<int> kickCounts;
  for (int round = 0; round < 8; ++round) {
    SetBoxPayout(1000, 0, 0);
    const Ref<UIGameOpenBox> box = Open();
    int total = 0;
    for (const KickCoinData& kick : box->GetKickCoinDatas()) {
      EXPECT_EQ(kick.type, "GOLD");
      total += kick.amount;
    }
    EXPECT_EQ(total, 1000);
    const int kicks = static_cast<int>(box->GetKickCoinDatas().size());
    kickCounts.insert(kicks);
    EXPECT_EQ(TapsToOpen(*box), kicks + 1);
    box->GetNode().Destroy();
    Play("wait 0.5");
  }
  EXPECT_THAT(kickCounts, testing::IsSubsetOf({1, 2, 3}));
  EXPECT_GE(kickCounts.size(), 2u);
}

TEST_F(BossBox, WithNothingPaidTheFirstTapOpensAndTheBarStaysAway) {
  // The crystals came for a spare card, not from the box itself; or the box gave no cards, and kicks out no crystals.
  for (const auto& results : {CardWithCrystals(15), std::vector<std::shared_ptr<OpenBoxResultData>>{}}) {
    SetBoxPayout(0, 0, 15);
    const Ref<UIGameOpenBox> box = Open(results);
    EXPECT_TRUE(box->GetKickCoinDatas().empty()) << results.size();
    EXPECT_EQ(TapsToOpen(*box), 1) << results.size();
    EXPECT_FALSE(TopBarShows()) << results.size();
    box->GetNode().Destroy();
    Play("wait 0.5");
  }
}

}  // namespace
}  // namespace tambrel
