// The lobby's boss panel, its loadout and start, against the local server on the driver's calendar.

#include <gmock/gmock.h>

#include "core/app/game_options.h"
#include "core/app/game_shader_effect.h"
#include "core/app/scene_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/base/fault.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "records/tables/static_data.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_boss_setting.h"
#include "support/journey.h"
#include "support/width_shots.h"

namespace tambrel {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::sys_days;

// 13 January 2025 was a Monday; the driver's calendar stands at three in the morning in UTC, noon on the server's.
constexpr sys_days kMonday = sys_days(std::chrono::year(2025) / 1 / 13);

// With TAMBREL_BOSS_SHOTS naming a folder, the panel is kept there at both widths, in the language that
// TAMBREL_BOSS_LANGUAGE names ("ja" or "en").
constexpr WidthShots kBossShots{"TAMBREL_BOSS_SHOTS", "TAMBREL_BOSS_LANGUAGE"};

std::string Text(std::string_view key) { return TextDataManager::GetText(key); }

class BossPanelJourney : public Journey {
 protected:
  void On(sys_days day, std::chrono::seconds at = hours(3)) { options.calendar = day + at; }
  // The account as the driver sets it up, and then the panel through the hub's boss card.
  void OpenPanel(const std::string& account) {
    Play("account level=15 " + account + "\n signin\n gone cover");
    kBossShots.UseLanguage();
    Play("tap uiSpecialButton/btnBase\n until UISpecialPanel\n gone UIPopupSpecialLoading\n wait 1.5");
    Play("tap uiBoss/btnSelect\n until UIBossPanel\n wait 0.6");
  }
  void Reopen() {
    Lobby::Instance()->GoLobby();
    Play("wait 0.5");
    Lobby::Instance()->GoBoss();
    Play("until UIBossPanel\n wait 0.6");
  }
  void Request(const std::function<void(Callback<>)>& send) {
    const auto isAnswered = std::make_shared<bool>(false);
    send([isAnswered] { *isAnswered = true; });
    driver->Until([&] { return *isAnswered; }, "the server's answer");
  }
  void Shot(const std::string& name) {
    // The movie's first frame and the slider settle.
    Play("wait 0.5");
    kBossShots.Take(*driver, name);
  }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  template <class T>
  static Ref<T> Shown(std::string_view node) {
    const auto nodes = FindVisible(node);
    return nodes.empty() ? Ref<T>{} : nodes.front()->GetComponent<T>();
  }
  static std::string TextOf(std::string_view node) {
    const Ref<Label> label = Shown<Label>(node);
    return label ? label->Text() : "(hidden)";
  }
  static const PlaySetting& Loadout() { return Shown<UIBossSetting>("uiBossSetting")->GetPlaySetting(); }
  // Which days of the week are lit, one letter each.
  static std::string LitDays() {
    std::string lit;
    for (int day = 0; day < 7; ++day) {
      const std::string name = day == 0 ? "uiBossWeeklyInfos" : fmt::format("UIBossWeeklyInfo: {}", day);
      lit += Shows(name + "/objActive") ? 'x' : Shows(name + "/objInactive") ? '.' : '?';
    }
    return lit;
  }
  // As an answer that carries it would leave the record.
  static void GiveRecord(P_BossStage record) {
    GameData::Get().ParseBossData(record);
    Lobby::Instance()->RefreshMenuDatas();
  }
};

// The row of A suggests C003 and R002.
TEST_F(BossPanelJourney, MondayOffersAWithItsHPTheTimeOfTheSuggestedTeamAndItsBox) {
  On(kMonday);
  OpenPanel("objlevel=C003:10,R002:6 equipment=C003_ACC1:1,C003_ACC2:1,C003_ACC3:1,C003_ACC4:1");
  EXPECT_EQ(LitDays(), "x......");
  EXPECT_EQ(TextOf("lblNowBossName"), "LV.1 " + Text("TEXT_BOSS_NAME_A"));
  EXPECT_EQ(TextOf("lblHP"), "[b747ff]1000[5d6478]/1000[-]");
  EXPECT_EQ(Shown<Slider>("sldHP")->Value(), 1);
  EXPECT_EQ(Shown<Image>("sprHP")->color, *Color::FromHex("b747ff"));
  EXPECT_EQ(Shown<Image>("sprNowBoss")->SpriteName(), "Special_Icon_Boss_A");

  EXPECT_EQ(Loadout().character, "C003_C1");
  EXPECT_EQ(Loadout().ride, "R002_C1");
  EXPECT_EQ(TextOf("lblTotalPlayTime"), "70");
  EXPECT_EQ(TextOf("lblDefaultPlayTime"), "60" + Text("TEXT_TIMER_ONLY_SECOND"));
  EXPECT_EQ(TextOf("lblCharacterPlayTimeText"), UIUtil::GetObjectNameText("C003") + " Lv.14");
  EXPECT_EQ(TextOf("lblCharacterPlayTime"), "+7" + Text("TEXT_TIMER_ONLY_SECOND"));
  EXPECT_EQ(TextOf("lblRidePlayTimeText"), UIUtil::GetObjectNameText("R002") + " Lv.6");
  EXPECT_EQ(TextOf("lblRidePlayTime"), "+3" + Text("TEXT_TIMER_ONLY_SECOND"));

  EXPECT_EQ(Shown<Image>("sprRewardBox")->SpriteName(), "Icon_Boss_Box_1");
  EXPECT_EQ(TextOf("lblRewardBox"), TextDataManager::GetText("UI_BOSS_REWARD_BOX_NAME", 1));
  EXPECT_EQ(TextOf("lblRewardCard"), Text("TEXT_BOSSBOX_LV1_CARD"));
  EXPECT_FALSE(Shows("objCompletedBox"));
  EXPECT_TRUE(Shows("objStart"));
  EXPECT_FALSE(Shows("objWait"));
  Shot("boss_panel_a_open");

  // The reward's odds, of the box of this level.
  Play("tap btnRewardInfo\n until UIPopupProbabilityInfo\n wait 0.5");
  EXPECT_THAT(TextOf("UIPopupProbabilityInfo/lblTitle"),
              testing::StartsWith(TextDataManager::GetText("UI_BOSS_REWARD_BOX_NAME", 1)));
}

TEST_F(BossPanelJourney, TheWeekLightsTodayAndABonusBossShowsNoHPButItsTime) {
  On(kMonday + days(1));
  OpenPanel("");
  EXPECT_EQ(LitDays(), ".x.....");
  EXPECT_EQ(TextOf("lblNowBossName"), Text("TEXT_BOSS_NAME_B"));
  EXPECT_FALSE(Shows("objHP"));
  EXPECT_TRUE(Shows("objPlayTime")) << "B shows the time although it is a bonus boss";
  EXPECT_TRUE(Shows("objRewardBoss2"));
  EXPECT_FALSE(Shows("objRewardBox"));
  EXPECT_FALSE(Shows("btnRewardInfo"));
  Shot("boss_panel_b");

  // Sunday: the seventh day, its question mark in violet, and the faces of the others grey. Whichever boss the day
  // draws, the schedule is the calendar's: A's record stands in for the draw.
  Launch(days(5));
  Play("signin\n gone cover");
  GiveRecord({"A", true, 1, 1000, 600, {}});
  Lobby::Instance()->GoBoss();
  Play("until UIBossPanel\n wait 0.6");
  EXPECT_EQ(LitDays(), "......x");
  EXPECT_EQ(Shown<Label>("UIBossWeeklyInfo: 6/lblRandom")->color, *Color::FromHex("C34DF7"));
  EXPECT_TRUE(Shown<Image>("UIBossWeeklyInfo: 5/sprFace")->IsGrey());
  Shot("boss_panel_sunday");
}

// Monday A to Saturday F, each day its own boss with its own face, name and section; Sunday one of them, drawn.
TEST_F(BossPanelJourney, EveryDayOffersItsOwnBoss) {
  On(kMonday);
  OpenPanel("");
  for (int day = 0; day < 7; ++day) {
    if (day > 0) {
      Launch(days(1));
      Play("signin\n gone cover");
      Lobby::Instance()->GoBoss();
      Play("until UIBossPanel\n wait 0.6");
    }
    const std::string id = GameData::Get().bossData->id;
    if (day < 6) {
      EXPECT_EQ(id, std::string(1, static_cast<char>('A' + day))) << day;
    } else {
      EXPECT_THAT(std::string("ABCDEF"), testing::HasSubstr(id));
    }
    // The rows of the bosses are their stages'; a day whose row is not there yet shows the panel's texts alone.
    if (!Tables().GetBossDetailData(id)) continue;
    std::string lit(7, '.');
    lit[day] = 'x';
    EXPECT_EQ(LitDays(), lit) << id;
    const std::string name = Text("TEXT_BOSS_NAME_" + id);
    EXPECT_EQ(TextOf("lblNowBossName"), BossData::IsBonus(id) ? name : "LV.1 " + name);
    EXPECT_EQ(Shown<Image>("sprNowBoss")->SpriteName(), "Special_Icon_Boss_" + id);
    EXPECT_EQ(Shows("objDesc"), id == "D" || id == "F") << id;
    EXPECT_EQ(TextOf("lblMovie"), Text("UI_BOSS_MOVIE_" + id));
    Shot(fmt::format("boss_panel_day{}_{}", day, id));
  }
}

TEST_F(BossPanelJourney, BelowLevelFifteenTheLobbySaysWhenBossesOpen) {
  On(kMonday);
  Play("account level=14\n signin\n gone cover");
  Lobby::Instance()->GoBoss();
  Play("until UIGlobalNotice");
  driver->Expect("UIGlobalNotice", Text("SYSTEM_NOTICE_FAIL_GOTO_BOSS"));
  EXPECT_FALSE(Shows("UIBossPanel"));
}

TEST_F(BossPanelJourney, ARidePickedForABossComesBackNextTime) {
  On(kMonday);
  OpenPanel("costumes=R002_C2");
  // The second tab is the ride's.
  Play("tap tabs[2]\n wait 0.4");
  // The ride's costumes, the one that it comes in first.
  driver->Tap("UIQuickSettingButton: 1");
  Play("gone btnCover");
  ASSERT_EQ(Loadout().ride, "R002_C2");
  EXPECT_EQ(GameOptions::GetQuickSettingData("BOSS_RIDE_A"), "R002_C2");
  EXPECT_EQ(GameOptions::GetQuickSettingData("BOSS_CHARACTER_A"), "");
  Reopen();
  EXPECT_EQ(Loadout().ride, "R002_C2");
}

TEST_F(BossPanelJourney, ALockedCharacterLeadsToTheCampAndSpendsNothing) {
  On(kMonday);
  OpenPanel("tickets=3 lock=C003");
  Play("tap btnStart\n until UISystemPopup");
  driver->Expect("UISystemPopup", TextDataManager::GetText("UI_BOSS_OBJECT_LOCKED", UIUtil::GetObjectNameText("C003")));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n until UICampPanel");
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Camp);
  EXPECT_EQ(GameData::Get().specialTicket, 3);
}

// A store that holds no record of the row's character, as an answer that leaves it out would: the picker has no
// character to offer, and the ride is still checked.
TEST_F(BossPanelJourney, ALockedRideLeadsToTheCampAlsoWithNoRecordOfTheCharacter) {
  On(kMonday);
  OpenPanel("tickets=3 lock=R002");
  std::erase_if(GameData::Get().characterDataList, [](const auto& character) { return character->id == "C003"; });
  Reopen();
  ASSERT_EQ(Loadout().character, "");
  ASSERT_EQ(Loadout().ride, "R002_C1");
  Play("tap btnStart\n until UISystemPopup");
  driver->Expect("UISystemPopup", TextDataManager::GetText("UI_BOSS_OBJECT_LOCKED", UIUtil::GetObjectNameText("R002")));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n until UICampPanel");
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Camp);
  EXPECT_EQ(GameData::Get().specialTicket, 3);
}

// Friday's boss E suggests C001 and R005, which a new player does not own: before the start refuses it, its place
// on the strip is locked, while its line of the time, as the record stands, names it with its level and seconds.
// Once owned, the strip shows it as any other.
TEST_F(BossPanelJourney, ASuggestedRideThatIsNotOwnedShowsLockedOnTheStripBeforeTheStart) {
  On(kMonday + days(4));
  OpenPanel("tickets=3");
  ASSERT_EQ(GameData::Get().bossData->id, "E");
  ASSERT_EQ(Loadout().ride, "R005_C1");
  EXPECT_TRUE(Shows("tabs[2]/sprLock"));
  EXPECT_TRUE(Shown<TextureImage>("tabs[2]/textureIcon")->IsGrey());
  EXPECT_FALSE(Shows("tabs[1]/sprLock"));
  EXPECT_EQ(TextOf("lblRidePlayTimeText"), UIUtil::GetObjectNameText("R005") + " Lv.0");
  EXPECT_EQ(TextOf("lblRidePlayTime"), "+0" + Text("TEXT_TIMER_ONLY_SECOND"));
  EXPECT_EQ(TextOf("lblCharacterPlayTimeText"), UIUtil::GetObjectNameText("C001") + " Lv.1");
  Shot("boss_panel_e_ride_locked");
  // Its list shows its costumes as the store has them: locked, until it is owned.
  Play("tap tabs[2]\n until btnCover\n wait 0.6");
  Shot("boss_panel_e_ride_list");
  Play("tap btnCover\n gone btnCover");

  Launch();
  Play("account own=R005\n signin\n gone cover");
  Lobby::Instance()->GoBoss();
  Play("until UIBossPanel\n wait 0.6");
  EXPECT_FALSE(Shows("tabs[2]/sprLock"));
  EXPECT_FALSE(Shown<TextureImage>("tabs[2]/textureIcon")->IsGrey());
  EXPECT_EQ(TextOf("lblRidePlayTimeText"), UIUtil::GetObjectNameText("R005") + " Lv.1");
  EXPECT_THAT(TextOf("lblRidePlayTime"), testing::StartsWith("+"));
}

TEST_F(BossPanelJourney, TheEndOfTheCountdownFetchesAndDrawsTheNextBoss) {
  // Half a minute before midnight on the server's clock.
  On(kMonday, hours(14) + std::chrono::minutes(59) + std::chrono::seconds(30));
  OpenPanel("");
  EXPECT_EQ(TextOf("lblNowBossName"), "LV.1 " + Text("TEXT_BOSS_NAME_A"));
  Play("wait 32");
  EXPECT_EQ(TextOf("lblNowBossName"), Text("TEXT_BOSS_NAME_B"));
  EXPECT_EQ(LitDays(), ".x.....");
}

TEST_F(BossPanelJourney, ABeatenBossShowsNoHPInGreyItsBoxGreyedAndTheWait) {
  On(kMonday);
  OpenPanel("");
  const P_PlaySetting team{.character = "C003_C1", .ride = "R002_C1"};
  Request([&](Callback<> done) { WebServer::Instance()->SendPlayBoss("A", team, done, {}); });
  Request([&](Callback<> done) {
    WebServer::Instance()->SendFinishBoss("A", true, 0, 60, {{{"DAMAGE", 1000}}}, {}, done, {});
  });
  Reopen();
  EXPECT_EQ(TextOf("lblHP"), "[5d6478]0/1000[-]");
  EXPECT_EQ(Shown<Slider>("sldHP")->Value(), 0);
  EXPECT_EQ(Shown<Image>("sprHP")->color, *Color::FromHex("5d6478"));
  EXPECT_TRUE(Shows("objCompletedBox"));
  EXPECT_TRUE(Shown<Image>("sprCompletedBox")->IsGrey());
  EXPECT_FALSE(Shows("objRewardBox"));
  EXPECT_FALSE(Shows("btnRewardInfo"));
  EXPECT_FALSE(Shows("objStart"));
  EXPECT_TRUE(Shows("objWait"));
  Shot("boss_panel_a_beaten");

  // The hub's card says the same.
  Play("key back\n until UISpecialPanel\n gone UIBossPanel\n wait 1.5");
  Shot("special_hub_boss_beaten");
  driver->Resize(options.size);
}

// On a wide window the movie and today's boss go halfway to their edges, and the team between them keeps to the
// middle, so that the room on its two sides grows alike.
TEST_F(BossPanelJourney, OnAWideWindowTheTeamKeepsToTheMiddleBetweenTheHalves) {
  OpenPanel("tickets=3");
  // Once both halves have slid in.
  Play("gone UIPopupSpecialLoading\n wait 0.5");
  const auto [narrow, wide] = GapsAroundAsTheWindowWidens("sprPreviewPlate", "uiBossSetting", "sprPlayTimePlate");
  EXPECT_GT(wide.left, narrow.left + 20);
  EXPECT_NEAR(wide.left - narrow.left, wide.right - narrow.right, 2);
}

// Records that no server of ours sends, as another might: an id without a row. The panel keeps what it showed, and its
// start sends nothing.
TEST_F(BossPanelJourney, FaultyRecordsBreakNothing) {
  On(kMonday);
  OpenPanel("");
  const int tickets = GameData::Get().specialTicket;
  for (const std::string id : {"Z", "", "C"}) {
    if (id == "C" && Tables().GetBossDetailData("C")) continue;
    GiveRecord({id, true, 1, 1000, 600, {}});
    Play("wait 0.3\n tap btnStart\n wait 1");
    EXPECT_EQ(GameData::Get().specialTicket, tickets) << id;
    EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Boss) << id;
  }
}

TEST_F(BossPanelJourney, ARefusedStartShowsTheServersPopupAndKeepsTheTicket) {
  On(kMonday);
  OpenPanel("tickets=3");
  // A record of yesterday's boss, as a client that missed the day's turn holds it.
  GiveRecord({"B", true, 1, 1000, 600, {}});
  Play("wait 0.3\n tap btnStart\n until UISystemPopup");
  driver->Expect("UISystemPopup", TextDataManager::GetSystemText("TEXT_SERVER_BOSS_OVER"));
  driver->Expect("uiStartTicket/lblTicket", "3/5");
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  EXPECT_EQ(GameData::Get().specialTicket, 3);
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Boss);
}

TEST_F(BossPanelJourney, TheStartSpendsATicketAndLeavesBehindThePurpleCubesWithABossTip) {
  On(kMonday);
  OpenPanel("tickets=3");
  Play("tap btnStart\n wait 1");
  EXPECT_EQ(GameData::Get().specialTicket, 2);
  const auto* color = SceneManager::Instance()->loadingShaderEffect->shaderValues.Find("_TransitionColor");
  ASSERT_TRUE(color);
  EXPECT_EQ(color->value, Vec4(0.886f, 0.439f, 1, 1));
  EXPECT_EQ(SceneManager::Instance()->GetLoadingTipModeId(), SceneManager::LOADING_TIP_BOSS);
  EXPECT_EQ(SceneManager::Instance()->GetLoadingTipKey(), "A");
  EXPECT_EQ(GameData::Get().bossData->id, "A") << "the start's answer carries the record";
}

}  // namespace
}  // namespace tambrel
