#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/app/font_manager.h"
#include "core/app/game_options.h"
#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "drive/sight.h"
#include "engine/render/camera.h"
#include "engine/widgets/widget.h"
#include "hud/hud_fixture.h"
#include "run/hud/ui_game_clear_bonus.h"
#include "run/hud/ui_game_combo.h"
#include "run/hud/ui_game_play_champ.h"
#include "run/hud/ui_game_ride_open_label.h"
#include "run/hud/ui_game_start.h"
#include "run/hud/ui_red_zone_alert.h"
#include "run/objects/monster.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_object_manager.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using PopUps = HudTest;
using enum UIGameScorePoint::SCORE_TYPE;

// Each stands where its stage point shows, on the runner or behind it, and rises 20 units as it goes.
TEST_F(PopUps, AScoreRisesFromWhereItWasEarnedAndGoes) {
  const Camera& hud = *UIGamePlayBase::Instance()->mainCamera;
  const auto expectOver = [&](const Ref<Node>& popUp, Vec3 earned) {
    const Vec3 shown = hud.WorldToScreen(popUp->WorldPosition());
    EXPECT_LT(glm::distance(Vec2(shown), Vec2(StageCamera()->WorldToScreen(earned))), 1) << popUp->Name();
  };
  Hud().SetScorePoint(NORMAL, 999.5f, RunnerPlace(), 1.5f);
  const Ref<Node> popUp = driver->Until("UIGameScorePoint");
  expectOver(popUp, RunnerPlace());
  Play("expect lblScorePoint +1,000\n expect lblMultiple x1.5");

  const Vec3 behind = RunnerPlace() - Vec3(20, 0, 0);
  Hud().SetScorePoint(NORMAL, 10, behind, 1);
  expectOver(FindVisible("UIGameScorePoint").at(1), behind);
  Hud().SetScorePoint(NICE, 0, RunnerPlace(), 1);
  expectOver(FindVisible("UIGameScorePoint").at(2), RunnerPlace());
  driver->Expect("lblScorePoint[3]", "Nice");

  const float startY = popUp->LocalPosition().y;
  driver->UntilGone("UIGameScorePoint", 1);
  EXPECT_NEAR(popUp->LocalPosition().y, startY + 20, 1);
}

// The pool passes over pop-ups that it found hidden: one shown again, taken or walked over, still rises and goes.
TEST_F(PopUps, PopUpsThatWentRiseAndGoAgain) {
  for (int round = 0; round < 2; ++round) {
    Hud().SetScorePoint(NORMAL, 10, RunnerPlace(), 1);
    const Ref<Node> popUp = FindVisible("UIGameScorePoint").at(0);
    const float startY = popUp->LocalPosition().y;
    driver->UntilGone("UIGameScorePoint", 1.5f);
    EXPECT_NEAR(popUp->LocalPosition().y, startY + 20, 1) << round;
  }
  for (int round = 0; round < 2; ++round) {
    Hud().SetEtcText(UIGameEtcText::TextType::DEFAULT, RunnerPlace(), "Score", "+1%");
    driver->Until("UIGameEtcText");
    driver->UntilGone("UIGameEtcText", 2.5f);
  }
  Monster::Combo().monsterComboTime = StageClock::Get().time + 0.2f;
  Hud().SetCombo(3);
  driver->UntilGone("UIGameCombo", 1.5f);
  for (const Ref<UIGameCombo>& combo : Hud().combos) combo->StartDisplay(0);
  driver->Until("UIGameCombo");
  driver->UntilGone("UIGameCombo", 1.5f);
}

// Each kind of rising text has its own font and edge: a plain notice and a capsule's text carry a shadow alone, the
// damage numbers of boss E an outline too. A capsule's value stands just past its text.
TEST_F(PopUps, EachKindOfTextHasItsLookAndACapsulesValueStandsBesideItsText) {
  kHudShots.UseLanguage();
  using Type = UIGameEtcText::TextType;
  using Font = FontManager::eRefFont;
  // Past the stage's banner.
  Play("wait 2.5");
  const Vec3 runner = RunnerPlace();
  const struct {
    Type type;
    Vec3 at;
    std::string text, value;
    Font font;
    bool isOutlined;
  } kinds[] = {
      {Type::DEFAULT, runner + Vec3(-2, 9, 0), TextDataManager::GetText("TEXT_GETTING_ITEM_SKILLGAUGE", "15"), "",
       Font::LangEB, false},
      {Type::CAPSULE_SKILL, runner + Vec3(8, 4, 0), TextDataManager::GetText("TEXT_GETTING_ITEM_K001"), "+5%",
       Font::NumberAndEng, false},
      {Type::BOSS_E_DAMAGE, Vec3(-137, 172, 0), "+15", "", Font::NumberAndEng, true},
      {Type::BOSS_E_BULLET, Vec3(190, 0, 0), "+42", "", Font::NumberAndEng, true},
  };
  for (const auto& kind : kinds) Hud().SetEtcText(kind.type, kind.at, kind.text, kind.value);
  Play("wait 0.1");
  kHudShots.Take(*driver, "etc_texts");

  const std::vector<Ref<Node>> texts = FindVisible("UIGameEtcText");
  for (const auto& kind : kinds) {
    const auto shown = std::ranges::find_if(texts, [&](const Ref<Node>& text) {
      return text->FindDescendant("lblEtcText")->GetComponent<Label>()->Text() == kind.text;
    });
    ASSERT_NE(shown, texts.end()) << kind.text;
    const Label& main = *(*shown)->FindDescendant("lblEtcText")->GetComponent<Label>();
    EXPECT_EQ(main.fontReference, FontManager::GetReferenceFont(kind.font)) << kind.text;
    EXPECT_EQ(main.outlineWidth > 0, kind.isOutlined) << kind.text;
    EXPECT_EQ(main.fontStyle, FontStyle::Normal) << kind.text;
    if (kind.type != Type::CAPSULE_SKILL) continue;
    const Node& value = *(*shown)->FindDescendant("lblEtcText2");
    EXPECT_FLOAT_EQ(value.LocalPosition().x, main.Width() + 5);
  }
}

// A pop-up that starts again over the point where it last started, with the view standing still, starts there and not
// where its rise had taken it.
TEST_F(PopUps, APopUpStartedAgainOverTheSamePointStartsThere) {
  const Vec3 point = RunnerPlace();
  Hud().SetScorePoint(NORMAL, 10, point, 1);
  const Ref<UIGameScorePoint> popUp = FindVisible("UIGameScorePoint").at(0)->GetComponent<UIGameScorePoint>();
  const Vec3 start = popUp->GetNode().LocalPosition();
  popUp->pos.y = start.y + 15;
  popUp->RenderPos();
  popUp->StartDisplay(NORMAL, 20, point, *StageCamera(), 1);
  EXPECT_EQ(popUp->GetNode().LocalPosition(), start);
}

TEST_F(PopUps, TheEleventhScoreTakesThePlaceOfTheFirst) {
  for (int score = 1; score <= 11; ++score) Hud().SetScorePoint(NORMAL, static_cast<float>(score), RunnerPlace(), 1);
  driver->Expect("lblScorePoint[1]", "+11");
  driver->Expect("lblScorePoint[10]", "+10");
}

TEST_F(PopUps, AComboStaysWhileItCanGrowAndKeepsTheRunsBest) {
  const auto stomp = [](int combo) {
    Monster::Combo().monsterComboTime = StageClock::Get().time + 1.5f;
    Hud().SetCombo(combo);
  };
  const Ref<UIGameCombo> combo = *Hud().combos.begin();
  stomp(1);
  EXPECT_FALSE(combo->IsActiveSelf());

  stomp(7);
  Play("wait 1\n expect lblCombo 7");
  stomp(5);
  Play("wait 1.4\n expect lblCombo 5");
  driver->UntilGone("UIGameCombo", 0.5f);
  EXPECT_EQ(Counters().monstercombo_inplay, 7);
}

// The first stage's banner, in every language: the stage's number in the gap of the template's words, or, before the
// start tutorial is done, the tutorial's words and no number.
TEST_F(PopUps, TheFirstStagesBannerSaysItsOwnWords) {
  // Japanese, unless the shots name their language.
  GameOptions::SetLanguageOption(std::getenv("TAMBREL_HUD_LANGUAGE") ? 1 : 0);
  kHudShots.UseLanguage();
  UIGameStart& banner = *UIGamePlayBase::Instance()->uiChamp->uiGameStart;
  const auto text = [&](std::string_view name) {
    return banner.GetNode().FindDescendant(name)->GetComponent<Label>()->PlainText();
  };
  GameData& data = GameData::Get();
  data.completedTutorials = {"TUTO_START"};
  banner.Init();
  banner.Open();
  EXPECT_EQ(text("lblChampionStart"), "STAGE       START");
  EXPECT_EQ(text("lblChampionNumber"), "1");
  Play("wait 0.5");
  kHudShots.Take(*driver, "start_banner_first");

  data.completedTutorials.clear();
  data.isTestTutorial = false;
  banner.Init();
  banner.Open();
  EXPECT_EQ(text("lblChampionStart"), "TUTORIAL START");
  EXPECT_EQ(text("lblChampionNumber"), "");
  Play("wait 0.5");
  kHudShots.Take(*driver, "start_banner_tutorial");
}

TEST_F(PopUps, TheClearBonusCountsUp) {
  Hud().StartDisplayClearBonus(12345.6f, 0.125f);
  Play("expect lblClearBonusPercent +12.5%\n expect lblClearBonusScore +12,346");
  driver->UntilGone("lblClearBonusScore", 3.5f);
}

TEST_F(PopUps, ABallFromAheadIsAnnouncedUntilItIsInViewAndOneFromBehindForItsTime) {
  const Ref<Node> ball = Node::Create("ball");
  ball->SetWorldPosition(RunnerPlace() + Vec3(65, 8, 0));
  Hud().AlertFireball(StageCamera(), ball, Hurdle::TYPE::FIREBALL, 5);
  const Ref<Node> fire = driver->Until("alertFire");
  EXPECT_GT(fire->WorldPosition().x, 1);
  // Low on the right it meets the skill button, and is drawn over it.
  EXPECT_TRUE(OrderOf(*fire->Parent()).isOnTop);
  driver->UntilGone("alertFire", 1.5f);
  EXPECT_NEAR(StageCamera()->WorldToViewport(ball->WorldPosition()).x, 1, 0.05f);

  Hud().AlertFireball(StageCamera(), ball, Hurdle::TYPE::REVERSE_ICEBALL, 3);
  driver->Wait(2.8f);
  EXPECT_LT(driver->Until("alertIce", 0.1f)->WorldPosition().x, -1);
  driver->UntilGone("alertIce", 0.3f);
}

// Whether the screen is wider than the framed layout or not.
class RedZoneAlert : public HudTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    options.size = GetParam();
    HudTest::SetUp();
  }
};

TEST_P(RedZoneAlert, ComesToTheLeftEdgeOfTheScreen) {
  const Node& alert = Hud().uiRedZoneAlert->GetNode();
  EXPECT_EQ(alert.Parent(), UIGamePlayBase::Instance()->pnlUIRoot);
  EXPECT_EQ(alert.LocalPosition(), Vec3(-6415, 1484, 0));
  // The ride label stands there too, and its set-up brings it to scale one across the screen.
  const Node& label = Hud().rideOpenbubble->GetNode();
  EXPECT_EQ(label.Parent(), UIGamePlayBase::Instance()->pnlUIRoot);
  EXPECT_EQ(label.LocalScale(), Vec3(1, 1, 410.765f));
  kHudShots.UseLanguage();
  Hud().uiRedZoneAlert->Init();
  Hud().uiRedZoneAlert->StartRedZoneAlert();
  driver->Wait(1);
  const Vec3 place = driver->Until("alertBody")->WorldPosition();
  EXPECT_NEAR(UIGamePlayBase::Instance()->mainCamera->WorldToViewport(place).x, 0, 0.01f);
  kHudShots.Take(*driver, "red_zone_alert");
  driver->UntilGone("alertBody", 1.7f);
}

using TheRunnersWay = RedZoneAlert;

// The combo stands at the left edge: it slides in from further left, holds while the combo can grow, nudges right and
// slides out to the left.
TEST_P(TheRunnersWay, TheComboComesInAtTheLeftEdgeAndGoesBackThere) {
  const Ref<UIGameCombo> combo = *Hud().combos.begin();
  EXPECT_EQ(combo->GetNode().Parent(), UIGamePlayBase::Instance()->anchorLeft_Depth10);
  EXPECT_EQ(combo->GetNode().LocalPosition(), Vec3(-21, 165, 0));
  const Node& body = *combo->GetNode().FindDescendant("body");
  const float start = StageClock::Get().time;
  Monster::Combo().monsterComboTime = start + 0.5f;
  Hud().SetCombo(5);
  // Seconds from the start, and the body's place, of every frame while it shows.
  std::vector<std::pair<float, Vec3>> frames;
  while (combo->IsActiveSelf() && frames.size() < 120) {
    driver->Step();
    if (combo->IsActiveSelf()) frames.emplace_back(StageClock::Get().time - start, body.LocalPosition());
  }
  ASSERT_FALSE(frames.empty());
  EXPECT_GE(frames.front().second.x, -200);
  EXPECT_LT(frames.front().second.x, -130);
  float furthest = 0;
  for (const auto& [sec, place] : frames) {
    EXPECT_EQ(place.y, 0) << sec;
    furthest = std::max(furthest, place.x);
    // In by 0.1 s, held until the window closes at 0.5 s, at 30 by 0.57 s, and out towards -255 by 0.67 s. Each step
    // begins on the first frame after the last ends.
    if (sec >= 0.11f && sec < 0.5f) EXPECT_NEAR(place.x, 0.5f, 0.5f) << sec;
    if (sec > 0.52f && sec < 0.57f) EXPECT_GT(place.x, 1) << sec;
    if (sec >= 0.61f) EXPECT_LT(place.x, 30) << sec;
  }
  EXPECT_NEAR(furthest, 30, 1);
  EXPECT_LT(frames.back().second.x, -150);
  EXPECT_NEAR(frames.back().first, 0.675f, 0.03f);
}

// The clear bonus stands at the left edge too: the percent's flag comes in, and the score's panel below it.
TEST_P(TheRunnersWay, TheClearBonusComesInAtTheLeftEdge) {
  UIGameClearBonus& bonus = *Hud().clearBonus;
  EXPECT_EQ(bonus.GetNode().Parent(), UIGamePlayBase::Instance()->anchorLeft_Depth10);
  EXPECT_EQ(bonus.GetNode().LocalPosition(), Vec3(10, 76, 0));
  Hud().StartDisplayClearBonus(1234, 0.05f);
  const Node& percent = *bonus.GetNode().FindDescendant("body");
  const Node& score = *bonus.GetNode().FindDescendant("body_02");
  const auto expectAt = [](const Node& part, Vec2 place) {
    EXPECT_NEAR(part.LocalPosition().x, place.x, 0.01f) << part.Name();
    EXPECT_NEAR(part.LocalPosition().y, place.y, 0.01f) << part.Name();
  };
  expectAt(percent, {-450, 0});
  expectAt(score, {-290, -13.3f});
  EXPECT_TRUE(score.IsActiveInHierarchy());
  driver->Wait(0.5f);
  expectAt(percent, {-45, 0});
  expectAt(score, {42, -13.3f});
}

// What a player sees as the runner meets monsters and balls, on a common and a tall phone.
class PopUpsInARun : public RunTest {
 protected:
  static UIGamePlayCommon& Hud() { return *CommonHud(); }
  static std::string Total() {
    return Hud().GetNode().FindDescendant("lblTotalScore")->GetComponent<Label>()->PlainText();
  }
};

TEST_F(PopUpsInARun, TwoQuickKillsRaiseTheirPointsMakeAComboOfTwoAndRollTheTotal) {
  for (const glm::ivec2& size : {glm::ivec2{1280, 720}, glm::ivec2{1560, 720}}) {
    SCOPED_TRACE(size.x);
    options.size = size;
    Launch();
    Start({.course = "0 |" + std::string(120, '=') + "|"});
    Play("until UIGameScoreInfo");
    GameObjectManager& field = *GameObjectManager::Instance();
    for (const float ahead : {16.0f, 24.0f}) field.SetNewMonster("MONS_1_1", Runner().GetX() + ahead, 4);
    const std::vector<Ref<Monster>> monsters = field.GetNode().GetComponentsInChildren<Monster>();
    ASSERT_EQ(monsters.size(), 2U);

    monsters[0]->AddScore();
    const Ref<Node> points = driver->Until("UIGameScorePoint", 1);
    const float startY = points->LocalPosition().y;
    EXPECT_TRUE(points->FindDescendant("lblScorePoint")->GetComponent<Label>()->PlainText().starts_with("+"));
    driver->Wait(0.5f);
    monsters[1]->AddScore();

    std::set<std::string> totals;
    for (int frame = 0; frame < 60; ++frame) {
      driver->Step();
      totals.insert(Total());
    }
    EXPECT_GT(points->LocalPosition().y, startY);
    EXPECT_EQ(Monster::GetComboNum(), 2);
    driver->Expect("lblCombo", "2");
    // Up to the points of both, through at least one step between.
    EXPECT_EQ(Total(), Util::GetCommaString(MathDatas::RoundToLong(Score())));
    EXPECT_GE(totals.size(), 3U);
  }
}

TEST_F(PopUpsInARun, AHitFlashesTheEdgesOfTheScreen) {
  Start({.course = R"(
    f = FB
    flat*10
    4 |f   |
    0 |====|)"});
  Runner().SetMaxPower(100);
  Runner().SetPower(100);
  const Node& flash = *Hud().GetNode().FindDescendant("damageEffect")->FindDescendant("body");
  const Widget& edge = *flash.FindDescendant("sprites")->GetComponent<Widget>();
  driver->Until([] { return Runner().GetPower() < 100; }, "the ball to hit", 6);
  EXPECT_TRUE(flash.IsActiveInHierarchy());
  EXPECT_GT(edge.FinalAlpha(), 0.9f);
  // |sin(130°)| after a quarter of a second; once the half second is over it stays shown, clear.
  driver->Wait(0.25f);
  EXPECT_NEAR(edge.FinalAlpha(), 0.77f, 0.06f);
  driver->Wait(0.35f);
  EXPECT_TRUE(flash.IsActiveInHierarchy());
  EXPECT_EQ(edge.FinalAlpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, RedZoneAlert, testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1560, 720}));
INSTANTIATE_TEST_SUITE_P(Screens, TheRunnersWay, testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1560, 720}));

}  // namespace

}  // namespace tambrel
