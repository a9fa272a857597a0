/*
 * Declares the page as a scene component: Open takes an event's id, and eventData, eventID and
 * eventMissionDatas hold what the private Refresh methods and the click handlers work on. The
 * three members are shared state, so they must describe the same event whenever a row or a label
 * is filled.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/web/state/mission_data.h"
#include "core/web/state/mission_event_data.h"
#include "engine/scene/component.h"

namespace tambrel {

// Forward declarations are enough here because the widgets are held through Ref. MissionList and
// the nested RequestType need their full headers.
class Image;
class Label;
class UICustomButton;
class UIContentEventMission;
class UIPhotoDownloader;
class UIRecycleScroll;
class UITimer;
class UIWidgetAlignHelper;

// A mission event's page: its banner and countdown, the state of its box (closed, open, cleared, received, or on
// sale for the event's coins or rubies) and the list of its missions.
class UIEventMission final : public Component {
  COMPONENT(UIEventMission, Component);

 public:
  void Open(const std::string& eventId);
  void RefreshData();
  void Disable();

  void OnStart() override;
  // uiIndex is a row of the scroll's pool and dataIndex a position in the data. Rows are reused,
  // so the two may differ.
  void OnRefreshContent(int uiIndex, int dataIndex);

 private:
  void RefreshTexts();
  void RefreshHoldings(const MissionEventData& event);
  void RefreshState(const MissionEventData& event);
  Task RefreshListProcess();
  void OnClickInfo2();
  void OnClickReceive();
  void OnClickPurchase();
  void OnClickPurchaseRuby();
  // RequestType is nested in MissionEventData, so that class must be complete here.
  void Send(MissionEventData::RequestType type);
  void OnCompleteSendEvent();
  std::string CoinName() const;

  Ref<UIPhotoDownloader> uiPhoto;
  Ref<Label> lblTitle, lblLeftTime;
  Ref<UITimer> uiTimer;
  Ref<UIRecycleScroll> uiRecycleScroll;
  std::vector<Ref<UIContentEventMission>> uiMissions;
  Ref<Node> objEventMissionDesc;
  Ref<Label> lblEventMissionDesc;
  Ref<Node> objEventCurrencyDesc;
  Ref<UIWidgetAlignHelper> uiAlignEventCurrency;
  Ref<Image> sprEventCurrencyDesc;
  Ref<Label> lblEventCurrencyDesc;
  Ref<UICustomButton> btnInfo, btnInfo2;
  Ref<Label> lblReward, lblReward2;
  Ref<Image> sprReward;
  Ref<Node> objEventClose;
  Ref<Label> lblEventClose;
  Ref<Node> objEventOpen;
  Ref<Label> lblEventOpen, lblEventOpen2;
  Ref<Node> objEventClear;
  Ref<Label> lblEventClear;
  Ref<UICustomButton> btnReceive;
  Ref<Label> lblReceive;
  Ref<Node> objEventReceived;
  Ref<Label> lblEventReceived, lblEventReceived2;
  Ref<Node> objPurchase;
  Ref<Label> lblPurchase;
  Ref<UICustomButton> btnPurchase;
  Ref<Image> sprPrice;
  Ref<Label> lblPrice;
  Ref<Node> objPurchase2;
  Ref<Label> lblPurchase2;
  Ref<UICustomButton> btnPurchase2;
  Ref<Image> sprPrice2;
  Ref<Label> lblPrice2;
  Ref<UICustomButton> btnPurchase3;
  Ref<Image> sprPrice3;
  Ref<Label> lblPrice3;
  Ref<Node> objSoldOut;
  Ref<Label> lblSoldOut;

  std::string eventID;
  // Null until an event is assigned. Shared ownership keeps the event alive as long as the page
  // holds it.
  std::shared_ptr<MissionEventData> eventData;
  MissionList eventMissionDatas;

  TaskSlot listing{this};
};

}  // namespace tambrel
