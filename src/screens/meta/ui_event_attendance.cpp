/*
 * Shows the attendance event's page from GameData and sends the claim for a day's reward.
 * UIEventAttendance::Open gives each card its day number, state, reward and a callback. When its
 * button is pressed, a card plays its effects, waits briefly and hands its reward back through
 * that callback. The page keeps the reward in rewardData and sends the event packet; on completion
 * it calls Open again, so cards and strip are redrawn from the refreshed game data, and the kept
 * reward goes to the reward display.
 */
#include "screens/meta/ui_event_attendance.h"

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "records/shop_records.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/menu/ui_popup_menu.h"
#include "screens/meta/ui_popup_event.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

constexpr int kLastDay = 7;
// The claim's effects play this long before the request goes.
constexpr float kReceiveDelaySec = 0.25f;
// Each step of the strip is worth this much more gold.
constexpr int kStepBonus = 1000;

struct StreakStep {
  float barWidth;
  // -1 when the run has passed every step.
  int currentStep;
};

// By consecutive days from 2; six or more fill the strip.
constexpr StreakStep kStreakSteps[] = {{285, 0}, {410, 1}, {530, 2}, {650, 3}, {800, -1}};

// Days count from 1, so recieveIndex is the last day claimed and dayIndex the last day reached.
// With recieveIndex 2 and dayIndex 4, days 1 and 2 are Received, day 3 is Receivable and day 4 is
// NotYet although it is reached: days are claimed one at a time, in order.
int DayState(int day, const AttendanceEventData& data) {
  if (day <= data.recieveIndex) return UIEventAttendanceDay::Received;
  if (day == data.recieveIndex + 1 && day <= data.dayIndex) return UIEventAttendanceDay::Receivable;
  return UIEventAttendanceDay::NotYet;
}

// The null check matters for lblDayAttendance, whose entries may be empty: RefreshTexts skips
// those itself, but RefreshContinuousAttendance relies on the check here.
void Paint(const Ref<Label>& label, std::string_view hex) {
  if (label) label->color = Util::HexToColor(hex);
}

}  // namespace

DEFINE_COMPONENT(UIEventAttendanceDay) {
  FIELDS(lblDay, sprReward, lblReward, sprReward2, lblReward2, objActive, btnReceive, lblReceive, objDeactive,
         lblReceived, uiEffectButton, uiEffectReceive, lblRewardName);
}

void UIEventAttendanceDay::OnStart() {
  btnReceive->SetDelegateOnClick({this, &UIEventAttendanceDay::OnClickReceive});
  btnReceive->SetPlaySound("SFX_COMMON_RECEIVE");
}

void UIEventAttendanceDay::RefreshData(int dayNumber, int state, const AttendanceReward& dayReward,
                                       OnReceiveReward onReceive) {
  GetNode().SetActive(true);
  day = dayNumber;
  onReceiveReward = std::move(onReceive);
  reward = dayReward;
  const bool isReceived = state == Received;
  lblDay->SetText(Format("DAY {0}", dayNumber));
  Paint(lblDay, isReceived ? "222c37" : "ffffff");

  // A NotYet day has the active look as well; it differs from a Receivable one by its hidden
  // button.
  objActive->SetActive(!isReceived);
  objDeactive->SetActive(isReceived);
  btnReceive->SetActive(state == Receivable);
  if (isReceived) lblReceived->SetText(TextDataManager::GetText("POPUP_EVENT_ATTENDANCE_RECEIVED"));
  if (state == Receivable) lblReceive->SetText(TextDataManager::GetText("POPUP_EVENT_ATTENDANCE_RECEIVE"));

  // rewardCounts is read with the same index as rewardTypes, so both need an entry for each reward
  // shown. A card has room for two; further ones are not drawn.
  const size_t rewardCount = dayReward.rewardTypes.size();
  sprReward2->SetActive(rewardCount >= 2);
  lblReward2->SetActive(rewardCount >= 2);
  if (rewardCount >= 1) ShowReward(sprReward, lblReward, 0, isReceived, dayNumber == kLastDay);
  if (rewardCount >= 2) ShowReward(sprReward2, lblReward2, 1, isReceived, false);

  uiEffectButton->Init();
  uiEffectReceive->Init();
  if (lblRewardName) lblRewardName->SetText(TextDataManager::GetText("POPUP_OPEN_BOX_SHOP_BOX_NAME"));
}

// The seventh day's great prize is a picture of its own; its count and tint follow the others.
void UIEventAttendanceDay::ShowReward(const Ref<Image>& sprite, const Ref<Label>& count, size_t index, bool isReceived,
                                      bool isOwnPicture) {
  sprite->SetGrey(isReceived);
  sprite->color = Util::HexToColor(isReceived ? "a6a6a6" : "ffffff");
  if (!isOwnPicture) sprite->SetSprite(UIUtil::GetCurrencyIconSpriteName(reward->rewardTypes[index], true));
  count->SetText(Format("x{0}", Util::GetCommaString(reward->rewardCounts[index])));
  Paint(count, isReceived ? "8694a1" : "2f63ba");
}

void UIEventAttendanceDay::Disable() { GetNode().SetActive(false); }

void UIEventAttendanceDay::OnClickReceive() {
  // Hidden at once, so that a second press cannot start another claim during the delay.
  // RefreshData brings the button back for a Receivable day.
  btnReceive->SetActive(false);
  uiEffectButton->StartEffect(true);
  uiEffectReceive->StartEffect(true);
  receiving.Restart(ReceiveProcess());
}

Task UIEventAttendanceDay::ReceiveProcess() {
  co_await Seconds(kReceiveDelaySec);
  if (reward) onReceiveReward(*reward);
}

DEFINE_COMPONENT(UIEventAttendance) {
  FIELDS(uiDays, lblTitle, lblContinuousAttendance, lblAddReward, lblDayAttendance, lblDayAttendanceValue,
         sprContinuousAttendance, sprArrows, objAttendance);
}

// When the event is missing, this returns before touching the node or the cards, so the page stays
// as it was. OnCompleteSendEvent checks for that case itself.
void UIEventAttendance::Open() {
  const auto& events = GameData::Get().eventDataDic;
  if (!events.Find(EventData::EVT_ATTENDANCE)) return;
  data = GameData::Get().GetEventData<AttendanceEventData>(EventData::EVT_ATTENDANCE);
  if (!data) return;
  GetNode().SetActive(true);
  for (int i = 0; i < std::ssize(uiDays); ++i) {
    // The number of cards is fixed by the template, the number of rewards by the data. With seven
    // cards and five rewards, cards 6 and 7 are switched off.
    if (i < std::ssize(data->rewards)) {
      uiDays[i]->RefreshData(i + 1, DayState(i + 1, *data), data->rewards[i],
                             {this, &UIEventAttendance::OnClickReward});
    } else {
      uiDays[i]->Disable();
    }
  }
  RefreshTexts();
  RefreshContinuousAttendance();
}

void UIEventAttendance::RefreshTexts() {
  lblTitle->SetText(TextDataManager::GetText("POPUP_EVENT_ATTENDANCE_TITLE"));
  lblContinuousAttendance->SetText(TextDataManager::GetText("POPUP_EVENT_ATTENDANCE_CONTINUOUS"));
  lblAddReward->SetText(TextDataManager::GetText("POPUP_EVENT_ATTENDANCE_ADD_REWARD"));
  for (int i = 0; i < std::ssize(lblDayAttendance); ++i) {
    if (!lblDayAttendance[i]) continue;
    lblDayAttendance[i]->SetText(TextDataManager::GetText(Format("POPUP_EVENT_ATTENDANCE_DAY_{0}", i)));
    Paint(lblDayAttendance[i], "FFFFFF");
  }
  for (int i = 0; i < std::ssize(lblDayAttendanceValue); ++i) {
    // The labels count up from the first step: 1000, 2000, 3000 and so on.
    lblDayAttendanceValue[i]->SetText(Util::GetCommaString(kStepBonus * (i + 1)));
    Paint(lblDayAttendanceValue[i], "A9B2B9");
  }
  // The arrows and their nodes go back to the resting look here. RefreshContinuousAttendance only
  // paints over it, so it has to run after this method, or marks of an earlier streak would
  // remain.
  for (const Ref<Image>& arrow : sprArrows) arrow->color = Util::HexToColor("162C38");
  for (size_t i = 0; i < sprArrows.size() && i < objAttendance.size(); ++i) objAttendance[i]->SetLocalPosition(0, 0);
}

// A streak of 4 paints steps 0 to 2 as reached and picks the row {530, 2}: the bar is 530 wide,
// arrow 2 turns white and its node moves 5 to the left. Below 2 days the bar is hidden and the
// resting look stays.
void UIEventAttendance::RefreshContinuousAttendance() {
  const int streak = GameData::Get().continuousAttendance;
  sprContinuousAttendance->SetActive(streak >= 2);
  if (streak < 2) return;
  for (int i = 0; i < streak - 1; ++i) {
    if (i < std::ssize(lblDayAttendance)) Paint(lblDayAttendance[i], "1688C2");
    if (i < std::ssize(lblDayAttendanceValue)) Paint(lblDayAttendanceValue[i], "4C515A");
    if (i < std::ssize(sprArrows)) sprArrows[i]->color = Util::HexToColor("4E9DC5");
  }
  // The early return above keeps streak - 2 from going negative before the cast. A streak of 2
  // takes row 0; 6 and 9 both end on row 4, the full bar without a current step.
  const StreakStep& step = kStreakSteps[std::min<size_t>(static_cast<size_t>(streak - 2), std::size(kStreakSteps) - 1)];
  sprContinuousAttendance->SetWidth(step.barWidth);
  if (step.currentStep < 0) return;
  // Comes after the loop, which has just given this same arrow the colour of a reached step.
  if (step.currentStep < std::ssize(sprArrows)) sprArrows[step.currentStep]->color = Util::HexToColor("FFFFFF");
  if (step.currentStep < std::ssize(objAttendance)) objAttendance[step.currentStep]->SetLocalPosition(-5, 0);
}

void UIEventAttendance::Disable() { GetNode().SetActive(false); }

void UIEventAttendance::OnClickReward(AttendanceReward reward) {
  if (!data) return;
  // Kept before sending, because the completion callback brings no arguments and needs to know
  // which reward was claimed.
  rewardData = std::move(reward);
  WebServer::Instance()->SendEvent(data->CreateSendEventPacket(), {this, &UIEventAttendance::OnCompleteSendEvent},
                                   true);
}

void UIEventAttendance::OnCompleteSendEvent() {
  Open();
  if (const auto menu = InstanceSlot<UIPopupMenu>()) menu->RefreshBadges();
  Lobby::Instance()->RefreshMenuDatas();
  if (rewardData) UIGlobalCurrency::Instance()->OpenCustomReward({}, rewardData->rewards);
  const Ref<UIPopupEvent> popup = UIPopupEvent::Instance();
  // The claim may have ended the event. Open above then returned early and left the old page
  // standing, so the popup itself is opened anew.
  if (!GameData::Get().GetEventData<AttendanceEventData>(EventData::EVT_ATTENDANCE)) popup->Open("");
  popup->RefreshEventTab(EventData::EVT_ATTENDANCE);
}

}  // namespace tambrel
