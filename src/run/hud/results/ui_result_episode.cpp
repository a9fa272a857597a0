/*
 * Presents the end of an episode stage and offers the way back or a replay. Open fills the rows,
 * gold, shields and character while the buttons are hidden, then plays the appear clip. The clip
 * raises OnCompleteMissionAppear, which starts the rows one after another and opens the currency
 * overlay; after that, OnCompleteCurrency brings the buttons. A replay gathers the stage's team,
 * asks the server and starts the game from its answer. stageData holds the player's progress and
 * stageDetailData the stage's table entry; both are looked up in Open and may be null, so later
 * steps test them.
 */
#include "run/hud/results/ui_result_episode.h"

#include <cmath>

#include "core/app/audio/audio_manager.h"
#include "core/app/game_options.h"
#include "core/app/scene_manager.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/episode_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "records/tables/static_data.h"
#include "run/runner/previews/result_previews.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/interval.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_share_screen_shot.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

constexpr float kRowGapSec = 0.2f;
constexpr float kMarkSec = 0.5f;
constexpr float kGoalSec = 0.5f;
constexpr float kRewardSec = 0.25f;
constexpr Color kOpenInk = Color::FromRgb(0x4e576c);
constexpr Color kDoneInk = Color::FromRgb(0x00aeef);
constexpr float kShieldWidth = 50;
constexpr float kShieldPlateWidth = 222;
constexpr float kButtonsY = -231;

std::string StageId() { return GamePlayData::Get().episodeID; }

}  // namespace

DEFINE_COMPONENT(UIResultEpisodeMission) {
  FIELDS(sprIcon, sprIconComplete, lblMission, uiPanelReward, sprReward, lblReward, uiEffectReward);
}

// Draws the row as it stood before the run: a mission newly done still looks open here, and
// StartMissionCompleteAnimation changes it later. The reward is a currency code and an amount, so
// code:100 shows that currency's icon and x100. With fewer than two parts the reward widgets keep
// what they had.
void UIResultEpisodeMission::RefreshData(const std::string& mission, const std::string& missionReward, bool complete,
                                         bool completeBeforePlayGame) {
  isComplete = complete;
  isCompleteBeforePlayGame = completeBeforePlayGame;
  // A completion animation from an earlier showing would go on changing the colours and alphas set
  // below.
  completion.Stop();
  if (const std::string goal = UIUtil::GetEpisodeMissionText(mission); !goal.empty()) lblMission->SetText(goal);
  if (const std::vector<std::string> parts = Split(missionReward, ':'); parts.size() >= 2) {
    sprReward->SetSprite(UIUtil::GetCurrencyIconSpriteName(parts[0], false));
    lblReward->SetText("x" + parts[1]);
    // The icon and its sparkle stand just before the amount, however long it is.
    const float left = lblReward->GetNode().LocalPosition().x - lblReward->Width();
    // An amount at x 200 that is 60 wide puts both at 140.
    sprReward->GetNode().SetLocalPosition(left, 0);
    uiEffectReward->GetNode().SetLocalPosition(left, 0);
    uiEffectReward->Init();
  }
  sprIcon->color = kOpenInk;
  const bool isShownDone = isComplete && isCompleteBeforePlayGame;
  lblMission->color = isShownDone ? kDoneInk : kOpenInk;
  sprIconComplete->SetActive(isShownDone);
  // An animation stopped midway leaves the mark enlarged, turned or half clear, so its resting
  // state is put back.
  sprIconComplete->SetAlpha(1);
  sprIconComplete->GetNode().SetLocalScale(Vec3(1));
  sprIconComplete->GetNode().SetLocalEuler({});
  // The reward of a mission done earlier has been taken already, so its panel is invisible.
  uiPanelReward->alpha = isShownDone ? 0 : 1;
}

void UIResultEpisodeMission::StartMissionCompleteAnimation() {
  if (isComplete && !isCompleteBeforePlayGame) completion.Restart(MissionCompleteAnimationProcess());
}

// The mark drops in spinning, the goal turns blue, and the reward fades as it is taken.
Task UIResultEpisodeMission::MissionCompleteAnimationProcess() {
  Node& mark = sprIconComplete->GetNode();
  sprIconComplete->SetActive(true);
  GamePlay::Instance()->audioManager->PlaySound("SFX_INGAME_MISSION_1");

  for (const Interval span(kMarkSec); span.IsRunning(); co_await NextFrame()) {
    mark.SetLocalScale(Vec3(std::lerp(3.0f, 1.0f, span.Rate())));
    mark.SetLocalEuler({0, 0, std::lerp(280.0f, 0.0f, span.Rate())});
    sprIconComplete->SetAlpha(span.Rate());
  }
  // The loop's last frame may stop short of rate 1, so the end state is set exactly.
  mark.SetLocalScale(Vec3(1));
  mark.SetLocalEuler({});
  sprIconComplete->SetAlpha(1);

  for (const Interval span(kGoalSec); span.IsRunning(); co_await NextFrame()) {
    const float rate = span.Rate();
    // The two inks written out as fractions of 255: 0x4e, 0x57 and 0x6c give 0.305, 0.341 and
    // 0.423, while 0x00, 0xae and 0xef give 0, 0.682 and 0.937. A change to kOpenInk or kDoneInk
    // has to be repeated here, or the colour jumps at the ends of the fade.
    lblMission->color = {std::lerp(0.305f, 0.0f, rate), std::lerp(0.341f, 0.682f, rate),
                         std::lerp(0.423f, 0.937f, rate), 1};
  }
  lblMission->color = kDoneInk;
  uiEffectReward->StartEffect(true);

  for (const Interval span(kRewardSec); span.IsRunning(); co_await NextFrame()) uiPanelReward->alpha = 1 - span.Rate();
  uiPanelReward->alpha = 0;
}

DEFINE_COMPONENT(UIResultEpisode) {
  FIELDS(lblTitle, uiMissions, lblGoldText, lblGold, sprGold, btnClose, lblClose, btnStartGame, lblStartGame,
         lblDailyGold, objBonusShield, lblBonusShield, sprBonusShieldBackground, objBonusShieldArr, animator, uiPreview,
         lblNPCName, lblNPCText, uiShareScreenShot);
  EVENTS(OnCompleteMissionAppear);
}

// No back key: the result waits for one of its buttons.
void UIResultEpisode::OnStart() {
  btnClose->SetDelegateOnClick({this, &Self::OnClickClose});
  btnStartGame->SetDelegateOnClick({this, &Self::OnClickPlay});
  btnStartGame->SetPlaySound("SFX_UI_START");
}

void UIResultEpisode::Open() {
  Base::Open();
  Refresh3DCamearasFOV();
  lblTitle->SetText(GetText("UI_RESULT_EPISODE_TITLE"));
  lblGoldText->SetText(GetText("RESULT_STORY_GOLD"));
  lblClose->SetText(GetText("UI_POPUP_TITLE_GOOUTGAME"));
  lblStartGame->SetText(GetText("TEXT_COMMON_START"));
  const GameData& user = GameData::Get();
  // ShowBonusShield reads this label's text further down, so it has to be filled first.
  lblDailyGold->SetText(user.GetDailyGoldText());
  lblDailyGold->SetActive(!lblDailyGold->PlainText().empty());

  stageData = user.GetEpisodeStageData(StageId());
  stageDetailData = Tables().GetEpisodeStageData(StageId());
  if (stageDetailData && stageDetailData->type == EpisodeStageDetailData::MISSION) {
    const auto& missions = stageDetailData->missions;
    const auto& rewards = stageDetailData->missionRewards;
    // What was done before this run, set against stageData for what is done now; a mission found
    // just in the latter gets the animation.
    const auto& before = user.episodeMissionCompleteBeforePlayGame;
    for (size_t i = 0; i < uiMissions.size(); ++i) {
      // A row needs both a mission and its reward, so rows beyond the shorter list are hidden.
      const bool hasRow = i < missions.size() && i < rewards.size();
      uiMissions[i]->SetActive(hasRow);
      if (!hasRow) continue;
      const int index = static_cast<int>(i);
      // Without progress data the mission counts as not done, and one beyond the end of the
      // earlier list as not done before.
      uiMissions[i]->RefreshData(missions[i], rewards[i], stageData && stageData->IsMissionComplete(index),
                                 i < before.size() && before[i]);
    }
  }

  uiShareScreenShot->Init();
  lblGold->SetText("x" + Util::GetCommaString(std::llround(GamePlay::Instance()->scoreData.GetTotalGold())));
  const Vec3 goldAt = lblGold->GetNode().LocalPosition();
  // The icon stands one amount's width to the left, so the text has to be set before this.
  sprGold->GetNode().SetLocalPosition(goldAt.x - lblGold->Width(), goldAt.y, goldAt.z);
  ShowBonusShield();

  // Hidden until OnCompleteCurrency, so the result cannot be left by a button while the rewards
  // are still being shown.
  btnClose->SetActive(false);
  btnStartGame->SetActive(false);
  uiShareScreenShot->SetActiveBtnShare(false);

  const std::string npc = stageDetailData ? stageDetailData->npc : "";
  uiPreview->LoadPreview(npc);
  lblNPCName->SetText(UIUtil::GetNpcNameText(npc));
  RefreshNpcText();
  // Played last, because its event starts the mission rows, which need their data by then.
  animator->Play("UIResultEpisode_Appear");
}

// A player who has restarted the stage twice or more is shown what the next start brings.
void UIResultEpisode::ShowBonusShield() {
  const int restarts = GameOptions::GetEpisodeRestartCount();
  objBonusShield->SetActive(restarts >= 2);
  if (restarts < 2) return;
  const std::string npc = stageDetailData ? stageDetailData->npc : "";
  // The caption stays blank while there is a daily gold text.
  lblBonusShield->SetText(
      lblDailyGold->PlainText().empty() ? GetText("UI_RESULT_EPISODE_BONUS_SHIELD", UIUtil::GetNpcNameText(npc)) : "");
  // OnClickPlay adds one to the count before a replay, so after 2 restarts the shields are looked
  // up for 3.
  const int shields = GameOptions::GetEpisodeRestartBonusShield(restarts + 1);
  // The plate grows with its icons: three shields give 3 * 50 + 222 = 372.
  sprBonusShieldBackground->SetWidth(static_cast<float>(shields) * kShieldWidth + kShieldPlateWidth);
  for (int i = 0; i < std::ssize(objBonusShieldArr); ++i) objBonusShieldArr[i]->SetActive(i < shields);
}

// The text is a comma-separated list of text keys. With the keys a, b and c, no mission and one
// mission both give a, two give b and three give c.
std::string UIResultEpisode::NpcLine(const std::string& npcText, int completeMissions) {
  const std::vector<std::string> lines = Split(npcText, ',');
  const int k = completeMissions - 1;
  if (k < 0) return lines.empty() ? std::string() : GetText(lines[0]);
  if (k < std::ssize(lines)) return GetText(lines[static_cast<size_t>(k)]);
  return "npc 텍스트 없음";
}

void UIResultEpisode::RefreshNpcText() {
  lblNPCText->SetText(
      stageDetailData ? NpcLine(stageDetailData->npcText, stageData ? stageData->GetCompleteMissionCount() : 0) : "");
}

// The buttons depend on this event: it leads through the rows and the currency overlay to
// OnCompleteCurrency, where they become active.
void UIResultEpisode::OnCompleteMissionAppear() { completions.Restart(MissionCompleteAnimationProcess()); }

// Hidden rows take their turn too, so the overlay comes at the same moment whatever the stage's mission count.
Task UIResultEpisode::MissionCompleteAnimationProcess() {
  for (const Ref<UIResultEpisodeMission>& row : uiMissions) {
    // Not awaited: a row's animation takes 0.5 + 0.5 + 0.25 = 1.25 seconds, but the next row
    // starts after 0.2, so they overlap. With three rows the overlay is opened about 0.6 seconds
    // in, while rows may still be playing.
    row->StartMissionCompleteAnimation();
    co_await Seconds(kRowGapSec);
  }
  UIGlobalCurrency::Instance()->Open({this, &Self::OnCompleteCurrency});
  GameData::Get().CheckNpcFriend();
}

void UIResultEpisode::OnCompleteCurrency() {
  btnClose->SetActive(true);
  uiShareScreenShot->SetActiveBtnShare(true);
  if (stageData && stageData->IsAllMissionComplete()) {
    // With all missions done no replay is offered, and the close button takes the middle. The
    // share button keeps 165 to its left in both layouts: 0 - 165 = -165 here and -135 - 165 =
    // -300 below.
    btnClose->GetNode().SetLocalPosition(0, kButtonsY);
    btnStartGame->SetActive(false);
    uiShareScreenShot->SetPosBtnShare(-165, kButtonsY);
    // The start button is on the share widget's hide list just while it is on offer.
    uiShareScreenShot->RemoveHideObject(btnStartGame->GetNode());
  } else {
    btnClose->GetNode().SetLocalPosition(-135, kButtonsY);
    btnStartGame->SetActive(true);
    uiShareScreenShot->SetPosBtnShare(-300, kButtonsY);
    uiShareScreenShot->AddHideObject(btnStartGame->GetNode());
  }
  for (const ReviewData& review : Tables().GetReviewDatas(ReviewData::EPISODE)) {
    // The loop ends at the first review that fits this stage and is available, so at most one
    // popup is asked for.
    if (review.value == StageId() && review.IsAvailable()) {
      review.ShowReviewPopup();
      break;
    }
  }
}

void UIResultEpisode::OnClickClose() {
  Close();
  SceneManager::Instance()->LoadLobbyScene();
}

// The team of the stage, each in the costume that the player has chosen; what the player lacks stays empty. A refused
// replay is the web client's to show, and the result stays.
void UIResultEpisode::OnClickPlay() {
  // Without the table entry there is no team to build, so the button does nothing.
  if (!stageDetailData) return;
  const GameData& user = GameData::Get();
  const auto costume = [&](const std::string& code) {
    const auto owned = code.empty() ? nullptr : user.GetObjectData(code);
    return owned ? owned->GetCurrentSelectedCostume() : "";
  };
  // Kept in the member because the game starts later, in OnCompletePlayEpisode, and must use the
  // costumes that were sent to the server. Clearing it first leaves nothing from an earlier
  // replay.
  playSetting = {};
  playSetting.character = costume(stageDetailData->character);
  playSetting.ride = costume(stageDetailData->ride);
  playSetting.pet = costume(stageDetailData->pet);
  playSetting.capsule = costume(stageDetailData->capsule);
  GameOptions::AddEpisodeRestartCount();
  WebServer::Instance()->SendPlayEpisodeGame(StageId(), static_cast<int>(stageDetailData->GetStageType()),
                                             playSetting.GetPlaySetting(), {this, &Self::OnCompletePlayEpisode}, {});
}

void UIResultEpisode::OnCompletePlayEpisode() {
  GameData::Get().lastPlayedEpisodeDataStartScriptID = "RESTART";
  if (stageDetailData) GameStartManager::Instance()->StartEpisodeModeGame(*stageDetailData, playSetting);
}

}  // namespace tambrel
