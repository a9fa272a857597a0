/*
 * Checks the camp's equipment, costume and info pages, and the window of a single piece, by what
 * they show and which taps they answer. The window tests parse records shaped like the server's
 * into a sample player's store, fetch the object again and hand it to a page's RefreshData, then
 * read texts, colours, places and visibility. The journeys at the end furnish an account before
 * signing in, put a page up over the lobby by hand and follow a tap through to the shop, a claimed
 * reward or the trial. In both kinds the store has to hold its data before a page is refreshed
 * from it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/object_base_data.h"
#include "drive/account.h"
#include "drive/sight.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/templates/templates.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/camp/ui_camp_costume.h"
#include "screens/lobby/camp/ui_camp_equipment.h"
#include "screens/lobby/camp/ui_camp_info.h"
#include "screens/lobby/camp/ui_global_equipment_info.h"
#include "screens/lobby/home/ui_lobby.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_shop_panel.h"
#include "support/equipment_slot.h"
#include "support/journey.h"
#include "support/player_state.h"
#include "support/width_shots.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/window_fixture.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

// With TAMBREL_CAMP_SHOTS naming a folder, the pages are kept there at both widths, in the language that
// TAMBREL_CAMP_LANGUAGE names ("ja" or "en").
constexpr WidthShots kCampShots{"TAMBREL_CAMP_SHOTS", "TAMBREL_CAMP_LANGUAGE"};

// Writes a colour as RRGGBBAA, so that a test can compare it as text. Rounding keeps float error
// from shifting a digit: an alpha of 0.6 gives 153, written 99. Channels are expected within 0 to
// 1, as nothing clamps them and a larger one would take more than two digits.
std::string Hex(Color color) {
  const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

class CampPages : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The store belongs to the sample sign-in and is merely pointed to here. A test that signs in
    // again has to take the pointer anew.
    store = &SignInSamplePlayer();
    kCampShots.UseLanguage();
  }

  // Rilla, owned, with a piece of equipment for each count of cards collected, as the server counts them: 0 is
  // locked, 1 open, 3 one awakening, 4 one and a card, 7 two and a card, 10 all three.
  std::shared_ptr<ObjectBaseData> Rilla(const std::vector<int>& cards, bool owned = true) {
    // An object that is not owned has an empty open field and level 0; the costume and the pieces
    // below are filled in either way.
    P_Character rilla{{.open = owned ? "OPEN" : "", .level = owned ? 12 : 0}};
    rilla.costume = {{{.id = "C001_C1", .open = "OPEN"}}};
    std::vector<P_Equipment> pieces;
    for (size_t i = 0; i < cards.size(); ++i) {
      // Ids count from 1 while the list counts from 0, so cards[0] becomes C001_ACC1. A count of 0
      // also leaves the open field empty, which is what makes the piece locked.
      pieces.push_back({.id = Format("C001_ACC{0}", i + 1), .open = cards[i] > 0 ? "OPEN" : "", .count = cards[i]});
    }
    rilla.equipment = pieces;
    // Going through the store, rather than building the object directly, lets later lookups by id
    // see the same pieces. EquipmentWindow::OpenOn relies on this: it ignores the returned object
    // and asks the store for a piece.
    store->ParseCharacterDatas({{"C001", rilla}});
    return store->GetObjectData("C001");
  }

  template <class Page>
  Ref<Page> ShowPage(std::string_view path) {
    return Show(path)->GetComponent<Page>();
  }
  void Shot(const std::string& name) { kCampShots.Take(*driver, name); }

  // Text and colour are joined with a space, so that one comparison covers both, as in "+2Lv
  // 77CEEEFF".
  static std::string ValueOf(const char* label) {
    const Ref<Label> value = Find<Label>(label);
    return value->Text() + " " + Hex(value->color);
  }

  GameData* store = nullptr;
};

TEST_F(CampPages, EquipmentLevelsReadGreyUntilAPieceOpensAndTheTotalGlowsOnlyAboveZero) {
  const Ref<UICampEquipment> page = ShowPage<UICampEquipment>("Camp/Pages/Equipment");
  struct Case {
    std::vector<int> cards;
    const char* open;
    const char* awake;
    const char* bonus;
    bool totalLit;
  };
  // Opened pieces and awakenings are summed apart. In the last case all five pieces are open,
  // giving +5, and their awakenings are 0, 1, 2, 3 and 0, giving +6. The bonus reads +5Lv
  // throughout and changes colour alone: it is still grey with two pieces open and lit with all
  // five.
  const Case cases[] = {
      // Nothing open: the first two tell what one piece would bring.
      {{0, 0, 0, 0, 0}, "+1Lv 4B5264FF", "+1Lv 4B5264FF", "BONUS +5Lv 4B5264FF", false},
      {{1, 0, 4, 0, 0}, "+2Lv 77CEEEFF", "+1Lv 77CEEEFF", "BONUS +5Lv 4B5264FF", true},
      {{1, 3, 7, 10, 1}, "+5Lv 77CEEEFF", "+6Lv 77CEEEFF", "BONUS +5Lv 77CEEEFF", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.open);
    const auto rilla = Rilla(each.cards);
    page->RefreshData(rilla);
    EXPECT_EQ(ValueOf("lblEquipmentOpenInfoValue"), each.open);
    EXPECT_EQ(ValueOf("lblEquipmentAwakeInfoValue"), each.awake);
    EXPECT_EQ(ValueOf("lblEquipmentBounsInfoValue"), each.bonus);
    const Ref<Label> total = Find<Label>("lblEquipmentAllValue");
    // The expected total comes from the object itself, so this checks that the page passes the
    // level on, not how the level is reckoned.
    EXPECT_EQ(total->Text(), Format("+{0}Lv", rilla->equipmentLevel));
    EXPECT_EQ(Hex(total->color), each.totalLit ? "FFFFFFFF" : "4B5264FF");
    // The glow is a gradient, seen here as two different end colours; a total of zero has the same
    // colour at both ends.
    EXPECT_EQ(total->gradientTop != total->gradientBottom, each.totalLit);
  }
  // The values are written the same in either language.
  const bool wasJapanese = TextDataManager::IsJapanese();
  // Option 0 is Japanese, as the next line makes sure before anything is read in it.
  GameOptions::SetLanguageOption(0);
  ASSERT_TRUE(TextDataManager::IsJapanese());
  page->RefreshData(Rilla({1, 3, 7, 10, 1}));
  EXPECT_EQ(ValueOf("lblEquipmentBounsInfoValue"), "BONUS +5Lv 77CEEEFF");
  EXPECT_EQ(ValueOf("lblEquipmentOpenInfoValue"), "+5Lv 77CEEEFF");
  // The language goes back to what it was and the page is filled once more, so that the captions
  // measured below and the kept picture are in the language the run began with.
  GameOptions::SetLanguageOption(wasJapanese ? 0 : 1);
  page->RefreshData(Rilla({1, 3, 7, 10, 1}));

  // Each value stands 10 right of its caption, on its own line.
  struct Place {
    const char* caption;
    const char* value;
    float y;
  };
  for (const Place& each : {Place{"lblEquipmentOpenInfoText", "lblEquipmentOpenInfoValue", 57},
                            Place{"lblEquipmentAwakeInfoText", "lblEquipmentAwakeInfoValue", 26},
                            Place{"lblEquipmentBounsInfoText", "lblEquipmentBounsInfoValue", -6},
                            Place{"lblEquipmentAllText", "lblEquipmentAllValue", -56}}) {
    SCOPED_TRACE(each.value);
    const Ref<Label> caption = Find<Label>(each.caption);
    const Vec3 at = Find<Label>(each.value)->GetNode().LocalPosition();
    // The gap runs from the caption's right edge, its x plus its width, to the value's x. As the
    // width depends on the caption's text, the distance is tested instead of a fixed x, with a
    // little room for float error.
    EXPECT_NEAR(at.x - (caption->GetNode().LocalPosition().x + caption->Size().x), 10, 1e-3);
    EXPECT_EQ(at.y, each.y);
  }
  Shot("camp_equipment");
}

TEST_F(CampPages, EachSlotShowsItsPieceAndSlotsPastTheObjectsPiecesAreHidden) {
  const Ref<UICampEquipment> page = ShowPage<UICampEquipment>("Camp/Pages/Equipment");
  page->RefreshData(Rilla({0, 3, 7, 10, 1}));
  const auto slots = FindVisible("uiContentEquipmentList");
  ASSERT_EQ(slots.size(), 5);
  // Reads from the list taken while all five slots were visible; the later refreshes hide some of
  // them, so the slots are searched for again there.
  const auto gauge = [&](size_t slot) { return DescribeEquipmentGauge(*slots[slot]); };

  EXPECT_EQ(gauge(0), "Common_Icon_Lock07");
  // The number that ends the background's name is the awakenings plus two: 1 card gives _2, 3
  // cards give _3 and 7 cards give _4. Of these pieces, the one with 7 cards has a card left over
  // towards its next awakening, and it alone adds a gauge.
  EXPECT_EQ(gauge(1), "Common_Bg_Equipment_3");
  EXPECT_EQ(gauge(2), "Common_Bg_Equipment_4 Common_Gauge_Equipment_1 at -68");
  EXPECT_EQ(gauge(3), "- MAX");
  EXPECT_EQ(gauge(4), "Common_Bg_Equipment_2");
  // A locked piece on the page is faded as well as grey.
  EXPECT_EQ(Hex(slots[0]->FindDescendant("textureIcon")->GetComponent<TextureImage>()->color), "FFFFFF99");

  // An object with fewer pieces than slots, and then none at all.
  page->RefreshData(Rilla({1, 3}));
  EXPECT_EQ(FindVisible("uiContentEquipmentList").size(), 2);
  // A null object is allowed and empties the page, instead of leaving the previous object's slots
  // in view.
  page->RefreshData(nullptr);
  EXPECT_FALSE(Shows("uiContentEquipmentList"));
}

class EquipmentWindow : public CampPages {
 protected:
  // Replaces Rilla's pieces and opens the shared window on one of them. The id has to be one that
  // the store can find, because its value is taken without a check. The purchase flag decides
  // whether the button to the shop is shown.
  Ref<UIGlobalEquipmentInfo> OpenOn(const std::vector<int>& cards, const char* piece, bool purchase = true) {
    Rilla(cards);
    const Ref<UIGlobalEquipmentInfo> window = UIGlobalEquipmentInfo::Instance();
    window->Open(store->GetEquipmentData(piece).value(), purchase);
    // Gives the window time to finish opening before a test reads or taps it.
    driver->Wait(0.4f);
    return window;
  }
  // Name and second description together tell what the window is on, for comparing it before and
  // after a tap.
  static std::string Shown() { return TextOf("UIGlobalEquipmentInfo/lblName") + "|" + Desc2(); }
  static std::string Desc2() { return Find<Label>("UIGlobalEquipmentInfo/lblDesc2")->PlainText(); }
};

TEST_F(EquipmentWindow, TellsTheCardsStillNeededOrThatThePieceIsCompleteOrLocked) {
  // Opening takes 1 card and the three awakenings 2, 3 and 4 more, so the steps are reached at 1,
  // 3, 6 and 10 cards. With 4 cards the next step is 6, leaving 2; with 7 it is 10, leaving 3;
  // with 10 nothing is left, and with 0 the first card is still to come. The right arrow visits
  // the pieces in this order.
  OpenOn({4, 7, 10, 0, 1}, "C001_ACC1");
  EXPECT_EQ(TextOf("UIGlobalEquipmentInfo/lblTitle"), "Equipment");
  EXPECT_EQ(TextOf("UIGlobalEquipmentInfo/lblDesc1"),
            "A headband that keeps Rilla's hair out of the way on a long run.");
  // One awakening and one card of the three that the second takes.
  EXPECT_EQ(Desc2(), "Cards to the next awakening: 2\nEach awakening adds 1 to Rilla's equipment level.");
  EXPECT_TRUE(Shows("UIGlobalEquipmentInfo/btnPurchase"));
  const Ref<Image> background = Find<Image>("UIGlobalEquipmentInfo/sprBackground");
  EXPECT_FALSE(background->IsGrey());
  Shot("equipment_window_open");

  // Two awakenings and one card of the four that the third takes.
  driver->Tap("UIGlobalEquipmentInfo/btnArrowRight");
  EXPECT_THAT(Desc2(), testing::StartsWith("Cards to the next awakening: 3\n"));
  driver->Tap("UIGlobalEquipmentInfo/btnArrowRight");
  EXPECT_EQ(Desc2(), "Fully awakened: this piece is at its best!");
  driver->Tap("UIGlobalEquipmentInfo/btnArrowRight");
  EXPECT_EQ(Desc2(), "Cards to open it: 1\nOpening it adds 1 to Rilla's equipment level.");
  // The same background is looked at again, since the arrows change the piece inside the one
  // window. A locked piece turns it grey and halves its alpha.
  EXPECT_TRUE(background->IsGrey());
  EXPECT_FLOAT_EQ(background->color.a, 0.5f);
  // The slot in the window is grey but not faded.
  EXPECT_EQ(Hex(Find<TextureImage>("UIGlobalEquipmentInfo/textureIcon")->color), "FFFFFFFF");
  Shot("equipment_window_locked");
}

TEST_F(EquipmentWindow, ArrowsWrapFromTheFirstPieceToTheFifthAndBackAndKeepTheShopButtonAsOpened) {
  // Five open pieces, so that none is passed over for being locked, and no shop button, so that
  // the checks below can tell whether an arrow brings it back.
  OpenOn({1, 1, 1, 1, 1}, "C001_ACC1", false);
  const auto name = [] { return TextOf("UIGlobalEquipmentInfo/lblName"); };
  const std::string first = name();
  driver->Tap("UIGlobalEquipmentInfo/btnArrowLeft");
  const std::string fifth = name();
  EXPECT_NE(fifth, first);
  EXPECT_FALSE(Shows("UIGlobalEquipmentInfo/btnPurchase"));
  std::vector<std::string> names;
  // Starting from the fifth piece, five steps to the right give the first, second, third, fourth
  // and fifth. The front therefore proves the wrap, the back the full round, and the set of five
  // names that no piece came up twice.
  for (int i = 0; i < 5; ++i) {
    driver->Tap("UIGlobalEquipmentInfo/btnArrowRight");
    names.push_back(name());
  }
  EXPECT_EQ(names.front(), first);
  EXPECT_EQ(names.back(), fifth);
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 5);
  EXPECT_FALSE(Shows("UIGlobalEquipmentInfo/btnPurchase"));
}

// A message of the system comes up over the window and takes the taps; closed, it leaves the window as it was.
TEST_F(EquipmentWindow, StandsBelowTheSystemsMessages) {
  OpenOn({1, 1, 1, 1, 1}, "C001_ACC1");
  UISystemPopup::Instance()->Open("TEXT_WEBSERVER_FAILED_UNKNOWN");
  driver->Wait(0.4f);
  // The two opposite answers show which one lies on top: the message's button can be tapped while
  // the window's arrow beneath cannot.
  EXPECT_TRUE(driver->CanTap("UISystemPopup/btnOK"));
  EXPECT_FALSE(driver->CanTap("UIGlobalEquipmentInfo/btnArrowRight"));
  driver->Tap("UISystemPopup/btnOK");
  driver->Wait(0.4f);
  EXPECT_FALSE(Shows("UISystemPopup"));
  const std::string first = TextOf("UIGlobalEquipmentInfo/lblName");
  // A changed name means that taps reach the window again once the message is gone.
  driver->Tap("UIGlobalEquipmentInfo/btnArrowRight");
  EXPECT_NE(TextOf("UIGlobalEquipmentInfo/lblName"), first);
}

TEST_F(EquipmentWindow, APieceThatNamesNoPlaceOrNoHeldOwnerLeavesTheArrowsIdle) {
  // The window starts on a piece that has a place and an owner, so the cases below also show that
  // this earlier object is dropped.
  const Ref<UIGlobalEquipmentInfo> window = OpenOn({1, 1, 1, 1, 1}, "C001_ACC2");
  struct Case {
    const char* id;
    const char* why;
  };
  for (const Case& each : {Case{"C001_ACC", "no digits"}, Case{"C001_ACC9", "past the five"},
                           Case{"C009_ACC1", "an owner the store lacks"}}) {
    SCOPED_TRACE(each.why);
    // The data is built by hand, since a piece with such an id does not come out of the store that
    // OpenOn fills. Open still accepts it, but the window then has no object whose pieces the
    // arrows could step through.
    window->Open(EquipmentData({.id = each.id, .open = "OPEN", .count = 1}), true);
    EXPECT_FALSE(window->GetObjectData());
    const std::string before = Shown();
    driver->Tap("UIGlobalEquipmentInfo/btnArrowRight");
    driver->Tap("UIGlobalEquipmentInfo/btnArrowLeft");
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(window->IsActivated());
  }
}

class CostumePage : public CampPages {
 protected:
  // Rilla in her first costume, with her second still locked and her third won.
  std::shared_ptr<ObjectBaseData> Dressed(bool owned = true) {
    P_Character rilla{{.open = owned ? "OPEN" : "", .level = owned ? 12 : 0}};
    // The costumes are given out of order on purpose, the third first, so that the row's order
    // cannot simply be that of the records. The second has no open field and is therefore locked.
    rilla.costume = {{{.id = "C001_C3", .open = "OPEN"}, {.id = "C001_C1", .open = "OPEN"}, {.id = "C001_C2"}}};
    store->ParseCharacterDatas({{"C001", rilla}});
    return store->GetObjectData("C001");
  }
  // Searches below the page, so the test has to set page first. Cells that a refresh has hidden
  // are not in the result, which is why the count falls from three to one further down.
  std::vector<Ref<UIContentCampCostume>> Cells() const {
    std::vector<Ref<UIContentCampCostume>> shown;
    for (const auto& cell : page->GetNode().GetComponentsInChildren<UIContentCampCostume>()) shown.push_back(cell);
    return shown;
  }

  Ref<UICampCostume> page;
};

TEST_F(CostumePage, FacesStandInARowCentredOnTheWornOneLargerAndTheLockedGrey) {
  page = ShowPage<UICampCostume>("Camp/Pages/Costume");
  // The second argument is the id of the costume being worn; it decides which face is drawn
  // larger.
  page->RefreshData(Dressed(), "C001_C3");
  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 3);
  std::vector<std::string> shown;
  for (const auto& cell : cells) {
    const Ref<TextureImage> face = cell->GetNode().FindDescendant("textureFace")->GetComponent<TextureImage>();
    // A face's colour is added only when it is grey, so the unlocked ones read as id, place and
    // scale alone.
    shown.push_back(Format("{0} at {1} x{2}{3}", cell->GetCostumeData()->id, cell->GetNode().LocalPosition().x,
                           face->GetNode().LocalScale().x, face->IsGrey() ? " grey " + Hex(face->color) : ""));
  }
  // By rarity, then by id.
  EXPECT_THAT(shown, ElementsAre("C001_C1 at 0 x0.75", "C001_C2 at 90 x0.75 grey 969696FF", "C001_C3 at 180 x0.9"));
  // Cells stand 90 apart, so three of them reach from 0 to 180 and the row moves left by half of
  // that, 90. The row is centred as a whole: the worn costume is the last one here, and centring
  // on it would have given -180.
  EXPECT_EQ(cells[0]->GetNode().Parent()->LocalPosition(), Vec3(-90, 62, 0));
  Shot("camp_costume");

  // Fewer costumes hide the cells that are left over and centre again.
  P_Character plain{{.open = "OPEN", .level = 1}};
  plain.costume = {{{.id = "C001_C1", .open = "OPEN"}}};
  store->ParseCharacterDatas({{"C001", plain}});
  page->RefreshData(store->GetObjectData("C001"), "C001_C1");
  // One frame passes before the cells are counted again.
  driver->Step();
  ASSERT_EQ(Cells().size(), 1);
  // A single cell spans no distance, so the row needs no shift; being the worn one, it also has
  // the larger scale.
  EXPECT_EQ(Cells()[0]->GetNode().Parent()->LocalPosition(), Vec3(0, 62, 0));
  EXPECT_FLOAT_EQ(Cells()[0]->GetNode().FindDescendant("textureFace")->LocalScale().x, 0.9f);
}

TEST_F(CostumePage, CollectionsShowTheirProgressTheTakenOnesOnlyTheirMarkAndAnUnownedObjectTheLock) {
  // The first collection has reached its goal with 2 of 2 and waits to be claimed; the second
  // stands at 2 of 3. They are parsed before the page is filled, as the rows are made from the
  // store's data.
  store->ParseCostumeCollectionDatas({{"C001_COLLECT1", {.reward = "CRYSTAL:40", .prog = 2, .goal = 2}},
                                      {"C001_COLLECT2", {.reward = "RUBY:60", .prog = 2, .goal = 3}}});
  page = ShowPage<UICampCostume>("Camp/Pages/Costume");
  page->RefreshData(Dressed(), "C001_C1");
  const auto rows = FindVisible("uiCostumeCollections");
  ASSERT_EQ(rows.size(), 2);
  // This index counts from 0, while the one in a node's path counts from 1: row 0 here is
  // uiCostumeCollections[1].
  const auto row = [&](size_t i) { return rows[i]->GetComponent<UICampCostumeCollection>(); };
  const auto enabled = [&](size_t i) {
    return rows[i]->FindDescendant("btnReceive")->GetComponent<UICustomButton>()->IsButtonEnabled();
  };
  EXPECT_EQ(TextOf("uiCostumeCollections[1]/lblDesc"), "Collect 2 of Rilla's costumes");
  EXPECT_EQ(TextOf("uiCostumeCollections[1]/lblProgress"), "2 / 2");
  EXPECT_TRUE(enabled(0));
  EXPECT_FALSE(enabled(1));
  // The claim that waits is dark on dark, the one that can be taken white on blue.
  const auto look = [&](size_t i) {
    return Hex(rows[i]->FindDescendant("sprReceive")->GetComponent<Image>()->color) + " " +
           Hex(rows[i]->FindDescendant("lblReceive")->GetComponent<Label>()->color);
  };
  EXPECT_EQ(look(0), "2FA2FAFF FFFFFFFF");
  EXPECT_EQ(look(1), "3A3D45FF 25262EFF");
  EXPECT_EQ(TextOf("uiCostumeCollections[2]/lblProgress"), "2 / 3");
  EXPECT_FALSE(Shows("objLock") || Shows("objComplete"));
  Shot("camp_costume_collections");

  // The second row's text is chosen by its index.
  row(1)->RefreshData(store->GetCostumeCollectionDatas("C001")[1], "C001", 2);
  EXPECT_EQ(TextOf("uiCostumeCollections[2]/lblDesc"), "Collect 3 of Rilla's costumes");

  // The same two collections again, except that the first reward now ends in ";COMPLETE". That
  // suffix is what marks it as taken; progress and goal are unchanged.
  store->ParseCostumeCollectionDatas({{"C001_COLLECT1", {.reward = "CRYSTAL:40;COMPLETE", .prog = 2, .goal = 2}},
                                      {"C001_COLLECT2", {.reward = "RUBY:60", .prog = 2, .goal = 3}}});
  page->RefreshData(store->GetObjectData("C001"), "C001_C1");
  EXPECT_EQ(FindVisible("objComplete").size(), 1);
  // The three nodes are asked for one by one, because the row itself stays and shows the mark in
  // their place.
  EXPECT_FALSE(Shows("uiCostumeCollections[1]/lblDesc") || Shows("uiCostumeCollections[1]/lblProgress") ||
               Shows("uiCostumeCollections[1]/btnReceive"));
  EXPECT_TRUE(Shows("uiCostumeCollections[2]/lblDesc"));
  Shot("camp_costume_collection_taken");

  // The store still has both collections, so it is the missing ownership that hides the rows and
  // brings up the lock's text.
  page->RefreshData(Dressed(false), "C001_C1");
  EXPECT_FALSE(Shows("uiCostumeCollections"));
  EXPECT_EQ(TextOf("lblLock"), "Unlock Rilla to start collecting costumes.");
  Shot("camp_costume_locked");
}

class InfoPage : public CampPages {};

TEST_F(InfoPage, TellsTheStoryTipAndDifficultyAndTheTipRisesWhenThereIsNoDifficulty) {
  const Ref<UICampInfo> page = ShowPage<UICampInfo>("Camp/Pages/Info");
  page->RefreshData(store->GetObjectData("C002"));
  EXPECT_EQ(TextOf("lblStoryTitle"), "Fresh off the Boat");
  EXPECT_EQ(TextOf("lblDifficulty"), "Fair: a little practice goes a long way");
  EXPECT_EQ(FindVisible("objTip").at(0)->LocalPosition(), Vec3(-441, -65, 0));
  EXPECT_EQ(TextOf("lblExperience"), "Try Marlo with a team that suits them");
  EXPECT_TRUE(Shows("btnExperience"));
  Shot("camp_info");

  // Tomtom's trial has no difficulty.
  page->RefreshData(store->GetObjectData("R002"));
  EXPECT_FALSE(Shows("objDifficulty"));
  // Without the difficulty the tip stands 35 higher, from -65 to -30, at the same x.
  EXPECT_EQ(FindVisible("objTip").at(0)->LocalPosition(), Vec3(-441, -30, 0));
  EXPECT_EQ(TextOf("lblTip"), "Each landing thumps the ground: time your jumps to its rhythm.");
  Shot("camp_info_no_difficulty");
}

TEST_F(InfoPage, AnObjectWithoutATrialRowHidesTheTrialButton) {
  // Signs in afresh with a trial table of one row, for C001, so C002 is an object without a trial.
  // The store pointer is renewed to match this sign-in.
  store = &SignInSamplePlayer({{"experience", {"C001|C001|R001|P001|K001|2"}}});
  const Ref<UICampInfo> page = ShowPage<UICampInfo>("Camp/Pages/Info");
  page->RefreshData(store->GetObjectData("C001"));
  EXPECT_EQ(TextOf("lblDifficulty"), "Hard: for sure-footed runners");
  page->RefreshData(store->GetObjectData("C002"));
  EXPECT_FALSE(Shows("btnExperience"));
  // No object at all is treated like an object without a trial: the button stays hidden.
  page->RefreshData(nullptr);
  EXPECT_FALSE(Shows("btnExperience"));
}

// The pages over a signed-in lobby, against the driver's own server.
class CampPagesJourney : public Journey {
 protected:
  // The account is furnished before signing in, so that the lobby starts with these settings. Once
  // the cover is gone, the lobby's own screen is switched off to leave the view and the taps to
  // the page under test.
  void Enter(std::initializer_list<std::string_view> settings) {
    Launch();
    AccountPreset preset;
    for (const std::string_view setting : settings) preset.Set(setting);
    driver->FurnishAccount(preset);
    SignIn();
    Play("until UILobby\n gone cover");
    Lobby::Instance()->uiLobby->SetActive(false);
  }
  // Puts the page under the lobby's main camera without opening the camp panel, so a test has to
  // call RefreshData itself, both at first and after the data changes.
  template <class Page>
  Ref<Page> ShowPage(std::string_view path) {
    return Templates::Instantiate<Page>(path, Lobby::Instance()->lobbyMainCamera->GetNode());
  }
  // Joins the texts below the first visible match with "|", so a node with a single text reads as
  // just that. The node has to be visible, or at(0) throws.
  static std::string TextOf(std::string_view node) { return Join(TextsIn(*FindVisible(node).at(0)), "|"); }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
};

TEST_F(CampPagesJourney, APiecesWindowFromTheEquipmentPageLeadsToTheShopsEquipmentPage) {
  // Four cards are one awakening and one card over; the next step is at 6, hence the 2 in the text
  // below. The piece ends in 2 and so fills the second slot, which the tap addresses as [2].
  Enter({"equipment=C001_ACC2:4", "steps=TUTO_SHOP"});
  const Ref<UICampEquipment> page = ShowPage<UICampEquipment>("Camp/Pages/Equipment");
  page->RefreshData(GameData::Get().GetObjectData("C001"));
  Play("wait 0.2\n tap uiContentEquipmentList[2]/btnInfo\n until UIGlobalEquipmentInfo\n wait 0.4");
  EXPECT_EQ(TextOf("UIGlobalEquipmentInfo/lblDesc2"),
            "Cards to the next awakening: 2\nEach awakening adds 1 to Rilla's equipment level.");
  Play("tap UIGlobalEquipmentInfo/btnPurchase\n until UIShopPanel\n wait 0.5");
  // The button both closes the piece's window and picks the shop's page, so the two are checked
  // together.
  EXPECT_FALSE(Shows("UIGlobalEquipmentInfo"));
  EXPECT_EQ(Lobby::Instance()->GetUIShopPanel()->GetShopType(), UIShopPanel::ShopType::EQUIPMENT);
}

TEST_F(CampPagesJourney, AReachedCollectionIsClaimedOnceAndThenShowsItsMark) {
  // Her first costume and one more reach the first collection's goal of two.
  Enter({"costumes=C001_C2"});
  // Read before the claim, so that the reward shows as a difference of 40 whatever the account
  // starts with.
  const int crystals = GameData::Get().crystal;
  const Ref<UICampCostume> page = ShowPage<UICampCostume>("Camp/Pages/Costume");
  page->RefreshData(GameData::Get().GetObjectData("C001"), "C001_C1");
  Play("wait 0.2");
  EXPECT_EQ(TextOf("uiCostumeCollections[1]/lblProgress"), "2 / 2");
  Play("tap uiCostumeCollections[1]/btnReceive\n wait 0.5");
  EXPECT_EQ(GameData::Get().crystal, crystals + 40);
  // Asked of the store again after the claim: the page's new look below depends on this flag
  // having changed there first.
  const auto collections = GameData::Get().GetCostumeCollectionDatas("C001");
  ASSERT_FALSE(collections.empty());
  EXPECT_TRUE(collections[0].isCompleted);

  page->RefreshData(GameData::Get().GetObjectData("C001"), "C001_C1");
  EXPECT_EQ(FindVisible("objComplete").size(), 1);
  EXPECT_FALSE(Shows("uiCostumeCollections[1]/btnReceive") || Shows("uiCostumeCollections[1]/lblProgress"));
}

TEST_F(CampPagesJourney, TheTrialButtonOpensTheTrialOfThePagesOwnObject) {
  // The trial opens at the level that its object has earned, so the level tells whose trial it is.
  Enter({"objlevel=C002:12", "awaken=C002:1", "lock=C004"});
  const Ref<UICampInfo> page = ShowPage<UICampInfo>("Camp/Pages/Info");
  const auto levels = [] { return TextsIn(*FindVisible("UIPopupExperience/uiControllerLevel").at(0)); };
  // One page serves both objects in turn. If the button kept the object it was first filled with,
  // the second round would show 20 instead of 10.
  for (const auto& [id, first] : {std::pair{"C002", "20"}, std::pair{"C004", "10"}}) {
    SCOPED_TRACE(id);
    page->RefreshData(GameData::Get().GetObjectData(id));
    Play("wait 0.2\n tap btnExperience\n until UIPopupExperience\n wait 0.6");
    EXPECT_EQ(levels().at(0), first);
    // Waiting until the trial's window is gone keeps the next round from finding the old one and
    // reading its levels.
    Play("tap UIPopupExperience/btnClose\n gone UIPopupExperience");
  }
}

}  // namespace
}  // namespace tambrel
