/*
 * Fills the global GameData with a room's members, starts a championship or battle race, and reads
 * the waiting info back from its nodes by path and component. The start methods sign in first,
 * because the room takes the local player's id from WebServer, and call SetWaitingInfo last, once
 * the race has its HUD. From then on a test changes GameData and calls Info().Init() to have the
 * boxes and the top filled anew. Info() finds the panel in either kind of race, so the same
 * helpers serve both.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_user_data.h"
#include "engine/base/color.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "hud/battle_fixture.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_champ.h"
#include "run/hud/ui_game_waiting_info.h"
#include "run/runner/character_animation/character_animation.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

// The expected colours below come with six digits as well as eight, so the parser has to take
// both.
Color Hex(const char* hex) { return Color::FromHex(hex).value(); }

// The room as the lobby server left it: the local player second, the leader first, as a room's slots may hold them.
class WaitingInfoTest : public BattleTest {
 protected:
  // One row of the room as a test writes it. An empty id stands for the local player, whose id is
  // not known until the sign-in.
  struct Member {
    std::string id;
    std::string name;
    std::string guild;
    int level;
    int startStage;
    bool isLeader;
  };

  // Replaces the whole room record, keeping the order given. Nothing here refreshes the panel, so
  // a test that swaps the room during a race calls Info().Init() afterwards.
  void SetRoom(const std::vector<Member>& members) {
    auto room = std::make_shared<ChampionshipPartyRoomData>();
    for (const Member& member : members) {
      auto ready = std::make_shared<ChampionshipPartyReadyPlayerData>();
      // The own id is read at this moment and not when the panel is filled, so the sign-in has to
      // come before.
      ready->playerId = member.id.empty() ? WebServer::Instance()->UserID() : member.id;
      ready->nickName = member.name;
      ready->guildName = member.guild;
      ready->level = member.level;
      ready->startStage = member.startStage;
      ready->isLeader = member.isLeader;
      ready->photoUrl = "N";
      room->AddChampionshipPartyReadyPlayer(std::move(ready));
    }
    GameData::Get().championshipPartyRoomData = std::move(room);
  }
  void SetFourMembers() {
    // Levels and start stages differ in every row, so a box filled from the wrong member shows.
    // Two members have a guild and two have none, which covers both texts of the guild label.
    SetRoom({{"racer-b", "Bibi", "Comets", 31, 4, true},
             {"", "Me", "", 7, 1, false},
             {"racer-c", "Coco", "", 12, 2, false},
             {"racer-d", "Dodo", "Comets", 50, 9, false}});
  }

  // The championship run of the lobby's start button, held before its start as a room's race is.
  void StartChampionshipRace() {
    if (!driver) Launch();
    Play("signin");
    kHudShots.UseLanguage();
    SetFourMembers();
    // These have to stand before SetWaitingInfo. They come back in the top bar as the number 3, a
    // slider at 0.4 and the name, and the 3 is also the argument of the info line.
    GameData::Get().championshipPartyBonusByRankBouns = 3;
    GameData::Get().championshipPartyBonusByRankGauge = 0.4f;
    GameData::Get().championshipPartyBonusByRankName = "Strollers";
    Start({.course = "0 |" + std::string(400, '=') + "|"});
    UIGamePlayBase::Instance()->uiChamp->SetWaitingInfo();
  }
  // The mode goes to the race and the battle id to GameData. They are separate, so a test can
  // later change the id alone and have the panel name another battle while the same race goes on.
  void StartBattleRace(const std::string& mode, const std::string& battle) {
    if (!driver) Launch();
    Play("signin");
    kHudShots.UseLanguage();
    // The room is set after the party is made, so that the four members below are the ones in
    // place when the panel is filled.
    MakeParty(0);
    SetFourMembers();
    GameData::Get().battleID = battle;
    Start({.course = "0 |" + std::string(400, '=') + "|", .mode = mode});
    Battle().SetWaitingInfo();
  }

  // A HUD with uiChamp is a championship's and holds the panel there; without it the panel is the
  // battle's. The reference points into the present HUD, so take it again after another race has
  // started.
  static UIGameWaitingInfo& Info() {
    const Ref<UIGamePlayBase> hud = UIGamePlayBase::Instance();
    return hud->uiChamp ? *hud->uiChamp->uiWaitingInfo : *Battle().uiWaitingInfo;
  }
  static Ref<Node> Part(std::string_view path) { return Info().GetNode().FindChild(path); }
  // The boxes share one name and have other nodes beside them, such as lblWaiting, hence the
  // filter. Hidden boxes are not filtered out here: tests count four and then ask which of them
  // show.
  static std::vector<Ref<Node>> Boxes() {
    std::vector<Ref<Node>> boxes;
    for (const Ref<Node>& child : Part("playerInfos")->Children()) {
      if (child->Name() == "playerInfo") boxes.push_back(child);
    }
    return boxes;
  }
  static Ref<Node> In(const Ref<Node>& box, std::string_view name) { return box->FindChild(name); }
  // The name may be a path below the box, as with objStartStage/lblStartStage, and has to lead to
  // a node with a Label.
  static std::string TextIn(const Ref<Node>& box, std::string_view name) {
    return In(box, name)->GetComponent<Label>()->PlainText();
  }
  // Looks at the parents too: a node that is itself active counts as hidden once its parent is.
  // The waiting text below playerInfos is checked in this way.
  static bool Shown(const Ref<Node>& node) { return node->IsActiveInHierarchy(); }
};

TEST_F(WaitingInfoTest, AChampionshipRaceListsTheRoomInItsOrderWithTheLeaderAndThePartyBonus) {
  StartChampionshipRace();
  // The race has already filled the panel once, so this entry shows only after the Init below. It
  // names racer-d, the last member, and so only the fourth box may get the mark.
  GameData::Get().top100ChampionshipUserDatas.push_back(std::make_shared<GameUserData>());
  GameData::Get().top100ChampionshipUserDatas.back()->userID = "racer-d";
  Info().Init();
  kHudShots.Take(*driver, "waiting_info_championship");

  const std::vector<Ref<Node>> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 4u);
  // A null guild means that the box shows the text for having none.
  const struct {
    const char* name;
    const char* level;
    const char* guild;
    const char* stage;
    bool host;
    bool own;
    bool top100;
  } expected[] = {{"Bibi", "Rank.31", "Comets", "4", true, false, false},
                  {"Me", "Rank.7", nullptr, "1", false, true, false},
                  {"Coco", "Rank.12", nullptr, "2", false, false, false},
                  {"Dodo", "Rank.50", "Comets", "9", false, false, true}};
  const std::string noGuild = TextDataManager::GetText("TEXT_GUILD_NOT_EXIST");
  for (size_t index = 0; index < boxes.size(); ++index) {
    SCOPED_TRACE(index);
    const Ref<Node>& box = boxes[index];
    const auto& want = expected[index];
    EXPECT_TRUE(Shown(box));
    EXPECT_EQ(TextIn(box, "lblName"), want.name);
    EXPECT_EQ(TextIn(box, "lblLevel"), want.level);
    EXPECT_EQ(TextIn(box, "lblGuildName"), want.guild ? want.guild : noGuild);
    EXPECT_EQ(TextIn(box, "objStartStage/lblStartStage"), want.stage);
    EXPECT_EQ(Shown(In(box, "objHost")), want.host);
    EXPECT_EQ(Shown(In(box, "sprChampTop100")), want.top100);
    EXPECT_FALSE(Shown(In(box, "sprThemaTop100")));
    // The mark stands at 40 here, beside the start stage. In a battle, where the start stage is
    // hidden, it stands at 90.
    EXPECT_EQ(In(box, "sprChampTop100")->LocalPosition().x, 40);
    // Only the own box has the warm gradient, wherever it stands.
    const Image& top = *In(box, "sprBgTop")->GetComponent<Image>();
    EXPECT_EQ(top.gradientLeft, want.own ? Hex("ED960EFF") : Color::White());
    EXPECT_EQ(top.color, want.own ? Hex("FFFFFF") : Hex("0F1734E5"));
    EXPECT_EQ(In(box, "lblName")->GetComponent<Label>()->color, want.own ? Hex("675E5A") : Hex("5070D2FF"));
  }
  // The room was given an empty id in this place, so this also shows that the real one was filled
  // in.
  EXPECT_EQ(Info().GetUserIds()[1], WebServer::Instance()->UserID());

  EXPECT_TRUE(Shown(Part("movingTop")));
  EXPECT_FALSE(Shown(Part("movingBattleTop")));
  EXPECT_EQ(Part("movingTop")->FindDescendant("lblRoomBouns")->GetComponent<Label>()->PlainText(), "3");
  EXPECT_EQ(Part("movingTop")->FindDescendant("lblRoomName")->GetComponent<Label>()->PlainText(), "Strollers");
  EXPECT_FLOAT_EQ(Part("movingTop")->FindDescendant("sldRoomBouns")->GetComponent<Slider>()->Value(), 0.4f);
  EXPECT_EQ(Part("movingTop/lblInfo")->GetComponent<Label>()->PlainText(),
            TextDataManager::GetText("TEXT_INGAME_WAITING_INFO", 3));
  EXPECT_EQ(Part("playerInfos/lblWaiting")->GetComponent<Label>()->PlainText(),
            TextDataManager::GetText("UI_GAME_WATING_INFO_WAITING"));

  // One who leaves takes only the own box away.
  Info().HidePlayerInfo("racer-c");
  // An id that no box has must leave the other boxes as they are.
  Info().HidePlayerInfo("somebody-else");
  EXPECT_TRUE(Shown(boxes[0]) && Shown(boxes[1]) && Shown(boxes[3]));
  EXPECT_FALSE(Shown(boxes[2]));

  // At the start the boxes go and the parts slide off the screen, from where the race has shown them.
  Info().AllPlayerReady();
  // Read before any time has passed, so these are the places where the slide begins. After the
  // wait the top has gone from 262 up to 450 and the bottom from -278 down to -376.
  EXPECT_EQ(Part("movingTop")->LocalPosition(), Vec3(0, 262, 0));
  EXPECT_EQ(Part("movingBottom")->LocalPosition(), Vec3(0, -278, 0));
  EXPECT_FALSE(Shown(Part("playerInfos")));
  EXPECT_FALSE(Shown(Part("playerInfos/lblWaiting"))) << "the waiting text leaves with the boxes";
  Play("wait 0.6");
  EXPECT_EQ(Part("movingTop")->LocalPosition(), Vec3(0, 450, 0));
  EXPECT_EQ(Part("movingBottom")->LocalPosition(), Vec3(0, -376, 0));
  // Only the parts have left: the panel's own node stays active.
  EXPECT_TRUE(Info().IsActiveInHierarchy());
}

TEST_F(WaitingInfoTest, AFifthMemberIsLeftOutAndBoxesWithoutAMemberStayHidden) {
  StartChampionshipRace();
  // A record that holds more than a room can is cut to the first four.
  SetRoom({{"racer-b", "Bibi", "", 1, 1, true},
           {"", "Me", "", 2, 1, false},
           {"racer-c", "Coco", "", 3, 1, false},
           {"racer-d", "Dodo", "", 4, 1, false},
           {"racer-e", "Eve", "", 5, 1, false}});
  Info().Init();
  const std::vector<Ref<Node>> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(TextIn(boxes[3], "lblName"), "Dodo");
  EXPECT_EQ(Info().GetUserIds()[3], "racer-d");

  // From four members down to two: the second Init has to clear what the first one left in the
  // last two boxes and ids. The leader is now second, so the host mark must follow isLeader and
  // not the first place.
  SetRoom({{"", "Me", "", 2, 3, false}, {"racer-b", "Bibi", "", 1, 5, true}});
  Info().Init();
  // These are the nodes found before the second Init, so it has to fill the same boxes again
  // rather than make new ones.
  EXPECT_TRUE(Shown(In(boxes[1], "objHost")));
  EXPECT_FALSE(Shown(boxes[2]) || Shown(boxes[3]));
  EXPECT_EQ(Info().GetUserIds()[2], "");
}

TEST_F(WaitingInfoTest, ABattleShowsItsKindAndDifficultyWithoutHostsOrStartStages) {
  StartBattleRace("speedrun", "SPEEDRUN");
  // The first member gets the mark this time, which the end of each round looks for in the first
  // box.
  GameData::Get().top100ChampionshipUserDatas.push_back(std::make_shared<GameUserData>());
  GameData::Get().top100ChampionshipUserDatas.back()->userID = "racer-b";
  const struct {
    const char* battle;
    const char* name;
    const char* difficulty;
    const char* colour;
    const char* shadow;
  } cases[] = {{"HUNTING_BOOMERANG", "BOOMERANG", "HARD", "E86262", "FFD79E"},
               {"SURVIVAL_REDZONE", "RED ZONE", "REVERSE", "9C71E6", "FFBFC3"},
               {"SURVIVAL", "SURVIVOR", "NORMAL", "E86262", "FFBFC3"},
               {"SPEEDRUN", "SPEED RUN", "EASY", "46AE83", "B2D4FC"}};
  for (const auto& want : cases) {
    SCOPED_TRACE(want.battle);
    GameData::Get().battleID = want.battle;
    Info().Init();

    EXPECT_FALSE(Shown(Part("movingTop")));
    ASSERT_TRUE(Shown(Part("movingBattleTop")));
    const Label& name = *Part("movingBattleTop/lblBattleName")->GetComponent<Label>();
    EXPECT_EQ(name.PlainText(), want.name);
    const Label& difficulty = *Part("movingBattleTop")->FindDescendant("lblDifficulty")->GetComponent<Label>();
    const Image& badge = *Part("movingBattleTop")->FindDescendant("spriteDifficulty")->GetComponent<Image>();
    EXPECT_EQ(difficulty.PlainText(), want.difficulty);
    // The row's word stands as it is, in every language.
    const int language = GameOptions::GetLanguageOptionIndex();
    // Turns to language 0 and back within the round, filling the panel after each change, so that
    // the later checks and the picture use the language chosen at the start.
    GameOptions::SetLanguageOption(0);
    Info().Init();
    EXPECT_EQ(difficulty.PlainText(), want.difficulty);
    GameOptions::SetLanguageOption(language);
    Info().Init();
    EXPECT_EQ(difficulty.color, Hex(want.colour));
    EXPECT_EQ(badge.color, Hex(want.colour));
    // The badge is as wide as its word plus 25, and the name is moved left by half of that width
    // with the fractions dropped. A badge of 101.5 counts as 101, half of which is 50, so the name
    // stands at -50.
    EXPECT_FLOAT_EQ(badge.Size().x, difficulty.Size().x + 25);
    EXPECT_EQ(Part("movingBattleTop/sprBattleIconShadow")->GetComponent<Image>()->color, Hex(want.shadow));
    // The name and its badge stand together about the middle.
    EXPECT_EQ(name.GetNode().LocalPosition().x, -static_cast<float>(static_cast<int>(badge.Size().x) / 2));

    // The room still holds a leader and start stages, so it is the kind of race that hides them
    // and not a lack of data.
    for (const Ref<Node>& box : Boxes()) {
      EXPECT_FALSE(Shown(In(box, "objHost")));
      EXPECT_FALSE(Shown(In(box, "objStartStage")));
      EXPECT_EQ(In(box, "sprChampTop100")->LocalPosition().x, 90);
    }
    EXPECT_TRUE(Shown(In(Boxes()[0], "sprChampTop100")));
  }
  // Past the loading screen, which a lone test race keeps until its start.
  Stage().GoTrigger();
  Play("wait 1");
  kHudShots.Take(*driver, "waiting_info_battle");

  // A battle that the tables do not know keeps its members but drops its top.
  GameData::Get().battleID = "NO_SUCH_BATTLE";
  // Only the top depends on the battle's table row; the boxes are filled from the room.
  Info().Init();
  EXPECT_FALSE(Shown(Part("movingBattleTop")));
  EXPECT_TRUE(Shown(Boxes()[0]));

  // The battle's top slides away from where the room's bar stands, and the buttons from the same place.
  GameData::Get().battleID = "SPEEDRUN";
  // Brings the top back after the unknown battle hid it, so that there is something to slide.
  Info().Init();
  Info().AllPlayerReady();
  EXPECT_EQ(Part("movingBattleTop")->LocalPosition(), Vec3(0, 262, 0));
  EXPECT_EQ(Part("movingBottom")->LocalPosition(), Vec3(0, -278, 0));
  Play("wait 0.6");
  EXPECT_EQ(Part("movingBattleTop")->LocalPosition(), Vec3(0, 450, 0));
}

TEST_F(WaitingInfoTest, EmoticonsPlayOnTheirMembersRunnerAndNumbersBeyondTheFourPlayNothing) {
  StartBattleRace("speedrun", "SPEEDRUN");
  // Only racer-b and racer-c are given runners. racer-d stays in the room without one, for the
  // call further down.
  AddRacer(1, 4);
  AddRacer(2, 8);
  Info().Init();
  Player& bibi = *Stage().GetPartyPlayer("racer-b");
  Player& coco = *Stage().GetPartyPlayer("racer-c");

  Info().UIPreviewCharacterStartAni("racer-b", 3);
  EXPECT_EQ(bibi.charAni->GetLastAnimationName(), "front_emotion_curious");
  // The emoticons are numbered from 1 to 4, and these are the numbers just outside on either side.
  for (const int unknown : {0, 5}) {
    Info().UIPreviewCharacterStartAni("racer-c", unknown);
    // rfind from position 0 returns 0 only when the name begins with the prefix, so any other
    // animation passes here.
    EXPECT_NE(coco.charAni->GetLastAnimationName().rfind("front_emotion", 0), 0u) << unknown;
  }
  // A member whose runner is gone is dropped without a fault.
  Info().UIPreviewCharacterStartAni("racer-d", 1);
  // Called after the one that is dropped, to show that the panel still plays emoticons. The own
  // runner is found by the player's id like the others.
  Info().UIPreviewCharacterStartAni(WebServer::Instance()->UserID(), 1);
  EXPECT_EQ(Runner().charAni->GetLastAnimationName(), "front_emotion_happy");
}

// Each of the four buttons, tapped as a player does, plays its own emoticon on the own runner, which waits at the
// start as a race's runners do until the start signal.
TEST_F(WaitingInfoTest, EachEmoticonButtonPlaysItsOwnOnTheOwnRunner) {
  StartChampionshipRace();
  Info().Init();
  Runner().SetOpeningStatus(true);
  // Each animation differs from the one before it, so a button that does nothing fails on the name
  // its predecessor left.
  const struct {
    const char* button;
    const char* animation;
  } buttons[] = {{"btnHappy", "front_emotion_happy"},
                 {"btnConfusion", "front_emotion_confusion"},
                 {"btnCurious", "front_emotion_curious"},
                 {"btnSpecial", "front_emotion_special"}};
  for (const auto& each : buttons) {
    Play(std::string("tap ") + each.button);
    EXPECT_EQ(Runner().charAni->GetLastAnimationName(), each.animation) << each.button;
  }
}

}  // namespace
}  // namespace tambrel
