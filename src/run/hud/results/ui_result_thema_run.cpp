/*
 * Stages the result of a thema run: score and gold count up while a ring runs from rank 50 to the
 * place this run would take in the league. KeepBestScore must run before the finish answer
 * arrives; Open then has Init gather the figures and reset the widgets, after which the appear
 * task hands over to the ranking count, and that to the buttons. The gold count sets off the bonus
 * in a task of its own. Skipping stops both counts and writes the same end state at once. Playing
 * again covers the screen first and uncovers it if the server refuses.
 */
#include "run/hud/results/ui_result_thema_run.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "core/app/scene_manager.h"
#include "core/app/system_popup_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_data/user_pools.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/thema_run_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/hud/results/ui_result_continuity_label.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "ui/effects/ui_effect.h"
#include "ui/interval.h"
#include "ui/overlays/ui_global_notice_event.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_moving_panel.h"
#include "ui/widgets/ui_split_timer.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// The ring runs from the last of fifty (empty) to the first (full).
constexpr float kLastRank = 50;
// The inner ring holds the player's present place, the outer one the place of this run.
constexpr float kInnerRadius = 180;
constexpr float kOuterRadius = 210;
constexpr float kAppearSec = 1.5f;
// The better the rank, the longer the count: rank 50 takes 0.5 seconds, rank 26 about 1.7 and rank
// 1 the full 3.
constexpr float kShortestCountSec = 0.5f;
constexpr float kLongestCountSec = 3;
constexpr float kBonusSpinSec = 0.3f;
constexpr float kBonusCountSec = 0.3f;
constexpr float kButtonsSlideSec = 0.5f;
const Vec3 kCloseBesideStart{-135, -250, 0};
const Vec3 kCloseAlone{0, -250, 0};

// Turns a rank into a share of the ring: 50 gives 0, 25.5 gives 0.5 and 1 gives 1. A rank beyond
// 50 comes out negative (60 gives about -0.2), so whoever uses the result has to clamp it.
float GaugeOf(float rank) { return (kLastRank - rank) / (kLastRank - 1); }

void PlayStageSound(std::string_view name) { GamePlay::Instance()->audioManager->PlaySound(name); }

}  // namespace

DEFINE_COMPONENT(UIResultThemaRun) {
  FIELDS(lblTitle, lblScoreText, lblGoldText, lblRankingText, lblPridictionRanking, lblCloseText, lblStartText);
  FIELDS(lblRanking, lblBonusGoldRate, lblBest, lblBestScoreMark, bonusGoldRateText, lblScore, lblGold);
  FIELDS(sldProgressIn, sldProgressOut, sprDotOut, sprDotBackground, sprThemaIcon, objBest, uiEffectBest,
         tweenScaleRanking, progressPanelAnimation, objBestScore, uiEffectBestScore);
  FIELDS(btnSkip, btnClose, btnStatGame, objClose, objStartGame, movingPanelBtns, uiTimerThemaRunStart);
}

void UIResultThemaRun::OnStart() {
  btnSkip->SetDelegateOnClick({this, &Self::SkipAllProcess});
  btnClose->SetDelegateOnClick({this, &Self::OnClickClose});
  btnStatGame->SetDelegateOnClick({this, &Self::OnClickThemaRunPlay});
  btnStatGame->SetPlaySound("SFX_UI_START");
}

void UIResultThemaRun::OnDestroy() {
  themaRunInfoData.reset();
  Base::OnDestroy();
}

// Copies the number instead of holding on to the shared record, whose best changes with the finish
// answer. The flag tells a player without a record from one whose best is 0.
void UIResultThemaRun::KeepBestScore() {
  const auto& record = GameData::Get().themaRunInfoData;
  hasHeldBestScore = record != nullptr;
  heldBestScore = record ? record->bestScore : 0;
}

void UIResultThemaRun::Open() {
  Base::Open();
  Refresh3DCamearasFOV();
  Init();
  if (const GamePlayData& play = GamePlayData::Get(); GamePlay::IsChainedRun() && !play.eventCoinID.empty()) {
    UIGlobalNoticeEvent::Instance()->Open(play.eventID, GamePlay::Instance()->counters.eventCoinCount);
  }
}

// Ranks the league as if this run's total were already the player's score. With others at 900 and
// 500 and a total of 600, the order is 900, 600, 500 and the result is 2, whatever the player's
// old score was. Without a record, or when the player is not in the league, the result is 1.
int UIResultThemaRun::GetMyResultRanking() const {
  const GameData& data = GameData::Get();
  const std::string self = OwnUserId();
  const auto total = static_cast<int64_t>(GamePlay::Instance()->scoreData.GetTotalScore());
  std::vector<std::pair<int64_t, bool>> league;
  for (const auto& user : data.themaRunLeagueUserDatas) {
    const bool isSelf = user->userID == self;
    league.emplace_back(isSelf ? total : user->trTermScore, isSelf);
  }
  // Sorts by score alone, highest first; the flag travels along so that the player's entry can be
  // found afterwards.
  std::ranges::sort(league, std::greater{}, &std::pair<int64_t, bool>::first);
  if (!data.themaRunInfoData) return 1;
  const auto found = std::ranges::find(league, true, &std::pair<int64_t, bool>::second);
  return found == league.end() ? 1 : static_cast<int>(found - league.begin()) + 1;
}

void UIResultThemaRun::Init() {
  themaRunInfoData = GameData::Get().themaRunInfoData;
  const GameScoreData& scores = GamePlay::Instance()->scoreData;
  score = scores.GetTotalScore();
  gold = scores.GetBaseGold();
  bonusGold = scores.GetBonusGold();
  // A share becomes a whole percentage, 0.15 giving 15. This rounded figure also decides whether
  // the bonus text appears and whether OnCompleteGold starts the bonus.
  bonusGoldRate = static_cast<float>(MathDatas::RoundToInt(GamePlay::CalculateAllGoldBonuses() * 100));
  myRanking = static_cast<float>(GetMyResultRanking());
  // Without a record the player counts as last, which leaves the inner ring empty.
  bestRanking = themaRunInfoData ? static_cast<float>(themaRunInfoData->ranking) : kLastRank;
  if (themaRunInfoData) sprThemaIcon->SetSprite(themaRunInfoData->GetThemaIconSpriteName());
  if (bonusGoldRate > 0) {
    lblBonusGoldRate->SetText(
        Format("{0} +{1}%", TextDataManager::GetText("RESULT_CHAMPIONSHIP_BONUS"), static_cast<int>(bonusGoldRate)));
  }

  isUpdatedBestPanel = false;
  // The best from before this run. Without it the badge of a new best would never show: the finish answer has already
  // raised the record's best to this very score.
  const int64_t best = hasHeldBestScore ? heldBestScore : themaRunInfoData ? themaRunInfoData->bestScore : 0;
  // Strictly above, so equalling the old best shows no badge.
  objBestScore->SetActive(themaRunInfoData != nullptr && score > static_cast<double>(best));

  if (themaRunInfoData) uiTimerThemaRunStart->SetComplete({});
  // Another run is offered only while the state is in progress, with close moved aside to make
  // room. When the timer runs out, OnCompleteTimerProgress switches to the layout of the other
  // branch.
  if (themaRunInfoData && themaRunInfoData->state == "PROGRESS") {
    objStartGame->SetActive(true);
    objClose->SetActive(true);
    objClose->SetLocalPosition(kCloseBesideStart);
    uiTimerThemaRunStart->Init(themaRunInfoData->leftSec, {this, &Self::OnCompleteTimerProgress});
  } else {
    objStartGame->SetActive(false);
    objClose->SetActive(true);
    objClose->SetLocalPosition(kCloseAlone);
  }

  RefreshTextDatas();
  lblScore->Init(0);
  lblGold->Init(0);
  uiEffectBest->Init();
  uiEffectBestScore->Init();
  // Skip returns when the appear clip's time is up, the other two when the count ends or is
  // skipped.
  btnSkip->SetActive(false);
  btnClose->SetActive(false);
  btnStatGame->SetActive(false);
  bonusGoldRateText->SetActive(false);
  // RefreshWidgetColor reads the record without a test of its own, so the test has to stand here.
  if (themaRunInfoData) RefreshWidgetColor();
  RefreshInnerProgress();
  // The empty ring and the label below show the same rank, the one the count starts from.
  ShowOuter(kLastRank);
  lblRanking->SetText("50");
  StartAppear();
}

void UIResultThemaRun::RefreshTextDatas() {
  SetCaptions({{lblTitle, "RESULT_THEMA_TITLE"},
               {lblScoreText, "RESULT_STORY_SCORE"},
               {lblGoldText, "RESULT_STORY_GOLD"},
               {lblRankingText, "RESULT_THEMA_RANKING"},
               {lblPridictionRanking, "RESULT_THEMA_PREDICTION_RANKING"},
               {lblCloseText, "UI_POPUP_TITLE_GOOUTGAME"},
               {lblStartText, "UI_THEMA_START"},
               {lblBestScoreMark, "RESULT_THEMA_NEW_BEST"}});
  // Needs bestRanking, so Init has to set it before calling here.
  lblBest->SetText(std::to_string(static_cast<int>(bestRanking)));
}

void UIResultThemaRun::RefreshWidgetColor() {
  const std::string type = ThemaRunInfoData::GetThemeType(themaRunInfoData->themaCode);
  const Color inner = Util::HexToColor(UIUtil::GetThemaResultColor(type, true));
  const Color outer = Util::HexToColor(UIUtil::GetThemaResultColor(type, false));
  sprDotOut->color = inner;
  sldProgressIn->color = inner;
  sprDotBackground->color = outer;
  sldProgressOut->color = outer;
}

Vec3 UIResultThemaRun::GetCirclePosition(float value, float radius) {
  const float angle = Lerp(360.0f, 0.0f, std::clamp(value, 0.0f, 1.0f)) + 90;
  return Vec3(MathDatas::Cos(angle), MathDatas::Sin(angle), 0) * radius;
}

void UIResultThemaRun::SetBestPanelPosition(float value, float radius) {
  objBest->SetLocalPosition(GetCirclePosition(value, radius));
  const float angle = Lerp(360.0f, 0.0f, std::clamp(value, 0.0f, 1.0f));
  objBest->SetLocalAngle(angle);
  // Turned back by the panel's own angle, so that the number stays upright wherever the panel sits
  // on the ring.
  lblBest->GetNode().SetLocalAngle(-angle);
}

void UIResultThemaRun::RefreshInnerProgress() {
  sldProgressIn->fillAmount = std::clamp(GaugeOf(bestRanking), 0.0f, 1.0f);
  SetBestPanelPosition(GaugeOf(bestRanking), kInnerRadius);
}

// Takes a fractional rank, which lets the ring glide between whole places while the label steps.
void UIResultThemaRun::ShowOuter(float rank) {
  const float value = GaugeOf(rank);
  sldProgressOut->fillAmount = std::clamp(value, 0.0f, 1.0f);
  sprDotOut->GetNode().SetLocalPosition(GetCirclePosition(value, kOuterRadius));
}

// Takes the effect's position from the outer dot, so ShowOuter must already have moved the dot to
// the same rank.
void UIResultThemaRun::PlayBest(float value) {
  uiEffectBest->GetNode().SetLocalPosition(sprDotOut->GetNode().LocalPosition());
  uiEffectBest->StartEffect(true);
  SetBestPanelPosition(value, kOuterRadius);
}

Task UIResultThemaRun::AppearProcess() {
  objBest->SetActive(false);
  PlayStageSound("SFX_EFFECT_RESULT_SET");
  progressPanelAnimation->Play("M_UI_UIPanel_RankProgress03_Open");
  co_await Seconds(kAppearSec);
  objBest->SetActive(true);
  // Only now may the player skip. SkipAllProcess does not stop this task, so a skip during the
  // wait would be undone when the count started below.
  btnSkip->SetActive(true);
  RefreshOuterProgress();
}

Task UIResultThemaRun::RefreshRankingProcess() {
  totalSec = Lerp(kShortestCountSec, kLongestCountSec, std::clamp(GaugeOf(myRanking), 0.0f, 1.0f));
  startTime = Time::Now();
  endTime = startTime + totalSec;
  lblScore->StartScoring(score, totalSec);
  lblGold->StartScoring(gold, totalSec, {this, &Self::OnCompleteGold});
  // No rank is 0, so the first frame counts as a change and gets its pulse and sound.
  int lastShown = 0;
  while (Time::Now() <= endTime) {
    timeRate = MathDatas::easeOut(Time::Now() - startTime, 0, 1, 1, totalSec);
    const float running = Lerp(kLastRank, myRanking, timeRate);
    // Rounded up, so a place shows only once the ring has reached it: 12.3 still reads 13.
    const int shown = static_cast<int>(std::ceil(running));
    if (shown != lastShown) {
      lastShown = shown;
      tweenScaleRanking->Restart();
      SystemPopupManager::Instance()->audioManager->PlaySound("SFX_COMMON_NEGATIVE");
    }
    lblRanking->SetText(std::to_string(shown));
    ShowOuter(running);
    // From the moment the run draws level with the present place, the best panel rides along on
    // the outer ring. With a best of 20, a running rank of 20.4 reads 21 and does nothing, while
    // 19.9 reads 20 and picks the panel up. The flag keeps the effect to a single start.
    if (bestRanking >= static_cast<float>(shown)) {
      if (!isUpdatedBestPanel) {
        uiEffectBest->GetNode().SetLocalPosition(sprDotOut->GetNode().LocalPosition());
        uiEffectBest->StartEffect(true);
      }
      isUpdatedBestPanel = true;
      SetBestPanelPosition(GaugeOf(running), kOuterRadius);
    }
    co_await NextFrame();
  }

  // The last frame may fall short of the end, so the final rank is written outright.
  lblRanking->SetText(std::to_string(static_cast<int>(myRanking)));
  ShowOuter(myRanking);
  // Catches a best that no frame of the loop got to see, for instance when one long frame jumped
  // over the end of the count.
  if (!isUpdatedBestPanel && myRanking <= bestRanking) PlayBest(GaugeOf(myRanking));
  tweenScaleRanking->Restart();
  ShowButtons();
  movingPanelBtns->Move({0, -150, 0}, {0, 0, 0}, kButtonsSlideSec, MathDatas::EASING::OUTBACK, 1);
  PlayStageSound("SFX_EFFECT_RESULT_TEXT");
  progressPanelAnimation->Play("M_UI_UIPanel_RankProgress03_loop");
}

void UIResultThemaRun::ShowButtons() {
  btnSkip->SetActive(false);
  btnClose->SetActive(true);
  btnStatGame->SetActive(true);
}

void UIResultThemaRun::OnCompleteGold() {
  if (bonusGoldRate > 0) spinning.Restart(BonusGoldRateTextProcess());
}

// Flips the bonus text once around its x axis, then counts the gold on to the total with the
// bonus.
Task UIResultThemaRun::BonusGoldRateTextProcess() {
  bonusGoldRateText->SetActive(true);
  for (const Interval spin(kBonusSpinSec); spin.IsRunning(); co_await NextFrame()) {
    bonusGoldRateText->SetLocalEuler({MathDatas::easeIn(spin.Elapsed(), 0, 360, 1, kBonusSpinSec), 0, 0});
  }
  bonusGoldRateText->SetLocalEuler({0, 0, 0});
  // Cut once, after adding: 100.6 and 20.6 give 121, where cutting each first would give 120.
  // SkipAllProcess uses the same sum, so both ways end on the same figure.
  lblGold->StartScoring(std::trunc(gold + bonusGold), kBonusCountSec);
}

void UIResultThemaRun::SkipAllProcess() {
  // Both tasks stop first, or their next frame would write over the final values set below.
  counting.Stop();
  spinning.Stop();
  ShowButtons();
  movingPanelBtns->StopImmediate();
  // The same spot at which the slide in RefreshRankingProcess ends.
  movingPanelBtns->GetNode().SetLocalPosition(0, 0);
  lblRanking->SetText(std::to_string(static_cast<int>(myRanking)));
  ShowOuter(myRanking);
  // Does not ask isUpdatedBestPanel: even if the count has already picked the panel up, it still
  // has to be moved to the final rank.
  if (myRanking <= bestRanking) PlayBest(GaugeOf(myRanking));
  tweenScaleRanking->Restart();
  lblScore->Init(score);
  lblGold->Init(std::trunc(gold + bonusGold));
  // The skip may come before the bonus text has appeared or in the middle of its flip, so both its
  // visibility and its angle are set.
  bonusGoldRateText->SetActive(bonusGoldRate > 0);
  bonusGoldRateText->SetLocalEuler({0, 0, 0});
  PlayStageSound("SFX_EFFECT_RESULT_TEXT");
  progressPanelAnimation->Play("M_UI_UIPanel_RankProgress03_loop");
}

void UIResultThemaRun::OnCompleteTimerProgress() {
  uiTimerThemaRunStart->SetComplete({});
  objStartGame->SetActive(false);
  objClose->SetActive(true);
  objClose->SetLocalPosition(kCloseAlone);
}

void UIResultThemaRun::OnClickClose() {
  Close();
  SceneManager::Instance()->LoadLobbyScene();
}

// Another run of the same stages and team, behind the championship's cube transition.
void UIResultThemaRun::OnClickThemaRunPlay() {
  // Holds off further presses while a request is on its way. Only a refusal or an error clears the
  // flag; a granted run leaves it set.
  if (isBtnClick) return;
  isBtnClick = true;
  SceneManager& scenes = *SceneManager::Instance();
  scenes.SetLoadingTipKeys(SceneManager::LOADING_TIP_CHAMP, SceneManager::LOADING_TIP_CHAMP_SINGLE);
  scenes.ShowCubeTransition({this, &Self::RequestRun}, TransitionColorType::BLUE);
  GamePlay::Instance()->audioManager->StopBgm();
}

void UIResultThemaRun::RequestRun() {
  const GameData& data = GameData::Get();
  const int stage = data.themaRunSeletedStage;
  // Copied, because the callback below uses the team after this method has returned.
  const PlaySetting team = data.themaRunPlaySetting;
  const int themaCode = themaRunInfoData ? themaRunInfoData->themaCode : 1;
  const auto start = [this, stage, themaCode, team] {
    // The request was granted, so the watcher must not lift the cover or free the button any more.
    awaitingRefusal.Stop();
    GameStartManager::Instance()->StartThemaRunGame(stage, themaCode, team);
  };
  // The server gets the stage counted from one higher than the local value: stage 0 is sent as 1,
  // while StartThemaRunGame receives 0.
  WebServer::Instance()->SendPlayGameThemaRun(stage + 1, team, {this, start}, {this, &Self::OnErrorPlay});
  awaitingRefusal.Restart(UncoverAfterRefusal());
}

// The server's refusal comes as its own popup, without the error callback; a lost answer's retry popup is not one.
Task UIResultThemaRun::UncoverAfterRefusal() {
  // Compared with the count at the start, so refusals of earlier requests do not matter: from 4,
  // the wait ends once the count is no longer 4.
  const int refusals = WebServer::Instance()->RefusalCount();
  co_await Until([refusals] { return WebServer::Instance()->RefusalCount() != refusals; });
  // The cover stays until the player has dismissed the popup, and only then does the result come
  // back into view.
  co_await Until([] { return !UISystemPopup::Instance()->IsActiveInHierarchy(); });
  isBtnClick = false;
  SceneManager::Instance()->HideCubeTransition();
}

void UIResultThemaRun::OnErrorPlay(const P_Popup& error) {
  // This path frees the button and lifts the cover itself, the latter through the callback given
  // to the popup, so the watcher has nothing left to do.
  awaitingRefusal.Stop();
  isBtnClick = false;
  UISystemPopup::Instance()->Open(error.text, [] { SceneManager::Instance()->HideCubeTransition(); });
}

}  // namespace tambrel
