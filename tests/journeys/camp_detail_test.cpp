// The camp's detail pane by real taps and swipes against the local server: turning its pages, the notice of an object
// still to come, the names' style in Japanese and the badges of new equipment and of a collection to claim.

#include <optional>
#include <string>
#include <vector>

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "drive/sight.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/scene/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/camp/ui_camp_detail.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/lobby.h"
#include "support/journey.h"
#include "support/width_shots.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {
namespace {

using Page = UICampDetail::State;

// With TAMBREL_CAMP_SHOTS naming a folder, the pane is kept there at both widths, in the language that
// TAMBREL_CAMP_LANGUAGE names ("ja" or "en").
constexpr WidthShots kCampShots{"TAMBREL_CAMP_SHOTS", "TAMBREL_CAMP_LANGUAGE"};

class CampDetailJourney : public Journey {
 protected:
  void SignInWith(const std::string& account) {
    Play("account " + account + "\n signin\n until UILobby\n gone cover");
    kCampShots.UseLanguage();
  }
  // As a banner, a result or the shop would open it.
  void OpenCamp(const std::string& option) {
    Lobby::Instance()->ExecuteSystemAction("CAMP:" + option, "");
    Play("until uiCampDetail\n wait 0.6");
  }
  void Leave() { Play("tap btnBack\n gone UICampPanel\n wait 0.2"); }
  // A finger across the pane, by a share of the window's width; it rests before it lifts, so nothing is flung.
  // Where the swipe area is off, the finger still goes down on the notice.
  void Swipe(float share) {
    const std::optional<Vec2> touch = FindTouchPlace("uiCampDetail/collider");
    const Vec2 from = touch ? *touch : FlipY(ScreenAreaOf("uiCampDetail/lblComingSoon").Center());
    driver->Drag(from, from + Vec2(share * static_cast<float>(Screen::Size().x), 0));
  }
  void TurnRing(int dx) {
    Play(Format("drag objTouchArea {0} 0", dx));
    driver->Until([] { return !Lobby::Instance()->uiCampPanel->IsScrolling(); }, "the ring to stand still", 5);
    Play("wait 0.3");
  }
  void Shot(const std::string& name) {
    if (kCampShots.Take(*driver, name)) driver->Resize(options.size);
  }

  static UICampDetail& Pane() { return *FindVisible("uiCampDetail").at(0)->GetComponent<UICampDetail>(); }
  static Ref<UICustomToggle> Tab(std::string_view name) {
    return FindVisible(Format("uiCampDetail/{0}", name)).at(0)->GetComponent<UICustomToggle>();
  }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static bool PlaysHorizontalSound() {
    for (const Ref<AudioSource>& source : Lobby::Instance()->audioManager->soundSource) {
      if (source->IsPlaying() && source->Clip().Name() == "SFX_UI_HORIZONTAL") return true;
    }
    return false;
  }
  static float PageX(std::string_view page) {
    return FindVisible(Format("uiCampDetail/{0}", page)).at(0)->LocalPosition().x;
  }
};

// A release within a twentieth of the width of its press is no swipe. Beyond that, left turns to the next page and
// right to the one before, with a sound; past either end nothing happens, silently.
TEST_F(CampDetailJourney, ASwipeBeyondATwentiethOfTheWidthTurnsThePageAndTheEndsStaySilent) {
  SignInWith("objlevel=C001:3");
  struct Case {
    const char* tab;
    float share;
    Page page;
    bool sounds;
  };
  const Case cases[] = {
      {"tgAbility", -0.04f, Page::ABILITY, false}, {"tgAbility", -0.06f, Page::EQUIPMENT, true},
      {"tgAbility", 0.06f, Page::ABILITY, false},  {"tgEquipment", -0.06f, Page::COSTUME, true},
      {"tgCostume", -0.06f, Page::INFO, true},     {"tgInfo", -0.06f, Page::INFO, false},
      {"tgInfo", 0.04f, Page::INFO, false},        {"tgInfo", 0.06f, Page::COSTUME, true},
      {"tgEquipment", 0.06f, Page::ABILITY, true},
  };
  OpenCamp("C001");
  for (const Case& each : cases) {
    SCOPED_TRACE(Format("{0} {1}", each.tab, each.share));
    Play(Format("tap uiCampDetail/{0}\n wait 1", each.tab));
    Swipe(each.share);
    EXPECT_EQ(Pane().GetState(), each.page);
    EXPECT_EQ(PlaysHorizontalSound(), each.sounds);
    EXPECT_TRUE(Tab(each.page == Page::ABILITY     ? "tgAbility"
                    : each.page == Page::EQUIPMENT ? "tgEquipment"
                    : each.page == Page::COSTUME   ? "tgCostume"
                                                   : "tgInfo")
                    ->IsOn());
  }
}

// A page after the present one comes in from the right and pushes it out to the left; one before comes from the left.
// The old page stays out of sight until the next page is shown.
TEST_F(CampDetailJourney, APageSlidesInFromTheSideItLiesOnAndTheOldOneLeavesByTheOther) {
  SignInWith("objlevel=C001:3");
  OpenCamp("C001");
  Play("tap uiCampDetail/tgInfo\n wait 0.1");
  const float leaving = PageX("uiCampAbility");
  EXPECT_LT(leaving, 0);
  EXPECT_GT(leaving, -1500);
  Play("wait 0.3");
  EXPECT_EQ(PageX("uiCampAbility"), -1500);

  Play("tap uiCampDetail/tgAbility\n wait 0.1");
  const float coming = PageX("uiCampAbility");
  EXPECT_LT(coming, 0);
  EXPECT_GT(coming, -1500);
  EXPECT_GT(PageX("uiCampInfo"), 0) << "the info page leaves to the right";
  Play("wait 0.3");
  EXPECT_EQ(PageX("uiCampAbility"), 0);
  EXPECT_EQ(PageX("uiCampInfo"), 1500);

  // A swipe follows the same rule: to the left, the ability page leaves to the left.
  Swipe(-0.1f);
  Play("wait 0.1");
  EXPECT_LT(PageX("uiCampAbility"), 0);
  Play("wait 0.3");
  EXPECT_EQ(PageX("uiCampAbility"), -1500);
  EXPECT_EQ(Pane().GetState(), Page::EQUIPMENT);
}

// The veiled character after the last one: the notice, every tab off and no swiping; the next object that is in the
// game gets the page that the player had.
TEST_F(CampDetailJourney, AnObjectStillToComeShowsTheNoticeAndTheNextOneTheEarlierPage) {
  SignInWith("level=10");
  const auto characters = UICampPanel::GetObjectDatas(UICampPanel::State::CHAR);
  ASSERT_GE(characters.size(), 2u);
  ASSERT_TRUE(characters.back()->isComingSoon);
  const std::string last = characters[characters.size() - 2]->id;
  OpenCamp(last + "@COSTUME");
  EXPECT_EQ(Pane().GetState(), Page::COSTUME);

  TurnRing(-60);
  ASSERT_TRUE(Lobby::Instance()->uiCampPanel->GetCurObjData()->isComingSoon);
  EXPECT_TRUE(Shows("uiCampDetail/objComingSoon"));
  EXPECT_EQ(FindVisible("uiCampDetail/lblComingSoon").at(0)->GetComponent<Label>()->PlainText(),
            TextDataManager::GetText("UI_CAMP_DETAIL_COMING_SOON_DESC"));
  EXPECT_FALSE(Shows("uiCampDetail/uiCampAbility"));
  for (const char* tab : {"tgAbility", "tgEquipment", "tgCostume", "tgInfo"}) {
    SCOPED_TRACE(tab);
    EXPECT_FALSE(Tab(tab)->IsOn());
    EXPECT_FALSE(Tab(tab)->IsButtonEnabled());
  }
  Shot("camp_coming_soon");
  Swipe(0.1f);
  EXPECT_TRUE(Shows("uiCampDetail/objComingSoon"));
  EXPECT_FALSE(PlaysHorizontalSound());

  TurnRing(60);
  EXPECT_EQ(Lobby::Instance()->uiCampPanel->GetCurObjData()->id, last);
  EXPECT_EQ(Pane().GetState(), Page::COSTUME);
  EXPECT_FALSE(Shows("uiCampDetail/objComingSoon"));
  EXPECT_TRUE(Tab("tgCostume")->IsOn());
  EXPECT_TRUE(Tab("tgAbility")->IsButtonEnabled());
}

TEST_F(CampDetailJourney, TheNamesAreItalicInJapaneseOnly) {
  SignInWith("objlevel=C001:3");
  GameOptions::SetLanguageOption(1);
  OpenCamp("C001");
  for (const char* label : {"uiCampDetail/lblObjectName", "uiCampDetail/lblCostumeName"}) {
    EXPECT_EQ(FindVisible(label).at(0)->GetComponent<Label>()->fontStyle, FontStyle::Normal) << label;
  }
  Leave();
  GameOptions::SetLanguageOption(0);
  OpenCamp("C001");
  ASSERT_TRUE(TextDataManager::IsJapanese());
  for (const char* label : {"uiCampDetail/lblObjectName", "uiCampDetail/lblCostumeName"}) {
    EXPECT_EQ(FindVisible(label).at(0)->GetComponent<Label>()->fontStyle, FontStyle::Italic) << label;
  }
}

// Opening the equipment page marks the object's new pieces as seen, for good; another object's stay new.
TEST_F(CampDetailJourney, OpeningTheEquipmentPageClearsItsBadgeForGood) {
  SignInWith("objlevel=C001:3,C002:3 equipment=C001_ACC2:1,C002_ACC1:1");
  GameData::Get().newEquipmentList = {"C002_ACC1", "C001_ACC2"};
  OpenCamp("C001");
  EXPECT_TRUE(Shows("uiCampDetail/sprEquipmentBadge"));
  Shot("camp_equipment_badge");

  Play("tap uiCampDetail/tgEquipment\n wait 0.5");
  EXPECT_FALSE(Shows("uiCampDetail/sprEquipmentBadge"));
  EXPECT_EQ(GameData::Get().newEquipmentList, std::vector<std::string>{"C002_ACC1"});
  Play("tap uiCampDetail/tgAbility\n wait 0.5");
  EXPECT_FALSE(Shows("uiCampDetail/sprEquipmentBadge"));
  Leave();
  OpenCamp("C001");
  EXPECT_FALSE(Shows("uiCampDetail/sprEquipmentBadge"));

  TurnRing(-60);
  ASSERT_EQ(Lobby::Instance()->uiCampPanel->GetCurObjData()->id, "C002");
  EXPECT_TRUE(Shows("uiCampDetail/sprEquipmentBadge"));
}

// The costume tab's badge says that a collection waits to be claimed: it grows smaller beside its own tab when that
// is chosen, and goes once the reward is taken; an object with nothing to claim shows none.
TEST_F(CampDetailJourney, TheCostumeBadgeShowsWhileACollectionWaitsToBeClaimed) {
  // Her first costume and one more reach her first collection's goal of two.
  SignInWith("costumes=C001_C2");
  OpenCamp("C001");
  const auto badge = [] { return FindVisible("uiCampDetail/sprCostumeBadge").at(0)->GetComponent<Image>(); };
  ASSERT_TRUE(Shows("uiCampDetail/sprCostumeBadge"));
  EXPECT_EQ(badge()->GetNode().LocalPosition(), Vec3(-28, 19, 0));
  EXPECT_EQ(badge()->Size(), Vec2(10));
  Shot("camp_costume_badge");

  Play("tap uiCampDetail/tgCostume\n wait 0.5");
  ASSERT_TRUE(Shows("uiCampDetail/sprCostumeBadge"));
  EXPECT_EQ(badge()->GetNode().LocalPosition(), Vec3(-18, 26, 0));
  EXPECT_EQ(badge()->Size(), Vec2(8));

  const int crystals = GameData::Get().crystal;
  Play("tap uiCostumeCollections[1]/btnReceive\n wait 0.5");
  EXPECT_EQ(GameData::Get().crystal, crystals + 40);
  EXPECT_FALSE(Shows("uiCampDetail/sprCostumeBadge"));
  Play("tap uiCampDetail/tgAbility\n wait 0.5");
  EXPECT_FALSE(Shows("uiCampDetail/sprCostumeBadge"));

  TurnRing(-60);
  ASSERT_EQ(Lobby::Instance()->uiCampPanel->GetCurObjData()->id, "C002");
  EXPECT_FALSE(Shows("uiCampDetail/sprCostumeBadge"));
}

}  // namespace
}  // namespace tambrel
