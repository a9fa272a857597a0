#pragma once

#include <memory>
#include <string>
#include <vector>

#include "records/offer_payloads.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Image;
class Label;
class ScrollView;
class UIContentEvent;
class UIEventAttendance;
class UIEventCurtain;
class UIEventImage;
class UIEventMission;
struct EventData;

// The running events and the server's picture notices: a column of tabs on the left, the chosen one's page on the
// right.
class UIPopupEvent final : public UIPopupBase {
  COMPONENT(UIPopupEvent, UIPopupBase);

 public:
  static Ref<UIPopupEvent> Instance() { return WindowInstance<UIPopupEvent>(); }

  // `option` names the tab to choose first; empty, or naming nothing, the first.
  void Open(const std::string& option);
  void Close() override;

  void OnOpenEvent(const std::string& eventId);
  void OnOpenNotice(const P_NoticeData& notice);
  // Every tab takes its choice for the id and its badge afresh.
  void RefreshEventTab(const std::string& id);

  const Ref<UIEventCurtain>& GetCurtain() const { return uiEventCurtain; }
  const Ref<UIEventMission>& GetMissionPage() const { return uiEventMission; }
  const std::vector<Ref<UIContentEvent>>& GetTabs() const { return uiEvents; }

  void OnDestroy() override;

 private:
  void DisableAll();
  Task RefreshTabProcess();
  void CollectTabDatas();
  void PlaceTabs(int tabCount);
  void OpenFirstPage();

  Ref<Label> lblTitle;
  Ref<ScrollView> uiScrollView;
  Ref<Image> sprEventTabBackground;
  Ref<UIContentEvent> uiEventSrc;
  std::vector<Ref<UIContentEvent>> uiEvents;
  Ref<UIEventImage> uiEventImage;
  Ref<UIEventAttendance> uiEventAttendance;
  Ref<UIEventMission> uiEventMission;
  Ref<UIEventCurtain> uiEventCurtain;

  std::vector<std::shared_ptr<EventData>> _eventDatas;
  std::vector<P_NoticeData> _imageEventDatas;
  std::string option;

  TaskSlot tabBuilding{this};
};

}  // namespace tambrel
