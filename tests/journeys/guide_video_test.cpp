#include "run/hud/ui_video_guide_popup.h"

#include "core/app/game_options.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/play_setting.h"
#include "drive/course.h"
#include "drive/sight.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/time.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_router.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_common.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "run/stage/video_guide_manager.h"
#include "support/journey.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// The map's trigger opens the fireball's guide window; the first fireball meets it, the second comes after it is seen.
constexpr char kCourse[] = R"(
  g = TRG_GUID ID=G_FBALL SEC=30
  f = FB
   4 |                          f                                          f    |
   1 |  g                                                                       |
   0 |==========================================================================|)";

// A practice run as the practice panel starts it, on a course that the test draws, with the guides on or as shipped.
class GuideJourney : public Journey {
 protected:
  void TearDown() override {
    GameOptions::ReplaceVideoGuidePopupSource({});
    Journey::TearDown();
  }
  void StartPractice(bool guidesOn) {
    Play("account level=10\n signin\n until UILobby\n gone cover");
    if (guidesOn) GameOptions::ReplaceVideoGuidePopupSource([] { return true; });
    const PracticeDetailData* stage = Tables().GetPracticeData("PA01");
    ASSERT_NE(stage, nullptr);
    PlaySetting team;
    team.character = stage->character + "_C1";
    GameStartManager::Instance()->StartPracticeGame(*stage, team);
    GamePlayData& play = GamePlayData::Get();
    ASSERT_TRUE(play.readyMapData);
    play.readyMapData = BuildCourse(kCourse);
    driver->Until(
        [] {
          const Ref<GamePlay> run = GamePlay::Instance();
          return run && run->isGameStarted && !run->LocalRunner().IsOpeningStatus();
        },
        "the runner to set off");
    Play("gone uiNormalLoading");
    ASSERT_TRUE(GamePlay::IsPracticeRunMode());
  }
  static Ref<UIVideoGuidePopup> Guide() {
    const auto pause = HudPart(&UIGamePlayCommon::uiPause);
    return pause ? pause->GetNode().GetComponentInChildren<UIVideoGuidePopup>(Search::IncludeInactive) : nullptr;
  }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  static bool IsGuideShown() { return Guide() && Guide()->IsActiveInHierarchy(); }
  static int Column() { return GamePlay::Instance()->LocalRunner().GetIndexX() - kCourseStartColumn; }
};

TEST_F(GuideJourney, TheFirstFireballFreezesTheRunWithItsGuideOnceAndOKCountsDown) {
  StartPractice(true);
  driver->Until(IsGuideShown, "the fireball's guide", 20);
  const Ref<UIVideoGuidePopup> guide = Guide();
  EXPECT_EQ(guide->GuideId(), "G_FBALL");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(VideoGuideManager::IsSeen("G_FBALL"));
  const int frozenAt = Column();
  Play("wait 1");
  EXPECT_EQ(Column(), frozenAt);

  // The fireball comes in from the right: the window stands left of it, the arrow on the window's right edge.
  EXPECT_FLOAT_EQ(guide->guideArrow->LocalPosition().x, UIVideoGuidePopup::kArrowRightX);
  EXPECT_EQ(guide->sprArrow->flip, Flip::None);
  EXPECT_TRUE(guide->guideArrow->IsActiveInHierarchy());
  EXPECT_LT(guide->lblGuideTitle->GetNode().WorldPosition().x, 0);
  EXPECT_GT(guide->guideFocusObj->WorldPosition().x, 0);
  const GuideDatas* row = Tables().GetGuideDatas("G_FBALL");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(guide->lblGuideTitle->Text(), GetText(row->titleid));
  EXPECT_FALSE(guide->btnToggle->IsOn());

  Play("tap uiVideoGuidePopup/btnOk\n wait 0.2");
  EXPECT_FALSE(IsGuideShown());
  driver->Expect("lblCountDown", "3");
  EXPECT_EQ(Column(), frozenAt);
  Play("wait 2.5");
  EXPECT_GT(Column(), frozenAt);

  // The second fireball, in the same open window, asks for nothing: its guide has been seen.
  driver->Until([] { return Column() > 75; }, "the second fireball", 20);
  EXPECT_FALSE(IsGuideShown());
}

TEST_F(GuideJourney, AsShippedNoGuideEverShows) {
  StartPractice(false);
  driver->Until([] { return Column() > 75; }, "the end of the course", 20);
  EXPECT_FALSE(IsGuideShown());
  EXPECT_FALSE(VideoGuideManager::IsSeen("G_FBALL"));
  EXPECT_FALSE(VideoGuideManager::Instance()->IsVideoGuideObjectsCheck("G_FBALL"));
}

// The relay's guide has no thing to point at, and its OK gives the run back at once.
TEST_F(GuideJourney, TheRelayGuideHasNoSpotlightAndResumesAtOnce) {
  StartPractice(true);
  const auto pause = HudPart(&UIGamePlayCommon::uiPause);
  pause->GuidePauseOpen("G_RELAY", GamePlay::Instance()->LocalRunner().GetNode());
  Play("wait 0.3");
  const Ref<UIVideoGuidePopup> guide = Guide();
  ASSERT_TRUE(IsGuideShown());
  EXPECT_FALSE(guide->guideArrow->IsActiveInHierarchy());
  EXPECT_EQ(guide->guideFocusObj->LocalPosition(), Vec3(0));
  EXPECT_EQ(UIVideoGuidePopup::FocusCircleSize("G_RELAY"), 0);
  EXPECT_EQ(Time::Scale(), 0);
  const int frozenAt = Column();
  Play("tap uiVideoGuidePopup/btnOk\n wait 0.3");
  EXPECT_GT(Time::Scale(), 0);
  EXPECT_GT(Column(), frozenAt);
  EXPECT_FALSE(Shows("lblCountDown"));

  // The pause popup keeps its guide layout until it opens again, and lets the run's taps through meanwhile.
  EXPECT_TRUE(pause->IsActiveSelf());
  const PointerHit hit = PointerRouter::HitTest(Vec2(options.size) * 0.5f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->GetNode().Name(), "btnTouchScreen");
}

// Switching guides off at the box stores the opposite of the box; the box starts off at every opening.
TEST_F(GuideJourney, TheBoxStoresGuidesOffAndStartsClear) {
  StartPractice(true);
  const auto pause = HudPart(&UIGamePlayCommon::uiPause);
  pause->GuidePauseOpen("G_SHIELD", GamePlay::Instance()->LocalRunner().GetNode());
  Play("wait 0.3\n tap uiVideoGuidePopup/btnToggle\n wait 0.1");
  EXPECT_EQ(KeyValueStore::GetInt("VIDEOGUIDEPOPUP", -1), 0);
  Play("tap uiVideoGuidePopup/btnToggle\n wait 0.1");
  EXPECT_EQ(KeyValueStore::GetInt("VIDEOGUIDEPOPUP", -1), 1);
  Play("tap uiVideoGuidePopup/btnToggle\n wait 0.1\n tap uiVideoGuidePopup/btnOk\n wait 2");
  pause->GuidePauseOpen("G_SHIELD", GamePlay::Instance()->LocalRunner().GetNode());
  Play("wait 0.3");
  EXPECT_FALSE(Guide()->btnToggle->IsOn());
  // The option itself still answers as the game does: off.
  GameOptions::ReplaceVideoGuidePopupSource({});
  EXPECT_FALSE(GameOptions::IsVideoGuidePopupOn());
}

// A second start moves the window's end on; the first start's task, ending earlier, leaves it open.
TEST_F(GuideJourney, AGuideWindowLastsUntilTheLaterOfTwoStartsHasRunOut) {
  StartPractice(true);
  const Ref<VideoGuideManager> guides = VideoGuideManager::Instance();
  // The course's fireball would stop the clock.
  guides->SetVideoGuideObjectCheck("G_FBALL");
  const std::string id = "G_CHARSKILL008";
  guides->StartVideoGuideObjectCheck(id, 3);
  EXPECT_TRUE(guides->IsVideoGuideObjectsCheck(id));
  Play("wait 1");
  guides->StartVideoGuideObjectCheck(id, 3);
  Play("wait 2.5");
  EXPECT_TRUE(guides->IsVideoGuideObjectsCheck(id));
  Play("wait 0.7");
  EXPECT_FALSE(guides->IsVideoGuideObjectsCheck(id));
  // Once seen, a start opens nothing.
  guides->SetVideoGuideObjectCheck(id);
  guides->StartVideoGuideObjectCheck(id, 3);
  EXPECT_FALSE(guides->IsVideoGuideObjectsCheck(id));
  // The reset forgets only the run's own guides.
  guides->SetVideoGuideObjectCheck("G_PONG");
  VideoGuideManager::DeleteAllGuideObjectKeys();
  EXPECT_FALSE(VideoGuideManager::IsSeen("G_PONG"));
  EXPECT_TRUE(VideoGuideManager::IsSeen(id));
}

struct FocusCase {
  const char* id;
  float circle;
  Vec2 correction;
};

TEST(VideoGuideFocus, SizesAndOffsetsFollowTheGuide) {
  for (const FocusCase& c :
       {FocusCase{"G_ENERGY", 0.015f, {0, 0}}, FocusCase{"G_FRING", 0.04f, {0, 0}}, FocusCase{"G_R004", 0.04f, {0, 70}},
        FocusCase{"G_RELAY", 0, {0, 0}}, FocusCase{"G_MON_3", 0.03f, {0, 40}}, FocusCase{"G_BUBBLE", 0.03f, {-15, 40}},
        FocusCase{"G_ICEROAD", 0.03f, {50, 30}}, FocusCase{"G_R008", 0.03f, {0, 0}}, FocusCase{"", 0.03f, {0, 0}}}) {
    EXPECT_FLOAT_EQ(UIVideoGuidePopup::FocusCircleSize(c.id), c.circle) << c.id;
    EXPECT_EQ(UIVideoGuidePopup::FocusCorrection(c.id), c.correction) << c.id;
  }
}

}  // namespace
}  // namespace tambrel
