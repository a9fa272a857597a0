/*
 * Plays out the end of a practice run: the value reached, one row per mission, then a way to the
 * lobby or into the same stage again. Open fills texts and rows and starts the appear clip; the
 * clip's events do the rest, first lighting the mission icon's effect, then showing the buttons
 * and starting the rows. Each row animates in a task slot of its own, so the rows overlap. The
 * mission value is read from GamePlay both for the label and for the test of whether a goal was
 * met.
 */
#include "run/hud/results/ui_result_practice.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/input_manager.h"
#include "core/app/scene_manager.h"
#include "core/app/ui_system_popup_data.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "records/popup_payload.h"
#include "records/tables/static_data.h"
#include "run/hud/hud_parts.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "ui/effects/ui_effect.h"
#include "ui/interval.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

constexpr float kRowGapSec = 0.2f;
constexpr float kStarSec = 0.5f;
constexpr float kGoalSec = 0.5f;
constexpr float kRewardSec = 0.25f;
constexpr Color kGoalInk = Color::FromRgb(0x434a5d);
constexpr Color kGoalGold = Color::FromRgb(0xffcd0b);
// The gold goal has an ink rim that grows as it turns, so that the gold reads on the white row.
constexpr float kGoalGoldOutline = 2.5f;

int64_t MissionValue() { return GamePlay::Instance()->GetMissionValue(GamePlayData::Get().practiceContents); }

}  // namespace

DEFINE_COMPONENT(UIResultPracticeMission) {
  FIELDS(sprStar, sprStarComplete, lblMission, uiPanelReward, sprReward, lblReward, uiEffectReward);
}

// Keeps a copy of the mission, because StartMissionCompleteAnimation tests it only later, after
// the appear clip. The row goes back to its uncompleted look here, even for a mission already
// flagged complete.
void UIResultPracticeMission::RefreshData(const PracticeMissionData& mission, const PracticeDetailData& detailData) {
  missionData = mission;
  // Stopped before the resets, since a running completion would write its own colour, angle and
  // alpha over them on the next frame.
  completion.Stop();
  sprStar->SetSprite("Icon_Training_Star_02");
  sprStarComplete->SetActive(false);
  lblMission->color = kGoalInk;
  lblMission->outlineWidth = 0;
  lblMission->SetText(GetText(detailData.missionText, mission.goal));
  sprReward->SetSprite(UIUtil::GetCurrencyIconSpriteName(mission.rewardType, false));
  lblReward->SetText("x" + Util::GetCommaString(mission.rewardCount));
  uiPanelReward->GetNode().SetLocalEuler({});
  uiPanelReward->alpha = 1;
  uiEffectReward->Init();
}

void UIResultPracticeMission::StartMissionCompleteAnimation() {
  if (!missionData || !missionData->isComplete) return;
  const int64_t value = MissionValue();
  // The record's flag alone is not enough: this run's own value must reach the goal too. With a
  // goal of 30, a value of 35 passes an ordinary mission and 25 a reverse one; exactly 30 passes
  // both.
  const bool isMet = GamePlay::IsReverseMission(GamePlayData::Get().practiceContents) ? value <= missionData->goal
                                                                                      : value >= missionData->goal;
  if (isMet) completion.Restart(MissionCompleteAnimationProcess());
}

// The star drops in spinning, the goal turns gold, and the reward turns away as it is taken.
Task UIResultPracticeMission::MissionCompleteAnimationProcess() {
  Node& star = sprStarComplete->GetNode();
  sprStarComplete->SetActive(true);
  lblMission->color = kGoalInk;
  lblMission->outlineWidth = 0;
  uiPanelReward->GetNode().SetLocalEuler({});
  uiPanelReward->alpha = 1;

  for (const Interval span(kStarSec); span.IsRunning(); co_await NextFrame()) {
    star.SetLocalScale(Vec3(std::lerp(3.0f, 1.0f, span.Rate())));
    star.SetLocalEuler({0, 0, std::lerp(280.0f, 0.0f, span.Rate())});
    sprStarComplete->SetAlpha(span.Rate());
  }
  // The loop ends on time, without a last step at the full rate, so the end values are written
  // outright. The two stages below finish the same way.
  star.SetLocalScale(Vec3(1));
  star.SetLocalEuler({});
  sprStarComplete->SetAlpha(1);

  for (const Interval span(kGoalSec); span.IsRunning(); co_await NextFrame()) {
    const float rate = span.Rate();
    // Runs from about kGoalInk to about kGoalGold as fractions of 1 (0x43 / 255 is roughly 0.262).
    // The exact gold is set after the loop, so a change of either constant needs these figures
    // changed as well.
    lblMission->color = {std::lerp(0.262f, 1.0f, rate), std::lerp(0.29f, 0.8f, rate), std::lerp(0.364f, 0.04f, rate),
                         1};
    lblMission->outlineWidth = kGoalGoldOutline * rate;
  }
  lblMission->color = kGoalGold;
  lblMission->outlineWidth = kGoalGoldOutline;
  uiEffectReward->StartEffect(true);

  for (const Interval span(kRewardSec); span.IsRunning(); co_await NextFrame()) {
    uiPanelReward->GetNode().SetLocalEuler({0, std::lerp(0.0f, 180.0f, span.Rate()), 0});
    uiPanelReward->alpha = 1 - span.Rate();
  }
  // The angle can go back unseen because the alpha drops to 0 in the same step. The reward then
  // stays hidden until RefreshData or another completion restores its alpha.
  uiPanelReward->GetNode().SetLocalEuler({});
  uiPanelReward->alpha = 0;
}

DEFINE_COMPONENT(UIResultPractice) {
  FIELDS(lblTitle, lblClose, lblStartGame, lblDailyGold, sprMission, lblMission, lblMissionValue, uiEffectMissions,
         uiMissions, btnClose, btnStartGame, animator);
  EVENTS(OnCompleteMissionIcon, OnCompleteAppear);
}

void UIResultPractice::OnStart() {
  btnClose->SetDelegateOnClick({this, &Self::OnClickNext});
  btnStartGame->SetDelegateOnClick({this, &Self::OnClickPlay});
  btnStartGame->SetPlaySound("SFX_UI_START");
}

void UIResultPractice::Open() {
  Base::Open();
  Refresh3DCamearasFOV();
  // Without this the back key would never reach the result: while the pause button shows, the key asks for a pause,
  // which a finished run refuses.
  if (const auto hud = CommonHud()) hud->HideBtnPause();
  if (const auto input = InputManager::Instance()) input->SetOnEscapeMethod({this, &Self::OnClickNext});
  for (const Ref<UIEffect>& effect : uiEffectMissions) effect->Init();

  const std::string& id = GamePlayData::Get().practiceID;
  const auto record = GameData::Get().GetPracticeData(id);
  practiceDetailData = Tables().GetPracticeData(id);
  // Leaves before any text, row or clip is touched. The escape handler is already set by now, and
  // practiceDetailData may be null from here on, which is why OnCompletePlayPractice tests it.
  if (!record || !practiceDetailData) {
    UISystemPopup::Instance()->Open("PracticeData or PracticeDetailData is null");
    return;
  }

  lblTitle->SetText(GetText("UI_RESULT_PRACTICE_TITLE"));
  lblClose->SetText(GetText("UI_POPUP_TITLE_GOOUTGAME"));
  lblStartGame->SetText(GetText("TEXT_COMMON_START"));
  lblDailyGold->SetText(GameData::Get().GetDailyGoldText());
  lblDailyGold->SetActive(!lblDailyGold->PlainText().empty());

  // Held for OnCompleteMissionIcon, which the appear clip raises later.
  effectIndex = practiceDetailData->missionEffectIndex;
  sprMission->SetSprite(practiceDetailData->missionIcon);
  lblMission->SetText(GetText(practiceDetailData->missionTitle));
  lblMissionValue->SetText("x" + std::to_string(MissionValue()));

  const auto& missions = record->missionDatas;
  // The rows placed in the scene set the limit. With three rows and two missions the third row is
  // hidden, and MissionCompleteAnimationProcess then passes over it.
  for (size_t i = 0; i < uiMissions.size(); ++i) {
    uiMissions[i]->SetActive(i < missions.size());
    if (i < missions.size()) uiMissions[i]->RefreshData(missions[i], *practiceDetailData);
  }

  // Both buttons stay away until the clip raises OnCompleteAppear, so a clip without that event
  // would leave only the back key.
  btnClose->SetActive(false);
  btnStartGame->SetActive(false);
  animator->Play("UIResultPractice_Appear");
  GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_RESULT_TEXT");
}

void UIResultPractice::OnCompleteMissionIcon() { StartEffect(effectIndex); }

void UIResultPractice::OnCompleteAppear() {
  btnClose->SetActive(true);
  btnStartGame->SetActive(true);
  completions.Restart(MissionCompleteAnimationProcess());
}

// An index without an effect stops them all.
void UIResultPractice::StartEffect(int index) {
  for (int i = 0; i < std::ssize(uiEffectMissions); ++i) {
    if (i == index) {
      uiEffectMissions[i]->StartEffect(true);
    } else {
      uiEffectMissions[i]->StopEffect();
    }
  }
}

Task UIResultPractice::MissionCompleteAnimationProcess() {
  for (const Ref<UIResultPracticeMission>& row : uiMissions) {
    if (!row->IsActiveSelf()) continue;
    row->StartMissionCompleteAnimation();
    co_await Seconds(kRowGapSec);
  }
}

// Serves both the close button and the back key.
void UIResultPractice::OnClickNext() {
  Close();
  SceneManager::Instance()->LoadLobbyScene();
}

// Only asks the server. The window stays open, and the game starts in OnCompletePlayPractice once
// the request is granted; an error shows a popup and leaves the result as it was.
void UIResultPractice::OnClickPlay() {
  WebServer::Instance()->SendPlayPractice(GamePlayData::Get().practiceID, GameData::Get().practicePlaySetting,
                                          {this, &Self::OnCompletePlayPractice}, {this, &Self::OnErrorPlayPractice});
}

void UIResultPractice::OnCompletePlayPractice() {
  if (practiceDetailData) {
    GameStartManager::Instance()->StartPracticeGame(*practiceDetailData, GameData::Get().practicePlaySetting);
  }
}

void UIResultPractice::OnErrorPlayPractice(const P_Popup& popup) {
  UISystemPopup::Instance()->Open(UISystemPopupData(popup).text);
}

}  // namespace tambrel
