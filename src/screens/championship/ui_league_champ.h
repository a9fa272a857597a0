#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;
class UILeagueEmblem;
class UITimer;

// The championship's card: the player's league, score and place. A tap leads to the championship.
class UILeagueChamp final : public Component {
  COMPONENT(UILeagueChamp, Component);

 public:
  void RefreshData();

  void OnStart() override;

 private:
  void RefreshTermState();
  void OnClickChamp();

  Ref<UICustomButton> btnThema;
  Ref<Label> lblTitle, lblDesc;
  Ref<UILeagueEmblem> emblem;
  Ref<Label> lblLeagueName;
  Ref<Label> lblBestScoreText, lblBestScore, lblRankingText, lblRanking;
  Ref<Node> objState;
  Ref<Image> sprState;
  Ref<Label> lblState, lblTimeText;
  Ref<UITimer> uiTimer;
  Ref<Node> objUnrank;
  Ref<Label> lblUnrank;
};

}  // namespace tambrel
