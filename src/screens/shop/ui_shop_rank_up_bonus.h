/*
 * Declares the rank-up bonus page and its reward tile. The page owns the paging and the claim,
 * while a tile draws the state it is given and reports back through a callback when its effect has
 * run. RefreshData must have found the event before paging or claiming does anything, since both
 * work on `data`.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class Tween;
class UICustomButton;
class UIEffect;
class UIPageButton;
struct RankUpBonus;
struct RankUpBonusEventData;

// One reward of the ladder, on the gold track or the ruby track.
class UIShopRankUpBonusProduct final : public Component {
  COMPONENT(UIShopRankUpBonusProduct, Component);

 public:
  // Received lies before the track's index, Receivable is the row at the index once its conditions
  // hold, and NotYet is the rest.
  enum State { Received = 0, Receivable = 1, NotYet = 2 };

  void RefreshData(const RankUpBonus& row, bool isGold, State state);
  void Disable() { SetActive(false); }
  // Both receive effects, and the callback 0.4 s later.
  void StartReceiveEffect(Callback<> callback);

 private:
  void OnCompleteReceiveEffect();

  Ref<Node> objBackgroundActive, objBackgroundDeactive;
  // Optional, and recoloured on ruby tiles alone.
  Ref<Image> sprDeactioveBackground;
  Ref<Label> lblCompletedText, lblRank;
  Ref<Image> sprReward;
  Ref<Label> lblReward;
  Ref<UIEffect> uiEffectReceive, uiEffectReceive2;
  // Empty except between the start of the effect and its end.
  Callback<> onCompleteReceive;
};

// Gold and rubies for every rank the player reaches.
class UIShopRankUpBonus : public Component {
  COMPONENT(UIShopRankUpBonus, Component);

 public:
  static constexpr float kReceiveEffectSeconds = 0.4f;

  void RefreshData();

  void OnStart() override;

 private:
  void RefreshPage();
  void RefreshArrow(const Ref<UIPageButton>& button, const Ref<Tween>& tween, bool isEnabled);
  void RefreshTrack(const std::vector<Ref<UIShopRankUpBonusProduct>>& products, int index, bool isGold);
  void OnClickPrev();
  void OnClickNext();
  void OnClickReceiveGold() { Receive(true); }
  void OnClickReceiveRuby() { Receive(false); }
  void Receive(bool isGold);
  void OnCompleteReceiveGold() { SendReceive(true); }
  void OnCompleteReceiveRuby() { SendReceive(false); }
  void SendReceive(bool isGold);
  void OnCompleteSendEvent();

  Ref<Label> lblTitle;
  Ref<UIPageButton> btnPrev, btnNext;
  Ref<Tween> uiTweenerPrev, uiTweenerNext;
  Ref<Label> lblRequireGold, lblRequireRuby;
  std::vector<Ref<UIShopRankUpBonusProduct>> uiGoldProducts, uiRubyProducts;  // Five each.
  Ref<UICustomButton> btnReceiveGold, btnReceiveRuby;
  Ref<Label> lblDesc, lblRankUpGoldBonus, lblRankUpRubyBonus, lblGoldReward, lblRubyReward;

  // Null until RefreshData finds the event.
  std::shared_ptr<RankUpBonusEventData> data;
  bool isReceptibleGold = false;
  bool isReceptibleRuby = false;
  // The tile last found claimable on each track, on which Receive plays the effect.
  Ref<UIShopRankUpBonusProduct> goldProduct, rubyProduct;
  // Zero-based, like maxPage; the title shows page + 1.
  int page = 0;
  int maxPage = 0;
  // True from the click until the server's answer or the next RefreshData.
  bool isReceiveProcess = false;
};

}  // namespace tambrel
