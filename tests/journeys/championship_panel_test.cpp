// The road from the lobby into a championship run.

#include <fmt/format.h>

#include "core/app/game_options.h"
#include "core/app/util.h"
#include "core/resources/ui_util.h"
#include "core/web/state/deadline.h"
#include "engine/input/key.h"
#include "engine/widgets/label.h"
#include "screens/championship/ui_league_champ.h"
#include "screens/championship/ui_league_select_panel.h"
#include "screens/championship/ui_popup_champ_room_info.h"
#include "screens/championship/ui_popup_champ_warning.h"
#include "socket/socket_manager.h"
#include "support/championship_journey.h"

namespace tambrel {
namespace {

class ChampionshipPanel : public ChampionshipJourney {
 protected:
  // Both count from 1.
  void Choose(int tab, int slot) {
    Play(fmt::format("tap tabs[{}]\n wait 0.4", tab));
    driver->Tap(fmt::format("UIQuickSettingButton: {}", slot - 1));
    Play("gone btnCover");
  }

  // Presses Start with exactly that many seconds of the term left.
  void StartWithSecondsLeft(int seconds) {
    driver->Press(driver->Aim("btnSinglePlay"));
    driver->Until([before = DeadlineIn(0)] { return DeadlineIn(0) > before; }, "a new second");
    Data().championshipResetLeftsec = DeadlineIn(seconds);
    driver->Release();
    driver->Wait(0.2f);
  }
};

TEST_F(ChampionshipPanel, RunStartsWithTheChosenTeamAndStage) {
  JoinLeague(20);
  OpenPanel();
  Play("tap btnTeam2");
  const PlaySetting firstTeam = Data().playSettingList[0];
  Choose(1, 3);
  Choose(2, 2);
  Choose(3, 2);
  Play("tap uiStageWarp/btnNext\n tap uiStageWarp/btnNext\n tap btnPrev\n expect lblStage 2");
  Play("tap btnSinglePlay\n until GamePlay");
  EXPECT_EQ(Data().championshipSeletedStage, 1);

  // The server knows the team from the start of the run alone.
  ComeBackAfter({});
  EXPECT_EQ(Data().curTeamIndex, 1);
  EXPECT_EQ(Data().CurPlaySetting().character, "C003_C1");
  EXPECT_EQ(Data().CurPlaySetting().ride, "R002_C1");
  EXPECT_EQ(Data().CurPlaySetting().pet, "P002_C1");
  EXPECT_EQ(Data().playSettingList[0].character, firstTeam.character);
  OpenPanel();
  Play("expect lblStage 2");
}

TEST_F(ChampionshipPanel, NewcomerFindsNoDeadEnd) {
  SignIn();
  GameOptions::SetChampionshipWarpStage(-3);
  Play("tap uiChampionshipButton/btnBase\n until UIPopupLeagueLoading\n key back");
  EXPECT_TRUE(Shows("UIPopupLeagueLoading"));
  Play("gone UIPopupLeagueLoading\n until objUnRankRoot\n expect lblStage 1");

  const PlaySetting team = Data().CurPlaySetting();
  Play("tap tabs[1]\n wait 0.4");
  driver->Tap("UIQuickSettingButton: 4");  // Locked.
  Play("tap tabs[3]\n wait 0.6\n tap 200 400\n gone btnCover");
  EXPECT_EQ(Data().CurPlaySetting(), team);

  Play("tap tgGuild\n until objGuild\n tap tgFriend\n until lblEmptyList\n tap tgLeague\n until objUnRankRoot");
  Play("tap btnRoom\n until UIPopupChampRoomInfo 1\n key back\n gone UIPopupChampRoomInfo 1");
  // Quick play finds a lobby server and signs in there to be matched.
  Play("tap btnQuickPlay");
  driver->Until([] { return SocketManager::Instance()->GetGameState() >= SocketManager::GAME_STATE::GAME_LOADING; },
                "quick play to match and load the race", 20);
}

TEST_F(ChampionshipPanel, RankingShowsThePlayersScoreAndPlace) {
  JoinLeague(6);
  ReportRunReaching(20);
  ComeBackAfter({});
  OpenPanel();
  driver->Expect("lblLeague", UIUtil::GetChampionshipLeagueText(6));
  Play("until sprMyRank\n expect lblRank[1] 1");
  driver->Expect("lblScore[1]", Util::ScoreToString(Tables().GetChampionshipCutLineScore(20)));
  driver->Expect("lblPromotionRank", UIUtil::GetChampionshipLeagueText(20));
  driver->Expect("lblLeagueRewardRuby", Util::GetCommaString(Tables().GetChampionshipLeagueReward(6, "RUBY", 1)));
  for (int drags = 0; drags < 6; ++drags) Play("drag 320 680 320 250");
  Play("expect objRankingScroll 30");
}

TEST_F(ChampionshipPanel, SpecialsAreSwappedTwiceForFreeAndThenForGold) {
  SignIn();
  OpenPanel();
  const int gold = Data().gold;
  Play("tap todayCards[2]/btnFree\n wait 0.3\n tap todayCards[2]/btnFree\n wait 0.3");
  EXPECT_EQ(Data().gold, gold);
  Play("tap todayCards[2]/btnPurchase\n wait 0.3");
  EXPECT_EQ(Data().gold, gold - Data().championshipTodaySpecialPrice);
  driver->Expect("todayCards[2]/lblName", UIUtil::GetObjectNameText(Data().championshipTodaySpecialDatas[1].id));

  Data().gold = 0;
  Play("tap todayCards[2]/btnPurchase\n until UISystemPopup");
  EXPECT_EQ(Data().championshipTodaySpecialDatas[1].refreshCount, 3);
}

TEST_F(ChampionshipPanel, LastHalfHourOfTheTermAsksBeforeTheRun) {
  SignIn();
  OpenPanel();
  StartWithSecondsLeft(1799);
  Play("tap UIGlobalChampionshipEnd/btnClose\n wait 3");
  EXPECT_TRUE(driver->CanTap("btnSinglePlay"));
  Play("tap btnSinglePlay\n tap btnOk\n until GamePlay");

  ComeBackAfter({});
  OpenPanel();
  StartWithSecondsLeft(1800);
  EXPECT_FALSE(Shows("UIGlobalChampionshipEnd"));
  Play("until GamePlay");
}

TEST_F(ChampionshipPanel, BackKeyStepsBackOneWindowAtATime) {
  SignIn();
  OpenPanel();
  StartWithSecondsLeft(1799);
  // OK would have the run under way by now.
  Play("key back\n gone UIGlobalChampionshipEnd 1\n wait 3");
  EXPECT_FALSE(Shows("GamePlay"));

  int starts = 0;
  UIPopupChampWarning::Instance()->Open("C002_C1", [&] { ++starts; });
  Play("until UIPopupChampWarning 1\n key back\n gone UIPopupChampWarning 1");
  EXPECT_EQ(starts, 0);
  UIPopupChampRoomInfo::Instance()->Open();
  Play("until UIPopupChampRoomInfo 1\n key back\n gone UIPopupChampRoomInfo 1");
  EXPECT_TRUE(Shows("UIChampPanel"));

  // With a pick list open the panel goes all the same. No list is open when it comes back.
  Play("tap tabs[1]\n until btnCover 1\n key back\n gone UIChampPanel\n until UILobby");
  OpenPanel();
  EXPECT_FALSE(Shows("btnCover"));
  Play("key back\n gone UIChampPanel\n until UILobby\n key back\n until UISystemPopup 1");
}

// The back button stands under the open list's cover: a tap on it closes the list, as any tap beside the list does.
// The back key leaves the panel, list or none.
TEST_F(ChampionshipPanel, ATapOnBackClosesTheRunnerRideAndPetListsAndTheKeyLeaves) {
  SignIn();
  OpenPanel();
  const Vec2 backButton = driver->Aim("btnBack");
  for (int tab = 1; tab <= 3; ++tab) {
    // The button is reached through the cover, which waits until the list has come in.
    Play(fmt::format("tap tabs[{}]\n until btnCover 1\n wait 0.3", tab));
    driver->Tap(backButton);
    Play("gone btnCover 1\n wait 0.5");
    EXPECT_TRUE(Shows("UIChampPanel")) << "list " << tab;
  }
  Play("tap tabs[2]\n until btnCover 1\n wait 0.3");
  driver->PressKey(Key::Escape);
  Play("gone UIChampPanel\n until UILobby");
}

TEST_F(ChampionshipPanel, LeagueCardLeadsToTheChampionship) {
  JoinLeague(11);
  Lobby::Instance()->RefreshMenuState(Lobby::MenuState::LeagueSelect);
  const Ref<UILeagueSelectPanel> panel = Lobby::Instance()->GetUILeagueSelectPanel();
  panel->Open(true);
  // The panel leaves its card as it is; the card fills itself from the player's state when asked.
  const Ref<UILeagueChamp> card = panel->GetNode().GetComponentInChildren<UILeagueChamp>();
  const std::string league = UIUtil::GetChampionshipLeagueText(11);
  EXPECT_NE(card->GetNode().FindDescendant("lblLeagueName")->GetComponent<Label>()->Text(), league);
  card->RefreshData();
  driver->Expect("lblLeagueName", league);
  Play("tap btnThema\n until UIChampPanel\n gone UILeagueSelectPanel");
}

TEST_F(ChampionshipPanel, RoomNumberOfTheWrongLengthIsRefused) {
  SignIn();
  UIPopupChampRoomInfo::Instance()->Open();
  Play("tap inputRoom\n type 12345\n key enter\n expect UISystemPopup A room number has 6 digits.");
  Play("tap UISystemPopup/btnOK\n expect inputRoom Enter 6 digits");
}

TEST_F(ChampionshipPanel, ConfirmedWarningIsRememberedForTheObject) {
  SignIn();
  int starts = 0;
  UIPopupChampWarning::Instance()->Open("C002_C1", [&] { ++starts; });
  Play("tap btnStartGame\n gone UIPopupChampWarning");
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(GameOptions::GetChampInfoPopupData(Data().championshipID, "C002"), "Y");
  OpenPanel();
}

}  // namespace
}  // namespace tambrel
