#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/web/state/offer_events.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class Image;
class Label;
class UITimer;

// The package of one league: its two first rewards, and whether it is open, locked, sold out or over.
class UIShopChampionshipPackageProduct final : public Component {
  COMPONENT(UIShopChampionshipPackageProduct, Component);

 public:
  void RefreshData(const ChampionshipPackage& package, const std::string& leagueKey, Callback<> callback);

 private:
  void OnCompleteTimer();
  Task PlaceTimer();

  Ref<Node> objadge;
  Ref<Label> lblName;
  Ref<Image> sprReward;
  Ref<Label> lblReward;
  Ref<Image> sprReward2;
  Ref<Label> lblReward2;
  Ref<Image> sprPlus;
  Ref<UITimer> uiTimer;
  Ref<Label> lblLock;
  Ref<Node> objLock, objTimeOut, objSoldOut;
  Ref<Label> lblTimeOut, lblSoldOut;  // On the marks, if they have words.
  Callback<> onChange;
  ChampionshipPackage championshipPackage{"", ""};
  TaskSlot placingTimer{this};
};

// The packages that open as the player climbs the leagues.
class UIShopChampionshipPackage : public Component {
  COMPONENT(UIShopChampionshipPackage, Component);

 public:
  void RefreshDatas();

 private:
  void OnChange();

  std::vector<Ref<UIShopChampionshipPackageProduct>> uiProducts;  // Bronze, silver and gold.
  std::shared_ptr<ChampionshipPackageEventData> data;
};

}  // namespace tambrel
