/*
 * Fills the result window of a challenge run and drives what follows it. Open compares each
 * mission with the completion flags stored before the run, adds up what the new ones paid and
 * passes every shown row to RefreshData, where a newly cleared row starts its own delayed clear.
 * The appear clip then raises OnCompleteMissionIcon for the effect and OnCompleteAppear for the
 * buttons, using effectIndex and isMissionAllClear, which Open has to set first. From there
 * OnClickNext leads to the lobby, or the ticket asks the web server for another run and starts it
 * on the reply.
 */
#include "run/hud/results/ui_result_challenge.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/input_manager.h"
#include "core/app/scene_manager.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/practice_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/parsing.h"
#include "records/tables/static_data.h"
#include "records/tables/text_pairs.h"
#include "run/hud/hud_parts.h"
#include "run/stage/game_play.h"
#include "run/stage/game_start_manager.h"
#include "run/stage/launch/ui_start_ticket.h"
#include "run/stage/stage_clock.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_share_screen_shot.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

constexpr float kClearGapSec = 0.5f;
constexpr float kCameraFieldOfView = 50;

struct RewardIcon {
  std::string_view type;
  std::string_view icon;
};
constexpr RewardIcon kRewardIcons[] = {
    {"GOLD", "Icon_Gold"}, {"RUBY", "Icon_Ruby"}, {"CHALLENGEKEY", "Icon_Key"}, {"CRYSTAL", "Icon_Crystal"}};

// One piece "KIND:n". The kind is empty for a piece that is no pair.
TextPair RewardPiece(const std::vector<std::string>& pieces, size_t index) {
  // A reward with one piece, such as "GOLD:100", has nothing at index 1 and yields an empty pair,
  // so its second value becomes 0.
  if (index >= pieces.size()) return {};
  return SplitPair(pieces[index], ':').value_or(TextPair{});
}

// The two outputs differ on an unknown kind: the icon keeps its old value, while the number is
// overwritten every time.
void SetReward(const TextPair& piece, std::string& icon, int& value) {
  if (const std::string found = UIResultChallenge::GetRewardSpriteName(piece.key); !found.empty()) icon = found;
  value = Util::ParseInt(piece.value);
}

// An empty name hides the image, so SetSprite is called only with a real sprite name.
void ShowIcon(Image& image, const std::string& icon) {
  image.SetActive(!icon.empty());
  if (!icon.empty()) image.SetSprite(icon);
}

}  // namespace

// "GOLD:100,RUBY:5" gives Icon_Gold with 100 and Icon_Ruby with 5; pieces after the second are
// ignored. Nothing is cleared first, so a caller that must not inherit older icons assigns an
// empty ChallengeRewards beforehand.
void ChallengeRewards::Parse(std::string_view reward) {
  const std::vector<std::string> pieces = Split(reward, ',');
  SetReward(RewardPiece(pieces, 0), rewardIcon1, rewardValue1);
  SetReward(RewardPiece(pieces, 1), rewardIcon2, rewardValue2);
}

// The kind has to match a table row exactly, capitals included. Any other text returns an empty
// string, which SetReward takes as "keep the icon" and ShowIcon as "hide it".
std::string UIResultChallenge::GetRewardSpriteName(std::string_view type) {
  for (const RewardIcon& row : kRewardIcons) {
    if (row.type == type) return std::string(row.icon);
  }
  return {};
}

DEFINE_COMPONENT(UIResultChallengeMission) {
  FIELDS(clearObj, _ClearAni, normalObj, sprRewardIcon01, sprRewardIcon02, lblRewardCount01, lblRewardCount02,
         lblGoalCountClear, lblGoalCountUnClear);
}

void UIResultChallengeMission::RefreshData(const PracticeMissionData& mission, const ChallengeDetailData& detail,
                                           bool isNew, int clearAniCount) {
  // A clear still waiting from an earlier refresh would otherwise switch clearObj on over the new
  // contents.
  clearing.Stop();
  const std::string goalText = GetText(detail.missionTextCoount, mission.goal);
  // Only a mission completed before this run goes straight to the cleared look. One completed in
  // this run starts out as open, with its rewards, until its clear plays.
  if (mission.isComplete && !isNew) {
    clearObj->SetActive(true);
    normalObj->SetActive(false);
    lblGoalCountClear->SetText(goalText);
    return;
  }
  clearObj->SetActive(false);
  normalObj->SetActive(true);
  // Parse leaves the icon alone for an unknown kind, so without this reset the row could show the
  // icon of its previous mission.
  rewards = {};
  rewards.Parse(mission.reward);
  ShowIcon(*sprRewardIcon01, rewards.rewardIcon1);
  ShowIcon(*sprRewardIcon02, rewards.rewardIcon2);
  lblRewardCount01->SetText("x" + std::to_string(rewards.rewardValue1));
  lblRewardCount02->SetText("x" + std::to_string(rewards.rewardValue2));
  lblGoalCountUnClear->SetText(goalText);
  if (isNew) {
    // The clear object is still hidden here; its label is filled now because the delayed process
    // only switches the object on.
    lblGoalCountClear->SetText(goalText);
    clearing.Restart(StartClearAniProcess(clearAniCount));
  }
}

// The clears come half a second apart, in the order of the rows, from the moment the screen opens.
Task UIResultChallengeMission::StartClearAniProcess(int clearAniCount) {
  // The count starts at 1, so the first clear waits 0.5 s and the third 1.5 s.
  co_await StageSeconds(static_cast<float>(clearAniCount) * kClearGapSec);
  clearObj->SetActive(true);
  _ClearAni->SetTrigger("Clear");
  GamePlay::Instance()->audioManager->PlaySound("SFX_INGAME_MISSION_1");
}

DEFINE_COMPONENT(UIResultChallenge) {
  FIELDS(lblTitle, sprMission, lblMission, lblMissionValue, uiEffectMissions, uiMissions, btnNext, lblNext,
         uiStartTicket, sprRewardIcon01, sprRewardIcon02, lblRewardCount01, lblRewardCount02, lblchallengeText01,
         lblchallengeText02, animator, uiShareScreenShot);
  EVENTS(OnCompleteMissionIcon, OnCompleteAppear);
}

void UIResultChallenge::OnStart() { btnNext->SetDelegateOnClick({this, &Self::OnClickNext}); }

void UIResultChallenge::Open() {
  Base::Open();
  Base::Refresh3DCamearasFOV(kCameraFieldOfView);
  // Without this the back key would never reach the result: while the pause button shows, the key asks for a pause,
  // which a finished run refuses.
  if (const auto hud = CommonHud()) hud->HideBtnPause();
  if (const auto input = InputManager::Instance()) input->SetOnEscapeMethod({this, &Self::OnClickNext});
  lblchallengeText02->SetText(GetText("UI_RESULT_CHALLENGE_TEXT01"));
  lblNext->SetText(GetText("UI_POPUP_TITLE_GOOUTGAME"));
  for (const Ref<UIEffect>& effect : uiEffectMissions) effect->Init();

  const auto& challenge = GameData::Get().challengeData;
  const ChallengeDetailData* row = Tables().GetChallengeData(GamePlayData::Get().practiceID);
  // The back key is already bound by now, so it still leads to the lobby when the challenge or its
  // table row is missing.
  if (!challenge || !row) {
    UISystemPopup::Instance()->Open("TEXT_RESULT_CHALLENGE_NO_DATA");
    return;
  }

  lblTitle->SetText(GetText("UI_RESULT_CHALLENGE_TITLE"));
  // The index comes as text from the table and is kept until the appear clip raises
  // OnCompleteMissionIcon.
  effectIndex = Util::ParseInt(row->missionIconEffectIndex);
  sprMission->SetSprite(row->missionIcon);
  lblMission->SetActive(false);
  uiShareScreenShot->Init();
  lblMissionValue->SetText("x" +
                           std::to_string(GamePlay::Instance()->GetMissionValue(GamePlayData::Get().practiceContents)));

  // RewardParse only adds, so a second Open would count on from the old totals without this.
  totalRewardValue01 = totalRewardValue02 = 0;
  rewards = {};
  const auto& missions = challenge->missionDatas;
  const auto& before = GameData::Get().lastMissionComplete;
  int newlyCleared = 0;
  for (size_t i = 0; i < uiMissions.size(); ++i) {
    uiMissions[i]->SetActive(i < missions.size());
    if (i >= missions.size()) continue;
    // A mission past the end of the earlier flags counts as not cleared before. With flags {true,
    // false} and three missions now complete, the second and third are new, get the counts 1 and
    // 2, and play at 0.5 s and 1 s.
    const bool isNew = missions[i].isComplete && !(i < before.size() && before[i]);
    if (isNew) {
      RewardParse(missions[i].reward);
      ++newlyCleared;
    }
    uiMissions[i]->RefreshData(missions[i], *row, isNew, newlyCleared);
  }
  // With no new clear nothing was parsed and both icons are empty. The first mission lends its
  // icons so that the totals show as "x0" beside a picture; its values are left out because they
  // were not earned in this run.
  if (rewards.rewardIcon1.empty() && !missions.empty()) {
    const std::vector<std::string> pieces = Split(missions[0].reward, ',');
    rewards.rewardIcon1 = GetRewardSpriteName(RewardPiece(pieces, 0).key);
    rewards.rewardIcon2 = GetRewardSpriteName(RewardPiece(pieces, 1).key);
  }
  isMissionAllClear = challenge->GetAllClear();

  ShowIcon(*sprRewardIcon01, rewards.rewardIcon1);
  ShowIcon(*sprRewardIcon02, rewards.rewardIcon2);
  lblRewardCount01->SetText("x" + std::to_string(totalRewardValue01));
  lblRewardCount02->SetText("x" + std::to_string(totalRewardValue02));
  lblchallengeText01->SetText(ReplaceAll(GetText(row->missionTitle), "\n", " "));

  // These stay hidden while the appear clip plays; OnCompleteAppear brings back the ones that
  // apply.
  btnNext->SetActive(false);
  uiStartTicket->SetActive(false);
  uiShareScreenShot->SetActiveBtnShare(false);
  animator->Play("UIResultChallenge_Appear");
  GamePlay::Instance()->audioManager->PlaySound("SFX_EFFECT_RESULT_TEXT");
}

// After "GOLD:100,RUBY:5" and "GOLD:50,RUBY:5" the totals are 150 and 10, while rewards holds just
// the last mission's 50 and 5. The sums go by position, not by kind, so the missions have to list
// their kinds in the same order.
void UIResultChallenge::RewardParse(std::string_view reward) {
  rewards.Parse(reward);
  totalRewardValue01 += rewards.rewardValue1;
  totalRewardValue02 += rewards.rewardValue2;
}

void UIResultChallenge::OnCompleteMissionIcon() { StartEffect(effectIndex); }

void UIResultChallenge::OnCompleteAppear() {
  btnNext->SetActive(true);
  uiShareScreenShot->SetActiveBtnShare(true);
  // With every mission cleared there is nothing left to retry, so the ticket stays hidden and is
  // taken off the share widget's list of objects to hide.
  if (isMissionAllClear) {
    uiShareScreenShot->RemoveHideObject(uiStartTicket->GetNode());
    return;
  }
  uiStartTicket->SetActive(true);
  uiStartTicket->Init({}, {this, &Self::StartChallengeGame});
  uiShareScreenShot->AddHideObject(uiStartTicket->GetNode());
}

// An index without an effect stops them all.
void UIResultChallenge::StartEffect(int index) {
  for (int i = 0; i < std::ssize(uiEffectMissions); ++i) {
    if (i == index) {
      uiEffectMissions[i]->StartEffect(true);
    } else {
      uiEffectMissions[i]->StopEffect();
    }
  }
}

// This only sends the request; the run itself starts in OnCompletePlayChallenge once the server
// has answered.
void UIResultChallenge::StartChallengeGame() {
  const GameData& user = GameData::Get();
  if (!user.challengeData) return;
  WebServer::Instance()->SendPlayChallenge(user.challengeData->challengeType, user.challengePlaySetting,
                                           {this, &Self::OnCompletePlayChallenge}, {});
}

void UIResultChallenge::OnCompletePlayChallenge() {
  const GameData& user = GameData::Get();
  // The reply arrives later than the request, so the challenge data is checked again instead of
  // relying on the test made before sending.
  if (!user.challengeData) return;
  if (const ChallengeDetailData* row = Tables().GetChallengeData(user.challengeData->challengeType)) {
    GameStartManager::Instance()->StartChallengeGame(*row, user.challengePlaySetting);
  }
}

// Serves both the next button and the back key.
void UIResultChallenge::OnClickNext() {
  Close();
  SceneManager::Instance()->LoadLobbyScene();
}

void UIResultChallenge::OnDestroy() {
  Base::OnDestroy();
  uiEffectMissions.clear();
  uiMissions.clear();
}

}  // namespace tambrel
