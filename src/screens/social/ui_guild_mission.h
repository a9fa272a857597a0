#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/web/state/mission_data.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "records/tables/price_data.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UIContentGuildMission;
class UIRecycleScroll;
class Widget;
struct GuildData;

// The guild's missions: the scroll that a submaster may buy next, and the missions under way. Receiving a reward rolls
// a scroll shut over its row before the list shows it as received.
class UIGuildMission final : public Component {
  COMPONENT(UIGuildMission, Component);

 public:
  void RefreshData();
  void SetScrolling(bool value) { isScrolling = value; }
  void StartScrollCloseAnimation(const std::shared_ptr<MissionData>& mission);
  void OnRefreshContent(int uiIndex, int dataIndex);

  void OnStart() override;
  void OnDestroy() override;

 private:
  void RefreshPrice();
  void RefreshMissionList();
  void OnClickPurchase();
  void OnCompletePurchase();
  Task RefreshMissionListProcess();
  Task ScrollCloseProcess();

  Ref<Node> objNoMission;
  Ref<Label> lblNoMission;
  Ref<Label> lblGuildMission;
  Ref<Node> objLimited;
  Ref<Label> lblLimited;
  Ref<Node> objPurchase;
  Ref<Label> lblCount;
  Ref<UICustomButton> btnPurchase;
  Ref<Label> lblPurchase;
  Ref<Label> lblPrice;
  Ref<Node> objGuildMissions;
  Ref<Node> objScrollEvent;
  Ref<Widget> sprCover;
  Ref<Image> sprScroll;
  Ref<UIRecycleScroll> uiRecycleScroll;
  std::vector<Ref<UIContentGuildMission>> uiGuildMissions;

  std::shared_ptr<GuildData> guildData;
  MissionList guildMissionDatas;
  int missionPurchaseCount = 0;
  std::optional<PriceData> missionPiceData;
  bool isScrolling = false;
  Vec3 contentWorldPos{0};

  TaskSlot listing{this};
  TaskSlot scrolling{this};
};

}  // namespace tambrel
