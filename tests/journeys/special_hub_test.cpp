#include "screens/modes/ui_special_panel.h"

#include "core/app/game_options.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/battle_info_data.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/state/practice_data.h"
#include "core/web/web_server/web_server.h"
#include "drive/sight.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_popup_special_loading.h"
#include "screens/modes/ui_special_button.h"
#include "support/journey.h"
#include "support/width_shots.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// The hub, reached from the home screen's special button as a player reaches it.
class SpecialHubJourney : public Journey {
 protected:
  void Enter(const std::string& account, float wait = 4) {
    Play("account " + account + "\n signin\n until UILobby\n gone cover");
    OpenHub(wait);
  }
  Ref<UISpecialPanel> OpenHub(float wait = 4) {
    Play(Format("tap uiSpecialButton/btnBase\n until UISpecialPanel\n wait {0}", wait));
    return Lobby::Instance()->GetUISpecialPanel();
  }
  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  void Shot(const std::string& name) {
    if (kHudShots.Take(*driver, name)) driver->Resize(options.size);
  }
  static bool IsLocked(const UISpecialButtonBase& button) { return button.objLock->IsActiveInHierarchy(); }
};

TEST_F(SpecialHubJourney, BelowRankFiveTheTicketsGiveWayToTheDescriptionAndEveryCardIsLocked) {
  Enter("level=4 tickets=3 ad=yes");
  const Ref<UISpecialPanel> hub = Lobby::Instance()->GetUISpecialPanel();
  EXPECT_FALSE(Shows("UISpecialPanel/objTicket"));
  EXPECT_FALSE(Shows("UISpecialPanel/btnAd"));
  driver->Expect("UISpecialPanel/lblDesc", GetText("UI_SPECIAL_TICKET_DESC"));
  EXPECT_FLOAT_EQ(hub->sprTicketBackground->Size().x, UISpecialPanel::kTicketBackgroundWideWidth);
  struct Card {
    UISpecialButtonBase* button;
    const char* level;
    float fill;
  };
  for (const Card& card : {Card{hub->uiBattle.Get(), "5", 4.0f / 5}, Card{hub->uiBoss.Get(), "15", 4.0f / 15},
                           Card{hub->uiChallenge.Get(), "25", 4.0f / 25}}) {
    SCOPED_TRACE(card.level);
    EXPECT_TRUE(IsLocked(*card.button));
    EXPECT_EQ(card.button->lblLockLevel->Text(), card.level);
    EXPECT_FLOAT_EQ(card.button->sprLockGauge->fillAmount, card.fill);
    EXPECT_TRUE(card.button->animator->HasClip("UISpecialButton_Lock"));
  }
  // A locked card still leads on, to the lobby's refusal.
  Play("tap uiBattle/btnSelect\n until UISystemPopup");
  driver->Expect("UISystemPopup", GetText("SYSTEM_POPUP_NOT_BATTLE_DATA"));
}

TEST_F(SpecialHubJourney, TheBattleIsReleasedOnceAtRankFiveAndStaysOpenAfterARestart) {
  // The battle's card has turned, locked, while the last card is still turning: the lock springs once all are over.
  Enter("level=5 tickets=5", 1.25f);
  const Ref<UISpecialPanel> hub = Lobby::Instance()->GetUISpecialPanel();
  EXPECT_TRUE(Shows("UISpecialPanel/btnSkip"));
  EXPECT_FLOAT_EQ(hub->uiBattle->GetNode().LocalScale().x, 1);
  EXPECT_FALSE(GameOptions::IsConfirmedSpecialUlockAnimation("BATTLE"));
  EXPECT_TRUE(IsLocked(*hub->uiBattle));
  Play("wait 0.4");
  EXPECT_FALSE(Shows("UISpecialPanel/btnSkip"));
  EXPECT_TRUE(GameOptions::IsConfirmedSpecialUlockAnimation("BATTLE"));
  EXPECT_FALSE(IsLocked(*hub->uiBattle));
  Play("wait 3");
  EXPECT_TRUE(GameOptions::IsConfirmedSpecialUlockAnimation("BATTLE"));
  EXPECT_FALSE(GameOptions::IsConfirmedSpecialUlockAnimation("BOSS"));
  EXPECT_FALSE(IsLocked(*hub->uiBattle));
  EXPECT_TRUE(IsLocked(*hub->uiBoss));
  EXPECT_TRUE(IsLocked(*hub->uiChallenge));
  // The release ends by turning the card over once more.
  EXPECT_FALSE(hub->uiBattle->sprFlipCover->IsActiveInHierarchy());
  EXPECT_FLOAT_EQ(hub->uiBattle->GetNode().LocalScale().x, 1);
  // The battle's difficulty word sits in the middle of its pill.
  const std::optional<Bounds> pill =
      FindVisible("uiBattle/sprDifficulty").front()->GetComponent<Image>()->WorldBounds();
  ASSERT_TRUE(pill);
  const Rect word = AreaOf("uiBattle/lblDifficulty");
  EXPECT_NEAR(word.Center().x, (pill->Min().x + pill->Max().x) / 2, 1.5f);
  EXPECT_LT(word.Width(), pill->Max().x - pill->Min().x);

  Launch();
  Play("signin\n until UILobby\n gone cover");
  const Ref<UISpecialPanel> again = OpenHub(0.1f);
  Play("tap btnSkip\n wait 0.2");
  EXPECT_FALSE(IsLocked(*again->uiBattle));
  EXPECT_FALSE(Shows("uiBattle/objRelease"));
  Play("wait 1.5");
  EXPECT_FALSE(again->uiBattle->sprFlipCover->IsActiveInHierarchy());
}

// Where the tickets stand, by how many are held and whether a video would bring one.
TEST_F(SpecialHubJourney, TheTicketBarFitsTheTicketsAndMakesRoomForTheRefillOnlyWhileOneIsMissingAndOnOffer) {
  Play("account level=25 tickets=5 ad=yes\n signin\n until UILobby\n gone cover");
  kHudShots.UseLanguage();
  OpenHub();
  const Ref<UISpecialPanel> hub = Lobby::Instance()->GetUISpecialPanel();
  EXPECT_EQ(hub->lblTicket->Text(), "[FFFFFF]5[-][60677D]/5[-]");
  EXPECT_FALSE(Shows("UISpecialPanel/btnAd"));
  EXPECT_FALSE(Shows("UISpecialPanel/uiTimerTicket"));
  // Without the refill the tickets stand in the middle of the short bar.
  EXPECT_EQ(hub->objTicket->LocalPosition(), Vec3(0));
  EXPECT_FLOAT_EQ(hub->sprTicketBackground->Size().x, 550);
  Shot("special_hub_tickets_full");

  Launch();
  Play("account tickets=3 refill=600 ad=yes\n signin\n until UILobby\n gone cover");
  kHudShots.UseLanguage();
  const Ref<UISpecialPanel> short3 = OpenHub();
  EXPECT_TRUE(Shows("UISpecialPanel/btnAd"));
  EXPECT_TRUE(Shows("UISpecialPanel/uiTimerTicket"));
  EXPECT_EQ(short3->objTicket->LocalPosition(), Vec3(-133, 0, 0));
  EXPECT_FLOAT_EQ(short3->sprTicketBackground->Size().x, 945);

  // The video's ticket: the offer is used, and the bar closes up again.
  Play(
      "tap UISpecialPanel/btnAd\n until UIPopupAD/btnClose\n gone uiMovie/lblText 0\n tap UIPopupAD/btnClose\n wait 1");
  Play("gone UIPopupAD\n wait 0.5");
  EXPECT_EQ(GameData::Get().specialTicket, 4);
  EXPECT_EQ(short3->lblTicket->Text(), "[FFFFFF]4[-][60677D]/5[-]");
  EXPECT_FALSE(Shows("UISpecialPanel/btnAd"));
  EXPECT_EQ(short3->objTicket->LocalPosition(), Vec3(0));
  EXPECT_FLOAT_EQ(short3->sprTicketBackground->Size().x, 550);
  Shot("special_hub_tickets_refilling");
}

TEST_F(SpecialHubJourney, ATapDrawsTheCurtainAtTheCardAndTheModeOpensBehindIt) {
  Enter("level=24 tickets=5");
  Play("tap uiChallenge/btnSelect\n until UIPopupSpecialLoading\n wait 0.2");
  const Ref<UIPopupSpecialLoading> curtain = UIPopupSpecialLoading::Instance();
  EXPECT_EQ(curtain->sprCurtains.front()->GetNode().LocalPosition(), Vec3(350, 0, 0));
  // The back key cannot lift it.
  Play("key back\n wait 0.1");
  EXPECT_TRUE(Shows("UIPopupSpecialLoading"));
  Play("gone UIPopupSpecialLoading 3");
  // Below the challenge's rank the lobby refuses, and the hub stays.
  driver->Expect("UIGlobalNotice", GetText("SYSTEM_NOTICE_FAIL_GOTO_CHALLENGE"));
  EXPECT_EQ(Lobby::Instance()->GetMenuState(), Lobby::MenuState::Special);
}

// The challenge's steps light for the missions done; a challenge the tables do not know shows no picture. When its
// countdown ends, the hub asks the server again and draws what it says.
TEST_F(SpecialHubJourney, TheChallengeCardLightsItsDoneStepsAndRedrawsWhenItsTimeIsUp) {
  Enter("level=25 tickets=5");
  const Ref<UISpecialPanel> hub = Lobby::Instance()->GetUISpecialPanel();
  auto challenge = std::make_shared<ChallengeData>();
  challenge->challengeType = "NO_SUCH_CHALLENGE";
  for (const bool done : {false, true, false}) {
    challenge->missionDatas.emplace_back(P_StageMission{});
    challenge->missionDatas.back().isComplete = done;
  }
  challenge->challengeLeftSec = DeadlineIn(2);
  GameData::Get().challengeData = challenge;
  hub->RefreshPanel();
  Play("wait 0.1");
  const auto& steps = hub->uiChallenge->ClearStepList;
  ASSERT_EQ(steps.size(), 5u);
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i]->color, *Color::FromHex(i == 1 ? "ff82da" : "dfe4ee")) << i;
  }
  EXPECT_FALSE(Shows("uiChallenge/objMission"));
  EXPECT_FALSE(Shows("uiChallenge/objAllClear"));

  // The count on show is not the server's; the answer to the hub's question after the countdown is.
  GameData::Get().specialTicket = 1;
  hub->RefreshTicket();
  Play("wait 3");
  EXPECT_EQ(GameData::Get().specialTicket, 5);
  EXPECT_EQ(hub->lblTicket->Text(), "[FFFFFF]5[-][60677D]/5[-]");
}

// A card drawn with a deadline that has already passed reads 0 and asks the server once for the present challenge.
TEST_F(SpecialHubJourney, AChallengeCardPastItsDeadlineFetchesOnce) {
  Enter("level=25 tickets=5");
  const Ref<UISpecialPanel> hub = Lobby::Instance()->GetUISpecialPanel();
  auto stale = std::make_shared<ChallengeData>(*GameData::Get().challengeData);
  stale->challengeType = "NO_SUCH_CHALLENGE";
  stale->challengeLeftSec = DeadlineIn(-5);
  GameData::Get().challengeData = stale;
  hub->RefreshPanel();
  Play("wait 1");
  ASSERT_TRUE(GameData::Get().challengeData);
  EXPECT_NE(GameData::Get().challengeData->challengeType, "NO_SUCH_CHALLENGE");
}

// The boss card's health: what is left in the gauge's pink over the whole in grey, as plain numbers; a beaten boss
// reads 0 in grey and hides its gauge. The state's mark stands just left of the centred time.
TEST_F(SpecialHubJourney, TheBossCardReadsItsHealthAndKeepsItsStateLeftOfTheTime) {
  Enter("level=15 tickets=5");
  const Ref<UISpecialPanel> hub = Lobby::Instance()->GetUISpecialPanel();
  ASSERT_TRUE(GameData::Get().bossData);
  auto boss = std::make_shared<BossData>(*GameData::Get().bossData);
  boss->id = "A";
  boss->isOpen = true;
  boss->maxHP = 12000;
  boss->damagedHP = 250;
  boss->leftSec = DeadlineIn(3600);
  GameData::Get().bossData = boss;
  hub->RefreshPanel();
  Play("wait 1.1");
  const UISpecialButtonBoss& card = *hub->uiBoss;
  EXPECT_EQ(card.lblHP->Text(), "[C1C9DAFF][F50B7EFF]11750[-]/12000[-]");
  EXPECT_TRUE(card.sprHP->IsActiveSelf());
  const float time = card.uiTimer->lblTime->Size().x;
  ASSERT_GT(time, 0);
  EXPECT_EQ(card.objState->LocalPosition(), Vec3(-time / 2 - 15, -109, 0));
  EXPECT_EQ(card.uiTimer->GetNode().LocalPosition(), Vec3(0, -109, 0));
  Shot("special_hub_boss_card");

  boss->isOpen = false;
  hub->RefreshPanel();
  Play("wait 0.1");
  EXPECT_EQ(card.lblHP->Text(), "[C1C9DAFF][7D879B]0[-]/12000[-]");
  EXPECT_FALSE(card.sprHP->IsActiveSelf());
}

// Without a boss stage in the store (an empty record) the card only turns to its open face: it fills and hides
// nothing, so what it showed stays as it was.
// The cards count down to the ends that the server gives, and each fetch gives the same ends again: a countdown that
// is opened again never reads more than it did, at whatever moment of a second the fetch is answered.
TEST_F(SpecialHubJourney, FetchesAtAnyMomentOfASecondKeepTheCardsDeadlines) {
  Play("account level=15\n signin\n until UILobby\n gone cover");
  const auto deadlines = [] {
    const GameData& data = GameData::Get();
    return std::pair{data.bossData ? data.bossData->leftSec : -1,
                     data.battleInfoData ? data.battleInfoData->leftSec : -1};
  };
  WebServer::Instance()->SendRequestSpecialData({}, {});
  Play("wait 0.1");
  const auto first = deadlines();
  ASSERT_GT(first.first, 0);
  // Seven sixtieths of a second apart, the fetches are answered at every moment of a second in turn, and as frames of
  // a third of a second do.
  for (int fetch = 0; fetch < 24; ++fetch) {
    WebServer::Instance()->SendRequestSpecialData({}, {});
    driver->Wait(7.0f / 60);
    EXPECT_EQ(deadlines(), first) << "fetch " << fetch << " real " << Time::RealNow();
  }
  for (int fetch = 0; fetch < 6; ++fetch) {
    WebServer::Instance()->SendRequestSpecialData({}, {});
    driver->FastForward(1.0f / 3);
    EXPECT_EQ(deadlines(), first) << "fetch " << fetch << " in a long frame, real " << Time::RealNow();
  }
}

TEST_F(SpecialHubJourney, WithoutABossTheCardOnlyTurnsToItsOpenFace) {
  Enter("level=15 tickets=5");
  const Ref<UISpecialPanel> hub = Lobby::Instance()->GetUISpecialPanel();
  UISpecialButtonBoss& card = *hub->uiBoss;
  ASSERT_TRUE(card.objState->IsActiveSelf());
  ASSERT_TRUE(card.objBoss->IsActiveSelf());
  const std::string picture = card.sprBoss->SpriteName(), title = card.lblTitle->Text();
  GameData::Get().bossData = std::make_shared<BossData>();
  card.objLock->SetActive(true);
  card.objUnlock->SetActive(false);
  card.RefreshData();
  EXPECT_FALSE(card.objLock->IsActiveSelf());
  EXPECT_TRUE(card.objUnlock->IsActiveSelf());
  EXPECT_EQ(card.animator->CurrentClip(), "UISpecialButton_Unlock");
  EXPECT_EQ(card.sprBoss->SpriteName(), picture);
  EXPECT_EQ(card.lblTitle->Text(), title);
  EXPECT_TRUE(card.objState->IsActiveSelf());
  EXPECT_TRUE(card.objBoss->IsActiveSelf());
}

TEST(SpecialHubBossBar, IsAsWideAsWhatIsLeftAndEmptyForABossWithNoHP) {
  struct Case {
    int maxHP, damaged, width;
  };
  for (const Case& c : {Case{1000, 250, 176}, Case{1000, 0, 234}, Case{1000, 1000, 0}, Case{0, 0, 0}, Case{0, 5, 0}}) {
    EXPECT_EQ(UISpecialButtonBoss::HPBarWidth(c.maxHP, c.damaged), c.width) << c.maxHP << " " << c.damaged;
  }
}

}  // namespace
}  // namespace tambrel
