#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class Slider;
class UICurrency;
class UICustomButton;
class UIEffect;

// The bar at the top of every lobby screen: the balances of the player or of the guild, and the three buttons that all
// screens share.
class UICurrencyPanel final : public Component {
  COMPONENT(UICurrencyPanel, Component);

 public:
  void Open();
  void Close() { SetActive(false); }
  void RefreshPanel();

  void OnStart() override;

 private:
  void RefreshCurrencyDatas();
  void RefreshGuildCurrencyDatas();
  void RefreshMenuBadge();
  void OnClickGXPInfo();

  Ref<Node> objUser;
  Ref<UICustomButton> btnRuby;
  Ref<UICustomButton> btnGold;
  Ref<UICustomButton> btnCrystalInfo;
  Ref<UICurrency> uiRuby;
  Ref<UICurrency> uiGold;
  Ref<UICurrency> uiCrystal;
  Ref<Node> objRubyEvent;
  Ref<Label> lblRubyEvent;
  Ref<Image> sprRubyEvent;
  Ref<Node> objRubyBonusEvent;
  Ref<Label> lblRubyBounsEvent;
  Ref<Image> sprRubyBonusEvent;

  Ref<Node> objGuild;
  Ref<UIEffect> uiEffectLevel;
  Ref<Label> lblGuildLevel;
  Ref<Slider> sldGXP;
  // The whole per cent, and its decimal. Both end at their origin.
  Ref<Label> lblGXP;
  Ref<Label> lblGXP2;
  Ref<UICurrency> uiGuildGold;
  Ref<UICustomButton> btnGXPInfo;
  Ref<UICustomButton> btnGuildGoldInfo;

  Ref<UICustomButton> btnInbox;
  Ref<Node> objBadgeInbox;
  Ref<Label> lblBadgeInbox;
  Ref<UICustomButton> btnMission;
  Ref<Node> objBadgeMission;
  Ref<Label> lblBadgeMission;
  Ref<UICustomButton> btnMenu;
  Ref<Node> objBadgeMenu;

  // For the tooltip: how far the guild is within its level.
  std::string gxpTipPercentage;
  int64_t gxpTipMin = 0;
  int gxpTipMax = 0;
};

}  // namespace tambrel
