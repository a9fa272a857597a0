// The popup in which a box is kicked open.

#include <gmock/gmock.h>

#include "core/app/audio/audio_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_event_data.h"
#include "core/web/state/open_box_result_data.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/base/fault.h"
#include "engine/input/key.h"
#include "engine/render/camera.h"
#include "screens/lobby/lobby.h"
#include "screens/shop/ui_global_open_card.h"
#include "screens/shop/ui_popup_open_box.h"
#include "support/box_payout.h"
#include "support/journey.h"
#include "ui/box/ui_box_animation.h"

namespace tambrel {
namespace {

class BoxJourney : public Journey {
 protected:
  void SetUp() override {
    SignIn();
    Play("until UILobby\n gone cover");
  }

  static Ref<UIPopupOpenBox> Popup() { return UIPopupOpenBox::Instance(); }
  static float CameraSize() { return Popup()->GetCamera()->orthographicSize; }
  // Whether the system's player, rather than a screen's, is playing the sound.
  static bool SystemPlays(std::string_view sound) {
    for (const Ref<AudioSource>& player : SystemPopupManager::Instance()->audioManager->soundSource) {
      if (player->IsPlaying() && player->Clip().Name() == sound) return true;
    }
    return false;
  }
};

TEST_F(BoxJourney, TheBoxDropsTakesItsKicksZoomsAndSlidesAway) {
  SetBoxPayout(1000, 0, 0);
  Popup()->Open(BoxType::Shop, GameData::Get().openBoxResultDatas, nullptr);
  EXPECT_TRUE(GameData::Get().openBoxResultDatas.empty());
  Play("expect lblBoxName Fine Box");
  EXPECT_FALSE(driver->CanTap("btnBox")) << "no kick while it falls";
  Play("until btnBox\n expect lblTap Tap the box!");
  EXPECT_FLOAT_EQ(CameraSize(), UIPopupOpenBox::CAMERA_NORMAL_ORTHOGRAPHIC_SIZE);

  const auto kicks = Popup()->GetKickCoinDatas();
  ASSERT_GE(kicks.size(), 1u);
  ASSERT_LE(kicks.size(), 3u);
  int total = 0;
  for (const KickCoinData& kick : kicks) total += kick.amount;
  EXPECT_EQ(total, 1000);

  // The back key cannot cut the staging short.
  Play("key back\n wait 0.2");
  EXPECT_TRUE(Popup()->IsActivated());
  for (size_t kick = 1; kick < kicks.size(); ++kick) Play("tap btnBox\n wait 0.3");
  // The last kick: the camera pulls back, pauses, and zooms in as the box opens.
  Play("tap btnBox\n wait 0.05");
  EXPECT_TRUE(SystemPlays("SFX_BOX_KICK"));
  Play("wait 0.48");
  EXPECT_FLOAT_EQ(CameraSize(), 1);
  Play("wait 0.45");
  EXPECT_FLOAT_EQ(CameraSize(), UIPopupOpenBox::CAMERA_ZOOM_ORTHOGRAPHIC_SIZE);
  EXPECT_TRUE(SystemPlays("SFX_EFFECT_CARDOPEN"));
  EXPECT_FALSE(driver->CanTap("btnBox"));
  Play("wait 1.3");
  EXPECT_FLOAT_EQ(Popup()->GetNode().LocalPosition().y, -3200);
}

TEST_F(BoxJourney, KicksFollowTheCurrenciesTheBoxItselfGave) {
  SetBoxPayout(500, 40, 35);
  const auto results = CardWithCrystals(30);
  Popup()->Open(BoxType::Equipment, results, nullptr);
  driver->Until([this] { return driver->CanTap("UIPopupOpenBox/btnBox"); }, "the box to land");
  // The card faces were drawn as the box fell, a card a frame, before the card screen opens.
  const Ref<UIGlobalOpenCard> cards = InstanceSlot<UIGlobalOpenCard>();
  ASSERT_TRUE(cards);
  EXPECT_FALSE(cards->IsActiveInHierarchy());
  EXPECT_GE(cards->uiCardResults.size(), static_cast<size_t>(UIGlobalOpenCard::MAX_CARD_COUNT));
  std::vector<std::string> kinds;
  for (const KickCoinData& kick : Popup()->GetKickCoinDatas()) kinds.push_back(kick.type);
  EXPECT_THAT(kinds, testing::ElementsAre("GOLD", "RUBY", "CRYSTAL"));
  EXPECT_EQ(Popup()->GetKickCoinDatas()[2].amount, 5);
  Play("expect lblBoxName Gear Box");

  // Taps after the last kick do nothing more.
  for (int tap = 0; tap < 5; ++tap) Play("tap btnBox\n wait 0.05");
  Play("wait 3");
  EXPECT_FLOAT_EQ(Popup()->GetNode().LocalPosition().y, -3200);

  // Crystals for spare cards are no kick of the box's own: the cards come at once.
  Popup()->Close();
  SetBoxPayout(0, 0, 30);
  Popup()->Open(BoxType::Shop2, CardWithCrystals(30), nullptr);
  EXPECT_FALSE(Popup()->IsActivated());
}

// An event mission's box is drawn by its code; a code outside the table, "EVENTBOX3" among them, is a shop box.
TEST_F(BoxJourney, AnEventMissionsBoxIsDrawnByItsCode) {
  struct Case {
    const char* code;
    const char* box;
  };
  const Case cases[] = {{"EVENTBOX1", "BOX_EVENT_1"}, {"EVENTBOX2", "BOX_EVENT_2"}, {"EVENTBOX9", "BOX_EVENT_3"},
                        {"EVENTBOX5", "BOX_EVENT_5"}, {"BOSSBOX", "BOX_BOSS"},      {"WELCOMEBOX1", "BOX_SHOP_3"},
                        {"EVENTBOX3", "BOX_SHOP_1"},  {"eventbox1", "BOX_SHOP_1"},  {"", "BOX_SHOP_1"}};
  for (const Case& c : cases) {
    SetBoxPayout(1000, 0, 0);
    MissionEventData mission("EVT_MISSIONREWARD_1", "");
    mission.box = c.code;
    Popup()->OpenMissionEventBox(mission, GameData::Get().openBoxResultDatas);
    const Ref<Skeleton> box = Popup()->uiBoxAnimation->GetBoxSkelAnimation(c.box);
    ASSERT_TRUE(box) << c.box;
    EXPECT_TRUE(box->IsActiveSelf()) << c.code;
    Popup()->Close();
  }
  // Only the two event boxes of the content have names.
  for (const std::string& fault : TakeFaults()) {
    EXPECT_THAT(fault, testing::StartsWith("missing text \"POPUP_EVENT_MISSION_REWARD_BOX_NAME_"));
  }
}

}  // namespace
}  // namespace tambrel
