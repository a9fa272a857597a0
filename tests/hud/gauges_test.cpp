#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "core/app/game_options.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/format.h"
#include "engine/render/animated_sprite.h"
#include "engine/templates/templates.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "run/hud/hud_parts.h"
#include "run/hud/hud_space.h"
#include "run/hud/ui_game_character_info.h"
#include "run/hud/ui_game_mini_map.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_score_info.h"
#include "run/hud/ui_game_skill.h"
#include "run/hud/ui_getting_item_info.h"
#include "run/hud/ui_power_gauge.h"
#include "run/hud/ui_power_gauge_new.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"
#include "socket/socket_manager.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

// Some twenty seconds of flat land.
std::string Flat() { return "0 |" + std::string(240, '=') + "|"; }

class Gauges : public RunTest {
 protected:
  // Returns once the start line has brought the gauges in.
  void StartWithHud(RunPlan plan = {}) {
    if (plan.course.empty()) plan.course = Flat();
    Start(plan);
    Play("until UIGameScoreInfo");
  }

  static UIGamePlayCommon& Hud() { return *CommonHud(); }
  static Node& Find(std::string_view name) { return *Hud().GetNode().FindDescendant(name); }
  static bool Shows(std::string_view name) { return Find(name).IsActiveInHierarchy(); }
  static std::string Text(std::string_view name) { return Find(name).GetComponent<Label>()->PlainText(); }
  static std::string Sprite(std::string_view name) { return Find(name).GetComponent<Image>()->SpriteName(); }
  // The row of ability icons, each "[sprite]", with "*" where an icon's effect is on.
  static std::string AbilityRow() {
    std::string shown;
    const Node& icons = Find("abilityObjs");
    for (int index = 0; index < icons.ChildCount(); ++index) {
      const Node& child = icons.Child(index);
      if (child.Name() == "abilityIcons") shown += "[" + child.GetComponent<Image>()->SpriteName() + "]";
      if (child.Name() == "effAbilityIcons") shown += child.IsActiveSelf() ? "*" : "";
    }
    return shown;
  }
};

TEST_F(Gauges, PassingATargetShowsTheNextToTheLastPoint) {
  StartWithHud();
  GamePlayData::Get().readyCutLineDatas = {
      {1, 1'000'000}, {2, 2'000'000}, {"[FF0000]Ada", "file:///etc/passwd", 5'000'000'001}};
  Hud().scoreInfo->SetScore(2'000'000);
  EXPECT_EQ(Text("lblNextRankTitleKor"), "[FF0000]Ada");
  EXPECT_EQ(Text("lblNextRankScore"), "5,000,000,001");
  Hud().scoreInfo->SetScore(5'000'000'000);
  EXPECT_TRUE(Shows("objNextRank"));
  Hud().scoreInfo->SetScore(5'000'000'001);
  EXPECT_FALSE(Shows("objNextRank"));
}

TEST_F(Gauges, EarnedBonusesTakeTurnsAndEndAtTheExactTotal) {
  StartWithHud();
  Stage().scoreData.AddChampionshipStartScore(100'000'001);
  for (const float points : {1234.5f, 0.5f}) {
    Hud().scoreInfo->SetEarnedBonus("STAGE_CLEAR", points);
    Stage().scoreData.AddBonusScore(points, true);
    Stage().RefreshScoreUI();
  }
  EXPECT_EQ(Text("lblEarnedBonus"), "+1,234");
  driver->Wait(3.5f);
  EXPECT_EQ(Text("lblEarnedBonus"), "+0");
  driver->Wait(3);
  EXPECT_TRUE(Shows("lblTotalScore"));
  EXPECT_EQ(Text("lblTotalScore"), "100,001,236");
}

// A breakdown of the rate that starts while an earned bonus counts takes over their shared timer and cuts the count
// short; the total never passes the score, and ends on it.
TEST_F(Gauges, ABreakdownDuringAnEarnedBonusCutsItsCountShort) {
  StartWithHud();
  Stage().scoreData.AddChampionshipStartScore(1000);
  Hud().scoreInfo->SetEarnedBonus("STAGE_CLEAR", 500);
  Stage().scoreData.AddBonusScore(500, true);
  Stage().RefreshScoreUI();
  const auto total = [] {
    std::string text = Text("lblTotalScore");
    std::erase(text, ',');
    return std::stod(text);
  };
  driver->Wait(2.2f);
  Hud().scoreInfo->StartGuildBuffRegionSubtract(80);
  const float start = StageClock::Get().time;
  double highest = 0;
  bool isCutShort = false;
  for (int frame = 0; frame < 90; ++frame) {
    driver->Step();
    highest = std::max(highest, total());
    // The breakdown's hold begins after its half-second fade, while the count had 0.3 s to go.
    const float since = StageClock::Get().time - start;
    if (since > 0.55f && since < 0.75f) isCutShort = Text("lblEarnedBonusSub").empty();
  }
  EXPECT_TRUE(isCutShort);
  EXPECT_EQ(highest, Score());
  EXPECT_EQ(total(), Score());
}

// The line under the rate is written the same in every language.
TEST_F(Gauges, AnEarnedBonusSaysWhereItCameFrom) {
  StartWithHud();
  GameOptions::SetLanguageOption(0);
  Hud().scoreInfo->SetEarnedBonus("STAGE_CLEAR", 1234.5f);
  EXPECT_EQ(Text("lblEarnedBonusSub"), "CLEAR BONUS +1,234");
  EXPECT_FALSE(Shows("uiScoreBonusFace"));
  driver->Wait(3.5f);
  Hud().scoreInfo->SetEarnedBonus("C002", 20);
  EXPECT_EQ(Text("lblEarnedBonusSub"), "PARTY BONUS +20");
  EXPECT_TRUE(Shows("uiScoreBonusFace"));
}

// A story run's panel shows grade letters, and names the next grade the same in every language.
TEST_F(Gauges, TheGradeLadderNamesTheNextGrade) {
  StartWithHud();
  GameOptions::SetLanguageOption(0);
  GamePlayData& play = GamePlayData::Get();
  const std::string playMode = std::exchange(play.readyPlayMode, "StoryMode");
  play.readyCutLineDatas = {{"B", 2500}, {"A", 4000}};
  Hud().scoreInfo->Init();
  play.readyPlayMode = playMode;
  EXPECT_EQ(Text("lblGrade_My"), "C");
  EXPECT_EQ(Text("lblNextRankTitleEng"), "B Rank");
  EXPECT_EQ(Text("lblNextRankScore"), "2,500");
}

TEST_F(Gauges, ALostGuildBonusIsCountedOutOfTheRate) {
  StartWithHud();
  driver->Wait(0.1f);
  const int rate = std::stoi(Text("lblScoreBonus"));
  Hud().scoreInfo->StartGuildBuffRegionSubtract(80);
  driver->Wait(1);
  EXPECT_EQ(Text("lblScoreBonus"), std::to_string(rate + 80));
  EXPECT_EQ(Text("lblGuildRegionBonusSub"), "Guild region -80%");
  // The fade ends on its last frame, a step short of full.
  const float alpha = Find("lblGuildRegionBonusSub").GetComponent<Label>()->Alpha();
  EXPECT_GT(alpha, 0.8f);
  EXPECT_LT(alpha, 1);
  driver->Wait(2.2f);
  EXPECT_EQ(Text("lblScoreBonus"), std::to_string(rate));
  EXPECT_EQ(Text("lblGuildRegionBonusSub"), "");
}

TEST_F(Gauges, AMagnetShowsItsNoticeAndKeepsItsIconUntilItEnds) {
  StartWithHud({.course = "m = MAG\n4 |m|\n" + Flat()});
  RunTo(2);
  driver->Wait(0.2f);
  EXPECT_TRUE(Shows("lblItemInfo"));
  EXPECT_EQ(Text("lblItemInfo") + " " + Text("lblItemInfo_sec"), "Magnet 10s");
  // As it floats away, its icon and description fade; its plate and duration stay until it goes.
  const Label& description = *Find("lblItemInfo").GetComponent<Label>();
  driver->Until([&] { return description.FinalAlpha() < 0.6f; }, "the notice's fade", 2);
  EXPECT_LT(Find("sprAni").GetComponent<AnimatedSprite>()->alpha, 1);
  EXPECT_EQ(Find("sprlbl_Bg").GetComponent<Widget>()->FinalAlpha(), 1);
  EXPECT_EQ(Find("lblItemInfo_sec").GetComponent<Widget>()->FinalAlpha(), 1);
  driver->Wait(7.9f);
  EXPECT_FALSE(Shows("lblItemInfo"));
  EXPECT_EQ(Sprite("abilityIcons"), "Ingame_Item_Magnet");
  driver->Wait(1.2f);
  EXPECT_EQ(Sprite("abilityIcons"), "");
}

// The row of icons, with each one's effect, as a player sees it after each kind of change to the timers.
TEST_F(Gauges, TheAbilityRowFollowsEachChangeOfItsTimers) {
  StartWithHud();
  using Type = UIGameCharacterInfo::AbilityUITypes;
  UIGameCharacterInfo& panel = *Hud().charInfo;
  const auto row = &Gauges::AbilityRow;
  const std::string empty = "[][][][][][][][]";
  const auto addFor = [&](Type type, float seconds) { panel.AddAbilityTime(type, StageClock::Get().time + seconds); };

  addFor(Type::Magnet, 0.5f);
  addFor(Type::Giant, 1.5f);
  driver->Wait(0.1f);
  EXPECT_EQ(row(), "*[Ingame_Item_Magnet]*[Ingame_Item_GiantPortion][][][][][][]");
  driver->Wait(0.6f);
  EXPECT_EQ(row(), "*[Ingame_Item_GiantPortion][][][][][][][]");
  // The same types in another order.
  addFor(Type::Magnet, 3);
  driver->Wait(0.1f);
  EXPECT_EQ(row(), "*[Ingame_Item_GiantPortion]*[Ingame_Item_Magnet][][][][][][]");
  addFor(Type::Giant, 5);
  driver->Wait(0.1f);
  EXPECT_EQ(row(), "*[Ingame_Item_Magnet]*[Ingame_Item_GiantPortion][][][][][][]");

  // A panel set up anew shows the same row again once it is asked to.
  panel.Init();
  EXPECT_EQ(row(), "*" + std::string("[]*[]") + "[][][][][][]");
  addFor(Type::Magnet, 3);
  addFor(Type::Giant, 5);
  driver->Wait(0.1f);
  EXPECT_EQ(row(), "*[Ingame_Item_Magnet]*[Ingame_Item_GiantPortion][][][][][][]");
  driver->Wait(5);
  EXPECT_EQ(row(), empty);
}

// In a race the other racers' runners start their skills as their reports come; the row is the player's own.
TEST_F(Gauges, AnotherRunnersSkillsStayOffThePlayersAbilityRow) {
  StartWithHud();
  const std::string before = AbilityRow();
  Player& local = Runner();
  const Ref<Player> racer = local.GetNode().Clone(local.GetNode().Parent())->GetComponent<Player>();
  racer->Init();
  racer->StartSkill(SkillType::GIANT, 5);
  racer->StartSkill(SkillType::MAGNET, 5);
  driver->Wait(0.1f);
  EXPECT_EQ(AbilityRow(), before);
  local.StartSkill(SkillType::MAGNET, 5);
  driver->Wait(0.1f);
  EXPECT_NE(AbilityRow().find("[Ingame_Item_Magnet]"), std::string::npos);
}

// The count beside the lives' bar follows the runner's power up and down; an empty bar keeps the count it drained
// through.
TEST_F(Gauges, TheLivesCountFollowsThePower) {
  StartWithHud();
  const Label& count = *Hud().charInfo->powerGauge->lblLife;
  Runner().SetMaxPower(150);
  for (const auto& [power, shown] :
       {std::pair{120.0f, "x2"}, {60.0f, "x1"}, {149.0f, "x2"}, {0.0f, "x0"}, {50.0f, "x1"}}) {
    Runner().SetPower(power);
    driver->Wait(2);
    EXPECT_EQ(count.PlainText(), shown) << power;
  }
}

// The ring, which no screen of the run places, set up over a run and stepped by hand as its owner would.
TEST_F(Gauges, TheRingFillsOncePerHundredAndFlashesAsItPassesAHundred) {
  StartWithHud();
  Runner().SetMaxPower(300);
  const Ref<UIPowerGauge> ring =
      LoadHudPart<UIPowerGauge>("UIInGame/UIPowerGauge", UIGamePlayBase::Instance()->pnlDepth31);
  const Node& node = ring->GetNode();
  const auto shows = [&](std::string_view name) { return node.FindDescendant(name)->IsActiveSelf(); };
  const auto sprite = [&](std::string_view name) {
    return node.FindDescendant(name)->GetComponent<Image>()->SpriteName();
  };
  const auto refresh = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      driver->Step();
      ring->Refresh();
    }
  };

  // Set up without power: the shield shows, and the skull waits for the first refresh.
  Runner().SetPower(0);
  ring->Init();
  EXPECT_TRUE(shows("sprPowerIcon"));
  EXPECT_FALSE(shows("sprSkullIcon"));
  refresh(1);
  EXPECT_TRUE(shows("sprSkullIcon"));
  EXPECT_FALSE(shows("sprPowerIcon"));

  // At exactly a hundred the second round begins at the ring's start, over a full first round.
  Runner().SetPower(100);
  ring->Init();
  EXPECT_FALSE(shows("sprBar_Under"));
  refresh(1);
  EXPECT_FLOAT_EQ(node.FindDescendant("pgbPower")->GetComponent<Slider>()->Value(), 0.05f);
  EXPECT_EQ(sprite("sprBar"), "Ingame_Gauge_x2");
  EXPECT_TRUE(shows("sprBar_Under"));
  EXPECT_EQ(sprite("sprBar_Under"), "Ingame_Gauge_x1");
  EXPECT_EQ(node.FindDescendant("lblLife")->GetComponent<Label>()->PlainText(), "1");
  EXPECT_FALSE(shows("effectPowerObj"));

  // Rising through a hundred flashes the shield; rising within one does not.
  for (const auto& [from, to, flashes] : {std::tuple{199.0f, 201.0f, true}, {120.0f, 180.0f, false}}) {
    Runner().SetPower(from);
    ring->Init();
    Runner().SetPower(to);
    refresh(60);
    EXPECT_EQ(shows("effShield"), flashes) << from << " to " << to;
  }
}

TEST_F(Gauges, TheScoreBonusGlowsEachTimeItRuns) {
  StartWithHud();
  const auto glows = [] { return Shows("effectScoreBonus") || Shows("effectScoreBonusLow"); };
  for (int round = 0; round < 2; ++round) {
    Runner().StartSkill(SkillType::SCOREBONUS, 0.5f);
    driver->Wait(0.2f);
    EXPECT_TRUE(glows()) << round;
    driver->Wait(0.6f);
    EXPECT_FALSE(glows()) << round;
  }
}

// In a race the other runners' skills run on their own slots; the icons are the player's runner's alone.
TEST_F(Gauges, ARivalsSkillsShowNoIcon) {
  StartWithHud();
  const Ref<Player> rival = Templates::Instantiate("Stage/Runner")->GetComponentInChildren<Player>();
  rival->ChangeCharAniObject(ResourceManager::Instance()->CreateCharacterAnimation("C002_C1"));
  rival->Init();
  rival->StartSkill(SkillType::MAGNET, 5);
  rival->StartSkill(SkillType::GIANT, 5);
  driver->Wait(0.2f);
  EXPECT_TRUE(rival->IsMagnet());
  EXPECT_EQ(Sprite("abilityIcons"), "");

  Runner().StartSkill(SkillType::MAGNET, 5);
  driver->Wait(0.2f);
  EXPECT_EQ(Sprite("abilityIcons"), "Ingame_Item_Magnet");
}

// A missing clip or text is a fault, which fails the test.
TEST_F(Gauges, EveryNoticeHasItsIconAndTexts) {
  StartWithHud();
  std::vector<std::string> names = {"magnet1", "ogc1",   "mgc1",  "fever1", "score1",  "bubble1",
                                    "candy1",  "giant1", "giant", "shiled", "energy1", "energy2"};
  for (int pet = 1; pet <= 15; ++pet) names.push_back(Format("P{0:D3}", pet));
  for (const std::string& name : names) {
    Hud().gettingItemInfo->Init();
    Hud().gettingItemInfo->StartDisplayItem(name);
    driver->Wait(0.05f);
    // A pet without a row of its own, and the short giant, show their icons alone.
    EXPECT_EQ(Text("lblItemInfo").empty(), name == "P003" || name == "giant1") << name;
  }
}

TEST_F(Gauges, TheRelayNoticeGoesAheadOfTheQueueAndStartsTheRelay) {
  StartWithHud({.relay = "C002"});
  for (const char* item : {"magnet", "score", "fever"}) Hud().gettingItemInfo->StartDisplayItem(item);
  driver->Wait(0.1f);
  Runner().StartDie(Player::DIE_TYPE::DAMAGE);
  Play("until uiface");
  EXPECT_EQ(Text("lblItemInfo_sec"), "Lv.1 Marlo");
  EXPECT_EQ(Stage().relayCount, 0);
  driver->Wait(1.2f);
  EXPECT_EQ(Stage().relayCount, 1);
  EXPECT_EQ(Sprite("sprSkillbtn02"), "Bt_Skill_Isa_01");
  driver->Wait(2.6f);
  EXPECT_FALSE(Shows("lblItemInfo"));
}

// A relay character that cannot run is still announced, greyed; nobody takes over and the run is lost.
TEST_F(Gauges, ALockedRelayCharactersNoticeEndsTheRun) {
  StartWithHud({.relay = "C002"});
  GameData::Get().GetCharacterData("C002")->isOpen = false;
  Runner().StartDie(Player::DIE_TYPE::FALL);
  Play("until uiface");
  EXPECT_EQ(Text("lblItemInfo_sec"), "Lv.0 Marlo");
  EXPECT_FALSE(Stage().IsGameEndProcessing());
  driver->Wait(1.2f);
  EXPECT_TRUE(Stage().IsGameEndProcessing());
  EXPECT_EQ(Stage().relayCount, 0);
  EXPECT_TRUE(Runner().IsDying());
}

// A pet's points stand further right than an item's amount. Only an item's notice places the second label, so the
// relay's notice right after them finds it there, and the next item puts it back.
TEST_F(Gauges, TheSecondLabelMovesOnlyForAnItem) {
  StartWithHud({.relay = "C002"});
  Hud().gettingItemInfo->StartDisplayPetSkill("P009", 500);
  driver->Wait(0.1f);
  EXPECT_EQ(Find("lblItemInfo_sec").LocalPosition().x, 255);
  Runner().StartDie(Player::DIE_TYPE::DAMAGE);
  Play("until uiface");
  EXPECT_EQ(Text("lblItemInfo_sec"), "Lv.1 Marlo");
  EXPECT_EQ(Find("lblItemInfo_sec").LocalPosition().x, 255);
  driver->Wait(4);
  Hud().gettingItemInfo->StartDisplayItem("magnet");
  driver->Wait(0.1f);
  EXPECT_EQ(Find("lblItemInfo_sec").LocalPosition().x, 177.5f);
}

// A fallen party member's notice centres the bar on its text, the picture a little below the icon's place. The relay
// notice after it puts the relay character's face where the icon plays, and leaves the bar as the notice before left
// it.
TEST_F(Gauges, ADeathNoticeCentresTheBarAndTheRelayNoticeAfterItLeavesItThere) {
  StartWithHud({.relay = "C002"});
  auto member = std::make_shared<ChampionshipPartyPlayerData>();
  member->playerId = "racer-b";
  member->nickName = "Bo";
  member->photoUrl = "N";
  member->curStage = 2;
  GameData::Get().championshipPartyPlayerDatas.Add(member->playerId, member);
  const Ref<SocketManager> sockets = SocketManager::Instance();
  ASSERT_TRUE(sockets);
  sockets->SetGameState(SocketManager::GAME_STATE::GAME_PLAY);
  Hud().gettingItemInfo->StartDisplayDiePlayer("racer-b");
  Play("until uiface");
  sockets->SetGameState(SocketManager::GAME_STATE::NONE);

  const auto part = [](std::string_view name) -> Node& {
    return *Hud().gettingItemInfo->GetNode().FindDescendant(name);
  };
  Node& bar = part("body");
  const float textWidth = part("lblItemInfo").GetComponent<Label>()->Width();
  const Vec3 icon = part("sprAni").LocalPosition();
  EXPECT_FLOAT_EQ(bar.LocalPosition().x, (textWidth - 274) * -0.5f);
  EXPECT_FLOAT_EQ(part("sprlbl_Bg").GetComponent<Widget>()->Width(), textWidth + 20);
  EXPECT_EQ(part("uiface").LocalPosition(), Vec3(icon.x, -1.1f, 0));

  Runner().StartDie(Player::DIE_TYPE::DAMAGE);
  driver->Until([] { return Text("lblItemInfo_sec") == "Lv.1 Marlo"; }, "the relay's notice", 4);
  EXPECT_FLOAT_EQ(bar.LocalPosition().x, (textWidth - 274) * -0.5f);
  EXPECT_FLOAT_EQ(part("sprlbl_Bg").GetComponent<Widget>()->Width(), textWidth + 20);
  EXPECT_EQ(part("uiface").LocalPosition(), icon);
}

TEST_F(Gauges, TheSkillButtonFillsAndFiresWhileJumpIsHeld) {
  StartWithHud();
  const Slider& gauge = *Hud().uiSkill->barSkillGauge;
  Runner().AddSkillPoint(Runner().GetMaxSkillPoint() / 2, true);
  driver->Wait(1);
  EXPECT_NEAR(gauge.Value(), 0.5f, 0.15f);
  driver->PressKey(Key::S);
  EXPECT_EQ(Counters().charskill_count, 0);

  Runner().AddSkillPoint(Runner().GetMaxSkillPoint(), false);
  driver->Wait(0.1f);
  EXPECT_EQ(gauge.Value(), 1);
  EXPECT_TRUE(Shows("effect_skill_on"));
  Press();
  driver->PressKey(Key::S);
  driver->Wait(0.1f);
  EXPECT_TRUE(Runner().IsAir());
  EXPECT_EQ(Counters().charskill_count, 1);
  EXPECT_LT(gauge.Value(), 0.1f);
}

// The ready face pops to 1.35 and settles at 1.2. Spent during the pop, the skill empties the gauge and sets the face
// to 1, but the pop runs on: the face keeps the size it leaves until the next empty gauge sets it again.
TEST_F(Gauges, TheReadyFacePopsAndAResetDoesNotCutThePopShort) {
  StartWithHud();
  UIGameSkill& button = *Hud().uiSkill;
  const Node& face = button.sprSkillbtn01->GetNode();
  button.SetSkillBtnGauge(1);
  driver->Wait(0.05f);
  EXPECT_GT(face.LocalScale().x, 1.1f);
  button.SetSkillBtnGauge(0);
  EXPECT_EQ(face.LocalScale().x, 1);
  driver->Wait(0.4f);
  EXPECT_NEAR(face.LocalScale().x, 1.2f, 0.02f);
  button.SetSkillBtnGauge(0);
  EXPECT_EQ(face.LocalScale().x, 1);
}

// Points just short of full leave the skill unready: a release would fire nothing, so the button neither sounds nor
// shows it ready, however close its gauge comes.
TEST_F(Gauges, PointsJustShortOfFullDoNotShowTheSkillReady) {
  StartWithHud();
  GamePlay::Instance()->recoverSkillPoint = 0;
  Runner().AddSkillPoint(Runner().GetMaxSkillPoint() * 0.995f - Runner().GetCurSkillPoint(), false);
  driver->Wait(7);
  EXPECT_GT(Hud().uiSkill->barSkillGauge->Value(), 0.99f);
  EXPECT_LT(Runner().GetCurSkillPoint(), Runner().GetMaxSkillPoint());
  EXPECT_FALSE(Shows("effect_skill_on"));
}

TEST_F(Gauges, ACountSkillStoresEachFullGaugeUpToItsLimit) {
  StartWithHud({.character = "C007"});
  const int limit = Runner().GetMaxSkillCount();
  ASSERT_GT(limit, 1);
  for (int filled = 1; filled <= limit + 1; ++filled) {
    Runner().AddSkillPoint(Runner().GetMaxSkillPoint() - Runner().GetCurSkillPoint(), false);
    driver->Wait(0.1f);
    EXPECT_EQ(Text("lblSkillCount"), std::to_string(std::min(filled, limit)));
  }
  Play("tap btnTouchSkill");
  driver->Wait(0.1f);
  EXPECT_EQ(Text("lblSkillCount"), std::to_string(limit - 1));
}

TEST_F(Gauges, TheMiniMapFollowsTheRunAndStacksRunnersOfOtherStages) {
  StartWithHud({.course = "2 |" + std::string(200, ' ') + "E|\n" + Flat()});
  RunTo(100);
  UIGameMiniMap& map = *Hud().miniMap;
  const Node& road = Find("objCommon");
  const Node& rival = road.Child(1);
  // Its dot on the road, after the plate, its holder, the past road and the first runner's dot.
  const Node& rivalDot = Find("sprRoad_Past").Parent()->Child(4);
  ASSERT_EQ(rivalDot.Name(), "sprRoadPositions");
  EXPECT_NEAR(Stage().GetStageDistanceRate(0), 0.55f, 0.15f);
  EXPECT_NEAR(road.Child(0).LocalPosition().x, Stage().GetStageDistanceRate(0) * 558 + 5, 0.01f);

  // A value given again after its icon was stacked, or after the road was set up again, still places it.
  for (const auto& [value, parent] : {std::pair{0.5f, "objCommon"},
                                      {1.0f, "gridUp"},
                                      {0.5f, "objCommon"},
                                      {-0.1f, "gridDown"},
                                      {0.5f, "objCommon"},
                                      {0.5f, "objCommon"}}) {
    map.SetIconPos(1, value);
    EXPECT_EQ(rival.Parent()->Name(), parent) << value;
    EXPECT_TRUE(rival.IsActiveSelf()) << value;
    EXPECT_EQ(rivalDot.IsActiveSelf(), std::string_view(parent) == "objCommon") << value;
  }
  EXPECT_EQ(rival.LocalPosition(), Vec3(284, 0, 0));
  EXPECT_EQ(rivalDot.LocalPosition().x, 288);
  map.Init();
  EXPECT_FALSE(rival.IsActiveSelf());
  map.SetIconPos(1, 0.5f);
  EXPECT_TRUE(rival.IsActiveSelf() && rivalDot.IsActiveSelf());
  EXPECT_EQ(rival.LocalPosition(), Vec3(284, 0, 0));

  // A portrait is the face of the very code given: a character's own, or a costume's.
  const TextureImage& portrait = *rival.FindDescendant("textureFaces")->GetComponent<TextureImage>();
  for (const char* code : {"C003", "C003_C2"}) {
    map.SetFace(1, code);
    EXPECT_TRUE(portrait.IsActiveSelf()) << code;
    EXPECT_EQ(portrait.texture, ResourceManager::GetFaceImage(code)) << code;
  }
  map.SetFace(1, "DIE");
  EXPECT_FALSE(portrait.IsActiveSelf());
}

// Its stage label and the gauge's captions are written the same in every language.
TEST_F(Gauges, TheMiniMapsWordsStandAsTheyAreInEveryLanguage) {
  StartWithHud();
  GameOptions::SetLanguageOption(0);
  UIGameMiniMap& map = *Hud().miniMap;
  map.Init();
  EXPECT_EQ(Text("lblStageNum"), "STAGE 1");
  map.StartCandyWorld(1);
  EXPECT_EQ(Text("lblCalculating"), "CANDY WORLD");
  map.EndCandyWorld();
  driver->Wait(1);
  map.StartCalculate(Runner().GetIndexX() + 50);
  EXPECT_EQ(Text("lblCalculating"), "CALCULATING");
}

TEST_F(Gauges, TheCandyGaugeLastsForTheAddedTimeAndGivesTheRoadBack) {
  StartWithHud();
  const float candyStart = StageClock::Get().time;
  Hud().miniMap->StartCandyWorld(1);
  Hud().miniMap->AddCandyWorldTime(1);
  // Its caption blinks once a second, at its own size.
  const Label& caption = *Find("lblCalculating").GetComponent<Label>();
  float faintest = 1;
  float brightest = 0;
  for (driver->Wait(0.4f); StageClock::Get().time < 1.4f + candyStart; driver->Step()) {
    faintest = std::min(faintest, caption.Alpha());
    brightest = std::max(brightest, caption.Alpha());
    EXPECT_EQ(caption.GetNode().LocalScale(), Vec3(1));
  }
  EXPECT_LT(faintest, 0.1f);
  EXPECT_GT(brightest, 0.9f);
  driver->Wait(1.8f + candyStart - StageClock::Get().time);
  EXPECT_TRUE(Shows("objCalculate"));
  EXPECT_FALSE(Shows("objNormal"));
  // While the gauge folds away, the next stage's bar opens beneath it.
  driver->Wait(0.4f);
  EXPECT_TRUE(Shows("objCalculate"));
  EXPECT_TRUE(Shows("objNormal"));
  driver->Wait(0.3f);
  EXPECT_FALSE(Shows("objCalculate"));
  EXPECT_TRUE(Shows("objNormal"));
  EXPECT_EQ(Find("sprIcons").LocalScale().x, 1);
}

}  // namespace
}  // namespace tambrel
