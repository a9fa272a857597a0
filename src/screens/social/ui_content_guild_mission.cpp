/*
 * Shows one guild mission as a row with its icon, progress, rewards and remaining time. A refresh
 * fills the contents, then sets the colours of a running mission, and lastly the status, which
 * repaints the row in muted colours if the mission is completed or timed out. A running mission
 * starts the timer, whose ticks keep the clock and the time centred and whose end asks the server
 * for fresh mission data. The detail button requests the mission's details and then opens the
 * popup on that mission.
 */
#include "screens/social/ui_content_guild_mission.h"

#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/mission_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_popup_guild_mission.h"
#include "ui/currency/ui_reward.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

// The room between the clock and the time, on the row and in the popup.
constexpr float kTimerIconGap = 12;

void Tint(const Ref<Image>& image, std::string_view hex) { image->color = Util::HexToColor(hex); }
void Tint(const Ref<Label>& label, std::string_view hex) { label->color = Util::HexToColor(hex); }

// The slider's track is the Image on its own node, which therefore has to carry one; the filled
// part is the separate foreground.
Image& TrackOf(Slider& slider) { return *slider.GetNode().GetComponent<Image>(); }

}  // namespace

DEFINE_COMPONENT(UIContentGuildMission) {
  FIELDS(sprBackground, sprBackground2, sprGoldenMissionBg, sprMissionIconBg, sprSpecialMissionIconBg, sprMissionIcon,
         textureFaceIcon, lblTitle, lblDesc, sldProgress, lblProgress, uiRewards, uiTimer, objTimerIcon, btnDetail);
  FIELDS(lblDetail, sprDetail, objBadge, objReward, objTimeOver, objComplete);
}

void UIContentGuildMission::OnStart() { btnDetail->SetDelegateOnClick({this, &UIContentGuildMission::OnClickDetail}); }

std::string UIContentGuildMission::GetMissionUniqueID() const { return missionData ? missionData->uniqueId : ""; }

void UIContentGuildMission::RefreshData(const std::shared_ptr<MissionData>& mission) {
  missionData = mission;
  if (!missionData) return;
  const MissionData& shown = *missionData;
  RefreshIcon();
  lblTitle->SetText(shown.GetMissionTitle());
  lblDesc->SetText(shown.GetMissionDesc());
  // Progress 3 of 12 gives 0.25. A goal of 0 shows an empty bar instead of dividing by zero.
  sldProgress->SetValue(shown.goal > 0 ? static_cast<float>(shown.progress) / static_cast<float>(shown.goal) : 0);
  lblProgress->SetText(Format("{0} / {1}", shown.progress, shown.goal));
  // The loop runs over the widgets, not the rewards: with three widgets and two rewards the third
  // is hidden, and rewards beyond the last widget are not shown.
  for (int slot = 0; slot < std::ssize(uiRewards); ++slot) {
    const bool hasReward = slot < std::ssize(shown.rewardDatas);
    uiRewards[slot]->GetNode().SetActive(hasReward);
    if (hasReward) uiRewards[slot]->RefreshData(shown.rewardDatas[slot]);
  }
  SetCaptions({{lblDetail, "UI_GUILD_MISSION_DETAIL"}});
  // The order matters: RefreshColors paints the full running look, and RefreshStatus may then
  // paint the disabled colours over it. Swapped, a finished mission would look like a running one.
  RefreshColors();
  RefreshStatus();
}

void UIContentGuildMission::RefreshIcon() {
  // A mission without an icon of its own shows a face instead. If the face name is empty too, the
  // face image keeps its former texture.
  const bool isFace = missionData->missionIcon.empty();
  sprMissionIcon->GetNode().SetActive(!isFace);
  textureFaceIcon->GetNode().SetActive(isFace);
  if (!isFace) return sprMissionIcon->SetSprite(missionData->missionIcon);
  if (!missionData->faceIcon.empty()) textureFaceIcon->texture = ResourceManager::GetFaceImage(missionData->faceIcon);
}

// Sets each colour again on every refresh, because the row may have been left grey by
// ShowDisabledColors or styled for a special or golden mission.
void UIContentGuildMission::RefreshColors() {
  const bool isReceptible = missionData->IsReceptible();
  Tint(sprBackground, "EBF2FFFF");
  Tint(sprBackground2, "FFFFFFFF");
  sprMissionIconBg->GetNode().SetActive(true);
  Tint(sprMissionIconBg, "9d82ff");
  sprSpecialMissionIconBg->GetNode().SetActive(false);
  Tint(sprMissionIcon, "ffffff");
  textureFaceIcon->SetGrey(false);
  Tint(lblTitle, "535353FF");
  Tint(lblDesc, "8a8a8a");
  TrackOf(*sldProgress).color = Util::HexToColor("ced7e7");
  const char* accent = isReceptible ? "2fccfa" : "9d82ff";
  sldProgress->foreground->color = Util::HexToColor(accent);
  Tint(sprDetail, accent);
  objBadge->SetActive(isReceptible);

  // A gradient of white leaves the plain colour.
  const Color white = Util::HexToColor("FFFFFFFF");
  sprGoldenMissionBg->gradientTop = white;
  sprGoldenMissionBg->gradientBottom = white;
  // Special is tested first, so a mission that is both special and golden gets the gradient and
  // the special icon background.
  if (missionData->IsSpecialMission()) {
    sprGoldenMissionBg->GetNode().SetActive(true);
    Tint(sprGoldenMissionBg, "ffffff");
    sprGoldenMissionBg->gradientTop = Util::HexToColor("17a8f2");
    sprGoldenMissionBg->gradientBottom = Util::HexToColor("b653fb");
    sprMissionIconBg->GetNode().SetActive(false);
    sprSpecialMissionIconBg->GetNode().SetActive(true);
  } else if (missionData->isGolden) {
    sprGoldenMissionBg->GetNode().SetActive(true);
    Tint(sprGoldenMissionBg, "FAC82FFF");
    Tint(sprMissionIconBg, "FAC82FFF");
  } else {
    sprGoldenMissionBg->GetNode().SetActive(false);
  }
}

void UIContentGuildMission::RefreshStatus() {
  // All three marks are cleared first, so that just one of them is shown whichever branch follows.
  for (const Ref<Node>& mark : {objReward, objTimeOver, objComplete}) mark->SetActive(false);
  btnDetail->GetNode().SetActive(false);
  // Completion goes before the time limit: a completed mission whose time has also run out shows
  // the complete mark.
  if (missionData->isCompleted || missionData->IsTimeOut()) {
    (missionData->isCompleted ? objComplete : objTimeOver)->SetActive(true);
    // Stopped as well as hidden, since a reused row may still have the timer of its previous
    // mission running.
    uiTimer->StopTimer();
    uiTimer->GetNode().SetActive(false);
    return ShowDisabledColors();
  }
  objReward->SetActive(true);
  btnDetail->GetNode().SetActive(true);
  uiTimer->GetNode().SetActive(true);
  uiTimer->Init(missionData->leftSec, {this, &UIContentGuildMission::OnTimerEnd},
                {this, &UIContentGuildMission::OnTimerTick});
}

void UIContentGuildMission::ShowDisabledColors() {
  Tint(sprBackground, "D6E0F2FF");
  Tint(sprBackground2, "EBF2FFFF");
  const Color white = Util::HexToColor("FFFFFFFF");
  // The gradient goes back to white, or a special mission's blue and violet would mix with the
  // grey tint. Whether this background is visible stays as RefreshColors chose.
  sprGoldenMissionBg->gradientTop = white;
  sprGoldenMissionBg->gradientBottom = white;
  Tint(sprGoldenMissionBg, "BAC3D2FF");
  Tint(sprMissionIconBg, "BAC3D2FF");
  Tint(sprMissionIcon, "edf1f7");
  textureFaceIcon->SetGrey(true);
  Tint(lblTitle, "929baa");
  Tint(lblDesc, "aeb6c5");
  TrackOf(*sldProgress).color = Util::HexToColor("d6dde9");
  sldProgress->foreground->color = Util::HexToColor("BAC3D2FF");
}

// The clock and the time stay centred together as the time's width changes.
void UIContentGuildMission::OnTimerTick() {
  // With a time 88 wide and the gap of 12, the clock goes to x -100 and the timer to x 50, half of
  // the 100 that both take up. Measured on each tick because the text changes.
  const float width = uiTimer->lblTime->Width();
  objTimerIcon->SetLocalPosition({-width - kTimerIconGap, 0, 0});
  uiTimer->GetNode().SetLocalPosition({(width + kTimerIconGap) * 0.5f, 0, 0});
}

void UIContentGuildMission::OnTimerEnd() {
  // The row does not change its own look here; once the answer is in, the lobby refreshes its
  // menus, if there is a lobby by then.
  WebServer::Instance()->SendRefreshMissionData({this, [] {
                                                   if (const Ref<Lobby> lobby = Lobby::Instance())
                                                     lobby->RefreshMenuDatas();
                                                 }});
}

void UIContentGuildMission::OnClickDetail() {
  if (!missionData) return;
  // The callback holds its own pointer to the mission, so the popup opens on the one that was
  // clicked even if the row has been given another in the meantime.
  const std::shared_ptr<MissionData> mission = missionData;
  WebServer::Instance()->SendRequestGuildMissionDetail(
      mission->uniqueId, {this, [mission] { UIPopupGuildMission::Instance()->Open(mission); }});
}

}  // namespace tambrel
