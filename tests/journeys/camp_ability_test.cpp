#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/camp/ui_camp_detail.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_popup_card_trade.h"
#include "support/faulty_wire.h"
#include "support/journey.h"
#include "support/player_state.h"
#include "support/width_shots.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/window_fixture.h"

namespace tambrel {
namespace {

// With TAMBREL_CAMP_SHOTS naming a folder, the page is kept there at both widths, in the language that
// TAMBREL_CAMP_LANGUAGE names ("ja" or "en").
constexpr WidthShots kCampShots{"TAMBREL_CAMP_SHOTS", "TAMBREL_CAMP_LANGUAGE"};

// The camp's ability page, reached as a banner or a result's guide reaches it, and played by taps against the
// driver's own server.
class CampAbilityJourney : public Journey {
 protected:
  void Enter(const std::string& account, const std::string& option) {
    Play("account " + account + "\n signin\n until UILobby\n gone cover");
    kCampShots.UseLanguage();
    Open(option);
  }
  void Open(const std::string& option) {
    Lobby::Instance()->GoCamp(option);
    Play("until uiCampAbility/lblSkillText\n wait 0.6");
  }
  void Leave() { Play("tap btnBack\n gone UICampPanel\n wait 0.3"); }
  static std::shared_ptr<ObjectBaseData> Object(const std::string& id) { return GameData::Get().GetObjectData(id); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static std::string TextOf(std::string_view node) {
    const auto found = FindVisible(node);
    return found.empty() ? std::string() : found.front()->GetComponent<Label>()->PlainText();
  }
  static Color ColorOf(std::string_view node) { return FindVisible(node).at(0)->GetComponent<Widget>()->color; }
  static int ShownCount(std::string_view node) { return static_cast<int>(FindVisible(node).size()); }
  void TapAction() { driver->Tap("uiCampAbility/btnLevelUp"); }
  void Shot(const std::string& name) {
    if (kCampShots.Take(*driver, name)) driver->Resize(options.size);
  }
};

TEST_F(CampAbilityJourney, NineCardsReadNineOfTenAndTheTapAsksForMoreCards) {
  Enter("lock=C002 cards=C002:9 gold=5000", "C002");
  driver->Expect("uiCampAbility/lblCardCount", "9/10");
  driver->Expect("uiCampAbility/btnText", TextDataManager::GetText("UI_CAMP_ABILITY_BUTTON_UNOCK"));
  driver->Expect("uiCampAbility/lblPrice", "1,000");
  // A locked object's button stands ready whatever its cards.
  EXPECT_EQ(ColorOf("uiCampAbility/sprLevelUp2"), Util::HexToColor("7F53EF"));
  EXPECT_TRUE(Shows("uiCampAbility/uiEffectLevelUpLoop"));
  Shot("camp_ability_locked");

  TapAction();
  Play("until UIPopupNotEnoughCard");
  driver->Expect("UIPopupNotEnoughCard/lblText", TextDataManager::GetText("UI_CAMP_ABILITY_NOT_ENOUGH_CARD_UNLOCK"));
  driver->Expect("UIPopupNotEnoughCard/lblTitle", TextDataManager::GetText("POPUP_NOT_ENOUGH_CARD_TITLE"));
  EXPECT_FALSE(Shows("UISystemPopup"));
  Play("key back\n gone UIPopupNotEnoughCard");
  EXPECT_FALSE(Object("C002")->isOpen);
  EXPECT_EQ(GameData::Get().gold, 5000);

  // The trade button beside the gauge offers the object's cards.
  Play("tap uiCampAbility/btnPurchaseCard\n until UIPopupCardTrade\n key back\n gone UIPopupCardTrade");
}

// Cards bought for crystals fly from the trade popup to the card icon beside the page's gauge, where it is seen.
TEST_F(CampAbilityJourney, BoughtCardsFlyToTheCardIconBesideTheGauge) {
  Enter("lock=C002 cards=C002:7 crystal=5000", "C002");
  Play("tap uiCampAbility/btnPurchaseCard\n until UIPopupCardTrade\n wait 0.3");
  Play(
      "tap UIPopupCardTrade/btnPurchase\n until UISystemPopup\n tap UISystemPopup/btnOK\n until "
      "UIPopupCardTrade/objEffect");
  // The first card's wait, slide and pause take 1.05 s, the flight half a second; the popup closes 0.7 s later.
  Play("wait 1.9");
  const Ref<UIPopupCardTrade> trade = UIPopupCardTrade::Instance();
  const Ref<UICampPanel> camp = Lobby::Instance()->uiCampPanel;
  const Vec3 icon = camp->GetCamera()->WorldToViewport(camp->GetCardIcon()->WorldPosition());
  const Vec3 card =
      trade->GetCamera()->WorldToViewport(FindVisible("UIPopupCardTrade/uiEffectCard3").at(0)->WorldPosition());
  EXPECT_NEAR(card.x, icon.x, 0.002f);
  EXPECT_NEAR(card.y, icon.y, 0.002f);
  Play("gone UIPopupCardTrade 2");
  EXPECT_EQ(Object("C002")->cardCount, 10);
}

// The count is written plainly, however many cards there are.
TEST_F(CampAbilityJourney, EnoughCardsWithoutTheGoldTellTheShortfallAndAskNothing) {
  Enter("lock=C002 cards=C002:1200 gold=999", "C002");
  driver->Expect("uiCampAbility/lblCardCount", "1200/10");
  TapAction();
  Play("until UISystemPopup");
  driver->Expect("UISystemPopup/lblText", TextDataManager::GetText("TEXT_NOT_ENOUGH_CURRENCY_GOLD", 1));
  EXPECT_FALSE(Shows("UIPopupNotEnoughCard"));
  Play("tap UISystemPopup/btnCancel\n gone UISystemPopup\n wait 1");
  EXPECT_FALSE(Object("C002")->isOpen);
  EXPECT_EQ(Object("C002")->cardCount, 1200);
  EXPECT_EQ(GameData::Get().gold, 999);
}

// Each kind is sent with its own type, which the server checks against the id; the reveal's close opens the first
// two ability lines, and the third as well for all but a character, whose third opens at level 5.
TEST_F(CampAbilityJourney, TenCardsAndTheGoldUnlockEachKindAfterAQuestion) {
  struct Case {
    const char* id;
    int openedLines;
  };
  const Case cases[] = {{"C002", 2}, {"R003", 3}, {"P003", 3}, {"K003", 3}};
  Play(
      "account lock=C002,R003,P003,K003 cards=C002:10,R003:10,P003:10,K003:10 gold=4500\n signin\n until UILobby\n "
      "gone cover");
  int gold = 4500;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    Open(each.id);
    TapAction();
    Play("until UISystemPopup");
    const std::string question = TextOf("UISystemPopup/lblText");
    EXPECT_EQ(question, TextDataManager::GetText("UI_CAMP_UNLOCK_CONFIRM", 1000, UIUtil::GetCurrencyText("GOLD"),
                                                 UIUtil::GetObjectNameText(each.id)));
    Play("tap UISystemPopup/btnOK\n until UIGlobalUnLock\n wait 1.5");
    gold -= 1000;
    EXPECT_TRUE(Object(each.id)->isOpen);
    EXPECT_EQ(Object(each.id)->level, 1);
    EXPECT_EQ(Object(each.id)->cardCount, 0);
    EXPECT_EQ(GameData::Get().gold, gold);
    EXPECT_EQ(ShownCount("uiCampAbility/uiEffectAbilityUnlock"), 0);
    Play("tap UIGlobalUnLock/btnClose\n gone UIGlobalUnLock\n wait 0.1");
    EXPECT_EQ(ShownCount("uiCampAbility/uiEffectAbilityUnlock"), each.openedLines);
    // Owned now: the page asks for the first level-up's cards.
    driver->Expect("uiCampAbility/btnText", TextDataManager::GetText("UI_CAMP_ABILITY_BUTTON_LEVELUP"));
    Play("wait 1");
    Leave();
  }
}

TEST_F(CampAbilityJourney, ACharacterReachingLevelFiveOpensItsThirdLineAndThenAsksToAwaken) {
  Enter("objlevel=C001:4 cards=C001:20 gold=50000", "C001");
  // Row 4 of the level-up table: 4 cards and 930 gold; the awakening at level 5 stops the count of levels within
  // reach at one.
  driver->Expect("uiCampAbility/lblCardCount", "20/4");
  driver->Expect("uiCampAbility/lblPrice", "930");
  driver->Expect("uiCampAbility/lblLevelUpBadge", "1");
  driver->Expect("uiCampAbility/lblNextAbilityText", TextDataManager::GetText("UI_CAMP_ABILITY_NEXT_ABILITY"));
  EXPECT_FALSE(Shows("uiCampAbility/objBonus"));
  Shot("camp_ability_levelling");

  TapAction();
  Play("wait 0.3");
  EXPECT_EQ(Object("C001")->level, 5);
  EXPECT_EQ(Object("C001")->cardCount, 16);
  EXPECT_EQ(GameData::Get().gold, 50000 - 930);
  EXPECT_EQ(FindVisible("uiCampAbility/uiEffectAbilityUnlock").size(), 1u);
  EXPECT_FALSE(Shows("uiCampAbility/uiEffectAbilityLevelUp"));

  // Level 5 is the first awakening's: the button, gauge and price turn to it, and the bonus is the awakening costume.
  driver->Expect("uiCampAbility/btnText", TextDataManager::GetText("UI_CAMP_ABILITY_BUTTON_AWAKEN"));
  driver->Expect("uiCampAbility/lblCardCount", "16/10");
  driver->Expect("uiCampAbility/lblPrice", "2,000");
  driver->Expect("uiCampAbility/lblBonusText", TextDataManager::GetText("UI_CAMP_ABILITY_BONUS_AWAKEN", 1));
  driver->Expect("uiCampAbility/lblBonus",
                 TextDataManager::GetText("UI_CAMP_ABILITY_BONUS_DESC_ACQUIRE", UIUtil::GetCostumeNameText("C001_C3")));
  driver->Expect("uiCampAbility/lblNextAbilityText", TextDataManager::GetText("UI_CAMP_ABILITY_NEXT_AWAKEN"));
  EXPECT_FALSE(Shows("uiCampAbility/objLevelUpBadge"));
  Shot("camp_ability_awakening");

  // Awakening reveals the awakening costume and puts it on the shown team.
  TapAction();
  Play("until UIGlobalUnLock\n wait 1.5");
  EXPECT_EQ(Object("C001")->awakenCount, 1);
  EXPECT_EQ(Object("C001")->cardCount, 6);
  EXPECT_TRUE(GameData::Get().GetCostumeData("C001_C3").has_value());
  Play("tap UIGlobalUnLock/btnClose\n gone UIGlobalUnLock\n wait 0.3");
  EXPECT_EQ(Lobby::Instance()->uiCampPanel->CurEquippedCode(), "C001_C3");
  driver->Expect("uiCampAbility/btnText", TextDataManager::GetText("UI_CAMP_ABILITY_BUTTON_LEVELUP"));
}

TEST_F(CampAbilityJourney, ALaterAwakeningRaisesTheCostumeAndTheTopLevelShowsOnlyItsCompletion) {
  Enter("objlevel=C001:10,C002:30 awaken=C001:1,C002:5 cards=C001:5 gold=50000", "C001");
  driver->Expect("uiCampAbility/lblBonusText", TextDataManager::GetText("UI_CAMP_ABILITY_BONUS_AWAKEN", 2));
  driver->Expect("uiCampAbility/lblBonus",
                 TextDataManager::GetText("UI_CAMP_ABILITY_BONUS_DESC_LEVELUP", UIUtil::GetCostumeNameText("C001_C3")));
  driver->Expect("uiCampAbility/lblCardCount", "5/20");
  // Too few cards: the button waits, dimmed, and a tap says what is missing.
  EXPECT_EQ(ColorOf("uiCampAbility/sprLevelUp2"), Util::HexToColor("3b3d48"));
  EXPECT_EQ(ColorOf("uiCampAbility/sprLevelUp"), Util::HexToColor("5457674C"));
  EXPECT_EQ(ColorOf("btnLevelUp/btnText"), Util::HexToColor("25262E"));
  EXPECT_FALSE(Shows("uiCampAbility/uiEffectLevelUpLoop"));
  Shot("camp_ability_awakening_short");
  TapAction();
  Play("until UIPopupNotEnoughCard");
  driver->Expect("UIPopupNotEnoughCard/lblText", TextDataManager::GetText("UI_CAMP_ABILITY_NOT_ENOUGH_CARD_AWAKEN"));
  Play("key back\n gone UIPopupNotEnoughCard");

  Leave();
  Open("C002");
  driver->Expect("uiCampAbility/lblComplete", TextDataManager::GetText("UI_CAMP_ABILITY_COMPLETE"));
  driver->Expect("uiCampAbility/lblComplete2", TextDataManager::GetText("UI_CAMP_ABILITY_COMPLETE2"));
  for (const char* hidden : {"uiCampAbility/objPrice", "uiCampAbility/btnLevelUp", "uiCampAbility/objBonus",
                             "uiCampAbility/objNextAbility", "uiCampAbility/objLevelUpBadge"}) {
    EXPECT_FALSE(Shows(hidden)) << hidden;
  }
  Shot("camp_ability_complete");
}

// The level-up effect goes to the icon of the ability that grew: odd levels the first, even the second, and the
// fifth of ten the third.
TEST_F(CampAbilityJourney, TheLevelUpEffectMarksTheAbilityThatGrew) {
  struct Case {
    const char* id;
    const char* icon;
  };
  const Case cases[] = {{"C003", "sprAbility2"}, {"C004", "sprAbility1"}, {"P001", "sprAbility3"}};
  Play(
      "account objlevel=C003:1,C004:2,P001:14 awaken=P001:2 cards=C003:40,C004:40,P001:40 gold=90000\n signin\n "
      "until UILobby\n gone cover");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    Open(each.id);
    TapAction();
    Play("wait 0.2");
    const auto effect = FindVisible("uiCampAbility/uiEffectAbilityLevelUp");
    ASSERT_EQ(effect.size(), 1u);
    const Vec3 icon = FindVisible(std::string("uiCampAbility/") + each.icon).at(0)->WorldPosition();
    EXPECT_NEAR(effect[0]->WorldPosition().x, icon.x, 1e-4f);
    EXPECT_NEAR(effect[0]->WorldPosition().y, icon.y, 1e-4f);
    Leave();
  }
}

// An owned pet's third ability, once it counts, sweeps in a gradient; every other kind, and a pet not owned, shows the
// plain line.
TEST_F(CampAbilityJourney, AnOwnedPetsThirdAbilityShines) {
  struct Case {
    const char* id;
    bool shines;
  };
  const Case cases[] = {{"P001", true}, {"P002", false}, {"C001", false}, {"R001", false}};
  Play("account objlevel=P001:15,C001:15,R001:15 lock=P002\n signin\n until UILobby\n gone cover");
  kCampShots.UseLanguage();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    Open(each.id);
    EXPECT_EQ(Shows("uiCampAbility/uiGradationText"), each.shines);
    EXPECT_EQ(Shows("uiCampAbility/lblAbility3"), !each.shines);
    if (each.shines) EXPECT_EQ(ColorOf("uiCampAbility/sprAbility3"), Util::HexToColor("59CFE1"));
    Leave();
  }
}

// Each caption's button explains the shown kind's skill or abilities in a white bubble, which goes by itself. The
// bubble opens at its caption's place about the screen's middle, where the camp lays that caption's button out: its
// arrow's corner on the button's top, at either width.
TEST_F(CampAbilityJourney, TheCaptionsExplainTheKindAndTheBubbleGoesBy) {
  struct Case {
    const char* id;
    const char* button;
    const char* key;
    Vec3 at;
  };
  const Case cases[] = {
      {"C001", "btnSkill", "UI_CAMP_ABILITY_TOOLTIP_SKILL_CHAR", {-445, -106, 0}},
      {"R001", "btnAbility", "UI_CAMP_ABILITY_TOOLTIP_ABILITY_RIDE", {-445, -176, 0}},
      {"P001", "btnSkill", "UI_CAMP_ABILITY_TOOLTIP_SKILL_PET", {-445, -106, 0}},
      {"K001", "btnAbility", "UI_CAMP_ABILITY_TOOLTIP_ABILITY_CAPSULE", {-445, -176, 0}},
  };
  Play("account level=10\n signin\n until UILobby\n gone cover");
  kCampShots.UseLanguage();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    Open(each.id);
    driver->Tap(std::string("uiCampAbility/") + each.button);
    Play("until UIPopupTooltip\n wait 0.3");
    EXPECT_EQ(TextOf("UIPopupTooltip/lblTooltip"), TextDataManager::GetText(each.key));
    EXPECT_EQ(FindVisible("UIPopupTooltip/objTooltip").at(0)->LocalPosition(), each.at);
    for (const int width : {1560, 1280}) {
      driver->Resize({width, 720});
      Play("wait 0.05");
      const Rect bubble = ScreenAreaOf("UIPopupTooltip/sprBackground");
      const Rect button = ScreenAreaOf(std::string("uiCampAbility/") + each.button);
      EXPECT_NEAR(bubble.min.x, button.Center().x, 6) << width;
      EXPECT_NEAR(bubble.min.y, button.max.y, 6) << width;
      // The bubble stays clear of the window's edges.
      EXPECT_GE(bubble.min.x, 0) << width;
      EXPECT_LE(bubble.max.x, static_cast<float>(Screen::Size().x)) << width;
    }
    driver->Resize(options.size);
    if (each.id[0] == 'C') Shot("camp_ability_tooltip");
    Play("wait 4.8");
    EXPECT_FALSE(Shows("UIPopupTooltip"));
    Leave();
  }
}

class CampAbilityBehindAFaultyWire : public CampAbilityJourney {
 protected:
  CampAbilityBehindAFaultyWire() {
    options.relay = [this](const std::string& address) { return wire.emplace(address).Address(); };
  }
  // The game goes before the wire that its requests pass.
  ~CampAbilityBehindAFaultyWire() override { driver.reset(); }

  std::optional<FaultyWire> wire;
};

// The answer to an unlock, a level-up and an awakening is lost on its way back: the player is told, taps again, and
// the game sends the same request again, which the server answers as it did the first time. Paid once.
TEST_F(CampAbilityBehindAFaultyWire, ALostAnswerIsToldAndTheTapTakenAgainIsPaidOnce) {
  struct Case {
    const char* command;
    const char* id;
    const char* afterwards;  // What the answer opens, closed before the next step.
    std::string paidOnce;
    int gold;  // What the steps so far leave of 100000.
  };
  // C002 unlocks for 10 cards and 1000 gold; C003 levels from 1 for 2 cards and 210; C004 awakens at level 5 for 10
  // cards and 2000.
  const Case cases[] = {
      {"ToS_UNLOCK_OBJECT", "C002",
       "until UIGlobalUnLock\n wait 1.5\n tap UIGlobalUnLock/btnClose\n gone UIGlobalUnLock",
       "open 1 level 1 awakening 0 cards 0", 99000},
      {"ToS_OBJECT_LEVEL_UP", "C003", "", "open 1 level 2 awakening 0 cards 18", 98790},
      {"ToS_OBJECT_AWAKEN", "C004",
       "until UIGlobalUnLock\n wait 1.5\n tap UIGlobalUnLock/btnClose\n gone UIGlobalUnLock",
       "open 1 level 5 awakening 1 cards 10", 96790},
  };
  const auto look = [](const char* id) {
    const std::shared_ptr<ObjectBaseData> object = Object(id);
    return Format("open {0} level {1} awakening {2} cards {3}", object->isOpen ? 1 : 0, object->level,
                  object->awakenCount, object->cardCount);
  };
  Play(
      "account lock=C002 cards=C002:10,C003:20,C004:20 objlevel=C003:1,C004:5 gold=100000\n signin\n until UILobby\n "
      "gone cover");
  for (const Case& step : cases) {
    SCOPED_TRACE(step.command);
    Open(step.id);
    const std::string button = TextOf("uiCampAbility/btnText");
    const std::string before = look(step.id);
    const int goldBefore = GameData::Get().gold;
    // The unlock asks first; the other two go at the tap.
    const auto tapAction = [&] {
      TapAction();
      if (std::string_view(step.command) == "ToS_UNLOCK_OBJECT") {
        Play("until UISystemPopup\n tap UISystemPopup/btnOK\n gone UISystemPopup");
      }
    };
    wire->Break(step.command, WireFault::Dropped);
    tapAction();
    Play("until UISystemPopup");
    ASSERT_TRUE(wire->HasStruck());
    driver->Expect("UISystemPopup/lblText", TextDataManager::GetSystemText("TEXT_WEBSERVER_FAILED_UNKNOWN"));
    Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.5");
    // Nothing came back: the page still offers the same step, and nothing was taken here.
    EXPECT_EQ(look(step.id), before);
    EXPECT_EQ(GameData::Get().gold, goldBefore);
    EXPECT_EQ(TextOf("uiCampAbility/btnText"), button);

    wire->Heal();
    tapAction();
    Play(step.afterwards + std::string("\n wait 0.5"));
    EXPECT_EQ(wire->Served(step.command), 2);
    EXPECT_EQ(look(step.id), step.paidOnce);
    EXPECT_EQ(GameData::Get().gold, step.gold);
    Leave();
  }
  // Signed in again, the server's own record is the same.
  Launch();
  SignIn();
  for (const Case& step : cases) EXPECT_EQ(look(step.id), step.paidOnce) << step.command;
  EXPECT_EQ(GameData::Get().gold, std::end(cases)[-1].gold);
  // The awakening's costume came once, new: a second payment would have raised it.
  ASSERT_TRUE(GameData::Get().GetCostumeData("C004_C3"));
  EXPECT_EQ(GameData::Get().GetCostumeData("C004_C3")->level, 0);
}

// A step whose table row has no price cannot be taken, whatever the cards: the button waits and a tap sends nothing.
class CampAbilityWithoutPrice : public WindowTest {};

TEST_F(CampAbilityWithoutPrice, TheButtonStaysDisabled) {
  std::vector<std::string> levelUps(30, "2|GOLD:100");
  levelUps[0] = "2|";
  SignInSamplePlayer({{"objlevelup", levelUps}, {"objawake", {"10|1|", "20|10|GOLD:5000"}}});
  struct Case {
    const char* id;
    int awakenCount;
    const char* button;
  };
  // Level 1: the level-up row has no price; for the other, the first awakening is due at level 1 and has none.
  const Case cases[] = {{"C001", 1, "UI_CAMP_ABILITY_BUTTON_LEVELUP"}, {"C002", 0, "UI_CAMP_ABILITY_BUTTON_AWAKEN"}};
  const Ref<UICampDetail> pane = Show("Camp/DetailPane")->GetComponent<UICampDetail>();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    const std::shared_ptr<ObjectBaseData> object = GameData::Get().GetObjectData(each.id);
    object->awakenCount = each.awakenCount;
    object->cardCount = 40;
    pane->RefreshData(true, object, each.id + std::string("_C1"), "ABILITY");
    driver->Step();
    driver->Expect("uiCampAbility/btnText", TextDataManager::GetText(each.button));
    EXPECT_FALSE(Shows("uiCampAbility/sprPrice") || Shows("uiCampAbility/lblPrice"));
    EXPECT_FALSE(Find<UICustomButton>("uiCampAbility/btnLevelUp")->IsButtonEnabled());
    EXPECT_FALSE(Shows("uiCampAbility/uiEffectLevelUpLoop"));
    if (driver->CanTap("uiCampAbility/btnLevelUp")) driver->Tap("uiCampAbility/btnLevelUp");
    driver->Wait(0.3f);
    EXPECT_FALSE(Shows("UISystemPopup"));
    EXPECT_FALSE(Shows("UIPopupNotEnoughCard"));
  }
}

}  // namespace
}  // namespace tambrel
