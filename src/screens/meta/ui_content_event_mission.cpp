/*
 * Draws one mission of an event and carries out its claim and go buttons. RefreshData stores the
 * mission and the event id, and the icon, button and reward helpers read the stored mission. A
 * claim goes to the server; its answer refreshes the lobby, the menu and the event popup, and then
 * shows the rewards and the event coins. The go button closes the popups, asks to leave the room
 * and runs the mission's action in the lobby.
 */
#include "screens/meta/ui_content_event_mission.h"

#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "records/tables/parsing.h"
#include "records/tables/text_pairs.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/menu/ui_popup_menu.h"
#include "screens/meta/ui_event_mission.h"
#include "screens/meta/ui_popup_event.h"
#include "screens/shop/ui_global_open_card.h"
#include "socket/socket_manager.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/currency/ui_reward.h"
#include "ui/overlays/ui_global_notice_event.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

void Paint(const Ref<Label>& label, std::string_view hex) { label->color = Util::HexToColor(hex); }

}  // namespace

DEFINE_COMPONENT(UIContentEventMission) {
  FIELDS(sprMissionIcon, textureFaceIcon, lblTitle, lblDesc, sldProgress, lblProgress, uiRewards, sprMissionIconBg,
         sprCostumeBackground, sprCostumeBackground2, objCardReward, sprCardBackground, textureCardFace, lblCard,
         lblCard2);
  FIELDS(btnReceive, lblReceive, btnAction, lblAction, objComplete, lblComplete, objNone, lblNone);
}

void UIContentEventMission::OnStart() {
  btnReceive->SetDelegateOnClick({this, &UIContentEventMission::OnClickReceive});
  btnReceive->SetPlaySound("SFX_COMMON_RECEIVE");
  btnAction->SetDelegateOnClick({this, &UIContentEventMission::OnClickAction});
}

void UIContentEventMission::RefreshData(const std::shared_ptr<MissionData>& mission, const std::string& eventId) {
  // Stored before the helpers run, as they read missionData without checking it. The mission
  // passed in must not be null.
  missionData = mission;
  eventID = eventId;
  lblReceive->SetText(TextDataManager::GetText("TEXT_COMMON_RECEVIE"));
  lblAction->SetText(TextDataManager::GetText("TEXT_COMMON_GO"));
  lblComplete->SetText(TextDataManager::GetText("TEXT_COMMON_COMPLETE"));
  lblNone->SetText(TextDataManager::GetText("TEXT_COMMON_RECEVIE"));
  RefreshIcon();
  lblTitle->SetText(mission->GetMissionTitle());
  lblDesc->SetText(mission->GetMissionDesc());
  // The check on goal avoids a division by zero: 3 of 4 gives 0.75, while a goal of 0 gives an
  // empty bar.
  sldProgress->SetValue(mission->goal > 0 ? static_cast<float>(mission->progress) / static_cast<float>(mission->goal)
                                          : 0);
  lblProgress->SetText(Format("{0} / {1}", mission->progress, mission->goal));
  RefreshButtons();
  RefreshRewards();
}

void UIContentEventMission::RefreshIcon() {
  // A mission without an icon of its own uses a face image instead, so one of the two widgets is
  // shown and the other hidden.
  const bool isFace = missionData->missionIcon.empty();
  sprMissionIcon->SetActive(!isFace);
  textureFaceIcon->SetActive(isFace);
  if (!isFace) {
    sprMissionIcon->SetSprite(missionData->missionIcon);
  } else if (!missionData->faceIcon.empty()) {
    textureFaceIcon->texture = ResourceManager::GetFaceImage(missionData->faceIcon);
  }
}

// Shows exactly one of four widgets, tested in this order: claim, complete, none, go. A claimable
// mission therefore shows the claim button even if isCompleted is set, and the go button is left
// for an open mission that has an action.
void UIContentEventMission::RefreshButtons() {
  const MissionData& mission = *missionData;
  const bool isReceptible = mission.IsReceptible();
  const bool isComplete = !isReceptible && mission.isCompleted;
  const bool isNone = !isReceptible && !isComplete && mission.action.empty();
  btnReceive->SetActive(isReceptible);
  objComplete->SetActive(isComplete);
  objNone->SetActive(isNone);
  btnAction->SetActive(!isReceptible && !isComplete && !isNone);
}

void UIContentEventMission::RefreshRewards() {
  const std::vector<std::string>& rewards = missionData->rewardDatas;
  // Reset first, because ShowSingleReward turns these on and a reused widget would otherwise keep
  // the look of its previous mission.
  sprCostumeBackground->SetActive(false);
  sprCostumeBackground2->SetActive(false);
  objCardReward->SetActive(false);
  sprMissionIconBg->color = Util::HexToColor("9376fc");
  if (rewards.size() == 1) {
    // A lone reward takes the place of the cells, so none of them may stay visible from an earlier
    // list.
    for (const Ref<UIReward>& widget : uiRewards) widget->SetActive(false);
    ShowSingleReward(rewards.front());
    return;
  }
  // Cells beyond the list are hidden, and rewards beyond the cells are not shown: with 3 cells, 5
  // rewards show the first 3, and an empty list hides all 3.
  for (size_t i = 0; i < uiRewards.size(); ++i) {
    uiRewards[i]->SetActive(i < rewards.size());
    if (i < rewards.size()) uiRewards[i]->RefreshData(rewards[i]);
  }
}

// A card or a costume fills the reward's place with its face; any other single reward shows nothing.
void UIContentEventMission::ShowSingleReward(const std::string& entry) {
  // An entry is a key and a value joined by a colon. For X:C7*3 the key is no costume, so the
  // value C7*3 is split again at the star: the face is C7_C1 and the second label starts with x,
  // followed by the amount 3.
  const auto reward = SplitPair(entry, ':');
  if (!reward) return;
  if (reward->key.starts_with("COSTUME")) {
    sprMissionIconBg->color = Util::HexToColor("fb6fbb");
    sprCostumeBackground->SetActive(true);
    sprCostumeBackground2->SetActive(true);
    objCardReward->SetActive(true);
    // A costume borrows the card widgets but not the card background, and its whole value names
    // the face.
    sprCardBackground->SetActive(false);
    textureCardFace->texture = ResourceManager::GetFaceImage(reward->value);
    lblCard->SetText(UIUtil::GetObjectNameText(reward->value));
    Paint(lblCard, "e1577d");
    lblCard2->SetText(TextDataManager::GetText("POPUP_MISSION_COSTUME"));
    Paint(lblCard2, "b72e57");
    return;
  }
  // A value that does not split at the star leaves objCardReward hidden, as RefreshRewards set it.
  if (const auto card = SplitPair(reward->value, '*')) {
    objCardReward->SetActive(true);
    sprCardBackground->SetActive(true);
    textureCardFace->texture = ResourceManager::GetFaceImage(std::string(card->key) + "_C1");
    lblCard->SetText(UIUtil::GetObjectNameText(card->key));
    Paint(lblCard, "535353");
    lblCard2->SetText("x" + Util::GetCommaString(Util::ParseInt(card->value)));
    Paint(lblCard2, "535353");
  }
}

void UIContentEventMission::OnClickReceive() {
  if (!missionData) return;
  WebServer::Instance()->SendReceiveMissionReward(missionData->uniqueId,
                                                  {this, &UIContentEventMission::OnCompleteReceive});
}

void UIContentEventMission::OnCompleteReceive() {
  // Both are copied because refreshing the mission page below may fill this widget with another
  // mission, while the later steps still need the claimed one. The shared pointer also keeps that
  // mission alive until the end.
  const std::shared_ptr<MissionData> mission = missionData;
  const std::string eventId = eventID;
  Lobby::Instance()->RefreshMenuDatas();
  if (const auto menu = InstanceSlot<UIPopupMenu>()) menu->RefreshBadges();
  const Ref<UIPopupEvent> popup = UIPopupEvent::Instance();
  popup->GetMissionPage()->RefreshData();
  popup->RefreshEventTab(eventId);
  MissionManager::Instance()->RemoveReceptibleMissionData(mission->uniqueId);
  UIGlobalCurrency::Instance()->OpenCustomReward({this,
                                                  [] {
                                                    // The results are looked up when the callback runs,
                                                    // not when it is created, so the emptiness check
                                                    // applies to what is there at that moment.
                                                    auto& results = GameData::Get().openBoxResultDatas;
                                                    if (!results.empty()) {
                                                      UIGlobalOpenCard::Instance()->Open(results, nullptr, true, {});
                                                    }
                                                  }},
                                                 mission->rewardDatas);
  // This is not part of the callback above, so the coin notice does not depend on whether there
  // are cards to open.
  UIGlobalNoticeEvent::Instance()->Open(eventId, mission->GetEventCoinRewardValue());
}

void UIContentEventMission::OnClickAction() {
  if (!missionData) return;
  // Copied before the popups close, so nothing they do to this widget can change the action that
  // runs below.
  const std::string action = missionData->action;
  if (const auto menu = InstanceSlot<UIPopupMenu>()) menu->Close();
  UIPopupEvent::Instance()->Close();
  // The popups are closed and the leave request is sent even for an empty action; only the lobby
  // step depends on it.
  if (const auto socket = SocketManager::Instance()) socket->RequestLeaveRoom();
  if (!action.empty()) Lobby::Instance()->ExecuteSystemAction(action, "");
}

}  // namespace tambrel
