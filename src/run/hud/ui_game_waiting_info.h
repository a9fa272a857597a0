#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class Slider;
class UICustomButton;
class UIFace;
class UIMovingPanel;
struct ChampionshipPartyReadyPlayerData;

// Covers a race until its start: the members of the room, the party bonus of a championship race or the kind of a
// battle, and the emoticons that play on every member's runner.
class UIGameWaitingInfo : public Component {
  COMPONENT(UIGameWaitingInfo, Component);

 public:
  static constexpr int kBoxCount = 4;

  void OnStart() override;
  void CheckContent() override;

  // Fills the boxes from the room, in its order, and shows the panel.
  void Init();
  // Slides the parts away for the start.
  void AllPlayerReady();
  // Of a member who left. An id that no box holds changes nothing.
  void HidePlayerInfo(const std::string& playerId);
  // Emoticon 1 to 4 on that member's runner; the own one is also relayed to the others.
  void UIPreviewCharacterStartAni(const std::string& playerId, int aniNum);

  // In box order; empty for a box without a member.
  const std::array<std::string, kBoxCount>& GetUserIds() const { return userId; }

  // One for each party slot, lent to the start portals.
  std::vector<Ref<Label>> lblPortalCount;

 private:
  void SetPlayerBox(int index, const ChampionshipPartyReadyPlayerData& member, bool isBattle, bool isQuickPlay);
  void RefreshPartyBonus();
  void RefreshBattleInfo();

  std::vector<Ref<Node>> playerInfo;
  std::vector<Ref<Label>> lblLevel;
  std::vector<Ref<Label>> lblName;
  std::vector<Ref<Label>> lblGuildName;
  std::vector<Ref<UIFace>> uiFace;
  std::vector<Ref<Image>> sprBgTop;
  std::vector<Ref<Image>> sprBgBot;
  std::vector<Ref<Node>> objHost;
  std::vector<Ref<Node>> objStartStage;
  std::vector<Ref<Label>> lblStartStage;
  std::vector<Ref<Image>> sprChampTop100;
  std::vector<Ref<Image>> sprThemaTop100;

  Ref<Node> playerInfos;
  Ref<Label> lblRoomName;
  Ref<Label> lblRoomBouns;
  Ref<Slider> sldRoomBouns;
  Ref<Label> lblInfo;
  Ref<Label> lblWaiting;
  Ref<UICustomButton> btnHappy;
  Ref<UICustomButton> btnConfusion;
  Ref<UICustomButton> btnCurious;
  Ref<UICustomButton> btnSpecial;
  Ref<UIMovingPanel> movingTop;
  Ref<UIMovingPanel> movingBattleTop;
  Ref<UIMovingPanel> movingBottom;
  Ref<Image> sprBattleIcon;
  Ref<Image> sprBattleIconShadow;
  Ref<Label> lblBattleName;
  Ref<Node> objDifficulty;
  Ref<Image> spriteDifficulty;
  Ref<Label> lblDifficulty;

  std::array<std::string, kBoxCount> userId;
};

}  // namespace tambrel
