/*
 * Checks the reveal that announces a new or improved costume, object or piece of equipment, and
 * the row of rarity stars. The fixture signs in a sample player and keeps a pointer to that
 * player's data, from which the tests take the costumes and equipment that they hand to the shared
 * UIGlobalUnLock. Reveals asked for while another shows may wait, take its place or be dropped, so
 * a test opens several, lets the driver run time forward, and reads the labels and nodes on screen
 * between taps on the close button. The stars are tested apart, on an instance of their own.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/web/state/open_box_result_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/shop/ui_costume_rarity.h"
#include "screens/shop/ui_global_unlock.h"
#include "support/equipment_slot.h"
#include "support/player_state.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/window_fixture.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

class Reveal : public WindowTest {
 protected:
  // The window's own set-up runs before the sign-in, and a test may call store only after both.
  void SetUp() override {
    WindowTest::SetUp();
    store = &SignInSamplePlayer();
  }

  // value() insists that the store holds the id, so a misspelt one fails here instead of opening
  // an empty reveal.
  CostumeData Costume(const char* id) const { return store->GetCostumeData(id).value(); }
  // What the reveal shows: its title, and the costume's or object's name.
  static std::string Shown() {
    // The costume's label wins when it is visible; otherwise the name is read from the object's
    // label.
    const char* name = Shows("lblCostumeName") ? "lblCostumeName" : "lblObjectName";
    return TextOf("UIGlobalUnLock/lblTitle") + "|" + TextOf(name);
  }
  // The short wait lets the next waiting reveal come up, so that Shown() or IsActivated() read
  // right after it tell of the new state.
  void CloseByTap() {
    driver->Tap("UIGlobalUnLock/btnClose");
    driver->Wait(0.2f);
  }

  // Not owned. A test that signs in again with other content must point this at the new result.
  GameData* store = nullptr;
};

// C001 shows at once and the other three wait. C003 and C004 pass the level-up of C002, though it
// was asked for first, and keep their own order between them.
TEST_F(Reveal, CostumesThatComeWhileOneShowsFollowInTurnNewOnesFirst) {
  const Ref<UIGlobalUnLock> reveal = UIGlobalUnLock::Instance();
  reveal->OpenNewCostume(Costume("C001_C1"), false);
  reveal->OpenLevelUpCostume(Costume("C002_C1"), false);
  reveal->OpenNewCostume(Costume("C003_C1"), false);
  reveal->OpenNewCostume(Costume("C004_C1"), false);
  driver->Wait(0.2f);

  std::vector<std::string> shown;
  // Four reveals are expected; the bound of five ends the loop if one never closes, and the extra
  // entry then fails the comparison.
  while (reveal->IsActivated() && shown.size() < 5) {
    shown.push_back(Shown());
    CloseByTap();
  }
  EXPECT_THAT(shown, ElementsAre("New costume!|Parade Jacket Rilla", "New costume!|Toadstool Cap Pim",
                                 "New costume!|Courier's Sash Zafi", "Costume level up!|Cabin Stripes Marlo"));
}

TEST_F(Reveal, TheBadgePopsInASecondAfterTheCostumeAndThenSparkles) {
  UIGlobalUnLock::Instance()->OpenNewCostume(Costume("C001_C1"), false);
  driver->Wait(0.6f);
  EXPECT_TRUE(Shows("uiEffectPlatformRed"));
  EXPECT_FALSE(Shows("uiEffectPlatformBlue"));
  // The waits add up: nothing at 0.9 seconds, the badge there but perhaps still scaling at 1.05,
  // and at its full size by 1.25.
  driver->Wait(0.3f);
  EXPECT_FALSE(Shows("objBadge"));
  driver->Wait(0.15f);
  ASSERT_TRUE(Shows("objBadge"));
  EXPECT_LT(FindVisible("objBadge").at(0)->LocalScale().x, 1.2f);
  driver->Wait(0.2f);
  EXPECT_EQ(FindVisible("objBadge").at(0)->LocalScale(), Vec3(1));
  EXPECT_TRUE(Shows("objNew") && Shows("uiEffectNew"));
  EXPECT_FALSE(Shows("objCrystal") || Shows("objLvUp"));
}

TEST_F(Reveal, CrystalsFromACostumeAreToldInTheirOwnRevealNeverOverAnother) {
  const Ref<UIGlobalUnLock> reveal = UIGlobalUnLock::Instance();
  reveal->OpenNewCostume(Costume("C001_C1"), false);
  // This arrives while C001 shows, so it has to wait; its crystal badge must not appear on the
  // costume already on screen.
  reveal->OpenCostumeFromReward(OpenBoxResultData("1@C002_C1#CRYSTAL*12=7"));
  // A costume that the store does not hold is left out.
  reveal->OpenCostumeFromReward(OpenBoxResultData("1@C009_C2#NEW"));
  // Longer than the second that the badge takes, so the check sees the badge itself and not the
  // time before it.
  driver->Wait(1.3f);
  EXPECT_EQ(Shown(), "New costume!|Parade Jacket Rilla");
  EXPECT_TRUE(Shows("objNew") && !Shows("objCrystal"));

  CloseByTap();
  driver->Wait(1.2f);
  EXPECT_EQ(Shown(), "Turned into crystals|Cabin Stripes Marlo");
  EXPECT_TRUE(Shows("objCrystal") && !Shows("objNew") && !Shows("objLvUp"));
  CloseByTap();
  // Had the unknown C009_C2 been queued, a third reveal would be showing now.
  EXPECT_FALSE(reveal->IsActivated());
}

TEST_F(Reveal, AnObjectNamesItsKindAndCallsBackOnceUnlessACostumeTakesItsPlace) {
  const Ref<UIGlobalUnLock> reveal = UIGlobalUnLock::Instance();
  int closed = 0;
  reveal->OpenNewObject("R002", [&] { ++closed; });
  driver->Wait(0.2f);
  EXPECT_EQ(Shown(), "New friend!|Ride - Tomtom");
  EXPECT_EQ(TextOf("lblObjectDesc"), "Tomtom drums the ground as it bounds along.");
  driver->PressKey(Key::Escape);
  driver->Wait(0.2f);
  EXPECT_FALSE(reveal->IsActivated());
  EXPECT_EQ(closed, 1);

  // A costume does not wait behind an object as it does behind another costume: it replaces it at
  // once. The replaced object's callback is dropped, so the count is still 1 after the costume is
  // closed.
  reveal->OpenNewObject("K001", [&] { ++closed; });
  reveal->OpenNewCostume(Costume("C003_C1"), false);
  driver->Wait(0.2f);
  EXPECT_EQ(Shown(), "New costume!|Toadstool Cap Pim");
  EXPECT_FALSE(Shows("objObject"));
  CloseByTap();
  EXPECT_EQ(closed, 1);
}

TEST_F(Reveal, EquipmentLightsItsSlotAndCentresTheRowOfItsOwner) {
  P_Character dressed{{.open = "OPEN", .level = 12, .awakenCount = 2}};
  dressed.costume = {{{.id = "C001_C1", .open = "OPEN"}}};
  // The counts put the open slots at different steps: 1, 3 and 10 stand exactly on one, while 7 is
  // one card past the second awakening and so is the one slot with a partly filled gauge.
  dressed.equipment = {{{.id = "C001_ACC1", .open = "", .count = 0},
                        {.id = "C001_ACC2", .open = "OPEN", .count = 3},
                        {.id = "C001_ACC3", .open = "OPEN", .count = 7},
                        {.id = "C001_ACC4", .open = "OPEN", .count = 10},
                        {.id = "C001_ACC5", .open = "OPEN", .count = 1}}};
  store->ParseCharacterDatas({{"C001", dressed}});
  const Ref<UIGlobalUnLock> reveal = UIGlobalUnLock::Instance();
  reveal->OpenNewEquipment(store->GetEquipmentData("C001_ACC3").value(), false);
  driver->Wait(0.7f);
  EXPECT_EQ(TextOf("UIGlobalUnLock/lblTitle"), "Equipment up!");
  // The third of five slots is the middle one, hence x is 0.
  EXPECT_EQ(FindVisible("effUnLockEquip").at(0)->LocalPosition(), Vec3(0, -216, 0));
  EXPECT_TRUE(Shows("uiEffectPlatformBlue") && !Shows("uiEffectPlatformRed"));

  // Locked; one awakening and no card yet; two awakenings and a card; all three; open, with no card yet.
  const auto slots = FindVisible("uiContentEquipmentList");
  // The gauges below index the list by slot, so a wrong count has to stop the test here.
  ASSERT_EQ(slots.size(), 5);
  const auto gauge = [&](int slot) { return DescribeEquipmentGauge(*slots[slot]); };

  EXPECT_EQ(gauge(0), "Common_Icon_Lock07");
  EXPECT_EQ(gauge(1), "Common_Bg_Equipment_3");
  EXPECT_EQ(gauge(2), "Common_Bg_Equipment_4 Common_Gauge_Equipment_1 at -68");
  EXPECT_EQ(gauge(3), "- MAX");
  EXPECT_EQ(gauge(4), "Common_Bg_Equipment_2");

  // The awakening, the level, the equipment level and the name, as one row in the middle.
  const auto width = [](const char* label) { return Find<Label>(label)->Width(); };
  // The row's width is the three labels plus 72 of fixed room, and its left end lies half of that
  // left of the middle. With labels 40, 20 and 50 wide the row is 182 across, left is -91, and the
  // name stands at -91 + 63 + 40 + 3 + 20 + 3 = 38.
  const float left =
      -(width("lblEquipmentObjectLevel") + width("lblEquipmentObjectValue") + width("lblEquipmentObjectName") + 72) / 2;
  EXPECT_EQ(TextOf("infoRow"), "2|Lv.12|+" + std::to_string(store->GetObjectData("C001")->equipmentLevel) + "|Rilla");
  EXPECT_FLOAT_EQ(FindVisible("objEquipmentObjectAwaken").at(0)->LocalPosition().x, left);
  EXPECT_FLOAT_EQ(FindVisible("objEquipmentObjectName").at(0)->LocalPosition().x,
                  left + 63 + width("lblEquipmentObjectLevel") + 3 + width("lblEquipmentObjectValue") + 3);

  // A piece that no slot shows leaves the light where it was; one of an object that nobody holds is left out.
  reveal->OpenLevelUpEquipment(EquipmentData({.id = "C001_ACC9", .open = "OPEN", .count = 3}), false);
  // Both requests come while ACC3 shows. The first tap brings up ACC9, and the second must find
  // nothing behind it.
  reveal->OpenNewEquipment(EquipmentData({.id = "X001_ACC1", .open = "OPEN", .count = 1}), false);
  CloseByTap();
  driver->Wait(0.6f);
  EXPECT_EQ(FindVisible("effUnLockEquip").at(0)->LocalPosition(), Vec3(0, -216, 0));
  CloseByTap();
  EXPECT_FALSE(reveal->IsActivated());
  // Asked for with nothing showing, it opens nothing and holds back no later reveal.
  reveal->OpenNewEquipment(EquipmentData({.id = "X001_ACC1", .open = "OPEN", .count = 1}), false);
  EXPECT_FALSE(reveal->IsActivated());
  reveal->OpenNewCostume(Costume("C001_C1"), false);
  driver->Wait(0.2f);
  EXPECT_EQ(Shown(), "New costume!|Parade Jacket Rilla");
  CloseByTap();
  EXPECT_FALSE(reveal->IsActivated());

  // An id without its piece's part names the object itself.
  reveal->OpenNewEquipment(EquipmentData({.id = "C001", .open = "OPEN", .count = 1}), false);
  driver->Wait(0.2f);
  // The first eight characters are the awakening and the level, enough to show that the owner C001
  // was found.
  EXPECT_EQ(TextOf("infoRow").substr(0, 8), "2|Lv.12|");
}

TEST_F(Reveal, CostumesAndObjectsTellOfACollectionThatCanBeReceivedAndEquipmentDoesNot) {
  // The content has no collections yet: two of Rilla's, the second reached.
  store = &SignInSamplePlayer({{"costumecollection", {"X1|C001", "X2|C001"}}});
  // X1 has a goal and no progress; X2 stands at 3 of 3 with a reward, which makes it the one that
  // can be received.
  store->ParseCostumeCollectionDatas({{"X1", {.goal = 2}}, {"X2", {.reward = "RUBY:5", .prog = 3, .goal = 3}}});
  ASSERT_FALSE(store->GetCostumeCollectionDatas("C001").empty());
  const Ref<UIGlobalUnLock> reveal = UIGlobalUnLock::Instance();
  // Closing the notice first keeps a toast from an earlier call from counting, and closing the
  // reveal afterwards keeps the next one from queueing behind it. The answer is read before that
  // close.
  const auto tells = [&](const std::function<void()>& open) {
    UIGlobalNotice::Instance()->Close();
    open();
    driver->Wait(0.2f);
    const bool told = UIGlobalNotice::Instance()->IsActivated();
    reveal->Close();
    return told;
  };
  // The piece belongs to C001, whose collection is ready, so the silence comes from the kind of
  // reveal and not from the owner.
  EXPECT_FALSE(
      tells([&] { reveal->OpenNewEquipment(EquipmentData({.id = "C001_ACC2", .open = "OPEN", .count = 3}), false); }));
  EXPECT_FALSE(tells(
      [&] { reveal->OpenLevelUpEquipment(EquipmentData({.id = "C001_ACC2", .open = "OPEN", .count = 4}), false); }));
  EXPECT_TRUE(tells([&] { reveal->OpenNewCostume(Costume("C001_C1"), false); }));
  EXPECT_TRUE(tells([&] { reveal->OpenNewObject("C001", {}); }));
}

TEST_F(Reveal, AToastComesDownUnderTheTopEdgeOverAReveal) {
  const Ref<UIGlobalUnLock> reveal = UIGlobalUnLock::Instance();
  // A costume and an object fill the reveal differently, so the toast is tried over both; the
  // close at the end of a round lets the next start from nothing.
  for (const auto& open : std::initializer_list<std::function<void()>>{
           [&] { reveal->OpenNewCostume(Costume("C001_C1"), false); }, [&] { reveal->OpenNewObject("P004", {}); }}) {
    open();
    UIGlobalNotice::Instance()->Open("A costume collection can be received in the Camp.");
    driver->Wait(0.6f);
    ExpectTheToastAtRestUnderTheTopEdge();
    reveal->Close();
  }
}

TEST_F(Reveal, RarityStarsStandSideBySideAroundTheMiddle) {
  const auto rarity = Templates::Instantiate<UICostumeRarity>("Common/CostumeRarity");
  // Hidden stars must be found too, or the count of five and the later checks would depend on
  // which are lit.
  const auto stars = rarity->GetNode().GetComponentsInChildren<Image>(Search::IncludeInactive);
  ASSERT_EQ(stars.size(), 5);
  rarity->Reposition(3);
  // 30 + 4 + 30 + 4 + 30 across.
  std::vector<float> lefts;
  for (const auto& star : stars) {
    if (star->IsActiveSelf()) lefts.push_back(star->GetNode().LocalPosition().x);
  }
  // Three stars take 98, so the first starts at -49, and the next ones follow 34 apart, a star and
  // its gap.
  EXPECT_THAT(lefts, ElementsAre(-49, -15, 19));
  rarity->Reposition(0);
  EXPECT_TRUE(std::ranges::none_of(stars, [](const auto& star) { return star->IsActiveSelf(); }));
  // A costume without a row has none.
  rarity->Reposition("C009_C7");
  EXPECT_FALSE(stars[0]->IsActiveSelf());
}

}  // namespace
}  // namespace tambrel
