/*
 * Shows the current challenge with its missions, rewards and countdown, and starts it with the
 * chosen team. RefreshPanel takes the server's record and its table row into members, from which
 * RefreshMissions fills the mission widgets. The end of the countdown asks the server for new data
 * and refreshes the panel again. A start checks the team for locked objects, looks up the row,
 * sends the request, and launches the run from the success callback.
 */
#include "screens/modes/ui_challenge_panel.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/app/scene_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/practice_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/tables/stage_rows.h"
#include "records/tables/static_data.h"
#include "run/stage/game_start_manager.h"
#include "run/stage/launch/ui_start_ticket.h"
#include "screens/lobby/lobby.h"
#include "screens/modes/ui_challenge_setting.h"
#include "screens/shop/ui_popup_challenge_shop.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_split_timer.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

struct RewardIcon {
  std::string_view kind;
  std::string_view sprite;
};

constexpr RewardIcon kRewardIcons[] = {
    {"GOLD", "Icon_Gold"}, {"RUBY", "Icon_Ruby"}, {"CHALLENGEKEY", "Icon_Key"}, {"CRYSTAL", "Icon_Crystal"}};

// "KIND:n". The icon of a kind that is not known stays as it was; an amount that is not a whole number is 0.
void ReadReward(std::string_view piece, std::string& icon, int& value) {
  // "GOLD:300" gives Icon_Gold and 300. The value is cleared before the shape is checked, so a
  // piece without exactly two parts, such as an empty one, gives 0 and not the amount read before.
  const std::vector<std::string> parts = Split(piece, ':');
  value = 0;
  if (parts.size() != 2) return;
  for (const RewardIcon& known : kRewardIcons) {
    if (parts[0] == known.kind) icon = known.sprite;
  }
  value = ParseNumber<int>(parts[1]).value_or(0);
}

// Finds a component by its path below a mission widget, or an empty reference when no node is
// there. The callers below use the result at once, so the paths they name must exist in the
// widget.
template <class T>
Ref<T> Part(const Node& mission, std::string_view path) {
  const Ref<Node> node = mission.FindChild(path);
  return node ? node->GetComponent<T>() : Ref<T>{};
}

}  // namespace

DEFINE_COMPONENT(UIChallengePanel) {
  FIELDS(objChallengeKey, lblTitle, lblChallenge, lblDesc, lblChallengeKey, lblTip, sprChallenge, sprClearList,
         sprClearBigList, uiTimer, uiStartTicket, uiChallengeSetting, btnChallengeShop, lblChallengeShop,
         lblWaitLeftTime);
}

void UIChallengePanel::OnStart() {
  Base::OnStart();
  btnChallengeShop->SetDelegateOnClick({this, [] { UIPopupChallengeShop::Instance()->Open(); }});
}

void UIChallengePanel::Open() {
  Init();
  RefreshPanel();
}

void UIChallengePanel::RefreshPanel() {
  challengeData = GameData::Get().challengeData;
  // StartChallenge looks up its row again with GetChallengeData, so a panel that is filled from
  // this one does not promise a start.
  detailInfo = challengeData ? Tables().GetChallengeDetailData(challengeData->challengeType) : nullptr;
  // Without a row the challenge's texts and missions stay as they were; the captions, the timer
  // and the ticket below are still set.
  if (detailInfo) {
    sprChallenge->SetSprite(detailInfo->missionIcon);
    lblChallenge->SetText(TextDataManager::GetText(detailInfo->missionTitle));
    lblDesc->SetText(TextDataManager::GetText(detailInfo->missionText));
    RefreshMissions();
    lblChallengeKey->SetText(std::to_string(GameData::Get().challengekey));
    lblTip->SetText(TextDataManager::GetText(detailInfo->missionTip));
    uiChallengeSetting->Init(detailInfo);
  }
  SetCaptions({{lblTitle, "UI_TITLE_CHALLENGE"},
               {lblChallengeShop, "UI_CHALLENGE_SHOP"},
               {lblWaitLeftTime, "UI_BOSS_WAIT_LEFT_TIME"}});
  // Without a challenge there is nothing to count down to, and a countdown at 0 would ask the server again and again.
  uiTimer->SetActive(challengeData != nullptr);
  if (challengeData)
    uiTimer->Init(static_cast<int>(challengeData->challengeLeftSec), {this, &UIChallengePanel::OnTimeUp});
  // The ticket is set up even without a challenge, as StartChallenge handles that case itself.
  uiStartTicket->Init([this] { return CheckStart(); }, {this, &UIChallengePanel::StartChallenge});
}

void UIChallengePanel::RefreshMissions() {
  const std::vector<PracticeMissionData>& missions = challengeData->missionDatas;
  // Only what the widgets can show: a sixth mission has no place.
  for (size_t i = 0; i < sprClearBigList.size(); ++i) {
    // A place beyond the last mission is hidden: with three missions and five widgets, the last
    // two are switched off.
    const bool has = i < missions.size();
    sprClearBigList[i]->SetActive(has);
    // The clear marks may be fewer than the widgets, hence the size check. "has" is tested first
    // so that missions is not read past its end.
    if (i < sprClearList.size()) sprClearList[i]->SetActive(has && missions[i].isComplete);
    if (!has) continue;
    const PracticeMissionData& mission = missions[i];
    const Node& widget = *sprClearBigList[i];
    // Writes the four reward members, which hold one mission at a time, so it must run before the
    // labels of this same pass are set.
    ReadRewards(mission.reward);
    const Ref<Node> normal = widget.FindChild("Normal");
    const Ref<Node> clear = widget.FindChild("Clear");
    normal->SetActive(!mission.isComplete);
    clear->SetActive(mission.isComplete);
    const std::string line = Format(TextDataManager::GetText(detailInfo->missionTextCoount), mission.goal);
    // The Clear and Normal parts each have their own count label. A finished mission shows no
    // rewards, so the rest is skipped.
    if (mission.isComplete) {
      Part<Label>(widget, "Clear/lblChallengeCount")->SetText(line);
      continue;
    }
    Part<Image>(widget, "Normal/Reward1/sprIcon")->SetSprite(rewardIcon1);
    Part<Image>(widget, "Normal/Reward2/sprIcon")->SetSprite(rewardIcon2);
    Part<Label>(widget, "Normal/Reward1/lblCount")->SetText("x" + std::to_string(rewardValue1));
    Part<Label>(widget, "Normal/Reward2/lblCount")->SetText("x" + std::to_string(rewardValue2));
    Part<Label>(widget, "Normal/lblChallengeCount")->SetText(line);
  }
}

// Splits a text such as "GOLD:300,RUBY:5" into its two rewards. With a single piece the second
// value becomes 0 and the second icon stays.
void UIChallengePanel::ReadRewards(const std::string& reward) {
  const std::vector<std::string> pieces = Split(reward, ',');
  ReadReward(pieces[0], rewardIcon1, rewardValue1);
  ReadReward(pieces.size() > 1 ? pieces[1] : "", rewardIcon2, rewardValue2);
}

void UIChallengePanel::OnTimeUp() {
  // The refresh on the answer reads the new remaining time and starts the countdown again.
  WebServer::Instance()->SendRequestSpecialData({this, &UIChallengePanel::RefreshPanel}, {});
}

// ---- The start

bool UIChallengePanel::CheckStart() {
  const PlaySetting& team = uiChallengeSetting->GetPlaySetting();
  const GameData& data = GameData::Get();
  const std::array<std::shared_ptr<ObjectBaseData>, 4> members{data.GetCharacterData(team.character),
                                                               data.GetRideData(team.ride), data.GetPetData(team.pet),
                                                               data.GetCapsuleData(team.capsule)};
  // Goes through character, ride, pet and capsule in this order and stops at the first locked one:
  // with pet and capsule both locked, the popup names the pet. A member without a record, as for
  // an empty place, does not block the start.
  for (const auto& member : members) {
    if (!member || member->isOpen) continue;
    campTarget = member->id;
    const std::string text = TextDataManager::GetText("UI_BOSS_OBJECT_LOCKED", UIUtil::GetObjectNameText(campTarget));
    UISystemPopup::Instance()->Open(text, {this, [this] { Lobby::Instance()->GoCamp(campTarget); }});
    return false;
  }
  return true;
}

void UIChallengePanel::StartChallenge() {
  // The launcher lays the run out from the row: without one the start is refused and nothing is sent, so no ticket
  // is spent on it, and the ticket shows its count again.
  const ChallengeDetailData* row = challengeData ? Tables().GetChallengeData(challengeData->challengeType) : nullptr;
  if (!row) {
    uiStartTicket->RefreshData();
    UISystemPopup::Instance()->Open(TextDataManager::GetSystemText("TEXT_SERVER_CHALLENGE_OVER"), {});
    return;
  }
  // A copy, because the answer comes later and the player may change the picks until then. The
  // request and the run thus use the same team.
  const PlaySetting team = uiChallengeSetting->GetPlaySetting();
  // Captures the row and the team but not the panel, so the launch needs nothing from the panel's
  // members once the transition is under way.
  const auto launch = [row, team] {
    SceneManager& scenes = *SceneManager::Instance();
    scenes.SetLoadingTipKeys(SceneManager::LOADING_TIP_NORMAL, SceneManager::LOADING_TIP_NORMAL_DEFAULT);
    scenes.ShowCubeTransition({[row, team] { GameStartManager::Instance()->StartChallengeGame(*row, team); }},
                              TransitionColorType::PUPPLE);
  };
  // On an error the ticket shows its count anew before the server's popup opens, and no run is
  // launched.
  const auto refused = [this](const P_Popup& error) {
    uiStartTicket->RefreshData();
    WebServer::Instance()->OpenServerPopup(error);
  };
  WebServer::Instance()->SendPlayChallenge(row->id, team, {this, launch}, {this, refused});
}

}  // namespace tambrel
