/*
 * Runs the championship result from the score count to the next run. Open hides the buttons and
 * hands the scores to uiScore, which calls OnCompleteScoreProcess when its progress ends; only
 * then do the buttons appear, perhaps with an upgrade guide. Starting again passes through
 * StartOrWarn and then splits into a solo start or an online search for a lobby server. The flag
 * isBtnClick spans that whole path and keeps a second click from starting another run.
 */
#include "run/hud/results/ui_result_championship.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/app/input_manager.h"
#include "core/app/math_datas.h"
#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "run/hud/hud_parts.h"
#include "run/hud/results/ui_result_championship_score.h"
#include "run/hud/ui_guide_popup.h"
#include "run/stage/game_play.h"
#include "run/stage/launch/solo_start.h"
#include "run/stage/launch/ui_global_championship_end.h"
#include "socket/socket_manager.h"
#include "ui/overlays/ui_global_notice_event.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_moving_panel.h"
#include "ui/widgets/ui_share_screen_shot.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

double TotalScore() { return GamePlay::Instance()->scoreData.GetTotalScore(); }

// The first member of the team that the predicate holds for.
template <class Predicate>
std::shared_ptr<ObjectBaseData> FindInTeam(Predicate holds) {
  const PlaySetting& team = GameData::Get().CurPlaySetting();
  // The order sets the priority: if both the ride and the pet qualify, the ride is returned. An id
  // without object data is passed over.
  for (const std::string& id : {team.character, team.ride, team.pet, team.capsule}) {
    if (const auto member = GameData::Get().GetObjectData(id); member && holds(*member)) return member;
  }
  return nullptr;
}

// Holding exactly the required number of cards is enough.
bool CanAwaken(const ObjectBaseData& object) {
  return object.IsNeedAwakening() && object.cardCount >= object.GetAwakenRequireCardCount();
}

bool HasCardsForALevel(const ObjectBaseData& object) {
  return object.cardCount >= object.GetLevelUpRequireCardCount() && !object.IsCompleteLevelUp();
}

}  // namespace

DEFINE_COMPONENT(UIResultChampionship) {
  FIELDS(lblTitleText, lblClose, lblGameStartText, lblGameTypeText, lblDailyGold, btnClose, btnGameStart,
         movingPanelBtns, uiScore, uiShareScreenShot);
}

void UIResultChampionship::OnStart() {
  btnClose->SetDelegateOnClick({this, &Self::OnClickClose});
  btnGameStart->SetDelegateOnClick({this, &Self::OnClickGameStart});
  btnGameStart->SetPlaySound("SFX_UI_START");
}

void UIResultChampionship::Open() {
  Base::Open();
  Refresh3DCamearasFOV();
  const GameData& data = GameData::Get();
  lblTitleText->SetText(GetText("RESULT_CHAMPIONSHIP_TITLE"));
  lblClose->SetText(GetText("UI_POPUP_TITLE_GOOUTGAME"));
  lblGameStartText->SetText(GetText("TEXT_COMMON_START"));
  lblDailyGold->SetText(data.GetDailyGoldText());
  lblGameTypeText->SetText(GamePlay::IsChampionshipMulti() ? "ONLINE" : "SOLO PLAY");

  uiShareScreenShot->Init();
  uiShareScreenShot->SetActiveBtnShare(false);
  // Both buttons wait for OnCompleteScoreProcess, so neither can be clicked while the score is
  // still counting.
  btnClose->SetActive(false);
  btnGameStart->SetActive(false);
  if (const auto hud = CommonHud()) hud->HideBtnPause();

  // The score is rounded to a whole number for display, and the gold bonus turns from a fraction
  // into a percentage: 0.25 becomes 25.
  uiScore->StartProgress({.seasonBestScore = data.myChampionshipSeaseonBestScore,
                          .bestScore = data.myChampionshipBestScore,
                          .score = MathDatas::RoundToLong(TotalScore()),
                          .gold = data.changed_Gold,
                          .goldBonusPercent = MathDatas::RoundToInt(GamePlay::CalculateAllGoldBonuses() * 100)},
                         {this, &Self::OnCompleteScoreProcess});
  // Bound at opening and not together with the buttons, so the back key can leave for the lobby
  // even before the score has finished.
  if (const auto input = InputManager::Instance()) input->SetOnEscapeMethod({this, &Self::OnClickClose});
  GamePlay::Instance()->audioManager->StopAllSound();

  // The notice needs both a chained run and an event coin id; otherwise the collected count is not
  // announced.
  if (const GamePlayData& play = GamePlayData::Get(); GamePlay::IsChainedRun() && !play.eventCoinID.empty()) {
    UIGlobalNoticeEvent::Instance()->Open(play.eventID, GamePlay::Instance()->counters.eventCoinCount);
  }
}

void UIResultChampionship::OnCompleteScoreProcess() {
  const GameData& data = GameData::Get();
  // The guide depends on a different tutorial step than the start button below, so either can be
  // available without the other.
  if (GamePlay::IsChampionShip() && data.IsCompletedTutorial("TUTO_CHAMP3")) OfferUpgradeGuide();

  // Until the tutorial has come that far, the only way on is to the lobby.
  const bool mayRunAgain = data.IsCompletedTutorial("TUTO_CHAMP2");
  // Without the start button the remaining two move 135 to the right: the close button from 0 to
  // 135 and the share button from -305 to -170.
  btnClose->GetNode().SetLocalPosition(mayRunAgain ? 0 : 135, 0);
  btnClose->SetActive(true);
  btnGameStart->SetActive(mayRunAgain);
  uiShareScreenShot->SetPosBtnShare(mayRunAgain ? -305 : -170, -248);
  uiShareScreenShot->SetActiveBtnShare(true);
  // The start button is on the share widget's hide list only while it is in use, and the other
  // branch takes it off again.
  if (mayRunAgain) {
    uiShareScreenShot->AddHideObject(btnGameStart->GetNode());
  } else {
    uiShareScreenShot->RemoveHideObject(btnGameStart->GetNode());
  }
  // The buttons get their state and positions first, so the panel moves with its final contents.
  movingPanelBtns->Move({0, -150, 0}, {}, 0.5f, MathDatas::EASING::OUTBACK, 1);
}

// Opens at most one guide, and awakening goes before levelling. Each kind has its own check for
// whether it may open, and its date is stored only after its guide was really opened.
void UIResultChampionship::OfferUpgradeGuide() {
  // A score equal to the best also ends here, so a run that has just set the record gets no advice
  // to upgrade.
  if (TotalScore() >= GameData::Get().myChampionshipBestScore) return;
  const auto openGuide = [this](UIGuidePopup::GUIDE_TYPE kind, const ObjectBaseData& object) {
    // The 3D camera goes off before the popup opens.
    CameraOff3D();
    UIGamePlayBase::Instance()->uiGuidePopup->Open(kind, object.id);
  };
  if (const auto object = FindInTeam(CanAwaken); object && GameOptions::IsGuidePopupOpen_Awaken()) {
    openGuide(UIGuidePopup::GUIDE_TYPE::AWAKEN, *object);
    GameOptions::SetGuidePopupDate_Awaken();
    return;
  }
  // Also reached when a member could awaken but that guide may not open now, so the level guide
  // can take its place.
  const auto object = FindInTeam(HasCardsForALevel);
  if (object && object->GetPossibleLevelUpCount() > object->level && GameOptions::IsGuidePopupOpen_LevelUp()) {
    openGuide(UIGuidePopup::GUIDE_TYPE::LEVELUP, *object);
    GameOptions::SetGuidePopupDate_LevelUp();
  }
}

// Serves both the close button and the back key.
void UIResultChampionship::OnClickClose() {
  Close();
  SceneManager::Instance()->LoadLobbyScene();
}

void UIResultChampionship::OnClickGameStart() {
  if (isBtnClick) return;
  // The guard goes up inside the callback and not before the call. If StartOrWarn does not run the
  // callback, the button still works for the next click.
  UIGlobalChampionshipEnd::StartOrWarn({this, [this] {
                                          isBtnClick = true;
                                          GamePlay::IsChampionshipMulti() ? StartOnline() : StartSolo();
                                        }});
}

// Alone, the guard is down again as the cover starts; a refused start's popup leaves it down.
void UIResultChampionship::StartSolo() {
  isBtnClick = false;
  StartSoloChampionship(GameData::Get().championshipSeletedStage, *GamePlay::Instance()->audioManager,
                        {this, [this] { isBtnClick = false; }});
}

// Takes two steps: the web server first finds a lobby server, and only its success leads to the
// quick play request over the socket.
void UIResultChampionship::StartOnline() {
  const auto onFound = [this] {
    // Both outcomes lower the guard; if the error path did not, the start button would stay dead
    // after one failed search.
    isBtnClick = false;
    // Without a socket manager no request goes out, but the guard is already down and the player
    // can click again.
    if (const auto sockets = SocketManager::Instance())
      sockets->RequestQuickPlay(SocketManager::GAME_MODE::CHAMPION_SHIP, {});
  };
  const auto onError = [this](const P_Popup& popup) {
    isBtnClick = false;
    WebServer::Instance()->OpenServerPopup(popup);
  };
  WebServer::Instance()->SendFindLobbyServer("COOP", "-1", {this, onFound}, {this, onError});
}

}  // namespace tambrel
