/*
 * Announces gained event coins in a toast that runs as two tasks in one slot: AppearProcess slides
 * it in and waits, then hands the slot to DisappearProcess, which slides it out and closes the
 * window. Sharing the slot lets Open stop whichever of them is running.
 */
#include "ui/overlays/ui_global_notice_event.h"

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_event_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/interval.h"

namespace tambrel {
namespace {

// How far below its place the toast starts and ends.
constexpr float kSlide = 100;

}  // namespace

DEFINE_COMPONENT(UIGlobalNoticeEvent) { FIELDS(sprEvent, lblText, sprEvent2, lblTotal, objNotice); }

void UIGlobalNoticeEvent::OnDestroy() {
  Base::OnDestroy();
  sprEvent = {};
  lblText = {};
  sprEvent2 = {};
  lblTotal = {};
  objNotice = {};
}

void UIGlobalNoticeEvent::Open(const std::string& eventId, int64_t acquiredCoinCount) {
  Base::Open();
  // Stopped before the checks, so that no earlier slide runs on when the window closes at once.
  sliding.Stop();
  const auto event = GameData::Get().GetEventData<MissionEventData>(eventId);
  if (!event || acquiredCoinCount <= 0) {
    Close();
    return;
  }
  sprEvent->SetSprite(MissionEventData::GetEventCoinSpriteName(event->eventCoin, true));
  sprEvent2->SetSprite(MissionEventData::GetEventCoinSpriteName(event->eventCoin, false));
  const std::string coinName =
      TextDataManager::GetText(Format("POPUP_EVENT_MISSION_EVENT_COIN_NAME_{0}", event->eventCoin));
  lblText->SetText(
      TextDataManager::GetText("UI_GLOBAL_NOTICE_EVENT_TEXT", coinName, Util::GetCommaString(acquiredCoinCount)));
  lblTotal->SetText(Util::GetCommaString(event->eventCoinCount));
  sliding.Restart(AppearProcess());
}

void UIGlobalNoticeEvent::SetHeight(float y) { objNotice->SetLocalPosition({0, y, 0}); }

Task UIGlobalNoticeEvent::AppearProcess() {
  for (const Interval slide(NOTICE_APPEAR_SEC); slide.IsRunning(); co_await NextFrame()) {
    // Runs from -100 by +100, and so ends at 0.
    SetHeight(MathDatas::easeOut(slide.Elapsed(), -kSlide, kSlide, 1, NOTICE_APPEAR_SEC));
  }
  // The last frame of the loop can fall short of the end, so the exact place is set.
  SetHeight(0);
  co_await Seconds(NOTICE_WAIT_SEC);
  // Has to be the last step, because it replaces the very task that is running.
  sliding.Restart(DisappearProcess());
}

Task UIGlobalNoticeEvent::DisappearProcess() {
  for (const Interval slide(NOTICE_APPEAR_SEC); slide.IsRunning(); co_await NextFrame()) {
    // The same movement backwards, from 0 by -100.
    SetHeight(MathDatas::easeOut(slide.Elapsed(), 0, -kSlide, 1, NOTICE_APPEAR_SEC));
  }
  // Puts the toast back in its place before the window closes.
  SetHeight(0);
  Close();
}

}  // namespace tambrel
