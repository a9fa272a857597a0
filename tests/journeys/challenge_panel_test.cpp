// The challenge panel, its team and start, and the key shop, against the local server.

#include "core/app/game_options.h"
#include "core/app/game_shader_effect.h"
#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/state/practice_data.h"
#include "drive/sight.h"
#include "engine/widgets/image.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_challenge_setting.h"
#include "screens/shop/ui_popup_open_box.h"
#include "support/journey.h"

namespace tambrel {
namespace {

class ChallengeJourney : public Journey {
 protected:
  // The account as the driver sets it up, and then the panel through the hub's challenge card.
  void OpenPanel(const std::string& account) {
    Play("account " + account + "\n signin\n until UILobby\n gone cover");
    Play("tap uiSpecialButton/btnBase\n until UISpecialPanel\n wait 1.5\n tap uiChallenge/btnSelect");
    Play("until UIChallengePanel\n gone UIPopupSpecialLoading\n wait 0.3");
  }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  // The line of the current challenge's mission, which counts from 0, with the server's goal.
  static std::string LineOf(int mission) {
    const ChallengeData& challenge = *GameData::Get().challengeData;
    return TextDataManager::GetText("CHALLENGE_COUNT_" + challenge.challengeType,
                                    challenge.missionDatas.at(mission).goal);
  }
  static const PlaySetting& Team() {
    return FindVisible("uiChallengeSetting").front()->GetComponent<UIChallengeSetting>()->GetPlaySetting();
  }
  // Opens a place's list and picks its button at that index, counting from 0.
  void Choose(int tab, int index) {
    Play("tap tabs[" + std::to_string(tab) + "]\n wait 0.4");
    driver->Tap("UIQuickSettingButton: " + std::to_string(index));
    Play("gone btnCover");
  }
  static int ButtonsShown() {
    int shown = 0;
    for (int i = 0; i < 40; ++i) shown += Shows("UIQuickSettingButton: " + std::to_string(i));
    return shown;
  }
};

TEST_F(ChallengeJourney, BelowItsLevelTheChallengeStaysClosedWithANotice) {
  Play("account level=24\n signin\n until UILobby\n gone cover");
  // As the hub and a drag from the boss panel ask for it.
  Lobby::Instance()->GoChallenge();
  Play("until UIGlobalNotice");
  driver->Expect("UIGlobalNotice", TextDataManager::GetText("SYSTEM_NOTICE_FAIL_GOTO_CHALLENGE"));
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Lobby);
  EXPECT_FALSE(Shows("UIChallengePanel"));
}

TEST_F(ChallengeJourney, ThePanelShowsTheMissionsTheirRewardsAndTheKeys) {
  OpenPanel("level=25 keys=40 challenge=CHALLENGE01");
  driver->Expect("lblChallenge", TextDataManager::GetText("CHALLENGE_TITLE_CHALLENGE01"));
  driver->Expect("lblChallengeKey", "40");
  const auto missions = FindVisible("sprClearBigList");
  ASSERT_EQ(missions.size(), 5);
  // Nothing met yet: each row shows its goal and its two rewards, and no clear mark.
  // The amounts as they are, without thousands marks.
  EXPECT_EQ(Join(TextsIn(*missions[0]), "|"), "1|" + LineOf(0) + "|x1000|x5");
  EXPECT_EQ(Join(TextsIn(*missions[4]), "|"), "5|" + LineOf(4) + "|x5000|x20");
  EXPECT_FALSE(Shows("sprClearList"));
  EXPECT_TRUE(Shows("uiTimer"));
  Play("key back\n until UISpecialPanel");
}

// On a wide window the missions and the challenge go halfway to their edges, and the team between them stands as far
// from the one as from the other, not with either half.
TEST_F(ChallengeJourney, OnAWideWindowTheTeamStandsAsFarFromTheMissionsAsFromTheChallenge) {
  OpenPanel("level=25 challenge=CHALLENGE01");
  const auto [narrow, wide] = GapsAroundAsTheWindowWidens("missions", "uiChallengeSetting", "sprChallengePlate");
  EXPECT_GT(wide.left, narrow.left);
  EXPECT_GT(wide.right, narrow.right);
  EXPECT_NEAR(wide.left, wide.right, 4);
}

// Each place's list slides out to the right of the team: it ends inside the window at 16:9 as on a wide window.
TEST_F(ChallengeJourney, TheOpenTeamListEndsInsideTheWindow) {
  OpenPanel("level=25 challenge=CHALLENGE01");
  for (const glm::ivec2& size : {glm::ivec2{1280, 720}, glm::ivec2{1560, 720}}) {
    driver->Resize(size);
    Play("wait 0.1\n tap tabs[1]\n until btnCover\n wait 0.6");
    EXPECT_LE(ScreenAreaOf("buttonsBackground").max.x, static_cast<float>(size.x)) << size.x;
    Play("tap btnCover\n gone btnCover");
  }
  driver->Resize(options.size);
}

// A list longer than the strip starts at its first button on its first opening, as on every later one.
TEST_F(ChallengeJourney, ALongTeamListStartsAtItsFirstButtonFromItsFirstOpening) {
  OpenPanel("level=25 challenge=CHALLENGE01");
  ASSERT_GT(std::ssize(GameData::Get().characterDataList), 5);
  Play("tap tabs[1]\n until btnCover\n wait 0.6");
  const float first = ScreenAreaOf("UIQuickSettingButton: 0").min.x;
  Play("tap btnCover\n gone btnCover\n tap tabs[1]\n until btnCover\n wait 0.6");
  EXPECT_NEAR(ScreenAreaOf("UIQuickSettingButton: 0").min.x, first, 1);
}

TEST_F(ChallengeJourney, MalformedRewardsAndASixthMissionBreakNothing) {
  OpenPanel("level=25 challenge=CHALLENGE01");
  // As an answer with such texts leaves the challenge.
  std::vector<PracticeMissionData>& missions = GameData::Get().challengeData->missionDatas;
  missions[1].reward = "BOGUS";
  missions[2].reward = "TOKEN:7,GOLD:lots";
  missions.push_back(missions[0]);
  Lobby::Instance()->RefreshMenuDatas();
  Play("wait 0.2");
  const auto rows = FindVisible("sprClearBigList");
  ASSERT_EQ(rows.size(), 5);
  // A piece that is not a kind and a number shows x0; an unknown kind keeps the icon of the row before.
  EXPECT_EQ(Join(TextsIn(*rows[1]), "|"), "2|" + LineOf(1) + "|x0|x0");
  EXPECT_EQ(Join(TextsIn(*rows[2]), "|"), "3|" + LineOf(2) + "|x7|x0");
  const auto icon = [&](int row, int reward) {
    return rows[row]
        ->FindChild("Normal/Reward" + std::to_string(reward) + "/sprIcon")
        ->GetComponent<Image>()
        ->SpriteName();
  };
  EXPECT_EQ(icon(2, 1), icon(0, 1));
  EXPECT_EQ(icon(2, 2), "Icon_Gold");
}

TEST_F(ChallengeJourney, WithoutAChallengeThePanelCountsNothingDownAndAsksNothing) {
  OpenPanel("level=25 challenge=CHALLENGE01");
  // As an answer without a playable challenge leaves it.
  GameData::Get().challengeData = nullptr;
  Lobby::Instance()->RefreshMenuDatas();
  Play("wait 1.5");
  EXPECT_FALSE(Shows("uiTimer"));
  // A countdown that ended at once would have fetched the server's challenge back.
  EXPECT_FALSE(GameData::Get().challengeData);
}

TEST_F(ChallengeJourney, AChallengeWithoutARowIsRefusedAndTheTicketKeepsItsCount) {
  OpenPanel("level=25 tickets=3 challenge=CHALLENGE01");
  GameData::Get().challengeData->challengeType = "CHALLENGE99";
  Play("tap btnStart\n until UISystemPopup");
  driver->Expect("UISystemPopup", TextDataManager::GetSystemText("TEXT_SERVER_CHALLENGE_OVER"));
  driver->Expect("uiStartTicket/lblTicket", "3/5");
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.3");
  EXPECT_EQ(GameData::Get().specialTicket, 3);
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Challenge);
}

TEST_F(ChallengeJourney, AFreeCharacterStartsAsTheTeamsAndThenKeepsThePick) {
  OpenPanel("level=25 challenge=CHALLENGE01");
  const std::string teams = GameData::Get().CurPlaySetting().character;
  EXPECT_EQ(Team().character, teams);
  // Every character is offered.
  Play("tap tabs[1]\n wait 0.4");
  EXPECT_EQ(ButtonsShown(), std::ssize(GameData::Get().characterDataList));
  driver->Tap("UIQuickSettingButton: 1");
  Play("gone btnCover");
  const std::string picked = Team().character;
  EXPECT_NE(picked, teams);

  Lobby::Instance()->GoLobby();
  Play("wait 0.3");
  Lobby::Instance()->GoChallenge();
  Play("until UIChallengePanel\n wait 0.6");
  EXPECT_EQ(Team().character, picked);
  // The team of the championship is left as it was.
  EXPECT_EQ(GameData::Get().CurPlaySetting().character, teams);
}

TEST_F(ChallengeJourney, AForcedCharacterListsOnlyItsCostumes) {
  OpenPanel("level=25 own=C005 challenge=CHALLENGE02");
  EXPECT_EQ(Team().character.substr(0, 5), "C005_");
  Play("tap tabs[1]\n wait 0.4");
  EXPECT_EQ(ButtonsShown(), std::ssize(GameData::Get().GetCharacterData("C005")->costumeDatas));
  driver->Tap("UIQuickSettingButton: 0");
  Play("gone btnCover");
  EXPECT_EQ(Team().character.substr(0, 5), "C005_");
}

TEST_F(ChallengeJourney, AForcedObjectThatIsNotOwnedLeadsToTheCampInsteadOfStarting) {
  OpenPanel("level=25 tickets=3 lock=C005 challenge=CHALLENGE02");
  Play("tap btnStart\n until UISystemPopup");
  driver->Expect("UISystemPopup", TextDataManager::GetText("UI_BOSS_OBJECT_LOCKED", UIUtil::GetObjectNameText("C005")));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup");
  // OK goes to the camp.
  Play("until UICampPanel");
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Camp);
  // No ticket was spent.
  EXPECT_EQ(GameData::Get().specialTicket, 3);
}

TEST_F(ChallengeJourney, StartSpendsATicketAndRunsBehindThePurpleCubes) {
  OpenPanel("level=25 tickets=3 challenge=CHALLENGE01");
  Play("tap btnStart\n wait 1");
  const auto* color = SceneManager::Instance()->loadingShaderEffect->shaderValues.Find("_TransitionColor");
  ASSERT_TRUE(color);
  EXPECT_EQ(color->value, Vec4(0.886f, 0.439f, 1, 1));
  EXPECT_EQ(GameData::Get().specialTicket, 2);
  Play("until GamePlay");
}

TEST_F(ChallengeJourney, TooFewKeysAreRefusedAndTheShopPaysTicketsAndBoxes) {
  OpenPanel("level=25 keys=115 challenge=CHALLENGE01");
  Play("tap btnChallengeShop\n until UIPopupChallengeShop\n wait 0.4");
  driver->Expect("uiProducts[1]/lblPrice", "10");
  driver->Expect("uiProducts[2]/lblTicket", "x5");

  // The box costs 100 keys: bought first, it opens the box popup.
  Play("tap uiProducts[5]/btnPurchase\n until UISystemPopup\n tap UISystemPopup/btnOK\n until UIPopupOpenBox");
  EXPECT_EQ(GameData::Get().challengekey, 15);
  UIPopupOpenBox::Instance()->Close();
  Play("gone UIPopupOpenBox");

  // A ticket ends in the currency overlay.
  const int tickets = GameData::Get().specialTicket;
  Play("tap uiProducts[1]/btnPurchase\n until UISystemPopup\n tap UISystemPopup/btnOK\n until UIGlobalCurrency");
  EXPECT_EQ(GameData::Get().specialTicket, tickets + 1);
  EXPECT_EQ(GameData::Get().challengekey, 5);
  driver->Expect("UIPopupChallengeShop/lblKey", "5");
  Play("gone UIGlobalCurrency 10");

  // Five keys buy nothing: the shop says so and asks the server nothing.
  Play("tap uiProducts[1]/btnPurchase\n until UISystemPopup");
  driver->Expect("UISystemPopup", TextDataManager::GetText("TEXT_NOT_ENOUGH_CHALLENGE_KEY"));
  Play("tap UISystemPopup/btnOK\n gone UISystemPopup\n wait 0.5");
  EXPECT_EQ(GameData::Get().challengekey, 5);
  EXPECT_EQ(GameData::Get().specialTicket, tickets + 1);
  EXPECT_FALSE(Shows("UIGlobalCurrency"));
}

}  // namespace
}  // namespace tambrel
