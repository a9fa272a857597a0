/*
 * Shows one guild mission with its contributors and collects its reward. Open sorts the
 * contributors and draws the details, while a coroutine fills the scrolling list a frame later.
 * RefreshMine must run before RefreshRewards, because it decides isPrimeRanking; the same flag is
 * read again when the reward has been received, so the amounts announced match those shown.
 */
#include "screens/social/ui_popup_guild_mission.h"

#include <algorithm>

#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_member_data.h"
#include "core/web/state/mission_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/lobby.h"
#include "screens/social/guild_contribution.h"
#include "screens/social/ui_content_guild_contribution.h"
#include "screens/social/ui_guild_panel.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/currency/ui_reward.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_recycle_scroll.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

constexpr int kPoolRows = 10;
constexpr float kTimerIconGap = 12;
// The timer stands beside the receive button, or alone in the middle.
constexpr Vec3 kTimerBesideReceive{-102, -302, 0};
constexpr Vec3 kTimerAlone{0, -302, 0};

}  // namespace

DEFINE_COMPONENT(UIPopupGuildMission) {
  FIELDS(lblTitle, sprMissionIcon, textureFaceIcon, lblMissionTitle, lblMissionDesc, sldProgress, lblProgress,
         lblMyContributionText, lblMyContribution, lblMyContribution2, lblMyRankingText, lblMyRanking, objBonus);
  FIELDS(uiRewards, objTimer, uiTimer, objTimerIcon, btnAction, lblAction, btnReceive, lblReceive,
         lblGuildMemberContribution, uiRecycleScroll, uiGuildContributions);
}

void UIPopupGuildMission::OnStart() {
  Base::OnStart();
  btnAction->SetDelegateOnClick({this, &UIPopupGuildMission::OnClickAction});
  btnReceive->SetDelegateOnClick({this, &UIPopupGuildMission::OnClickReceive});
}

void UIPopupGuildMission::OnDestroy() {
  Base::OnDestroy();
  uiGuildContributions.clear();
}

void UIPopupGuildMission::Open(const std::shared_ptr<MissionData>& mission) {
  if (!mission) return;
  Base::Open();
  missionData = mission;
  auto& contributors = GameData::Get().guildMissionMemberDatas;
  // Sorts GameData's own list in place, since contributors is a reference. Being stable, it keeps
  // members with equal contributions in their earlier order.
  std::ranges::stable_sort(contributors,
                           [](const auto& a, const auto& b) { return a->contribution > b->contribution; });
  // Copies the list but shares the records: a later change to the order or length of GameData's
  // list does not shift the rows here.
  guildMemberDatas = contributors;
  RefreshTexts();
  RefreshDetails();
  listing.Restart(RefreshContributionListProcess());
}

void UIPopupGuildMission::RefreshTexts() {
  SetCaptions({{lblTitle, "POPUP_GUILD_MISSION_TITLE"},
               {lblAction, "POPUP_GUILD_MISSION_ACTION"},
               {lblReceive, "POPUP_GUILD_MISSION_RECEIVE"},
               {lblMyContributionText, "POPUP_GUILD_MISSION_MY_CONTRIBUTION"},
               {lblMyRankingText, "POPUP_GUILD_MISSION_MY_RANKING"},
               {lblGuildMemberContribution, "POPUP_GUILD_MISSION_GUILD_MEMBER_CONTRIBUTION"}});
}

void UIPopupGuildMission::RefreshDetails() {
  // Needs missionData, which Open sets before it calls this.
  const MissionData& mission = *missionData;
  // A mission icon takes precedence; the face is used only when there is none.
  const bool isFace = mission.missionIcon.empty();
  sprMissionIcon->GetNode().SetActive(!isFace);
  textureFaceIcon->GetNode().SetActive(isFace);
  if (!isFace) {
    sprMissionIcon->SetSprite(mission.missionIcon);
  } else if (!mission.faceIcon.empty()) {
    textureFaceIcon->texture = ResourceManager::GetFaceImage(mission.faceIcon);
  }
  lblMissionTitle->SetText(mission.GetMissionTitle());
  lblMissionDesc->SetText(mission.GetMissionDesc());
  // Without the casts, 30 of 120 would divide to 0 instead of 0.25. A goal of 0 leaves the bar
  // empty.
  sldProgress->SetValue(mission.goal > 0 ? static_cast<float>(mission.progress) / static_cast<float>(mission.goal) : 0);
  lblProgress->SetText(Format("{0} / {1}", mission.progress, mission.goal));
  RefreshMine();
  RefreshRewards();
  RefreshTimer();
  btnReceive->GetNode().SetActive(mission.IsReceptible());
  btnAction->GetNode().SetActive(false);
}

// A player who is not on the list gave nothing to this mission: no share, no place and the plain rewards. Without
// this, whoever heads the list would stand in, and a player who gave nothing would be shown that member's share and
// place and told of doubled rewards, when the server pays them only the plain ones.
void UIPopupGuildMission::RefreshMine() {
  const std::string& self = WebServer::Instance()->UserID();
  const auto mine = std::ranges::find_if(guildMemberDatas, [&](const auto& member) { return member->userID == self; });
  const int contribution = mine != guildMemberDatas.end() ? (*mine)->contribution : 0;
  // The place is found from the contribution, not from the position in the list. The contributor
  // rows use the same function, so the player's place agrees with the player's row.
  myRanking = GetContributionRank(guildMemberDatas, contribution);
  const ContributionShare share = GetContributionShare(contribution, *missionData);
  lblMyContribution->SetText(share.WholeText());
  lblMyContribution2->SetText(share.TenthText());
  // Below a contribution of 1 a dash stands for the place, although myRanking still holds a
  // number.
  lblMyRanking->SetText(contribution < 1 ? "-" : std::to_string(myRanking));
  isPrimeRanking = IsPrimeRanking(contribution, myRanking);
}

void UIPopupGuildMission::RefreshRewards() {
  const MissionData& mission = *missionData;
  objBonus->SetActive(isPrimeRanking);
  for (int slot = 0; slot < std::ssize(uiRewards); ++slot) {
    UIReward& reward = *uiRewards[slot];
    // Widgets beyond the mission's rewards are hidden and skipped, which keeps the index into
    // rewardDatas in range. With 4 widgets and 2 rewards, slots 2 and 3 disappear.
    const bool hasReward = slot < std::ssize(mission.rewardDatas);
    reward.GetNode().SetActive(hasReward);
    if (!hasReward) continue;
    // A doubled reward is written anew as "type:value". The value is widened before the
    // multiplication, so 1500000000 becomes 3000000000 rather than overflowing 32 bits.
    reward.RefreshData(isPrimeRanking
                           ? Format("{0}:{1}", mission.GetRewardType(slot), int64_t{mission.GetRewardValue(slot)} * 2)
                           : mission.rewardDatas[slot]);
    if (const Ref<Node> value = reward.GetNode().FindDescendant("lblValue")) {
      // The plain colour is set as well, because the widgets are used again and would otherwise
      // keep the colour of a doubled reward from the mission shown before.
      value->GetComponent<Label>()->color = Util::HexToColor(isPrimeRanking ? "924ed7" : "535353");
    }
  }
}

void UIPopupGuildMission::RefreshTimer() {
  objTimer->SetLocalPosition(missionData->IsReceptible() ? kTimerBesideReceive : kTimerAlone);
  // The first callback closes the popup; the second lines up the icon again as the text changes.
  uiTimer->Init(missionData->leftSec, {this, [this] { Close(); }}, {this, &UIPopupGuildMission::OnTimerTick});
}

void UIPopupGuildMission::OnTimerTick() {
  // The width of the text changes with the time shown, so the positions are worked out on each
  // call. A width of 100 puts the icon at x = -112 and moves the timer right by 56, half of text
  // and gap together.
  const float width = uiTimer->lblTime->Width();
  objTimerIcon->SetLocalPosition({-width - kTimerIconGap, 0, 0});
  uiTimer->GetNode().SetLocalPosition({(width + kTimerIconGap) * 0.5f, 0, 0});
}

Task UIPopupGuildMission::RefreshContributionListProcess() {
  GrowPool(uiGuildContributions, kPoolRows);
  // The new rows get a frame before the scroll is set up and starts asking for content.
  co_await NextFrame();
  uiRecycleScroll->Init(static_cast<int>(guildMemberDatas.size()), {this, &UIPopupGuildMission::OnRefreshContent});
}

void UIPopupGuildMission::OnRefreshContent(int uiIndex, int dataIndex) {
  // An index outside the list leaves the row as it is.
  if (dataIndex < 0 || dataIndex >= std::ssize(guildMemberDatas)) return;
  const auto& member = guildMemberDatas[dataIndex];
  // uiIndex names the row widget and dataIndex the member; the two differ once widgets are used
  // again. The place comes from the contribution, so equal contributions show the same place.
  uiRecycleScroll->GetContent<UIContentGuildContribution>(uiIndex)->RefreshData(
      member, GetContributionRank(guildMemberDatas, member->contribution));
}

void UIPopupGuildMission::OnClickReceive() {
  if (!missionData) return;
  WebServer::Instance()->SendReceiveGuildMission(missionData->uniqueId,
                                                 {this, &UIPopupGuildMission::OnCompleteReceive});
}

void UIPopupGuildMission::OnCompleteReceive() {
  // Holds on to the mission through Close and the panel's refresh, whatever becomes of the member
  // meanwhile.
  const std::shared_ptr<MissionData> mission = missionData;
  Close();
  if (const Ref<Lobby> lobby = Lobby::Instance(); lobby && lobby->uiGuildPanel) {
    lobby->uiGuildPanel->RefreshGuildMissionAfterReceive(mission);
  }
  // Doubles only what is displayed, by the flag that RefreshMine set when the popup opened.
  UIGlobalCurrency::Instance()->OpenCustomReward(
      {}, isPrimeRanking ? GetDoubledRewards(mission->rewardDatas) : mission->rewardDatas);
}

}  // namespace tambrel
