#pragma once

#include <memory>
#include <vector>

#include "engine/scene/task.h"
#include "run/hud/results/ui_result_base.h"

namespace tambrel {

class Label;
class UICustomButton;
class UIResultBattleUser;
class UIShareScreenShot;
class UIStartTicket;
struct BattleData;
struct BattleInfoData;

// The podium that ends a race: a place for each member, opened from the last to the first, with members who are
// still racing veiled until their end arrives. After the first place, the own place's reward. The player leaves for
// the lobby or, while the battle runs, starts another with a special ticket.
class UIResultBattle final : public UIResultBase {
  COMPONENT(UIResultBattle, UIResultBase);

 public:
  static constexpr float kRowOpenSec = 0.175f;

  void Open() override;
  // Fills the places again from the race's records; the first time after opening it also starts their opening.
  void RefreshUserInfo();
  void StartGame();

  void OnEnable() override;
  void OnDestroy() override;

  // First place first.
  std::vector<Ref<UIResultBattleUser>> users;
  Ref<Label> lblTitleText, lblSubTitleText;
  Ref<Node> objClose;
  Ref<UICustomButton> btnClose;
  Ref<Label> lblClose;
  Ref<Node> objStartGame;
  Ref<UIStartTicket> uiStartTicket;
  Ref<UIShareScreenShot> uiShareScreenShot;
  // A sample screen leaves the stage's runners and the subtitle alone.
  bool isTest = false;

 private:
  void LayOutButtons();
  void PlayPlaceSound();
  Task StartOpenProcess();
  void OnClickClose();
  void OnCancelMatch();

  bool isPlaySound = false;
  bool isPlayOpenEffect = false;
  bool isCloseBound = false;
  std::shared_ptr<BattleInfoData> battleInfoData;
  const BattleData* battleData = nullptr;
  TaskSlot openProcess{this};
};

}  // namespace tambrel
