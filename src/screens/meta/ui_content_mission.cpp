/*
 * Shows one row of the mission popup, styled by the tab it belongs to. RefreshData stores the type
 * and the mission and then runs the helpers in a fixed order, because later ones override what
 * earlier ones set. A claim goes to the server, and its answer sets isScrolling before the popup
 * refreshes; the next RefreshData uses that flag to start or drop the scroll animation. When a
 * deadline passes, through the visible timer or the daily coroutine, the row asks the server for
 * new mission data and the popup is opened again.
 */
#include "screens/meta/ui_content_mission.h"

#include <algorithm>
#include <cmath>

#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture_image.h"
#include "records/tables/text_pairs.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/menu/ui_popup_menu.h"
#include "screens/shop/ui_global_open_card.h"
#include "socket/socket_manager.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/currency/ui_reward.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_timer.h"

namespace tambrel {
namespace {

using MissionType = UIPopupMission::MissionType;

// The room between the clock and the time.
constexpr float kTimerIconGap = 12;
// From one reward cell to the next.
constexpr float kRewardStep = 66;
// The buttons stand lower while a countdown is shown above them.
constexpr Vec3 kButtonsWithTimer{320, -14, 0};
constexpr Vec3 kButtonsAlone{320, 0, 0};
// The daily missions whose row watches its own deadline.
constexpr std::string_view kWatchedDailyMissions[] = {"DM_1", "DM_2", "DM_3"};

void Tint(const Ref<Image>& image, std::string_view hex) { image->color = Util::HexToColor(hex); }
void Tint(const Ref<Label>& label, std::string_view hex) { label->color = Util::HexToColor(hex); }

// The track is the Image on the slider's own node, separate from its foreground. That node must
// carry one, because the result is dereferenced directly.
Image& TrackOf(Slider& slider) { return *slider.GetNode().GetComponent<Image>(); }

// Gives both ends of the gradient the same white, so that no gradient from a special mission is
// left under a flat tint when the row is reused.
void Plain(Image& image) {
  const Color white = Util::HexToColor("FFFFFFFF");
  image.gradientTop = white;
  image.gradientBottom = white;
}

// DAILY has no case of its own and takes the default colour.
const char* TabColor(MissionType type) {
  switch (type) {
    case MissionType::ACHIEVEMENT: return "D06AE8FF";
    case MissionType::SCROLL: return "9376FCFF";
    default: return "5A85DBFF";
  }
}

// After a claim the overlay has counted the rewards in: the scrolls that came with them are shown, and then the cards.
void ShowWhatTheClaimLeft() {
  MissionManager::Instance()->CheckAcquireMissionDisaplay([] {
    // Looked up when the callback runs, so the check sees the results as they are after the scroll
    // step.
    const auto& cards = GameData::Get().openBoxResultDatas;
    if (!cards.empty()) UIGlobalOpenCard::Instance()->Open(cards, nullptr, true, {});
  });
}

}  // namespace

DEFINE_COMPONENT(UIContentMission) {
  FIELDS(sprBackground, sprBackground2, sprCostumeBackground, sprGoldenMissionBg, sprMissionIconBg,
         sprSpecialMissionIconBg, sprMissionIcon, sprFaceIcon, lblTitle, lblDesc, sldProgress, lblProgress, uiRewards);
  FIELDS(objCardReward, sprCardBackground, sprCardFace, lblCard, lblCard2, uiTimer, objTimerIcon, btnReceive,
         lblReceiveText, sprReceiveBg, btnSystemAction, lblSystemActionText, sprSystemActionBg, objReward, objTimeOver,
         objComplete);
}

void UIContentMission::OnStart() {
  btnReceive->SetPlaySound("SFX_COMMON_RECEIVE");
  btnReceive->SetDelegateOnClick({this, &UIContentMission::OnClickReceive});
  btnSystemAction->SetDelegateOnClick({this, &UIContentMission::OnClickSystemAction});
}

std::string UIContentMission::GetMissionUniqueID() const { return missionData ? missionData->uniqueId : ""; }

void UIContentMission::RefreshData(MissionType type, const std::shared_ptr<MissionData>& mission) {
  SetActive(true);
  // Ends the deadline watch of the mission shown before. RefreshState restarts it only for some
  // daily missions, so otherwise an old watch could go on in a row that now shows something else.
  dailyExpiry.Stop();
  const Ref<UIPopupMission> popup = InstanceSlot<UIPopupMission>();
  if (isScrolling && popup) {
    // This must come before missionData is replaced below, as GetMissionUniqueID still returns the
    // mission that was claimed. The same id starts the animation; a different mission, or null,
    // hides the scroll event.
    if (mission && mission->uniqueId == GetMissionUniqueID()) {
      popup->StartScrollOpenAnimation(Ref<UIContentMission>(this));
    } else {
      popup->HideScrollEvent();
    }
  }
  // Cleared on each refill, so one claim affects one refill only.
  isScrolling = false;

  missionType = type;
  missionData = mission;
  // A row without a mission stops here, because the helpers below read missionData without
  // checking it.
  if (!missionData) return Disable();
  const MissionData& shown = *missionData;
  RefreshIcon();
  lblTitle->SetText(shown.GetMissionTitle());
  lblDesc->SetText(shown.GetMissionDesc());
  // A goal of 0 or less gives an empty bar instead of a division by zero.
  sldProgress->SetValue(shown.goal > 0 ? static_cast<float>(shown.progress) / static_cast<float>(shown.goal) : 0);
  lblProgress->SetText(Format("{0} / {1}", shown.progress, shown.goal));
  RefreshButtons();
  // The order counts from here on: RefreshState may paint grey over these colours, and
  // RefreshRewards comes last so that a lone costume can put its own background over both.
  RefreshColors();
  RefreshState();
  RefreshRewards();
}

void UIContentMission::RefreshIcon() {
  const bool isFace = missionData->missionIcon.empty();
  sprMissionIcon->GetNode().SetActive(!isFace);
  sprFaceIcon->GetNode().SetActive(isFace);
  if (!isFace) return sprMissionIcon->SetSprite(missionData->missionIcon);
  if (!missionData->faceIcon.empty()) sprFaceIcon->texture = ResourceManager::GetFaceImage(missionData->faceIcon);
}

void UIContentMission::RefreshButtons() {
  const bool isReceptible = missionData->IsReceptible();
  const bool hasAction = !missionData->action.empty();
  // The two conditions are opposites, so exactly one button is visible. A claimable mission gets
  // an enabled claim button, an unclaimable one with an action gets the go button, and one without
  // an action keeps the claim button in a disabled state.
  btnReceive->GetNode().SetActive(isReceptible || !hasAction);
  btnReceive->SetButtonEnabled(isReceptible);
  btnSystemAction->GetNode().SetActive(!isReceptible && hasAction);
  SetCaptions({{lblReceiveText, "TEXT_COMMON_RECEVIE"}, {lblSystemActionText, "TEXT_COMMON_GO"}});
}

// Puts the normal look back before handling special cases, since a reused row may still carry the
// grey of ShowGreyColors or the background of a costume.
void UIContentMission::RefreshColors() {
  Tint(sprBackground, "EBF2FFFF");
  Tint(sprBackground2, "FFFFFFFF");
  sprMissionIconBg->GetNode().SetActive(true);
  sprSpecialMissionIconBg->GetNode().SetActive(false);
  sprCostumeBackground->GetNode().SetActive(false);

  const char* tabColor = TabColor(missionType);
  Tint(sprMissionIconBg, tabColor);
  sldProgress->foreground->color = Util::HexToColor(tabColor);
  Tint(sprSystemActionBg, tabColor);

  Tint(sprMissionIcon, "ffffff");
  sprFaceIcon->SetGrey(false);
  Tint(lblTitle, "535353FF");
  Tint(lblDesc, "8a8a8a");
  TrackOf(*sldProgress).color = Util::HexToColor("ced7e7");

  Plain(*sprGoldenMissionBg);
  // A special mission wins over a golden one, and isGolden counts only on the SCROLL tab. In the
  // special case one icon background is swapped for the other.
  if (missionData->IsSpecialMission()) {
    sprGoldenMissionBg->GetNode().SetActive(true);
    Tint(sprGoldenMissionBg, "ffffff");
    sprGoldenMissionBg->gradientTop = Util::HexToColor("17a8f2");
    sprGoldenMissionBg->gradientBottom = Util::HexToColor("b653fb");
    sprMissionIconBg->GetNode().SetActive(false);
    sprSpecialMissionIconBg->GetNode().SetActive(true);
  } else if (missionType == MissionType::SCROLL && missionData->isGolden) {
    sprGoldenMissionBg->GetNode().SetActive(true);
    Tint(sprGoldenMissionBg, "FAC82FFF");
    Tint(sprMissionIconBg, "FAC82FFF");
  } else {
    sprGoldenMissionBg->GetNode().SetActive(false);
  }

  if (missionData->IsReceptible()) {
    // Replaces the tab colour given to the bar above, so a claimable mission's bar matches its
    // claim button.
    sldProgress->foreground->color = Util::HexToColor("2fccfa");
    Tint(sprReceiveBg, "2fccfa");
    Tint(lblReceiveText, "ffffff");
  } else {
    Tint(sprReceiveBg, "CBD3DB");
    Tint(lblReceiveText, "90A0B2");
  }
}

// Chooses between open, completed and timed out by rules that differ per tab. DAILY tests
// completion first, so a finished mission still reads as completed after its deadline. SCROLL
// looks only at the deadline, and the other tabs only at completion.
void UIContentMission::RefreshState() {
  objReward->SetActive(true);
  objTimeOver->SetActive(false);
  objComplete->SetActive(false);

  State state = State::Open;
  bool hasTimer = false;
  switch (missionType) {
    case MissionType::DAILY:
      if (missionData->isCompleted) {
        state = State::Completed;
      } else if (missionData->IsTimeOut()) {
        state = State::TimeOver;
      } else if (std::ranges::find(kWatchedDailyMissions, missionData->id) != std::end(kWatchedDailyMissions)) {
        // The DAILY tab shows no countdown, so this coroutine waits for the deadline in the
        // timer's place.
        dailyExpiry.Restart(DailyExpiryProcess());
      }
      break;
    case MissionType::SCROLL:
      if (missionData->IsTimeOut()) {
        state = State::TimeOver;
      } else {
        hasTimer = true;
      }
      break;
    default:
      if (missionData->isCompleted) state = State::Completed;
      break;
  }
  if (state != State::Open) {
    objReward->SetActive(false);
    (state == State::Completed ? objComplete : objTimeOver)->SetActive(true);
    hasTimer = false;
    // Works only because RefreshColors has already run; in the reverse order the normal colours
    // would cover the grey.
    ShowGreyColors();
  }
  ShowTimer(hasTimer);
}

// Shows or hides the countdown and moves both buttons to fit. Hiding it also stops the timer, so a
// countdown begun for an earlier mission does not run on in this row.
void UIContentMission::ShowTimer(bool shown) {
  uiTimer->GetNode().SetActive(shown);
  objTimerIcon->SetActive(shown);
  btnReceive->GetNode().SetLocalPosition(shown ? kButtonsWithTimer : kButtonsAlone);
  btnSystemAction->GetNode().SetLocalPosition(shown ? kButtonsWithTimer : kButtonsAlone);
  if (!shown) return uiTimer->StopTimer();
  uiTimer->Init(missionData->leftSec, {this, &UIContentMission::RequestRefreshAfterDeadline},
                {this, &UIContentMission::OnTimerTick});
}

void UIContentMission::ShowGreyColors() {
  Tint(sprBackground, "D6E0F2FF");
  Tint(sprBackground2, "EBF2FFFF");
  // The gradient has to go before the flat grey is set, as a special mission's row still has its
  // two colours here. Whether this background is visible stays as RefreshColors decided.
  Plain(*sprGoldenMissionBg);
  Tint(sprGoldenMissionBg, "BAC3D2FF");
  Tint(sprMissionIconBg, "BAC3D2FF");
  Tint(sprMissionIcon, "edf1f7");
  sprFaceIcon->SetGrey(true);
  Tint(lblTitle, "929baa");
  Tint(lblDesc, "aeb6c5");
  TrackOf(*sldProgress).color = Util::HexToColor("d6dde9");
  sldProgress->foreground->color = Util::HexToColor("BAC3D2FF");
}

void UIContentMission::RefreshRewards() {
  // Hidden again on each refill, because only ShowSingleReward turns these on and a list of
  // several rewards must not show them.
  sprCostumeBackground->GetNode().SetActive(false);
  objCardReward->SetActive(false);
  const auto& rewards = missionData->rewardDatas;
  if (rewards.size() == 1) {
    for (const Ref<UIReward>& reward : uiRewards) reward->GetNode().SetActive(false);
    return ShowSingleReward(rewards.front());
  }
  // The smaller of the two sizes keeps the index inside both lists: with 4 cells, 6 rewards fill
  // 4, while 2 rewards fill 2 and hide the rest. CenterRewards gets the same count, so hidden
  // cells do not shift the group.
  const int rewardCount = static_cast<int>(std::min(rewards.size(), uiRewards.size()));
  for (int slot = 0; slot < std::ssize(uiRewards); ++slot) {
    const bool hasReward = slot < rewardCount;
    uiRewards[slot]->GetNode().SetActive(hasReward);
    if (hasReward) uiRewards[slot]->RefreshData(rewards[slot]);
  }
  CenterRewards(rewardCount);
}

// A single reward is shown large: a costume or a card with its name. Any other shows nothing.
void UIContentMission::ShowSingleReward(const std::string& entry) {
  const auto reward = SplitPair(entry, ':');
  if (!reward) return;
  if (reward->key.starts_with("COSTUME")) {
    // Overrides whatever background the earlier steps chose, whether golden, special or grey, and
    // brings back sprMissionIconBg, which a special mission has hidden.
    sprGoldenMissionBg->GetNode().SetActive(true);
    Plain(*sprGoldenMissionBg);
    Tint(sprGoldenMissionBg, "ff87c8");
    sprMissionIconBg->GetNode().SetActive(true);
    Tint(sprMissionIconBg, "fb6fbb");
    sprCostumeBackground->GetNode().SetActive(true);
    objCardReward->SetActive(true);
    sprCardBackground->GetNode().SetActive(false);
    sprCardFace->texture = ResourceManager::GetFaceImage(reward->value);
    lblCard->SetText(UIUtil::GetObjectNameText(reward->value));
    Tint(lblCard, "e1577d");
    lblCard2->SetText(TextDataManager::GetText("POPUP_MISSION_COSTUME"));
    Tint(lblCard2, "b72e57");
    return;
  }
  // What remains is read as a card id and an amount joined by a star: C7*2 gives the face C7_C1
  // and an amount of 2. A value without that form shows nothing.
  const auto card = SplitPair(reward->value, '*');
  if (!card) return;
  objCardReward->SetActive(true);
  sprCardBackground->GetNode().SetActive(true);
  sprCardFace->texture = ResourceManager::GetFaceImage(card->key + "_C1");
  const std::string name = UIUtil::GetObjectNameText(card->key);
  const std::string cardWord = TextDataManager::GetText("POPUP_MISSION_CARD");
  // Japanese is written without spaces between words, so the name and the word for card are joined
  // directly there.
  lblCard->SetText(TextDataManager::IsJapanese() ? name + cardWord : name + " " + cardWord);
  Tint(lblCard, "535353");
  lblCard2->SetText("x" + Util::GetCommaString(Util::ParseInt(card->value)));
  Tint(lblCard2, "535353");
}

// The shown reward cells stand together in the middle of their plate.
void UIContentMission::CenterRewards(int count) {
  for (int slot = 0; slot < count && slot < std::ssize(uiRewards); ++slot) {
    // Offsets are spread evenly around 0: two cells stand at -33 and 33, three at -66, 0 and 66.
    uiRewards[slot]->GetNode().SetLocalX((static_cast<float>(slot) - static_cast<float>(count - 1) * 0.5f) *
                                         kRewardStep);
  }
}

// The clock and the time stay centred together as the time's width changes.
void UIContentMission::OnTimerTick() {
  const float width = uiTimer->lblTime->Width();
  // With a time 88 wide, the icon goes to -100 and the timer to 50, which is half of the width and
  // the gap together.
  objTimerIcon->SetLocalPosition({-width - kTimerIconGap, 0, 0});
  uiTimer->GetNode().SetLocalPosition({(width + kTimerIconGap) * 0.5f, 0, 0});
}

Task UIContentMission::DailyExpiryProcess() {
  // Here leftSec is a point on the clock of Time::RealNow, not a remaining duration. With leftSec
  // at 500, a time of 499.9 is floored to 499 and the wait goes on; at 500 the difference is 0 and
  // it ends. The check runs about once a second, so the end may be noticed up to a second late.
  while (missionData && missionData->leftSec - static_cast<int>(std::floor(Time::RealNow())) > 0) {
    co_await RealSeconds(1);
  }
  RequestRefreshAfterDeadline();
}

// The list is shown again on this row's tab once the server has moved the missions on.
void UIContentMission::RequestRefreshAfterDeadline() {
  // Captured by value because the answer comes later, when this row may already show a mission of
  // another type.
  const MissionType tab = missionType;
  WebServer::Instance()->SendRefreshMissionData({this, [tab] {
                                                   UIPopupMission::Instance()->Open(tab);
                                                   if (const auto menu = InstanceSlot<UIPopupMenu>()) {
                                                     menu->RefreshBadges();
                                                   }
                                                   if (const Ref<Lobby> lobby = Lobby::Instance()) {
                                                     lobby->RefreshMenuDatas();
                                                   }
                                                 }});
}

void UIContentMission::OnClickReceive() {
  if (!missionData) return;
  const Callback<> onAnswer{this, &UIContentMission::OnCompleteReceive};
  // Achievements are claimed through a server call of their own; both calls end in the same answer
  // handler.
  if (missionType == MissionType::ACHIEVEMENT) {
    WebServer::Instance()->SendReceiveAchievementReward(missionData->uniqueId, onAnswer);
  } else {
    WebServer::Instance()->SendReceiveMissionReward(missionData->uniqueId, onAnswer);
  }
}

void UIContentMission::OnCompleteReceive() {
  // Held separately because the popup's refresh below may refill this row and replace missionData,
  // while the id and the rewards of the claimed mission are still needed.
  const std::shared_ptr<MissionData> claimed = missionData;
  if (!claimed) return;
  // Must be set before the popup refreshes, as the refill of this row reads the flag and clears
  // it.
  isScrolling = true;
  if (const Ref<UIPopupMission> popup = InstanceSlot<UIPopupMission>()) {
    popup->RefreshMissionAfterReceive(Ref<UIContentMission>(this));
  }
  MissionManager::Instance()->RemoveReceptibleMissionData(claimed->uniqueId);
  UIGlobalCurrency::Instance()->OpenCustomReward(ShowWhatTheClaimLeft, claimed->rewardDatas);
}

void UIContentMission::OnClickSystemAction() {
  if (const auto menu = InstanceSlot<UIPopupMenu>(); menu && menu->IsActivated()) menu->Close();
  if (const Ref<UIPopupMission> popup = InstanceSlot<UIPopupMission>()) popup->Close();
  if (const auto socket = SocketManager::Instance()) socket->RequestLeaveRoom();
  // Tested only now, so a click without an action still closes the popups and asks to leave the
  // room.
  if (!missionData || missionData->action.empty()) return;
  if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->ExecuteSystemAction(missionData->action, "");
}

}  // namespace tambrel
