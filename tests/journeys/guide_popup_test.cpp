#include "run/hud/ui_guide_popup.h"

#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "drive/sight.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/hud/ui_game_play_base.h"
#include "run/stage/video_guide_manager.h"
#include "screens/lobby/camp/ui_camp_panel.h"
#include "screens/lobby/lobby.h"
#include "support/run_fixture.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// The guide popup of a championship run's result, opened as the result opens it.
class GuidePopupJourney : public RunTest {
 protected:
  Ref<UIGuidePopup> Popup() { return UIGamePlayBase::Instance()->uiGuidePopup; }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
};

TEST_F(GuidePopupJourney, OKGoesToTheObjectsCampWhateverTheKind) {
  Start({});
  const Ref<UIGuidePopup> popup = Popup();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->IsActiveInHierarchy());
  popup->Open(UIGuidePopup::GUIDE_TYPE::AWAKEN, "C001");
  Play("wait 0.5");
  const std::string name = UIUtil::GetObjectNameText("C001");
  driver->Expect("UIGuidePopup/lblTextWait", GetText("UI_GUIDEPOPUP_WAIT"));
  driver->Expect("UIGuidePopup/lblTextDesc", TextDataManager::GetText("UI_GUIDEPOPUP_AWAKE", name));
  EXPECT_EQ(popup->sprGuide->SpriteName(), "Icon_Camp_Awaken_Big");
  popup->Open(UIGuidePopup::GUIDE_TYPE::LEVELUP, "R002");
  Play("wait 0.2");
  EXPECT_EQ(popup->sprGuide->SpriteName(), "Icon_Camp_LevelUp_Big");
  Play("tap UIGuidePopup/btnOK");
  EXPECT_EQ(GameData::Get().targetMenu, "CAMP:R002");
  // The lobby takes it up once it is there, and the camp opens on that ride.
  Play("until UICampPanel 30");
  const UICampPanel& camp = *Lobby::Instance()->uiCampPanel;
  driver->Until([&] { return camp.GetCurObjData() && camp.GetCurObjData()->id == "R002"; }, "the camp at R002");
  EXPECT_EQ(camp.GetState(), UICampPanel::State::RIDE);
}

// Without a kind it says only "wait", and closes.
TEST_F(GuidePopupJourney, NoKindShowsTheWaitAndTheCloseAlone) {
  Start({});
  const Ref<UIGuidePopup> popup = Popup();
  popup->Open(UIGuidePopup::GUIDE_TYPE::NONE, "C001");
  Play("wait 0.5");
  EXPECT_FALSE(popup->sprGuide->IsActiveInHierarchy());
  driver->Expect("UIGuidePopup/lblTextWait", GetText("UI_GUIDEPOPUP_WAIT"));
  Play("tap UIGuidePopup/btnClose\n wait 0.3");
  EXPECT_FALSE(popup->IsActiveInHierarchy());
  EXPECT_TRUE(GameData::Get().targetMenu.empty());
}

// Outside a practice run the guide manager opens no window, even with guides on.
TEST_F(GuidePopupJourney, AChampionshipRunOpensNoGuideWindow) {
  Start({});
  GameOptions::ReplaceVideoGuidePopupSource([] { return true; });
  const Ref<VideoGuideManager> guides = VideoGuideManager::Instance();
  ASSERT_TRUE(guides);
  guides->StartVideoGuideObjectCheck("G_SHIELD", 3);
  EXPECT_FALSE(guides->IsVideoGuideObjectsCheck("G_SHIELD"));
  GameOptions::ReplaceVideoGuidePopupSource({});
}

}  // namespace
}  // namespace tambrel
