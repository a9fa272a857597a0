#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UIEffect;
class UIFace;

// An opponent's panel in a survivor race or a hunt: face, nickname, and hearts or hunting points, until the game-over
// sign takes their place.
class UIGameBattlePlayerInfo final : public Component {
  COMPONENT(UIGameBattlePlayerInfo, Component);

 public:
  void Init();
  void Open() { SetActive(true); }
  void Hide() { SetActive(false); }
  void SetPlayer(const std::string& userID, const std::string& nickName, const std::string& photoUrl);
  const std::string& GetUserID() const { return playerName; }
  void RefreshPoint(const std::string& huntingPoint);
  // The second heart goes first.
  void RefreshHeart();
  void RefreshDie();

  void OnDestroy() override;

  Ref<UIFace> uiFace;
  Ref<Label> lblUserNickName;
  Ref<Label> lblHuntingPoint;
  Ref<Node> objHunting;
  Ref<Node> objSurvivor;
  Ref<Node> objHeart1;
  Ref<Node> objHeart2;
  Ref<Node> objGameOver;
  Ref<Label> lblGameOver;
  Ref<UIEffect> effHeart1;
  Ref<UIEffect> effHeart2;

 private:
  // The member's user id.
  std::string playerName;
};

}  // namespace tambrel
