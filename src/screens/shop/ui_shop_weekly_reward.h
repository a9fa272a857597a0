/*
 * Declares the shop page for a week of daily rewards: RefreshData redraws it, and the private
 * handlers carry a click through to the server's answer.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/web/state/daily_reward_events.h"
#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class TextureImage;
class UICustomButton;
class UIEffect;

// A reward a day through the week.
class UIShopWeeklyReward : public Component {
  COMPONENT(UIShopWeeklyReward, Component);

 public:
  void RefreshData();

  void OnStart() override;

 private:
  void RefreshTotalRewards();
  void RefreshRewards();
  void SetSlot(size_t slot, const std::string& type, int count);
  void OnClickReward();
  void OnCompleteSendEvent();
  void OnClickFreeTrial();
  void SendFreeTrial();
  void OnCompleteFreeTrial();

  Ref<TextureImage> uiTexture;
  Ref<Label> lblTitle, lblTileSub, lblDesc;
  Ref<Image> sprBadge;
  Ref<Label> lblDay;
  // Parallel to lblRewards: one slot number picks the icon here and the count there.
  std::vector<Ref<Image>> sprRewardIcons;
  std::vector<Ref<Label>> lblRewards;
  Ref<Image> sprBackground;
  Ref<UICustomButton> btnReward;
  Ref<Label> lblReward, lblComplete;
  Ref<UICustomButton> btnFreeTrial;
  Ref<Label> lblFreeTrial;
  Ref<UIEffect> uiEffectFreeTrial;

  // Null until RefreshData finds an event.
  std::shared_ptr<WeeklyRewardEventData> data;
  // The day last put in the slots, kept for the overlay; empty once receiveDay lies outside the
  // week.
  std::optional<WeeklyRewardData> rewardData;
};

}  // namespace tambrel
