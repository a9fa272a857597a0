#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/web/state/daily_reward_events.h"
#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class UIEffect;
class UICustomButton;

// One day of the attendance calendar: its rewards, and the claim button while it is the next day to receive.
class UIEventAttendanceDay final : public Component {
  COMPONENT(UIEventAttendanceDay, Component);

 public:
  enum State { Received = 0, Receivable = 1, NotYet = 2 };
  using OnReceiveReward = Callback<AttendanceReward>;

  // `day` counts from 1. The seventh keeps the picture that its template gives.
  void RefreshData(int day, int state, const AttendanceReward& reward, OnReceiveReward onReceive);
  void Disable();

  void OnStart() override;

 private:
  void ShowReward(const Ref<Image>& sprite, const Ref<Label>& count, size_t index, bool isReceived, bool isBigPicture);
  void OnClickReceive();
  Task ReceiveProcess();

  Ref<Label> lblDay;
  Ref<Image> sprReward;
  Ref<Label> lblReward;
  Ref<Image> sprReward2;
  Ref<Label> lblReward2;
  Ref<Node> objActive;
  Ref<UICustomButton> btnReceive;
  Ref<Label> lblReceive;
  Ref<Node> objDeactive;
  Ref<Label> lblReceived;
  Ref<UIEffect> uiEffectButton;
  Ref<UIEffect> uiEffectReceive;
  Ref<Label> lblRewardName;
  OnReceiveReward onReceiveReward;
  std::optional<AttendanceReward> reward;
  int day = 0;

  TaskSlot receiving{this};
};

// The attendance event's page: a card for each day and the strip of consecutive days with its bonus.
class UIEventAttendance final : public Component {
  COMPONENT(UIEventAttendance, Component);

 public:
  void Open();
  void OnClickReward(AttendanceReward reward);
  void Disable();

  const std::vector<Ref<UIEventAttendanceDay>>& Days() const { return uiDays; }

 private:
  void RefreshTexts();
  void RefreshContinuousAttendance();
  void OnCompleteSendEvent();

  std::vector<Ref<UIEventAttendanceDay>> uiDays;
  Ref<Label> lblTitle;
  Ref<Label> lblContinuousAttendance;
  Ref<Label> lblAddReward;
  std::vector<Ref<Label>> lblDayAttendance;
  std::vector<Ref<Label>> lblDayAttendanceValue;
  Ref<Image> sprContinuousAttendance;
  std::vector<Ref<Image>> sprArrows;
  std::vector<Ref<Node>> objAttendance;
  std::shared_ptr<AttendanceEventData> data;
  std::optional<AttendanceReward> rewardData;
};

}  // namespace tambrel
