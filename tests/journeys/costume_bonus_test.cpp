#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "drive/account.h"
#include "drive/sight.h"
#include "engine/animation/tween.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/panel.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/camp/ui_costume_bonus_select.h"
#include "screens/lobby/camp/ui_popup_costume_bonus.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_global_unlock.h"
#include "support/faulty_wire.h"
#include "support/journey.h"
#include "support/player_state.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// Screens of the camp, kept at both widths when TAMBREL_CAMP_SHOTS names a folder.
constexpr WidthShots kCampShots{"TAMBREL_CAMP_SHOTS", "TAMBREL_CAMP_LANGUAGE"};

// The popup opened over the lobby, for an account that the local server has been told about.
class CostumeBonusJourney : public Journey {
 protected:
  void SignInWith(std::initializer_list<std::string_view> settings) {
    Launch();
    AccountPreset account;
    for (const std::string_view setting : settings) account.Set(setting);
    driver->FurnishAccount(account);
    SignIn();
    Play("until UILobby\n gone cover");
    kCampShots.UseLanguage();
  }
  void Shot(const std::string& name) {
    if (kCampShots.Take(*driver, "costume_bonus_" + name)) driver->Resize(options.size);
  }

  static Ref<UIPopupCostumeBonus> Popup() { return UIPopupCostumeBonus::Instance(); }
  void OpenList(const std::string& id) {
    Popup()->Open(id, false, false);
    Play("until UIPopupCostumeBonus\n wait 0.5");
  }
  // Taps a costume's face in its object's row of the list, and waits for its page.
  void TapFace(const std::string& costumeID) {
    const std::string object = GameData::GetCode(costumeID);
    const auto objects = UIPopupCostumeBonus::ObjectsOf(UIPopupCostumeBonus::KindOf(object));
    const auto row = std::ranges::find(objects, object, &ObjectBaseData::id) - objects.begin();
    const auto costumes = GameData::Get().GetObjectData(object)->GetSortedCostumeDatas();
    const auto face = std::ranges::find(costumes, costumeID, &CostumeData::id) - costumes.begin();
    const std::string rowName = row == 0 ? "uiCostumeBonuses" : fmt::format("UIContentCostumeBonus: {}", row);
    const std::string button = fmt::format("{}/btnFace[{}]", rowName, face + 1);
    // A row below the fold is scrolled into view, as a finger would.
    for (int drag = 0; drag < 8 && !driver->CanTap(button); ++drag) driver->Drag({640, 560}, {640, 400});
    driver->Tap(button);
    Play("wait 0.6");
    ASSERT_TRUE(Popup()->IsEnchantMenu());
    ASSERT_EQ(Popup()->GetCurrentCostumeId(), costumeID);
  }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static std::string TextOf(std::string_view node) {
    const auto found = FindVisible(node);
    return found.empty() ? std::string() : Join(TextsIn(*found.front()), "\n");
  }
  static std::string FaceText(int row, int face) {
    const std::string rowName = row == 0 ? "uiCostumeBonuses" : fmt::format("UIContentCostumeBonus: {}", row);
    return TextOf(fmt::format("{}/lblBonus[{}]", rowName, face + 1));
  }
  static int Level(const std::string& costumeID) { return GameData::Get().GetCostumeData(costumeID)->level; }
  static bool IsOpen(const std::string& costumeID) { return GameData::Get().GetCostumeData(costumeID)->isOpen; }
  static int ShownActions() {
    int shown = 0;
    for (const char* button : {"btnPurchase", "btnEnchant", "btnInviteFriend"}) shown += Shows(button);
    return shown;
  }
};

TEST_F(CostumeBonusJourney, FacesRowsAndTabsAddUpTheUnlockedCostumes) {
  // Base 5 at level 2 is 5 + 2 x 1; base 3 at level 0 is 3. C005 is not owned, so its costume counts nowhere.
  SignInWith({"costumes=C002_C3:2,C001_C3", "lock=C005", "costumes=C005_C2"});
  OpenList("C002");
  EXPECT_FALSE(Popup()->IsEnchantMenu());
  EXPECT_EQ(FaceText(1, 2), "+7%");
  EXPECT_EQ(TextOf("uiCostumeBonuses/lblTotalBonusValue"), "+3%");
  EXPECT_EQ(TextOf("UIContentCostumeBonus: 1/lblTotalBonusValue"), "+7%");
  driver->Expect("lblCharacterValue", "+10%");
  // A locked costume still shows what it would add; an object that is not owned has no total.
  EXPECT_EQ(FaceText(1, 1), "+4%");
  driver->Expect("UIContentCostumeBonus: 4/lblLock", GetText("POPUP_COSTUME_BONUS_LOCK"));
  EXPECT_EQ(TextOf("UIContentCostumeBonus: 4/lblTotalBonusValue"), "");
  Shot("list");

  // Another kind's tab shows its list; the rows of a shorter list are hidden, not left over.
  Play("tap tgCapsule\n wait 0.5");
  const size_t capsules = UIPopupCostumeBonus::ObjectsOf(UIPopupCostumeBonus::State::Capsule).size();
  EXPECT_EQ(FindVisible("uiScrollView/lblName").size(), capsules);
  Play("key back\n gone UIPopupCostumeBonus");
}

TEST_F(CostumeBonusJourney, RowsRoundHalvesToEvenAndTabsRoundThemUp) {
  SignInWith({"costumes=R002_C2"});
  // Only this row, worth an eighth of a per cent: the ride tab's whole sum.
  LoadRealTables({{"costume", {"R002_C2|BOX||100|||MONSTER_SCORE_BONUS_WHILE_RIDE:0.125|1"}}});
  OpenList("R002");
  EXPECT_EQ(TextOf("UIContentCostumeBonus: 1/lblTotalBonusValue"), "+0.12%");
  driver->Expect("lblRideValue", "+0.13%");
  // The face rounds halves up, as the tab does. Its rowless siblings sort before it.
  EXPECT_EQ(FaceText(1, 2), "+0.13%");
}

TEST_F(CostumeBonusJourney, EnchantingAsksWithTheCrystalPriceAndStaysOnThePage) {
  SignInWith({"costumes=C002_C3:2", "crystal=1000"});
  OpenList("C002");
  TapFace("C002_C3");
  // Rarity 3 at level 2 costs the third row of its table.
  const int price = Tables().GetCostumeLevelUpPriceData(3, 2)->priceValue;
  driver->Expect("lblEnchantPrice", Util::GetCommaString(price));
  EXPECT_EQ(FindVisible("sprEnchantPrice").front()->GetComponent<Image>()->SpriteName(), "Icon_Crystal");
  driver->Expect("lblCurBonus", "+7");
  driver->Expect("lblNextBonus", "+8");
  driver->Expect("lblCostumeLevel", "2");
  Shot("info_enchant");

  Play("tap btnEnchant\n until UISystemPopup");
  const std::string question = TextOf("UISystemPopup/lblText");
  EXPECT_TRUE(Contains(question, std::to_string(price))) << question;
  EXPECT_TRUE(Contains(question, UIUtil::GetCurrencyText("CRYSTAL"))) << question;
  EXPECT_TRUE(Contains(question, UIUtil::GetCostumeNameText("C002_C3"))) << question;
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.5");
  EXPECT_EQ(Level("C002_C3"), 3);
  EXPECT_EQ(GameData::Get().crystal, 1000 - price);
  EXPECT_TRUE(Popup()->IsEnchantMenu());
  EXPECT_EQ(Popup()->GetCurrentCostumeId(), "C002_C3");
  driver->Expect("lblCostumeLevel", "3");
  driver->Expect("lblCurBonus", "+8");
}

TEST_F(CostumeBonusJourney, BuyingRevealsTheCostumeAndReturnsToItsKindsList) {
  SignInWith({"ruby=500"});
  OpenList("C002");
  TapFace("C002_C2");
  driver->Expect("lblPurchasePrice", "300");
  driver->Expect("btnPurchase/btnText", GetText("POPUP_COSTUME_INFO_PURCHASE"));
  EXPECT_EQ(FindVisible("sprPurchasePrice").front()->GetComponent<Image>()->SpriteName(),
            UIUtil::GetCurrencyIconSpriteName("RUBY", false));
  Shot("info_purchase");

  Play("tap btnPurchase\n until UISystemPopup");
  EXPECT_TRUE(Contains(TextOf("UISystemPopup/lblText"), UIUtil::GetCostumeNameText("C002_C2")));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n until UIGlobalUnLock\n wait 0.5");
  EXPECT_TRUE(IsOpen("C002_C2"));
  EXPECT_EQ(GameData::Get().ruby, 200);
  EXPECT_FALSE(Popup()->IsEnchantMenu());
  Play("wait 1\n tap UIGlobalUnLock/btnClose\n gone UIGlobalUnLock\n wait 0.5");
  EXPECT_EQ(FaceText(1, 1), "+4%");
  EXPECT_EQ(TextOf("UIContentCostumeBonus: 1/lblTotalBonusValue"), "+4%");
  // Her second costume completes a collection, whose toast goes first.
  Play("wait 3\n key back\n gone UIPopupCostumeBonus");
}

// The shop's season package shows its costume, which opens the costume's page. A purchase there is revealed once, by
// the camp that the lobby made on an earlier visit; the camp's next visit starts again from the stored teams.
TEST_F(CostumeBonusJourney, TheSeasonPackagesCostumeOpensItsPageWhoseBuyIsRevealedOnceByTheCamp) {
  SignInWith({"ruby=500", "steps=TUTO_SHOP"});
  // The seasons run from the player's eighth day.
  Launch(std::chrono::hours(7 * 24));
  SignIn();
  Play("until UILobby\n gone cover");
  Lobby::Instance()->GoCamp("C002");
  Play("until uiCampDetail\n wait 0.6\n tap btnBack\n gone UICampPanel\n wait 0.3");
  const Ref<UICampPanel> camp = Lobby::Instance()->uiCampPanel;
  ASSERT_EQ(camp->CurEquippedCode(), "C002_C1");

  Lobby::Instance()->GoShop("SEASON1PACKAGE");
  Play(
      "until btnFace\n wait 0.5\n tap btnFace\n until UIPopupCostumeBonus\n "
      "wait 0.6");
  ASSERT_TRUE(Popup()->IsEnchantMenu());
  EXPECT_EQ(Popup()->GetCurrentCostumeId(), "C002_C2");
  Play(
      "tap btnPurchase\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UISystemPopup\n until UIGlobalUnLock\n "
      "wait 0.5");
  EXPECT_TRUE(IsOpen("C002_C2"));
  EXPECT_EQ(GameData::Get().ruby, 200);
  EXPECT_EQ(FindVisible("UIGlobalUnLock").size(), 1u);
  EXPECT_FALSE(camp->IsActiveSelf());
  // The camp took the step over: its front object is the costume's owner.
  EXPECT_EQ(camp->CurEquippedCode(), "C002_C2");
  Play("wait 1\n tap UIGlobalUnLock/btnClose\n gone UIGlobalUnLock\n wait 3");
  EXPECT_TRUE(FindVisible("UIGlobalUnLock").empty());
  Play("key back\n gone UIPopupCostumeBonus");
  EXPECT_FALSE(Popup()->IsEnchantMenu());
  EXPECT_EQ(GameData::Get().CurPlaySetting().character, "C002_C1");
  Lobby::Instance()->GoCamp("");
  Play("until uiCampDetail\n wait 0.6");
  EXPECT_EQ(camp->CurEquippedCode(), "C002_C1");
}

// Opened from the camp's costume page, the popup leaves the camp to reveal a costume bought there, and the camp puts it
// on the object at its front.
TEST_F(CostumeBonusJourney, ACostumeBoughtFromTheCampsCostumePageIsRevealedOnceAndWorn) {
  SignInWith({"ruby=500"});
  Lobby::Instance()->GoCamp("C002@COSTUME");
  Play("until uiCampDetail/uiCampCostume\n wait 0.6");
  // The second face, after the costume that Marlo comes in.
  driver->Tap("UIContentCampCostume: 1");
  Play("until UIPopupCostumeBonus\n wait 0.6");
  ASSERT_TRUE(Popup()->IsEnchantMenu());
  ASSERT_EQ(Popup()->GetCurrentCostumeId(), "C002_C2");
  const Ref<UICampPanel> camp = Lobby::Instance()->uiCampPanel;
  EXPECT_EQ(camp->CurEquippedCode(), "C002_C1");
  Play(
      "tap btnPurchase\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UISystemPopup\n until UIGlobalUnLock\n "
      "wait 0.5");
  EXPECT_EQ(GameData::Get().ruby, 200);
  EXPECT_EQ(FindVisible("UIGlobalUnLock").size(), 1u);
  EXPECT_EQ(camp->CurEquippedCode(), "C002_C2");
  Play("wait 1\n tap UIGlobalUnLock/btnClose\n gone UIGlobalUnLock\n wait 3\n key back\n gone UIPopupCostumeBonus");
  // Leaving the camp keeps the new costume on the team.
  Play("tap btnBack\n gone UICampPanel\n wait 0.5");
  EXPECT_EQ(GameData::Get().CurPlaySetting().character, "C002_C2");
}

// Each case of a costume's page that buys or enchants nothing: what it says, and that it offers no button.
TEST_F(CostumeBonusJourney, APageWithoutAStepSaysWhyAndOffersNoButton) {
  SignInWith({"lock=C003,C005", "costumes=C005_C2,C001_C3:5"});
  struct Case {
    const char* costume;
    std::string condition;
    std::string bonus;
    const char* shot;
  };
  const Case cases[] = {
      {"C005_C2", GetText("POPUP_COSTUME_INFO_NOT_OPEN_OBJECT", UIUtil::GetObjectNameText("C005")), "+4",
       "info_not_open_object"},
      {"C003_C2", GetText("POPUP_COSTUME_INFO_POSSIBLE_TO_PURCHASE"), "+3", "info_owner_locked"},
      {"C001_C2", GetText("POPUP_COSTUME_INFO_IMPOSSIBLE_TO_PURCHASE"), "+2", "info_not_for_sale"},
      // 3 + 5 x 0.6 at its last level.
      {"C001_C3", GetText("UIPOPUP_COSTUME_INFO_ENCHANTCOMPLETE"), "+6", "info_complete"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.costume);
    OpenList(each.costume);
    TapFace(each.costume);
    driver->Expect("lblCondition", each.condition);
    driver->Expect("lblImpossibleCurBonus", each.bonus);
    EXPECT_EQ(ShownActions(), 0);
    Shot(each.shot);
    Play("key back\n gone UIPopupCostumeBonus");
  }
}

// A costume that comes from inviting friends is had by inviting them: its button leaves the popup for that.
TEST_F(CostumeBonusJourney, AnInvitationCostumeOffersTheInviteButton) {
  SignInWith({});
  LoadRealTables({{"costume", {"C001_C2|EVENT_INVITE||0|||SCORE_BONUS:2|2"}}});
  OpenList("C001");
  TapFace("C001_C2");
  EXPECT_EQ(ShownActions(), 1);
  EXPECT_TRUE(Shows("btnInviteFriend"));
  EXPECT_FALSE(Shows("objCondition"));
  driver->Expect("lblImpossibleCurBonus", "+2");
  Shot("info_invite");
  Play("tap btnInviteFriend\n gone UIPopupCostumeBonus");
}

TEST_F(CostumeBonusJourney, RefusalsSpendNothingAndSayWhy) {
  SignInWith({"costumes=C002_C3:2", "crystal=10", "ruby=500"});
  // Too few crystals: the shortfall is told and nothing is asked or sent.
  OpenList("C002");
  TapFace("C002_C3");
  Play("tap btnEnchant\n until UISystemPopup");
  EXPECT_FALSE(Shows("UISystemPopup/btnCancel"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_EQ(Level("C002_C3"), 2);
  EXPECT_EQ(GameData::Get().crystal, 10);

  // A level that the server no longer holds is turned down with its popup.
  GameData::Get().crystal = 1000;
  for (CostumeData& costume : GameData::Get().GetObjectData("C002")->costumeDatas) {
    if (costume.id == "C002_C3") costume.level = 1;
  }
  Popup()->Open("C002_C3", true, false);
  Play("wait 0.3\n tap btnEnchant\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.3");
  Play("until UISystemPopup");
  driver->Expect("UISystemPopup/lblText", TextDataManager::GetSystemText("TEXT_SERVER_CAMP_CHANGED"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_TRUE(Popup()->IsEnchantMenu());

  // A price that is not the server's own buys nothing.
  LoadRealTables({{"costume", {"C002_C2|BOX||100|RUBY|299|ADD_COIN_SCORE:4|1"}}});
  Popup()->Open("C002_C2", true, false);
  Play("wait 0.3");
  driver->Expect("lblPurchasePrice", "299");
  Play("tap btnPurchase\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.3");
  Play("until UISystemPopup");
  driver->Expect("UISystemPopup/lblText", TextDataManager::GetSystemText("TEXT_SERVER_CAMP_PRICE_CHANGED"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_FALSE(IsOpen("C002_C2"));
  EXPECT_EQ(GameData::Get().ruby, 500);
  EXPECT_TRUE(Popup()->IsEnchantMenu());
  EXPECT_EQ(Popup()->GetCurrentCostumeId(), "C002_C2");
}

TEST_F(CostumeBonusJourney, TheStripSwitchesCostumesAndATabReturnsToTheList) {
  SignInWith({"costumes=C002_C3"});
  OpenList("C002");
  TapFace("C002_C1");
  const Ref<Node> group = Popup()->GetNode().FindDescendant("objTweenGroup");
  EXPECT_FLOAT_EQ(group->LocalPosition().x, UIPopupCostumeBonus::INFO_PAGE_X);
  EXPECT_FLOAT_EQ(FindVisible("togglePanel").front()->GetComponent<Panel>()->clipOffset.x, -106.6f);
  EXPECT_FLOAT_EQ(Popup()->GetNode().FindDescendant("toggleLine")->LocalPosition().x, -394);
  EXPECT_FALSE(Shows("lblCharacterValue"));

  // The strip's third item is the awakening costume.
  driver->Tap("uiCostumeBonusSelect/btnFace[3]");
  Play("wait 0.3");
  EXPECT_EQ(Popup()->GetCurrentCostumeId(), "C002_C3");
  EXPECT_EQ(Popup()
                ->GetNode()
                .FindDescendant("uiCostumeBonusSelect")
                ->GetComponent<UICostumeBonusSelect>()
                ->GetSelectedIndex(),
            2);
  driver->Expect("lblCostumeName", UIUtil::GetCostumeNameText("C002_C3"));

  Play("tap tgPet\n wait 0.6");
  EXPECT_FALSE(Popup()->IsEnchantMenu());
  EXPECT_FLOAT_EQ(group->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(FindVisible("togglePanel").front()->GetComponent<Panel>()->clipOffset.x, 20);
  EXPECT_FLOAT_EQ(Popup()->GetNode().FindDescendant("toggleLine")->LocalPosition().x, -247.5f);
  EXPECT_TRUE(Shows("lblPetValue"));
  EXPECT_EQ(TextOf("uiCostumeBonuses/lblName"), UIUtil::GetObjectNameText("P001"));
}

class CostumeBonusBehindAFaultyWire : public CostumeBonusJourney {
 protected:
  CostumeBonusBehindAFaultyWire() {
    options.relay = [this](const std::string& address) { return wire.emplace(address).Address(); };
  }
  // The game goes before the wire that its requests pass.
  ~CostumeBonusBehindAFaultyWire() override { driver.reset(); }

  std::optional<FaultyWire> wire;
};

// The player is told, taps again, and the server hands back its first answer: the step is paid once.
TEST_F(CostumeBonusBehindAFaultyWire, ALostAnswerIsToldAndTheStepTakenAgainIsPaidOnce) {
  SignInWith({"costumes=C002_C3:2", "crystal=1000", "ruby=500"});
  const int enchantPrice = Tables().GetCostumeLevelUpPriceData(3, 2)->priceValue;
  struct Case {
    const char* command;
    const char* costume;
    const char* button;
    std::function<std::string()> look;
    std::string paidOnce;
    const char* afterwards;  // What the player closes before the popup.
  };
  const Case cases[] = {
      {"ToS_COSTUME_LEVEL_UP", "C002_C3", "btnEnchant",
       [] { return fmt::format("level {} crystal {}", Level("C002_C3"), GameData::Get().crystal); },
       fmt::format("level 3 crystal {}", 1000 - enchantPrice), ""},
      {"ToS_OPEN_COSTUME", "C002_C2", "btnPurchase",
       [] { return fmt::format("open {} ruby {}", IsOpen("C002_C2"), GameData::Get().ruby); }, "open true ruby 200",
       "until UIGlobalUnLock\n wait 1\n tap UIGlobalUnLock/btnClose\n gone UIGlobalUnLock\n wait 3\n"},
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(step.command);
    OpenList(step.costume);
    TapFace(step.costume);
    const std::string before = step.look();
    wire->Break(step.command, WireFault::Dropped);
    Play(fmt::format("tap {}\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UISystemPopup", step.button));
    Play("until UISystemPopup");
    driver->Expect("UISystemPopup/lblText", TextDataManager::GetSystemText("TEXT_WEBSERVER_FAILED_UNKNOWN"));
    Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
    EXPECT_TRUE(wire->HasStruck());
    // The answer never came: the page still offers the step, and nothing changed here.
    EXPECT_EQ(step.look(), before);
    EXPECT_TRUE(Popup()->IsEnchantMenu());
    EXPECT_EQ(Popup()->GetCurrentCostumeId(), step.costume);

    wire->Heal();
    Play(fmt::format("tap {}\n until UISystemPopup\n tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.5",
                     step.button));
    EXPECT_EQ(step.look(), step.paidOnce);
    Play(step.afterwards + std::string("key back\n gone UIPopupCostumeBonus"));
  }
  // Signed in again, the server's own record is the same.
  Launch();
  SignIn();
  EXPECT_EQ(cases[0].look(), cases[0].paidOnce);
  EXPECT_EQ(cases[1].look(), cases[1].paidOnce);
}

// An empty id opens the popup without a list; a letter of no kind opens the characters.
TEST_F(CostumeBonusJourney, OddIdsOpenWithoutHarm) {
  SignInWith({});
  Popup()->Open("", false, true);
  Play("until UIPopupCostumeBonus\n wait 0.5");
  EXPECT_EQ(FindVisible("uiScrollView/lblName").size(), 0u);
  Popup()->Open("Q001", false, false);
  Play("wait 0.3");
  EXPECT_TRUE(Shows("lblCharacterValue"));
  EXPECT_EQ(TextOf("uiCostumeBonuses/lblName"), UIUtil::GetObjectNameText("C001"));
  Play("key back\n gone UIPopupCostumeBonus");
}

}  // namespace
}  // namespace tambrel
