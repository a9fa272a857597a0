// What the guide's overlay stages for each lesson and line, over the screen that the lesson explains. The account has
// been shown every lesson already, so that only the lessons a test opens appear.

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "drive/account.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/episode/ui_dialogue_box.h"
#include "screens/episode/ui_preview_dialogue.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/home/ui_lobby_button_championship.h"
#include "screens/lobby/lobby.h"
#include "screens/meta/ui_popup_tutorial.h"
#include "screens/social/ui_guild_panel.h"
#include "support/journey.h"
#include "support/width_shots.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {
namespace {

// With TAMBREL_TUTORIAL_SHOTS naming a folder, every lesson's first line and every line with an arrow are kept there at
// both widths, in the language that TAMBREL_TUTORIAL_LANGUAGE names.
constexpr WidthShots kTutorialShots{"TAMBREL_TUTORIAL_SHOTS", "TAMBREL_TUTORIAL_LANGUAGE"};

constexpr char kEveryStep[] =
    "steps=TUTO_START,TUTO_CHAMP1,TUTO_CHAMP2,TUTO_SHOP,TUTO_CAMP,TUTO_GUILD,TUTO_PRACTICE,TUTO_CHAMP3";

class TutorialStaging : public Journey {
 protected:
  void SetUp() override {
    Launch();
    AccountPreset preset;
    for (const std::string& setting : Split(std::string(kEveryStep) + " level=30", ' ')) preset.Set(setting);
    driver->FurnishAccount(preset);
    SignIn();
    kTutorialShots.UseLanguage();
    Play("until UILobby\n gone cover");
  }

  static GameData& Data() { return GameData::Get(); }
  static Ref<UIPopupTutorial> Overlay() { return UIPopupTutorial::Instance(); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static std::string TextOf(std::string_view node) { return FindVisible(node).at(0)->GetComponent<Label>()->Text(); }
  static int Line() { return Overlay()->GetTutorialTextDataIndex(); }

  // Opens the lesson and waits for the guide to arrive and start its first line.
  void Open(TutorialType type) {
    Overlay()->Open(type, {});
    Play("wait 2.6");
  }

  // Moves on to the line, as the cover's taps or the awaited actions would.
  // Moves on to the line, as the cover's taps or the awaited actions would; the shop's and the camp's report lines move
  // on by themselves once the server has answered.
  void ToLine(int line) {
    while (Line() < line) {
      const TutorialType type = Overlay()->GetTutorialType();
      if ((type == TutorialType::FORCE_4 || type == TutorialType::FORCE_7) && Line() == 2) {
        Play("wait 2.6");
      } else {
        Overlay()->NextTutorialText();
      }
    }
    Play("wait 0.6");
  }

  void Shot(const std::string& name) {
    Overlay()->textBox->IsEffectFinish();
    kTutorialShots.Take(*driver, "tutorial_" + name);
  }

  void Go(Lobby::MenuState state) {
    const Ref<Lobby> lobby = Lobby::Instance();
    switch (state) {
      case Lobby::MenuState::Shop: lobby->GoShop("CARD"); break;
      case Lobby::MenuState::Camp: lobby->GoCamp(""); break;
      case Lobby::MenuState::Championship: lobby->GoChampionship(); break;
      default: lobby->GoLobby(); break;
    }
    Play("wait 1.5");
  }

  // A guild of the player's own at level 2, which runs from 500 to 1,500 experience.
  static void GiveGuild(int gxp) {
    Data().guildData = std::make_shared<GuildData>(P_GuildInfoData{
        .guildId = "G7", .guildName = "Fern Dash", .guildIcon = "B03", .guildType = "OPEN", .gxp = gxp});
    Data().guildData->guildLevel = 2;
    Data().guildData->guildGold = 12'345;
  }

  // The horizontal gap from the arrow to what it points at, in pixels, and the vertical one.
  static Vec2 ArrowGap(std::string_view target) {
    const Rect arrow = ScreenAreaOf("UIPopupTutorial/arrowEff");
    const Rect control = ScreenAreaOf(target);
    const auto gap = [](float lowA, float highA, float lowB, float highB) {
      return std::max({lowA - highB, lowB - highA, 0.0f});
    };
    return {gap(arrow.min.x, arrow.max.x, control.min.x, control.max.x),
            gap(arrow.min.y, arrow.max.y, control.min.y, control.max.y)};
  }
};

// Each copy stands exactly over the control it copies, and each arrow beside its control, at both widths.
TEST_F(TutorialStaging, CopiesCoverTheirControlsAndArrowsStayBesideThemAtBothWidths) {
  struct Case {
    Lobby::MenuState screen;
    TutorialType type;
    int line;
    const char* copy;
    const char* real;
    // What the arrow points at; empty when the line has no arrow.
    const char* pointedAt;
    // The arrow's place under its anchor, and its turn.
    Vec3 arrowAt;
    float arrowTurn;
  };
  const Case cases[] = {
      {Lobby::MenuState::Lobby,
       TutorialType::FORCE_2,
       4,
       "UIPopupTutorial/uiLobbyBox/btnBox",
       "UILobby/uiLobbyBox/btnBox",
       "UILobby/uiLobbyBox/btnBox",
       {42, -253, 0},
       0},
      {Lobby::MenuState::Lobby,
       TutorialType::FORCE_3,
       1,
       "UIPopupTutorial/btnShop/icon",
       "UILobby/btnShop/icon",
       "UILobby/btnShop",
       {-241, -253, 0},
       0},
      {Lobby::MenuState::Lobby,
       TutorialType::FORCE_5,
       3,
       "UIPopupTutorial/btnCamp/icon",
       "UILobby/btnCamp/icon",
       "UILobby/btnCamp",
       {-384, -253, 0},
       0},
      {Lobby::MenuState::Shop,
       TutorialType::FORCE_4,
       3,
       "UIPopupTutorial/cardProduct/plate",
       "UIShopCard/cardProducts[2]/plate",
       "UIPopupTutorial/cardProduct/btnPurchase",
       {150, -136, 0},
       90},
      {Lobby::MenuState::Shop, TutorialType::FORCE_4, 6, "", "", "UIShopPanel/btnBack", {-438, 280, 0}, 0},
      {Lobby::MenuState::Camp,
       TutorialType::FORCE_7,
       4,
       "UIPopupTutorial/uiCampDetail",
       "UICampPanel/uiCampDetail",
       "UICampPanel/btnLevelUp",
       {468, -187, 0},
       90},
      {Lobby::MenuState::Camp, TutorialType::FORCE_7, 7, "", "", "UICampPanel/btnBack", {-438, 280, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("type {0} line {1}", static_cast<int>(c.type), c.line));
    Go(c.screen);
    Open(c.type);
    ToLine(c.line);
    const Node& arrow = Overlay()->arrowEff->GetNode();
    EXPECT_EQ(arrow.LocalPosition(), c.arrowAt);
    EXPECT_NEAR(arrow.LocalEuler().z, c.arrowTurn, 0.01f);
    std::vector<Vec2> gaps;
    for (const int width : {1280, 1560}) {
      driver->Resize({width, 720});
      Play("wait 0.1");
      if (*c.copy) {
        const Rect copy = ScreenAreaOf(c.copy), real = ScreenAreaOf(c.real);
        EXPECT_NEAR(copy.min.x, real.min.x, 2) << width;
        EXPECT_NEAR(copy.max.y, real.max.y, 2) << width;
      }
      gaps.push_back(ArrowGap(c.pointedAt));
      EXPECT_LT(gaps.back().x + gaps.back().y, 72) << width;
    }
    // The arrow bobs by 12 units; a wrong edge would move it by 125.
    EXPECT_NEAR(gaps[0].x, gaps[1].x, 14) << "the arrow keeps to its control's edge";
    Overlay()->Close();
  }
}

// The championship's lesson places its arrow by the staged button as it opens, and its first line hides it again, as
// every line does: the button is shown by its copy and its glow alone.
TEST_F(TutorialStaging, TheChampionshipLessonShowsItsButtonByItsGlowWithNoArrow) {
  Go(Lobby::MenuState::Lobby);
  Open(TutorialType::FORCE_8);
  ToLine(0);
  EXPECT_EQ(Overlay()->arrowEff->GetNode().LocalPosition(), Vec3(357, 100, 0));
  EXPECT_FALSE(Overlay()->arrowEff->GetNode().IsActiveInHierarchy());
  EXPECT_TRUE(Overlay()->uiChampionshipButton->GetNode().IsActiveInHierarchy());
  EXPECT_FALSE(Lobby::Instance()->uiLobby->uiChampionshipButton->GetNode().IsActiveInHierarchy());
  Overlay()->Close();
  // Nothing leads on from the staged championship button here: the lobby's own comes back.
  Lobby::Instance()->uiLobby->uiChampionshipButton->SetActive(true);
}

// The camp lesson's frames ring the parts of the staged pane that their lines explain, wherever the pane lays them out:
// the skill and abilities by the screen's lower left, the cards, the price and the button in the pane, at both widths.
TEST_F(TutorialStaging, TheCampLessonsFramesRingThePartsTheyExplainAtBothWidths) {
  struct Case {
    int line;
    const char* frame;
    std::vector<const char*> parts;
  };
  const Case cases[] = {
      {0, "objCampCard", {"sldCardCount", "btnPurchaseCard"}},
      {1, "objCampAbilities", {"btnSkill", "lblSkillDesc", "btnAbility", "sprAbility1", "sprAbility3"}},
      {2, "objCampPrice", {"lblPrice", "btnLevelUp"}},
  };
  Go(Lobby::MenuState::Camp);
  Open(TutorialType::FORCE_7);
  for (const Case& c : cases) {
    ToLine(c.line);
    for (const int width : {1280, 1560}) {
      driver->Resize({width, 720});
      Play("wait 0.1");
      const Rect frame = ScreenAreaOf(std::string("UIPopupTutorial/") + c.frame);
      for (const char* part : c.parts) {
        const Rect area = ScreenAreaOf(std::string("UIPopupTutorial/") + part);
        EXPECT_TRUE(frame.min.x <= area.min.x && frame.min.y <= area.min.y && area.max.x <= frame.max.x &&
                    area.max.y <= frame.max.y)
            << c.frame << " about " << part << " at " << width;
      }
    }
  }
  driver->Resize(options.size);
}

// The row of step marks stays clear of the championship's ranking tabs, which reach the middle at 1280.
TEST_F(TutorialStaging, TheStepMarksLeaveTheChampionshipsTabsFreeAtBothWidths) {
  Go(Lobby::MenuState::Championship);
  Open(TutorialType::FORCE_10);
  for (const int width : {1280, 1560}) {
    driver->Resize({width, 720});
    Play("wait 0.1");
    const Rect marks = ScreenAreaOf("UIPopupTutorial/movingPanel");
    for (const char* tab : {"tgLeague", "tgFriend", "tgGuild"}) {
      EXPECT_FALSE(marks.Overlaps(ScreenAreaOf(std::string("UIChampPanel/") + tab))) << tab << " at " << width;
    }
  }
}

TEST_F(TutorialStaging, TheRingsLessonTakesOnlyADragToTheLeftOnItsThirdLine) {
  Go(Lobby::MenuState::Camp);
  Open(TutorialType::FORCE_6);
  ToLine(3);
  ASSERT_TRUE(Shows("uiCircleScrollDetector"));
  EXPECT_FALSE(Overlay()->IsClickBtn());
  Play("tap btnCover\n wait 0.3");
  EXPECT_EQ(Line(), 3) << "a tap on the cover";
  const auto drag = [&](int dx) {
    Play(Format("drag UIPopupTutorial/uiCircleScrollDetector {0} 0 0.3\n wait 1.2", dx));
  };
  drag(240);
  EXPECT_EQ(Line(), 3) << "a drag to the right";
  drag(-240);
  EXPECT_EQ(Line(), 4) << "a drag to the left";
  EXPECT_TRUE(Shows("animatorTutorialCamp"));
}

TEST_F(TutorialStaging, TheShopsLessonWaitsForItsReportAndThenForThePurchase) {
  Go(Lobby::MenuState::Shop);
  Open(TutorialType::FORCE_4);
  Overlay()->NextTutorialText();
  Overlay()->NextTutorialText();
  Play("wait 0.3\n tap btnCover\n wait 0.3");
  EXPECT_EQ(Line(), 2) << "a tap before the server has answered";
  Play("wait 2");
  ASSERT_EQ(Line(), 3) << "the answer moves on";
  EXPECT_TRUE(Shows("UIPopupTutorial/cardProduct/btnPurchase"));
  Play("tap btnCover\n wait 0.3");
  EXPECT_EQ(Line(), 3) << "a tap before the purchase";
}

TEST_F(TutorialStaging, TheChampionshipsSecondLessonDimsForAFrameThenShowsTheScreen) {
  Go(Lobby::MenuState::Championship);
  Overlay()->Open(TutorialType::FORCE_11, {});
  while (!Overlay()->IsClickBtn()) driver->Step();
  EXPECT_TRUE(Shows("sprBtnCover"));
  Play("wait 0.1");
  EXPECT_FALSE(Shows("sprBtnCover"));
  EXPECT_TRUE(Shows("objToday"));
  EXPECT_FALSE(Shows("objShield"));
}

TEST_F(TutorialStaging, TheGuildLessonShowsTheGuildsLevelExperienceAndCoins) {
  GiveGuild(750);
  Overlay()->RefreshGuildCurrencyDatas();
  EXPECT_EQ(Overlay()->lblGuildLevel->Text(), "2");
  EXPECT_FLOAT_EQ(Overlay()->sldGXP->Value(), 0.25f);
  EXPECT_EQ(Overlay()->lblGXP->Text(), "25");
  EXPECT_EQ(Overlay()->lblGXP2->Text(), ".0%");
  EXPECT_FLOAT_EQ(Overlay()->lblGXP->GetNode().LocalPosition().x,
                  Overlay()->lblGXP2->GetNode().LocalPosition().x - Overlay()->lblGXP2->Width());
  EXPECT_EQ(Overlay()->lblGuildGold->Text(), "12,345");

  // A tenth that a float would lose: 45.6 %.
  GiveGuild(956);
  Overlay()->RefreshGuildCurrencyDatas();
  EXPECT_EQ(Overlay()->lblGXP->Text() + Overlay()->lblGXP2->Text(), "45.6%");

  Data().guildData = nullptr;
  Overlay()->lblGXP->SetText("0");
  Overlay()->RefreshGuildCurrencyDatas();
  EXPECT_EQ(Overlay()->lblGXP->Text(), "0") << "without a guild the display stays as it was";
}

// The guild lesson's copy of the tabs lies on the guild's own tabs at both widths, however far from the edge the panel
// stands them, on its first line and again on its last.
TEST_F(TutorialStaging, TheGuildLessonsTabsLieOnTheGuildsOwnAtBothWidths) {
  Play("tap UILobby/btnGuild\n until UIPopupGuildSearch\n wait 0.5");
  Play("tap uiRecycleScroll/lblGuildName\n until UIPopupGuildProfile\n wait 0.5\n tap btnJoinGuild\n");
  Play("until UISystemPopup\n tap UISystemPopup/btnOK\n gone UIPopupGuildSearch\n until UIGuildInfo\n wait 0.5");
  Open(TutorialType::GUILD);
  for (const int line : {0, 9}) {
    ToLine(line);
    for (const int width : {1280, 1560}) {
      driver->Resize({width, 720});
      Play("wait 0.1");
      const Rect copy = ScreenAreaOf("UIPopupTutorial/lblGuildInfo");
      const Rect real = ScreenAreaOf("tabGuildInfo/lblOnText");
      EXPECT_NEAR(copy.Center().x, real.Center().x, 2) << line << " " << width;
      EXPECT_NEAR(copy.Center().y, real.Center().y, 2) << line << " " << width;
    }
    driver->Resize(options.size);
  }
  Overlay()->Close();
}

// Where the speech box stands, and how its name tag, text and tail lie, for each way of placing it: over the guide by
// its facing, or at a lesson's own place with its tail set apart.
TEST_F(TutorialStaging, TheSpeechBoxStandsWhereEachLessonPutsItWithItsNameTagTilted) {
  struct Case {
    Lobby::MenuState screen;
    TutorialType type;
    int line;
    // Empty: over the guide, 325 above it and 30 to its left.
    std::optional<Vec2> body;
    // Empty: the guide's own.
    std::optional<int> dir;
    // The tail's place and turn; empty where the box places it by its facing.
    std::optional<Vec3> tail;
  };
  const Case cases[] = {
      {Lobby::MenuState::Shop, TutorialType::FORCE_4, 0, {}, {}, {}},
      {Lobby::MenuState::Shop, TutorialType::FORCE_4, 5, {}, {}, {}},
      {Lobby::MenuState::Lobby, TutorialType::GUILD, 0, {}, {}, {}},
      {Lobby::MenuState::Lobby, TutorialType::FORCE_0, 0, {}, {}, {}},
      {Lobby::MenuState::Camp, TutorialType::FORCE_6, 0, Vec2{-254, 13}, -1, Vec3{-18.4f, -86.6f, 0}},
      {Lobby::MenuState::Camp, TutorialType::FORCE_7, 0, Vec2{46, 22}, 1, Vec3{-193, -23, -70}},
      {Lobby::MenuState::Lobby, TutorialType::BOSS, 0, Vec2{-195, -34}, {}, Vec3{181, -76, 40}},
      {Lobby::MenuState::Lobby, TutorialType::SPECIAL_0, 0, Vec2{0, -172}, {}, Vec3{-197.6f, -20.5f, -75}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("type {0} line {1}", static_cast<int>(c.type), c.line));
    Go(c.screen);
    Open(c.type);
    ToLine(c.line);
    const UIDialogueBox& box = *Overlay()->textBox;
    const int dir = c.dir.value_or(Overlay()->uiPreview->GetDir());
    const bool left = dir == 1;
    const Vec3& guide = Overlay()->uiPreview->GetNode().LocalPosition();
    EXPECT_EQ(Vec2(box.BodyPosition()), c.body.value_or(Vec2(guide.x - 30, guide.y + 325)));

    const Node& name = box.lblName->GetNode();
    EXPECT_EQ(box.lblName->pivot, left ? Pivot::Left : Pivot::Right);
    EXPECT_EQ(Vec2(name.LocalPosition()), left ? Vec2(-202.8f, 61.4f) : Vec2(205, 59));
    EXPECT_FLOAT_EQ(name.LocalEuler().z, left ? 6 : -6);

    const Vec2 text = c.tail ? Vec2(left ? -160 : -125, -10) : left ? Vec2(-160, -10) : Vec2(-131, -12);
    EXPECT_EQ(Vec2(box.lblText->GetNode().LocalPosition()), text);

    const Node& tail = box.sprArrow->GetNode();
    const Vec3 wantTail = c.tail.value_or(Vec3(left ? 18.4f : -18.4f, -86.6f, 0));
    EXPECT_EQ(Vec2(tail.LocalPosition()), Vec2(wantTail));
    EXPECT_FLOAT_EQ(tail.LocalEuler().z, wantTail.z);
    EXPECT_EQ(tail.LocalScale().x, left ? -1 : 1);
    EXPECT_EQ(box.sprBox->GetNode().LocalScale().x, left ? -1 : 1);
    Overlay()->Close();
  }
}

// Every lesson's first line and every arrow, over the screen that the lesson explains: kept only when
// TAMBREL_TUTORIAL_SHOTS names a folder.
TEST_F(TutorialStaging, ScreensForJudging) {
  Data().championshipLeague = 1;
  Data().championshipBoxTime = {};
  struct Lesson {
    Lobby::MenuState screen;
    TutorialType type;
    std::vector<int> lines;
  };
  const Lesson lessons[] = {
      {Lobby::MenuState::Championship, TutorialType::FORCE_10, {0, 1, 2}},
      {Lobby::MenuState::Championship, TutorialType::FORCE_11, {0, 1, 2, 3}},
      {Lobby::MenuState::Lobby, TutorialType::FORCE_0, {0}},
      {Lobby::MenuState::Lobby, TutorialType::FORCE_1, {0}},
      {Lobby::MenuState::Lobby, TutorialType::FORCE_2, {0, 4}},
      {Lobby::MenuState::Lobby, TutorialType::FORCE_3, {0, 1}},
      {Lobby::MenuState::Shop, TutorialType::FORCE_4, {0, 2, 3, 5, 6}},
      {Lobby::MenuState::Lobby, TutorialType::FORCE_5, {0, 2, 3}},
      {Lobby::MenuState::Camp, TutorialType::FORCE_6, {0, 1, 2, 3}},
      {Lobby::MenuState::Camp, TutorialType::FORCE_7, {0, 1, 2, 4, 6, 7}},
      {Lobby::MenuState::Lobby, TutorialType::FORCE_8, {0}},
      {Lobby::MenuState::Lobby, TutorialType::FORCE_9, {0}},
      {Lobby::MenuState::Lobby, TutorialType::FORCE_12, {0}},
      {Lobby::MenuState::Lobby, TutorialType::PRACTICE_0, {0, 2}},
      {Lobby::MenuState::None, TutorialType::PRACTICE_1, {0, 1}},
      {Lobby::MenuState::Lobby, TutorialType::SPECIAL_0, {0, 1, 3, 5}},
      {Lobby::MenuState::None, TutorialType::SPECIAL_1, {0, 1}},
      {Lobby::MenuState::Lobby, TutorialType::BOSS, {0, 4, 5}},
  };
  for (const Lesson& lesson : lessons) {
    const int type = static_cast<int>(lesson.type);
    SCOPED_TRACE(type);
    if (lesson.screen != Lobby::MenuState::None) Go(lesson.screen);
    Open(lesson.type);
    ASSERT_TRUE(UIPopupTutorial::IsOpen());
    for (const int line : lesson.lines) {
      ToLine(line);
      Shot(Format("{0}_{1}", type, line));
    }
    // Nothing leads on from the championship's button here: the lobby's own comes back.
    if (lesson.type == TutorialType::FORCE_8) Lobby::Instance()->uiLobby->uiChampionshipButton->SetActive(true);
    if (lesson.type == TutorialType::FORCE_9) {
      Overlay()->NextTutorialText();
      Play("wait 0.6");
      EXPECT_TRUE(Shows("UIPopupTutorial/uiChamp"));
      Shot(Format("{0}_end", type));
    }
  }

  // The guild's lesson, in a guild that the player has joined as a player would.
  Overlay()->Close();
  Go(Lobby::MenuState::Lobby);
  Play("tap UILobby/btnGuild\n until UIPopupGuildSearch\n wait 0.5");
  for (const Ref<Node>& row : FindVisible("UIPopupGuildSearch/uiRecycleScroll").at(0)->Children()) {
    if (row->IsActiveInHierarchy() && row->FindDescendant("lblGuildName")) {
      driver->Tap(row->FullName());
      break;
    }
  }
  Play("until UIPopupGuildProfile\n wait 0.5\n tap btnJoinGuild\n until UISystemPopup\n tap UISystemPopup/btnOK");
  Play("gone UIPopupGuildSearch\n until UIGuildInfo\n wait 0.5");
  ASSERT_TRUE(Data().guildData);
  Open(TutorialType::GUILD);
  for (const int line : {0, 2, 4, 7, 9}) {
    ToLine(line);
    Shot(Format("16_{0}", line));
  }
}

// The staging names lines by number: each lesson has at least as many as its last staged line needs, each an
// animation and a text, in either language.
TEST_F(TutorialStaging, EveryLessonHasTheLinesItsStagingNames) {
  constexpr int kLinesNeeded[kTutorialTypeCount] = {2, 1, 5, 2, 7, 4, 6, 8, 1, 1, 4, 4, 1, 5, 7, 8, 10, 2, 2};
  for (const int language : {0, 1}) {
    GameOptions::SetLanguageOption(language);
    for (int type = 0; type < kTutorialTypeCount; ++type) {
      const auto lines = TextDataManager::GetTexts(Format("POPUP_TUTORIAL_TEXT_{0}_", type));
      SCOPED_TRACE(Format("language {0} type {1}", language, type));
      EXPECT_GE(static_cast<int>(lines.size()), kLinesNeeded[type]);
      for (const std::string& line : lines) EXPECT_EQ(Split(line, '|').size(), 2u) << line;
    }
  }
}

}  // namespace
}  // namespace tambrel
