#include <gmock/gmock.h>

#include "engine/widgets/label.h"
#include "screens/shop/ui_global_unlock.h"
#include "support/player_state.h"
#include "ui/window_fixture.h"
#include "web/state/open_box_result_data.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

class Reveal : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    store = &SignInSamplePlayer();
  }

  CostumeData Costume(const char* id) const { return store->GetCostumeData(id).value(); }
  // What the reveal shows: its title, and the costume's or object's name.
  static std::string Shown() {
    const char* name = Shows("lblCostumeName") ? "lblCostumeName" : "lblObjectName";
    return TextOf("UIGlobalUnLock/lblTitle") + "|" + TextOf(name);
  }
  void CloseByTap() {
    driver->Tap("UIGlobalUnLock/btnClose");
    driver->Wait(0.2f);
  }

  GameData* store = nullptr;
};

TEST_F(Reveal, CostumesThatComeWhileOneShowsFollowInTurnNewOnesFirst) {
  const Ref<UIGlobalUnLock> reveal = UIGlobalUnLock::Instance();
  reveal->OpenNewCostume(Costume("C001_C1"), false);
  reveal->OpenLevelUpCostume(Costume("C002_C1"), false);
  reveal->OpenNewCostume(Costume("C003_C1"), false);
  reveal->OpenNewCostume(Costume("C004_C1"), false);
  driver->Wait(0.2f);

  std::vector<std::string> shown;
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
  reveal->OpenCostumeFromReward(OpenBoxResultData("1@C002_C1#CRYSTAL*12=7"));
  // A costume that the store does not hold is left out.
  reveal->OpenCostumeFromReward(OpenBoxResultData("1@C009_C2#NEW"));
  driver->Wait(1.3f);
  EXPECT_EQ(Shown(), "New costume!|Parade Jacket Rilla");
  EXPECT_TRUE(Shows("objNew") && !Shows("objCrystal"));

  CloseByTap();
  driver->Wait(1.2f);
  EXPECT_EQ(Shown(), "Turned into crystals|Cabin Stripes Marlo");
  EXPECT_TRUE(Shows("objCrystal") && !Shows("objNew") && !Shows("objLvUp"));
  CloseByTap();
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

  reveal->OpenNewObject("K001", [&] { ++closed; });
  reveal->OpenNewCostume(Costume("C003_C1"), false);
  driver->Wait(0.2f);
  EXPECT_EQ(Shown(), "New costume!|Toadstool Cap Pim");
  EXPECT_FALSE(Shows("objObject"));
  CloseByTap();
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace tambrel
