#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "ui/box/kick_coin_data.h"
#include "ui/box/ui_bounce_coin.h"

namespace tambrel {

class CharacterAnimation;
class Label;
class UIBounceCoinMaker;
class UICustomButton;
class UIEffect;
struct OpenBoxResultData;

// The reward box that a beaten boss leaves on the track. Each tap kicks it, and each kick throws one share of one
// currency into the bar at the top; the tap after the last kick opens it. The amounts are those the finish answer
// paid: the screen only splits them into kicks.
class UIGameOpenBox final : public Component {
  COMPONENT(UIGameOpenBox, Component);

 public:
  void OnCreate() override;
  void OnDestroy() override;

  void Open(Ref<CharacterAnimation> box, std::vector<std::shared_ptr<OpenBoxResultData>> results);
  void OnClickBox();
  void MiniOpenBox();
  void FullOpenBox();
  void InitKickCoinDatas();
  void InitBounceCoinMakers();

  const std::vector<KickCoinData>& GetKickCoinDatas() const { return kickCoinDatas; }
  int GetKickStep() const { return kickStep; }

 private:
  Task InitBounceCoinMakersProcess();

  Ref<UICustomButton> btnBox;
  Ref<Label> lblBoxName;
  Ref<Label> lblTap;
  Ref<UIEffect> kickEff;
  Ref<Node> objTap;
  Ref<UIBounceCoinMaker> coinMakerSrc;

  Ref<CharacterAnimation> boxAni;
  std::vector<std::shared_ptr<OpenBoxResultData>> resultDatas;
  int crystalFromBox = 0;
  int crystalFromCard = 0;
  std::vector<Ref<UIBounceCoinMaker>> coinMakers;
  std::vector<KickCoinData> kickCoinDatas;
  int totalStep = 0;
  int kickStep = 0;
  BounceCurrencyOptions option;

  TaskSlot preparing{this};
};

}  // namespace tambrel
